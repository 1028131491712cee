// file subcommands over path texts (dirname, extension, name, split, pathcount, pathstrip,
// isroot), full paths (normalize, resolve), the program's own path and the volumes.
#include <array>
#include <filesystem>
#include <string>
#include <system_error>

#include "files/file_command.h"
#include "files/file_paths.h"
#include "support/list.h"
#include "support/numbers.h"
#include "support/ascii.h"
#include "console/platform.h"

namespace {
constexpr std::string_view kRoot = "/";  // the one volume of this file system

bool has_option(const FileCall& c, std::string_view option) {
  for (int i = 3; i < c.argc; ++i)
    if (ascii_iequals(c.argv[i], option)) return true;
  return false;
}
}  // namespace

std::string full_path(const std::string& path) {
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(path.empty() ? "." : path, error);
  if (error) return path;
  return absolute.lexically_normal().string();
}

// The directory holding the path's last component: "." when there is none, the root for
// a component directly under it.
ReturnCode file_dirname(const FileCall& c) {
  const std::string_view path = strip_trailing_separators(c.path());
  std::string_view directory = path_directory_part(path);
  const std::string_view drive = path_drive(path);
  if (directory.empty()) return c.set(drive.empty() ? std::string(".") : std::string(drive));
  const std::string_view stripped = strip_trailing_separators(directory);
  directory = stripped.empty() ? directory.substr(0, 1) : stripped;
  return c.set(std::string(drive) + std::string(directory));
}

ReturnCode file_extension(const FileCall& c) { return c.set(path_extension(c.path())); }
ReturnCode file_name(const FileCall& c) { return c.set(path_name(c.path())); }
ReturnCode file_pathstrip(const FileCall& c) { return c.set(path_name(strip_trailing_separators(c.path()))); }

ReturnCode file_split(const FileCall& c) {
  const std::string& path = c.path();
  const std::array<std::string_view, 4> parts = {path_drive(path), path_directory_part(path), path_stem(path),
                                                 path_extension(path)};
  std::string out;
  write_list(out, parts, ListForm::Standard);
  return c.set(out);
}

ReturnCode file_pathcount(const FileCall& c) { return c.set(format_int64(path_component_count(c.path())).view()); }

// "/" or "\", or a drive with one slash or backslash, or a drive with two backslashes.
ReturnCode file_isroot(const FileCall& c) {
  const std::string& p = c.path();
  if (p.size() == 1) return c.set_flag(is_path_separator(p[0]));
  const std::string_view rest = std::string_view(p).substr(path_drive(p).size());
  if (path_drive(p).empty()) return c.set_flag(false);
  return c.set_flag((rest.size() == 1 && is_path_separator(rest[0])) || rest == "\\\\");
}

ReturnCode file_normalize(const FileCall& c) { return c.set(full_path(c.path())); }

// resolve name ?-addslash? ?-unix?: the full path; this file system's separators are
// forward slashes already.
ReturnCode file_resolve(const FileCall& c) {
  std::string out = full_path(c.path());
  if (has_option(c, "-addslash") && (out.empty() || out.back() != '/')) out += '/';
  return c.set(out);
}

ReturnCode file_exepath(const FileCall& c) {
  return c.set(PlatformProgramPath());
}

ReturnCode file_volumes(const FileCall& c) { return c.set(kRoot); }
