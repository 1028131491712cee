// The file system holding a path (the current directory by default): diskfree (bytes free
// to this user), diskstat (a list of sizes) and disktype (its type from the mount table).
#include <mntent.h>
#include <sys/statvfs.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "files/file_paths.h"
#include "support/numbers.h"
#include "files/files_commands.h"

namespace {
constexpr const char* kDiskUnreadable = "%s: Cannot read the file system of '%s' (%s)\r\n";
constexpr const char* kMountTable = "/proc/self/mounts";

const char* path_word(int argc, Value* argv) { return argc > 1 ? argv[1].c_str() : "."; }

bool read_statvfs(Interp* interp, int argc, Value* argv, struct statvfs& out) {
  if (::statvfs(path_word(argc, argv), &out) == 0) return true;
  quarnError(interp, kDiskUnreadable, argv[0].c_str(), path_word(argc, argv), std::strerror(errno));
  interp->result.clear();
  return false;
}

std::string size_text(unsigned long long value) { return std::string(format_uint64(value).view()); }

// Whether `mount` is `path` or one of its parent directories.
bool mount_holds(const std::string& mount, const std::string& path) {
  if (path.compare(0, mount.size(), mount) != 0) return false;
  return mount == "/" || path.size() == mount.size() || path[mount.size()] == '/';
}
}  // namespace

QUARN_HANDLER(quarnCommandDiskfree) {
  QUARN_MARK();
  if (argc > 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  struct statvfs info {};
  if (!read_statvfs(interp, argc, argv, info)) return RC_ERROR;
  return quarnSetResult(interp, size_text(static_cast<unsigned long long>(info.f_bavail) * info.f_frsize));
}

// "total N free N available N blocksize N files N freefiles N": sizes in bytes, files in entries.
QUARN_HANDLER(quarnCommandDiskstat) {
  QUARN_MARK();
  if (argc > 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  struct statvfs info {};
  if (!read_statvfs(interp, argc, argv, info)) return RC_ERROR;
  const unsigned long long unit = info.f_frsize;
  return quarnSetResult(interp, "total " + size_text(info.f_blocks * unit) + " free " + size_text(info.f_bfree * unit) +
                                    " available " + size_text(info.f_bavail * unit) + " blocksize " + size_text(unit) +
                                    " files " + size_text(info.f_files) + " freefiles " + size_text(info.f_ffree));
}

// The type of the mount whose mount point is the longest one holding the path.
QUARN_HANDLER(quarnCommandDisktype) {
  QUARN_MARK();
  if (argc > 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  struct statvfs info {};
  if (!read_statvfs(interp, argc, argv, info)) return RC_ERROR;
  const std::string path = full_path(path_word(argc, argv));
  std::unique_ptr<FILE, int (*)(FILE*)> table(::setmntent(kMountTable, "re"), ::endmntent);
  std::string best_mount, type;
  while (table) {
    struct mntent entry {};
    char buffer[4096];
    if (!::getmntent_r(table.get(), &entry, buffer, sizeof buffer)) break;
    const std::string mount = entry.mnt_dir;
    if (mount_holds(mount, path) && mount.size() >= best_mount.size()) {
      best_mount = mount;
      type = entry.mnt_type;
    }
  }
  return quarnSetResult(interp, type);
}
