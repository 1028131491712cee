#include "console/recording.h"

#include <chrono>
#include <ctime>
#include <cstdio>
#include <fstream>
#include <optional>

namespace {
struct Recording {
  std::ofstream out;
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};
std::optional<Recording> active;

// Length of the valid UTF-8 sequence at `i`, 0 when there is none.
size_t Utf8Length(std::string_view s, size_t i) {
  auto b = static_cast<unsigned char>(s[i]);
  size_t n = b >= 0xF0 && b <= 0xF4 ? 4 : b >= 0xE0 ? 3 : b >= 0xC2 && b <= 0xDF ? 2 : 0;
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
  active.emplace();
  active->out.open(path, std::ios::binary | std::ios::trunc);
  if (!active->out) {
    active.reset();
    return false;
  }
  long stamp = static_cast<long>(std::time(nullptr));
  active->out << "{\"version\": 2, \"width\": " << columns << ", \"height\": " << rows << ", \"timestamp\": " << stamp
              << ", \"title\": " << JsonString(title) << "}\n"
              << std::flush;
  return true;
}

void RecordingWrite(std::string_view bytes) {
  if (!active || bytes.empty()) return;
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - active->start).count();
  char time[32];
  std::snprintf(time, sizeof time, "%.6f", seconds);
  active->out << '[' << time << ", \"o\", " << JsonString(bytes) << "]\n" << std::flush;
}
