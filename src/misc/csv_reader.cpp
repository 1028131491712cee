// The CSV reader and input_csv, which reads a CSV file (or text) into an array.
#include "misc/csv_reader.h"

#include <fstream>

#include "misc/misc_commands.h"
#include "support/limits.h"

bool read_csv(std::string_view text, char separator, std::vector<CsvRecord>& records) {
  size_t at = 0;
  while (at < text.size()) {
    if (text[at] == '\n' || (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n')) {
      at += text[at] == '\r' ? 2 : 1;  // a blank line
      continue;
    }
    CsvRecord record;
    for (;;) {  // one field per turn
      std::string field;
      if (at < text.size() && text[at] == '"') {
        ++at;
        for (;;) {
          if (at >= text.size()) return false;
          if (text[at] == '"') {
            if (at + 1 < text.size() && text[at + 1] == '"') {
              field += '"';
              at += 2;
              continue;
            }
            ++at;
            break;
          }
          field += text[at++];
        }
      }
      while (at < text.size() && text[at] != separator && text[at] != '\n' &&
             !(text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n'))
        field += text[at++];  // unquoted text (or text after a closing quote, kept)
      record.push_back(std::move(field));
      if (at < text.size() && text[at] == separator) {
        ++at;
        continue;
      }
      break;
    }
    if (at < text.size()) at += text[at] == '\r' ? 2 : 1;
    records.push_back(std::move(record));
  }
  return true;
}

// input_csv FILE ARRAY ?-sep C? ?-text?: reads the CSV file (with -text, FILE is the CSV text
// itself) into ARRAY, element "ROW,COLUMN" (1-based) for each field; the result is the number
// of records.
QUARN_HANDLER(quarnCommandInputCsv) {
  QUARN_MARK();
  bool is_text = false;
  char separator = ',';
  std::vector<const Value*> words;
  for (int i = 1; i < argc; ++i) {
    if (argv[i] == "-text") {
      is_text = true;
    } else if (argv[i] == "-sep" && i + 1 < argc && argv[i + 1].size() == 1) {
      separator = argv[++i][0];
    } else {
      words.push_back(&argv[i]);
    }
  }
  if (words.size() != 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  std::string text;
  if (is_text) {
    text = words[0]->str();
  } else {
    std::ifstream file(words[0]->str(), std::ios::binary);
    if (file) file.seekg(0, std::ios::end);
    const std::streamoff size = file ? static_cast<std::streamoff>(file.tellg()) : -1;
    if (!file || size < 0) {
      quarnError(interp, "%s: Can't open file '%s'\r\n", argv[0].c_str(), words[0]->c_str());
      return RC_ERROR;
    }
    if (size > kMaxTextBytes) {
      quarnError(interp, kMsgSizeLimit, argv[0].c_str(), static_cast<long long>(size), static_cast<long long>(kMaxTextBytes));
      return RC_ERROR;
    }
    file.seekg(0);
    text.resize(static_cast<size_t>(size));  // no more than the size found: a device never ends
    file.read(text.data(), size);
    text.resize(static_cast<size_t>(file.gcount()));
  }
  std::vector<CsvRecord> records;
  if (!read_csv(text, separator, records)) {
    quarnError(interp, "%s: Quoted field not closed in record %zu\r\n", argv[0].c_str(), records.size() + 1);
    return RC_ERROR;
  }
  const std::string& array = words[1]->str();
  for (size_t r = 0; r < records.size(); ++r)
    for (size_t c = 0; c < records[r].size(); ++c) {
      const std::string name = array + "(" + std::to_string(r + 1) + "," + std::to_string(c + 1) + ")";
      if (quarnSetVar(interp, name, records[r][c], true) != RC_OK) return RC_ERROR;
    }
  return quarnSetResult(interp, std::to_string(records.size()));
}
