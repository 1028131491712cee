// file subcommands that ask the file system about a path: exists (wildcards in the last
// component), isdirectory, isfile, readable, writeable, executable, type, attributes,
// stat, runtype, and rename.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "interp/options.h"
#include "support/escapes.h"
#include "files/file_command.h"
#include "files/file_paths.h"
#include "interp/arrays.h"
#include "support/list.h"
#include "support/numbers.h"
#include "support/ascii.h"
#include "support/wildcard.h"
#include "support/posix_compat.h"

namespace {
// Compared case-insensitively with the path's extension, so a name ending in one of these counts
// as a program whatever its mode bits.
constexpr std::string_view kProgramExtensions[] = {".com", ".exe", ".bat", ".cmd"};
constexpr std::string_view kShortcutExtension = ".lnk";
constexpr std::string_view kNoShortName = "{}";

std::optional<struct stat> stat_of(const std::string& path, bool follow = true) {
  struct stat info {};
  // With follow false, lstat describes a symbolic link itself, not what it points to.
  if ((follow ? ::stat(path.c_str(), &info) : ::lstat(path.c_str(), &info)) != 0) return std::nullopt;
  return info;
}

bool has_wildcard(std::string_view text) { return text.find_first_of("*?") != std::string_view::npos; }

// First entry of the directory whose name matches the pattern ("." and ".." never do).
std::optional<std::string> first_match(const std::string& directory, std::string_view pattern) {
  // The deleter closes the directory on every return; an empty directory text means the current
  // directory.
  std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(directory.empty() ? "." : directory.c_str()), ::closedir);
  if (!dir) return std::nullopt;
  while (const dirent* entry = ::readdir(dir.get())) {
    const std::string_view name = entry->d_name;
    // The first match in readdir order is returned, and that order is not sorted.
    if (name != "." && name != ".." && wildcard_match(name, pattern, false)) return std::string(name);
  }
  return std::nullopt;
}

// The path of the first entry matching the path, whose last component may hold "*" and "?".
std::optional<std::string> find_first(std::string_view path) {
  path = strip_trailing_separators(path);
  if (path.empty()) return std::nullopt;
  const std::string_view name = path_name(path);
  if (!has_wildcard(name)) {
    // lstat here, so a link whose target is gone still counts as found.
    if (!stat_of(std::string(path), false)) return std::nullopt;
    return std::string(path);
  }
  const std::string directory(path.substr(0, path.size() - name.size()));
  std::optional<std::string> match = first_match(directory, name);
  if (match) return directory + *match;
  return std::nullopt;
}

bool is_program_name(std::string_view path) {
  const std::string_view extension = path_extension(path);
  for (std::string_view program : kProgramExtensions)
    if (ascii_iequals(extension, program)) return true;
  return false;
}

std::string flag_text(bool flag) { return flag ? "1" : "0"; }
}  // namespace

ReturnCode file_exists(const FileCall& c) {
  if (c.argc != 3) return quarnArgError(c.interp, c.argc, c.argv, c.argv[0].c_str());
  // The argument is rewritten in place before the lookup reads it.
  apply_escape_option(c.argv[2].edit());
  return c.set_flag(find_first(c.path()).has_value());
}

ReturnCode file_isdirectory(const FileCall& c) {
  const auto info = stat_of(c.path());
  // stat follows links, so a link to a directory answers 1.
  return c.set_flag(info && S_ISDIR(info->st_mode));
}

ReturnCode file_isfile(const FileCall& c) {
  const auto info = stat_of(c.path());
  return c.set_flag(info && S_ISREG(info->st_mode));
}

// access checks against the real user and group IDs of the process.
ReturnCode file_readable(const FileCall& c) { return c.set_flag(::access(c.path().c_str(), R_OK) == 0); }
ReturnCode file_writeable(const FileCall& c) { return c.set_flag(::access(c.path().c_str(), W_OK) == 0); }

// A program by its extension, as on a system that runs files by name, or a regular file
// this user may execute.
ReturnCode file_executable(const FileCall& c) {
  const auto info = stat_of(c.path());
  if (!info) return c.set_flag(false);
  // A matching extension alone is enough; otherwise only a regular file with X_OK passes, so a
  // searchable directory does not.
  return c.set_flag(is_program_name(c.path()) || (S_ISREG(info->st_mode) && ::access(c.path().c_str(), X_OK) == 0));
}

ReturnCode file_type(const FileCall& c) {
  const auto info = stat_of(c.path(), false);
  if (!info) return c.set("");
  // A symbolic link or a ".lnk" name in any case is "link"; any other entry that is not a
  // directory, a device included, is "file".
  if (S_ISLNK(info->st_mode) || ascii_iequals(path_extension(c.path()), kShortcutExtension)) return c.set("link");
  return c.set(S_ISDIR(info->st_mode) ? "directory" : "file");
}

// The attribute flags of the first match: hidden for a dot name, read-only when this user
// may not write it; this file system has no archive or system flags and no short names.
ReturnCode file_attributes(const FileCall& c) {
  const std::optional<std::string> match = find_first(c.path());
  if (!match) return c.set("");
  const std::string_view name = path_name(*match);
  // The read-only flag is 1 whenever access refuses W_OK, whatever the reason, a missing directory
  // permission included.
  std::string out = "-archive 0 -hidden " + flag_text(!name.empty() && name[0] == '.') + " -system 0 -readonly " +
                    flag_text(::access(match->c_str(), W_OK) != 0) + " -longname ";
  // The name goes in as a list element so that blanks in it stay inside one element.
  write_list_element(out, name, ListForm::Standard);
  out += " -shortname ";
  out += kNoShortName;
  return c.set(out);
}

ReturnCode file_stat(const FileCall& c) {
  if (c.argc < 4) return quarnArgError(c.interp, c.argc, c.argv, c.argv[0].c_str());
  const std::string& array = c.argv[3];
  // An existing variable is never overwritten; the result is set empty and nothing is read from
  // the file system.
  if (quarnGetVar(c.interp, array)) {
    quarnError(c.interp, "%s %s: Variable '%s' already exists\r\n", c.argv[0].c_str(), c.argv[1].c_str(),
               array.c_str());
    c.set("");
    return RC_ERROR;
  }
  const auto info = stat_of(c.path());
  if (!info) {
    quarnError(c.interp, "%s %s: Error accessing file '%s'\r\n", c.argv[0].c_str(), c.argv[1].c_str(),
               c.path().c_str());
    c.set("0");
    return RC_ERROR;
  }
  // Every field goes through int64 so that unsigned and wider stat types print alike.
  auto number = [](auto value) { return std::string(format_int64(static_cast<int64_t>(value)).view()); };
  const std::pair<const char*, std::string> fields[] = {
      {"atime", number(info->st_atime)}, {"ctime", number(info->st_ctime)}, {"dev", number(info->st_dev)},
      {"gid", number(info->st_gid)},     {"ino", number(info->st_ino)},     {"mode", number(info->st_mode)},
      {"mtime", number(info->st_mtime)}, {"nlink", number(info->st_nlink)}, {"size", number(info->st_size)},
      {"drive", ""},                     {"rdev", number(info->st_rdev)},   {"uid", number(info->st_uid)},
  };
  for (const auto& [key, value] : fields)
    if (quarnArraySet(c.interp, array, key, value) != 0) return RC_ERROR;
  return c.set("1");
}

ReturnCode file_rename(const FileCall& c) {
  if (c.argc < 4) return quarnArgError(c.interp, c.argc, c.argv, c.argv[0].c_str());
  // The new name is taken as given, without the escape option.
  return c.set_flag(std::rename(c.path().c_str(), c.argv[3].c_str()) == 0);
}

// The executable type by the file's header, numbered as the platform's binary types.
ReturnCode file_runtype(const FileCall& c) {
  static constexpr std::string_view kTypeNames[] = {"32bit", "dos", "wow", "pif", "posix", "os216", "64bit"};
  // Indices into kTypeNames; only 0, 1 and 6 are ever produced here.
  enum { k32Bit = 0, kDos = 1, k64Bit = 6 };
  std::ifstream in(c.path(), std::ios::binary);
  char header[5] = {};
  in.read(header, sizeof header);
  int type = -1;
  // ELF byte four is the file class: 2 means 64-bit, any other value is read as 32-bit; an "MZ"
  // start needs only two bytes.
  if (in.gcount() == 5 && std::string_view(header, 4) == "\x7f" "ELF") type = header[4] == 2 ? k64Bit : k32Bit;
  else if (in.gcount() >= 2 && std::string_view(header, 2) == "MZ") type = kDos;
  if (type < 0) {
    quarnError(c.interp, "%s %s: Error checking file\r\n", c.argv[0].c_str(), c.argv[1].c_str());
    // A short, unreadable or unknown file gives an error without setting a result.
    return RC_ERROR;
  }
  for (int i = 3; i < c.argc; ++i)
    if (ascii_iequals(c.argv[i], "-v")) return c.set(kTypeNames[type]);
  return c.set(format_int64(type).view());
}
