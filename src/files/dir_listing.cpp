// ls ?pattern? ?options?: a directory listing, sorted by name, written out one entry a line,
// returned as a list (-list) or stored in a new array (-array name, keys 0, 1, ...).
// -af files only, -ad directories only, -all names starting with "." too, -la/-lc long lines
// (mode, date and time of the last change of the content / of the entry, size, name),
// -path full paths, -r the subdirectories too (links to directories are not followed).
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "console/console.h"
#include "files/file_paths.h"
#include "interp/arrays.h"
#include "support/list.h"
#include "support/numbers.h"
#include "files/dir_scan.h"
#include "files/files_commands.h"
#include "support/ascii.h"
#include "support/limits.h"
#include "support/wildcard.h"
#include "support/posix_compat.h"

namespace {
constexpr const char* kVariableExists = "%s: Variable '%s' exists\r\n";
constexpr const char* kListUnreadable = "%s: Cannot read '%s' (%s)\r\n";

struct LsRequest {
  std::string pattern;
  std::string array;  // -array: the variable to fill
  bool to_list = false;
  bool files_only = false;
  bool dirs_only = false;
  bool all = false;
  bool long_form = false;
  bool change_time = false;  // -lc: the entry's status change instead of its content's
  bool full_paths = false;
  bool recursive = false;
};

// Reads the words; false when -array has no name.
bool read_ls_request(int argc, Value* argv, LsRequest& r) {
  for (int i = 1; i < argc; ++i) {
    const Value& w = argv[i];
    if (ascii_iequals(w, "-list")) r.to_list = true;
    else if (ascii_iequals(w, "-array")) {
      if (++i >= argc) return false;
      r.array = argv[i];
    } else if (ascii_iequals(w, "-af")) r.files_only = true;
    else if (ascii_iequals(w, "-ad")) r.dirs_only = true;
    else if (ascii_iequals(w, "-all")) r.all = true;
    else if (ascii_iequals(w, "-la")) r.long_form = true;
    else if (ascii_iequals(w, "-lc")) r.long_form = r.change_time = true;
    else if (ascii_iequals(w, "-path")) r.full_paths = true;
    else if (ascii_iequals(w, "-r")) r.recursive = true;
    else if (r.pattern.empty()) r.pattern = w;
  }
  return true;
}

std::string mode_text(mode_t mode) {
  std::string out = S_ISDIR(mode) ? "d" : S_ISLNK(mode) ? "l" : S_ISREG(mode) ? "-" : "?";
  const char* letters = "rwxrwxrwx";
  for (int bit = 0; bit < 9; ++bit) out += (mode & (0400 >> bit)) ? letters[bit] : '-';
  return out;
}

// "drwxr-xr-x dd/mm/yyyy hh:mm:ss           size path"
std::string long_line(const std::string& path, const LsRequest& r) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) return path;
  const time_t when = r.change_time ? info.st_ctime : info.st_mtime;
  struct tm t {};
  localtime_r(&when, &t);
  char stamp[64];
  std::snprintf(stamp, sizeof stamp, " %2.2i/%2.2i/%4.4i %2.2i:%2.2i:%2.2i %15lld ", t.tm_mday, t.tm_mon + 1,
                t.tm_year + 1900, t.tm_hour, t.tm_min, t.tm_sec, static_cast<long long>(info.st_size));
  return mode_text(info.st_mode) + stamp;
}

class Lister {
 public:
  Lister(const LsRequest& r, std::string_view name_pattern) : r_(r), name_pattern_(name_pattern) {}
  // Lists `directory` (written with its final "/", or empty); false when it cannot be read.
  bool walk(const std::string& directory) {
    std::vector<DirEntry> entries;
    if (!read_matches(directory, "*", false, entries)) return false;
    std::sort(entries.begin(), entries.end(), [](const DirEntry& a, const DirEntry& b) { return a.name < b.name; });
    for (const DirEntry& entry : entries) {
      if (!r_.all && entry.name[0] == '.') continue;
      if (!within_element_limit(static_cast<int64_t>(lines.size()) + 1)) return true;
      const std::string path = directory + entry.name;
      if (selected(entry)) add(path);
      if (r_.recursive && S_ISDIR(entry.own_mode)) walk(path + "/");
    }
    return true;
  }
  std::vector<std::string> lines;

 private:
  bool selected(const DirEntry& entry) const {
    if ((r_.files_only && entry.is_dir) || (r_.dirs_only && !entry.is_dir)) return false;
    return wildcard_match(entry.name, name_pattern_, false);
  }
  void add(const std::string& path) {
    const std::string shown = r_.full_paths ? full_path(path) : path;
    lines.push_back(r_.long_form ? long_line(path, r_) + shown : shown);
  }
  const LsRequest& r_;
  std::string_view name_pattern_;
};
}  // namespace

QUARN_HANDLER(quarnCommandLs) {
  QUARN_MARK();
  LsRequest r;
  if (!read_ls_request(argc, argv, r)) return quarnArgError(interp, argc, argv, argv[0].c_str());
  if (!r.array.empty() && quarnGetVar(interp, r.array)) {
    quarnError(interp, kVariableExists, argv[0].c_str(), r.array.c_str());
    interp->result.clear();
    return RC_ERROR;
  }
  // A pattern naming a directory lists what it holds.
  PathPattern split = split_pattern(r.pattern);
  struct stat info {};
  if (!r.pattern.empty() && !pattern_has_wildcard(r.pattern) && ::stat(r.pattern.c_str(), &info) == 0 && S_ISDIR(info.st_mode))
    split = {is_system_separator(r.pattern.back()) ? r.pattern : r.pattern + "/", "*"};
  if (split.name.empty()) split.name = "*";
  Lister lister(r, split.name);
  if (!lister.walk(split.directory)) {
    quarnError(interp, kListUnreadable, argv[0].c_str(), split.directory.c_str(), std::strerror(errno));
    interp->result.clear();
    return RC_ERROR;
  }
  if (!r.array.empty()) {
    for (size_t i = 0; i < lister.lines.size(); ++i)
      if (quarnArraySet(interp, r.array, format_int64(static_cast<int64_t>(i)).view(), lister.lines[i]) != 0)
        return RC_ERROR;
    return quarnSetResult(interp, format_int64(static_cast<int64_t>(lister.lines.size())).view());
  }
  if (r.to_list) {
    std::string out;
    write_list(out, lister.lines, ListForm::Standard);
    return quarnSetResult(interp, std::move(out));
  }
  std::string out;
  for (const std::string& line : lister.lines) out += line + "\r\n";
  SafeWriteFile(out);
  interp->result.clear();
  return RC_OK;
}
