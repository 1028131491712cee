// Directory reading on Linux: readdir, each entry's own type through fstatat.
#include "files/dir_scan.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <memory>

#include "support/wildcard.h"

bool read_matches(const std::string& directory, std::string_view pattern, bool nocase, std::vector<DirEntry>& out) {
  // closedir runs on every return, and an empty directory reads ".".
  std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(directory.empty() ? "." : directory.c_str()), ::closedir);
  if (!dir) return false;
  const int fd = ::dirfd(dir.get());
  while (const dirent* entry = ::readdir(dir.get())) {
    const std::string_view name = entry->d_name;
    if (name == "." || name == ".." || !wildcard_match(name, pattern, nocase)) continue;
    DirEntry found{std::string(name)};
    struct stat info {};
    // AT_SYMLINK_NOFOLLOW gives the entry's own mode; if fstatat fails, own_mode stays 0 and the
    // entry counts as neither directory nor link.
    if (::fstatat(fd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0) found.own_mode = info.st_mode;
    found.is_dir = S_ISDIR(found.own_mode);
    // A link is checked again through its target, so a broken link is not a directory.
    if (S_ISLNK(found.own_mode) && ::fstatat(fd, entry->d_name, &info, 0) == 0) found.is_dir = S_ISDIR(info.st_mode);
    out.push_back(std::move(found));
  }
  return true;
}
