// Directory reading shared by glob, ls, unlink and copyfile.
#include "files/dir_scan.h"

namespace {
#ifdef _WIN32
constexpr std::string_view kSeparators = "/\\:";  // a drive's colon ends the directory part too
#else
constexpr std::string_view kSeparators = "/";
#endif
}  // namespace

PathPattern split_pattern(std::string_view path) {
  const size_t slash = path.find_last_of(kSeparators);
  if (slash == std::string_view::npos) return {"", std::string(path)};
  return {std::string(path.substr(0, slash + 1)), std::string(path.substr(slash + 1))};
}

bool pattern_has_wildcard(std::string_view text) { return text.find_first_of("*?") != std::string_view::npos; }
