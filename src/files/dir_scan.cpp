// Directory reading shared by glob, ls, unlink and copyfile.
#include "files/dir_scan.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <memory>

#include "support/wildcard.h"

PathPattern split_pattern(std::string_view path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return {"", std::string(path)};
  return {std::string(path.substr(0, slash + 1)), std::string(path.substr(slash + 1))};
}

bool pattern_has_wildcard(std::string_view text) { return text.find_first_of("*?") != std::string_view::npos; }

bool read_matches(const std::string& directory, std::string_view pattern, bool nocase, std::vector<DirEntry>& out) {
  std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(directory.empty() ? "." : directory.c_str()), ::closedir);
  if (!dir) return false;
  const int fd = ::dirfd(dir.get());
  while (const dirent* entry = ::readdir(dir.get())) {
    const std::string_view name = entry->d_name;
    if (name == "." || name == ".." || !wildcard_match(name, pattern, nocase)) continue;
    DirEntry found{std::string(name)};
    struct stat info {};
    if (::fstatat(fd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0) found.own_mode = info.st_mode;
    found.is_dir = S_ISDIR(found.own_mode);
    if (S_ISLNK(found.own_mode) && ::fstatat(fd, entry->d_name, &info, 0) == 0) found.is_dir = S_ISDIR(info.st_mode);
    out.push_back(std::move(found));
  }
  return true;
}
