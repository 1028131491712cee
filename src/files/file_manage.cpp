// Copying, moving, renaming and deleting files: copyfile (wildcards, -y), movefile
// (-overwrite), ren, unlink (wildcards, never a whole directory, never a directory).
// Names go to system calls only.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "console/console.h"
#include "support/escapes.h"
#include "support/numbers.h"
#include "files/dir_scan.h"
#include "files/files_commands.h"
#include "support/ascii.h"
#include "support/posix_compat.h"
#include "interp/options.h"
#include "files/file_paths.h"

namespace fs = std::filesystem;

namespace {
constexpr const char* kSourceNotFound = "%s: Source file %s not found\r\n";
constexpr const char* kTargetExists = "%s: %s already exists. User -overwrite\r\n";
constexpr const char* kBadTarget = "%s: %s target filespec '%s'\r\n";
constexpr const char* kWholeDirectory = "%s: Wildcard *.* or * is not allowed\r\n";
constexpr const char* kUnlinkFailed = "%s: Unlink '%s' failed (%s)\r\n";
constexpr const char* kNotFound = "%s: %s not found\r\n";
constexpr const char* kIsDirectory = "%s: %s is a directory (0x%x)\r\n";

std::optional<struct stat> own_stat(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) return std::nullopt;
  return info;
}

bool is_directory(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool is_regular(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

ReturnCode manage_failed(Interp* interp) {
  interp->result.clear();
  return RC_ERROR;
}

ReturnCode count_result(Interp* interp, int64_t count) { return quarnSetResult(interp, format_int64(count).view()); }

// The files a source names: every regular file matching a wildcard in its last
// component, or the one file (empty when it is missing or not a regular file).
std::vector<std::string> source_files(const std::string& source) {
  std::vector<std::string> files;
  const PathPattern split = split_pattern(source);
  if (!pattern_has_wildcard(split.name)) {
    if (is_regular(source)) files.push_back(source);
    return files;
  }
  std::vector<DirEntry> entries;
  read_matches(split.directory, split.name, false, entries);
  for (const DirEntry& entry : entries) {
    const std::string path = split.directory + entry.name;
    if (!entry.is_dir && is_regular(path)) files.push_back(path);
  }
  return files;
}

// Moves a file across file systems: a copy, then the source removed.
bool move_by_copy(const std::string& source, const std::string& target, bool overwrite) {
  std::error_code error;
  const auto option = overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none;
  if (!fs::copy_file(source, target, option, error)) return false;
  if (::unlink(source.c_str()) == 0) return true;
  ::unlink(target.c_str());
  return false;
}
}  // namespace

// copyfile source target ?-y?: the number of files copied. A target that is a directory
// receives each file under its own name; several files need such a target. Without -y an
// existing file is left as it is (and not counted).
QUARN_HANDLER(quarnCommandCopyfile) {
  QUARN_MARK();
  bool overwrite = false;
  std::vector<std::string> names;
  for (int i = 1; i < argc; ++i) {
    if (ascii_iequals(argv[i], "-y")) overwrite = true;
    else names.emplace_back(argv[i]);
  }
  if (names.size() != 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  const std::string& source = names[0];
  const std::string& target = names[1];
  const std::vector<std::string> files = source_files(source);
  if (files.empty()) {
    if (pattern_has_wildcard(split_pattern(source).name)) return count_result(interp, 0);
    quarnError(interp, kSourceNotFound, argv[0].c_str(), source.c_str());
    return manage_failed(interp);
  }
  const bool into_directory = is_directory(target);
  const std::string parent = split_pattern(target).directory;
  const bool usable = into_directory || (!target.empty() && !is_system_separator(target.back()) && files.size() == 1 &&
                                         !pattern_has_wildcard(target) && (parent.empty() || is_directory(parent)));
  if (!usable) {
    quarnError(interp, kBadTarget, argv[0].c_str(), "Invalid", target.c_str());
    return manage_failed(interp);
  }
  const auto option = overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::skip_existing;
  int64_t copied = 0;
  for (const std::string& file : files) {
    std::string to = target;
    if (into_directory) to += (is_system_separator(to.back()) ? "" : "/") + split_pattern(file).name;
    std::error_code error;
    if (fs::copy_file(file, to, option, error)) ++copied;
  }
  return count_result(interp, copied);
}

// movefile source target ?-overwrite?: "1" when moved, "0" when the system refused.
QUARN_HANDLER(quarnCommandMovefile) {
  QUARN_MARK();
  if (argc < 3) return quarnArgError(interp, argc, argv, argv[0].c_str());
  std::string source = argv[1], target = argv[2];
  apply_escape_option(source);
  apply_escape_option(target);
  const bool overwrite = argc > 3 && ascii_iequals(argv[3], "-overwrite");
  const auto source_info = own_stat(source);
  if (!source_info) {
    quarnError(interp, kSourceNotFound, argv[0].c_str(), source.c_str());
    return manage_failed(interp);
  }
  if (!overwrite && own_stat(target)) {
    quarnError(interp, kTargetExists, argv[0].c_str(), target.c_str());
    return manage_failed(interp);
  }
  if (::rename(source.c_str(), target.c_str()) == 0) return quarnSetResultFlag(interp, true);
  const bool moved = errno == EXDEV && S_ISREG(source_info->st_mode) && move_by_copy(source, target, overwrite);
  return quarnSetResultFlag(interp, moved);
}

// ren old new: renames within its file system; an existing new name is never replaced.
QUARN_HANDLER(quarnCommandRen) {
  QUARN_MARK();
  if (argc != 3) return quarnArgError(interp, argc, argv, argv[0].c_str());
  if (own_stat(argv[2])) return quarnSetResultFlag(interp, false);
  return quarnSetResultFlag(interp, ::rename(argv[1].c_str(), argv[2].c_str()) == 0);
}

// unlink pattern ?-verbose? ?-nocomplain?: deletes the regular files that match; the number
// deleted. Directories are never deleted, and a pattern for a whole directory is refused.
QUARN_HANDLER(quarnCommandUnlink) {
  QUARN_MARK();
  bool verbose = false, nocomplain = false;
  std::optional<std::string> pattern;
  for (int i = 1; i < argc; ++i) {
    if (ascii_iequals(argv[i], "-verbose")) verbose = true;
    else if (ascii_iequals(argv[i], "-nocomplain")) nocomplain = true;
    else if (!pattern) pattern = argv[i];
  }
  if (!pattern) return quarnArgError(interp, argc, argv, argv[0].c_str());
  apply_escape_option(*pattern);
  const PathPattern split = split_pattern(*pattern);
  if (split.name == "*" || split.name == "*.*") {
    quarnError(interp, kWholeDirectory, argv[0].c_str());
    return manage_failed(interp);
  }
  std::vector<std::string> paths;
  std::vector<mode_t> modes;
  if (pattern_has_wildcard(split.name)) {
    std::vector<DirEntry> entries;
    read_matches(split.directory, split.name, false, entries);
    for (const DirEntry& entry : entries) {
      paths.push_back(split.directory + entry.name);
      modes.push_back(entry.own_mode);
    }
  } else if (const auto info = own_stat(*pattern)) {
    paths.push_back(*pattern);
    modes.push_back(info->st_mode);
  }
  if (paths.empty() && !nocomplain) {
    quarnError(interp, kNotFound, argv[0].c_str(), pattern->c_str());
    return manage_failed(interp);
  }
  int64_t deleted = 0;
  for (size_t i = 0; i < paths.size(); ++i) {
    const char* path = paths[i].c_str();
    if (S_ISDIR(modes[i])) {
      if (!nocomplain) quarnError(interp, kIsDirectory, argv[0].c_str(), path, static_cast<unsigned>(modes[i]));
      continue;
    }
    if (!S_ISREG(modes[i])) continue;
    if (::unlink(path) == 0) {
      ++deleted;
      if (verbose) ConsolePrintf("%s\r\n", path);
      continue;
    }
    if (verbose) quarnError(interp, kUnlinkFailed, argv[0].c_str(), path, std::strerror(errno));
    if (!nocomplain) {
      quarnError(interp, kNotFound, argv[0].c_str(), path);
      return manage_failed(interp);
    }
  }
  return count_result(interp, deleted);
}
