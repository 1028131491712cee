// A minimal INI reader: "[section]" lines, "key = value" lines, ";" and "#" comments.
#include "interp/config_file.h"

#include <cstdlib>
#include <fstream>

#include "support/ascii.h"

namespace {
std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

std::optional<bool> parse_flag(std::string_view value) {
  for (const char* yes : {"1", "on", "true"})
    if (ascii_iequals(value, yes)) return true;
  for (const char* no : {"0", "off", "false"})
    if (ascii_iequals(value, no)) return false;
  return std::nullopt;
}
}  // namespace

std::string quarnConfigPath() {
  // An empty variable counts as unset and falls through to the next choice.
  if (const char* path = std::getenv("QUARN_CONFIG"); path && *path) return path;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) return std::string(xdg) + "/quarn/quarn.ini";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.config/quarn/quarn.ini";
  return {};
}

std::optional<bool> read_config_flag(const std::string& path, std::string_view section, std::string_view key) {
  if (path.empty()) return std::nullopt;
  // A file that cannot be opened yields no lines, so the result is nullopt.
  std::ifstream in(path, std::ios::binary);
  bool in_section = false;
  std::string raw;
  while (std::getline(in, raw)) {
    std::string_view line = trim(raw);
    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    if (line[0] == '[') {
      size_t close = line.find(']');
      // A "[" line without "]" puts the lines after it outside every section until the next valid
      // header.
      in_section = close != std::string_view::npos && ascii_iequals(trim(line.substr(1, close - 1)), section);
      continue;
    }
    size_t eq = line.find('=');
    // The first matching key in the section decides: an invalid value gives nullopt at once,
    // without looking for a later line. Lines without "=" are skipped.
    if (in_section && eq != std::string_view::npos && ascii_iequals(trim(line.substr(0, eq)), key))
      return parse_flag(trim(line.substr(eq + 1)));
  }
  return std::nullopt;
}
