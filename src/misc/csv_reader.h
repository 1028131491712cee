// CSV text (RFC 4180): records of fields split by a separator; a field in double quotes may
// hold separators, line breaks and doubled quotes. Records end at CR LF or LF; blank lines
// are skipped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

using CsvRecord = std::vector<std::string>;

// The records of text; false when a quoted field is not closed (`records` then holds those
// read before it).
bool read_csv(std::string_view text, char separator, std::vector<CsvRecord>& records);
