/*
 * Writes terminal output as asciicast lines and reads those lines back. RecordingStart opens the
 * file and writes the header, and RecordingWrite then appends one event per write, timed from that
 * start, while the single module-level recording is active. JsonString escapes each text so an
 * event stays on one line. ParseRecordingHeader and ParseRecordingEvent undo the exact layout
 * written here: they match its fixed key and separator spellings rather than reading general JSON.
 */
#include "console/recording.h"

#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>

namespace {
// The state of the one running recording; its start time is taken when it is emplaced, so event
// times count from RecordingStart.
struct Recording {
  std::ofstream out;
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};
std::optional<Recording> active;

// Length of the valid UTF-8 sequence at `i`, 0 when there is none.
size_t Utf8Length(std::string_view s, size_t i) {
  auto b = static_cast<unsigned char>(s[i]);
  // The lead byte picks the length; bytes 0x80 to 0xC1 give 0, so stray continuation bytes and
  // overlong two-byte leads are escaped.
  size_t n = b >= 0xF0 && b <= 0xF4 ? 4 : b >= 0xE0 ? 3 : b >= 0xC2 && b <= 0xDF ? 2 : 0;
  // A sequence cut short by the end of the text counts as invalid.
  if (n == 0 || i + n > s.size()) return 0;
  for (size_t k = 1; k < n; ++k)
    if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 0;
  return n;
}
}  // namespace

std::string JsonString(std::string_view text) {
  std::string out = "\"";
  for (size_t i = 0; i < text.size();) {
    auto b = static_cast<unsigned char>(text[i]);
    if (b == '"' || b == '\\') {
      out += '\\';
      out += static_cast<char>(b);
      ++i;
    } else if (b >= 0x20 && b < 0x80) {
      out += static_cast<char>(b);
      ++i;
    } else if (size_t n = b >= 0x80 ? Utf8Length(text, i) : 0; n > 0) {
      out.append(text.substr(i, n));
      i += n;
    } else {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", b);
      out += escape;
      ++i;
    }
  }
  return out + "\"";
}

bool RecordingStart(const std::string& path, int columns, int rows, std::string_view title) {
  // emplace destroys any running recording first, so a new start replaces it and restarts its
  // clock.
  active.emplace();
  active->out.open(path, std::ios::binary | std::ios::trunc);
  if (!active->out) {
    // After a failed open no recording is active, so RecordingWrite does nothing.
    active.reset();
    return false;
  }
  long stamp = static_cast<long>(std::time(nullptr));
  // ParseRecordingHeader matches this exact prefix and key spelling, so the field order and
  // spacing must stay as they are.
  active->out << "{\"version\": 2, \"width\": " << columns << ", \"height\": " << rows << ", \"timestamp\": " << stamp
              << ", \"title\": " << JsonString(title) << "}\n"
              << std::flush;
  return true;
}

void RecordingWrite(std::string_view bytes) {
  if (!active || bytes.empty()) return;
  // Steady-clock seconds since RecordingStart, printed with six decimals (microseconds).
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - active->start).count();
  char time[32];
  std::snprintf(time, sizeof time, "%.6f", seconds);
  // Each line is flushed, so the file holds every event written so far.
  active->out << '[' << time << ", \"o\", " << JsonString(bytes) << "]\n" << std::flush;
}

namespace {
// The whole number after `"key": ` in a JSON object line, or -1.
int json_number(std::string_view line, std::string_view key) {
  size_t at = line.find("\"" + std::string(key) + "\": ");
  if (at == std::string_view::npos) return -1;
  int n = 0;
  bool any = false;
  // key.size() + 4 skips the two quotes, the colon and the space. Digits stop once n reaches
  // 100000; "width": 80 gives 80.
  for (size_t i = at + key.size() + 4; i < line.size() && line[i] >= '0' && line[i] <= '9' && n < 100000; ++i, any = true)
    n = n * 10 + (line[i] - '0');
  return any ? n : -1;
}

int hex_value(char c) {
  return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
}

// Decodes the JSON string literal opening at `at`; false when it is not closed or has a bad escape.
bool json_text(std::string_view line, size_t at, std::string& out) {
  for (size_t i = at + 1; i < line.size(); ++i) {
    char c = line[i];
    // An unescaped quote ends the literal. Other bytes, raw UTF-8 included, are copied as they
    // are.
    if (c == '"') return true;
    if (c != '\\') {
      out += c;
      continue;
    }
    if (++i >= line.size()) return false;
    switch (line[i]) {
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 't': out += '\t'; break;
      case 'b': out += '\b'; break;
      case 'f': out += '\f'; break;
      case 'u': {
        int code = 0;
        for (int k = 1; k <= 4; ++k) {
          int digit = i + k < line.size() ? hex_value(line[i + k]) : -1;
          if (digit < 0) return false;
          code = code * 16 + digit;
        }
        if (code > 0xFF) return false;  // never written
        out += static_cast<char>(code);
        i += 4;
        break;
      }
      default: out += line[i]; break;
    }
  }
  return false;
}
}  // namespace

bool ParseRecordingHeader(std::string_view line, int& columns, int& rows) {
  // rfind at position 0 tests for the prefix only.
  if (line.rfind("{\"version\": 2,", 0) != 0) return false;
  int c = json_number(line, "width"), r = json_number(line, "height");
  if (c <= 0 || r <= 0) return false;
  columns = c;
  rows = r;
  return true;
}

bool ParseRecordingEvent(std::string_view line, double& seconds, std::string& bytes) {
  // The time lies between '[' and this separator. comma + 7 is the text's opening quote, because
  // the separator is eight characters long.
  size_t comma = line.find(", \"o\", \"");
  if (line.empty() || line.front() != '[' || comma == std::string_view::npos) return false;
  char* end = nullptr;
  std::string time(line.substr(1, comma - 1));
  double t = std::strtod(time.c_str(), &end);
  // The whole time field must parse as a number; "1.5x" is refused.
  if (end != time.c_str() + time.size()) return false;
  std::string text;
  if (!json_text(line, comma + 7, text)) return false;
  // The outputs change only when the line parses.
  seconds = t;
  bytes = std::move(text);
  return true;
}
