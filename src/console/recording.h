// A recording of the terminal output as an asciicast (version 2): a header line with the
// size and title, then one [seconds, "o", text] line for every write, timed on the wall
// clock (so a run with a time scale is recorded as fast as it ran).
#pragma once

#include <string>
#include <string_view>

// Starts recording to `path` (replacing it); false when it cannot be written.
bool RecordingStart(const std::string& path, int columns, int rows, std::string_view title);
// Appends one output event while a recording runs.
void RecordingWrite(std::string_view bytes);
// The text as a JSON string literal: UTF-8 kept, control bytes and bytes outside valid
// UTF-8 escaped as \u00XX.
std::string JsonString(std::string_view text);

// Reading a recording back. The size from the header line; false when it is not one.
bool ParseRecordingHeader(std::string_view line, int& columns, int& rows);
// An output event line: its time and bytes (\u00XX gives the byte XX, as written above);
// false for any other line.
bool ParseRecordingEvent(std::string_view line, double& seconds, std::string& bytes);
