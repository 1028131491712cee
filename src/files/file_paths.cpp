// Splitting path texts into drive, directory, name and extension.
#include "files/file_paths.h"

#include "support/ascii.h"

bool is_path_separator(char c) { return c == '/' || c == '\\'; }

#ifdef _WIN32
bool is_system_separator(char c) { return c == '/' || c == '\\'; }
#else
// On other systems only "/" reaches the system as a separator, while is_path_separator still
// splits path texts at "\" too, so "a\b" is one name to the system but two components here.
bool is_system_separator(char c) { return c == '/'; }
#endif

std::string_view strip_trailing_separators(std::string_view path) {
  while (!path.empty() && is_path_separator(path.back())) path.remove_suffix(1);
  return path;
}

std::string_view path_drive(std::string_view path) {
  // A drive is an ASCII letter of either case followed by a colon, e.g. "c:/x" gives "c:" while
  // "1:/x" gives nothing.
  const bool drive = path.size() >= 2 && path[1] == ':' && ascii_lower(path[0]) >= 'a' && ascii_lower(path[0]) <= 'z';
  return drive ? path.substr(0, 2) : std::string_view();
}

namespace {
// Index just past the last separator (0 when there is none).
size_t name_start(std::string_view path) {
  const size_t at = path.find_last_of("/\\");
  // With no separator the name starts after any drive, so "C:foo" gives 2 and "foo" gives 0.
  return at == std::string_view::npos ? path_drive(path).size() : at + 1;
}
}  // namespace

std::string_view path_directory_part(std::string_view path) {
  const size_t drive = path_drive(path).size();
  const size_t start = name_start(path);
  // For "C:/a/b.txt": drive 2, start 5, so the result is "/a/", its trailing separator kept.
  return start > drive ? path.substr(drive, start - drive) : std::string_view();
}

std::string_view path_name(std::string_view path) { return path.substr(name_start(path)); }

std::string_view path_extension(std::string_view path) {
  const std::string_view name = path_name(path);
  const size_t dot = name.rfind('.');
  // Only the name is searched, so "/a.b/c" has no extension, while ".bashrc" is all extension and
  // an empty stem.
  return dot == std::string_view::npos ? std::string_view() : name.substr(dot);
}

std::string_view path_stem(std::string_view path) {
  const std::string_view name = path_name(path);
  return name.substr(0, name.size() - path_extension(path).size());
}

int path_component_count(std::string_view path) {
  int count = 0;
  bool inside = false;
  for (char c : path) {
    if (is_path_separator(c)) {
      // Runs of separators count once: "//a//b/" has two components.
      inside = false;
    } else if (!inside) {
      inside = true;
      ++count;
    }
  }
  return count;
}
