// The volume holding a path (the current directory by default): diskfree (bytes free to
// this user), diskstat (a list of sizes) and disktype (the file system's name).
#include <windows.h>

#include <string>

#include "files/files_commands.h"
#include "support/numbers.h"

namespace {
constexpr const char* kDiskUnreadable = "%s: Cannot read the file system of '%s' (error %lu)\r\n";

const char* path_word(int argc, Value* argv) { return argc > 1 ? argv[1].c_str() : "."; }

struct DiskSizes {
  ULARGE_INTEGER available{}, total{}, free{};
  DWORD sector_bytes = 0, cluster_sectors = 0;
};

// The volume's root ("C:\") for a path on it.
std::string volume_root(const char* path) {
  char root[MAX_PATH] = {};
  if (!GetVolumePathNameA(path, root, sizeof root)) return {};
  return root;
}

bool read_sizes(Interp* interp, int argc, Value* argv, DiskSizes& out) {
  const std::string root = volume_root(path_word(argc, argv));
  if (!root.empty() && GetDiskFreeSpaceExA(root.c_str(), &out.available, &out.total, &out.free)) {
    DWORD free_clusters = 0, clusters = 0;
    GetDiskFreeSpaceA(root.c_str(), &out.cluster_sectors, &out.sector_bytes, &free_clusters, &clusters);
    return true;
  }
  quarnError(interp, kDiskUnreadable, argv[0].c_str(), path_word(argc, argv), static_cast<unsigned long>(GetLastError()));
  interp->result.clear();
  return false;
}

std::string size_text(unsigned long long value) { return std::string(format_uint64(value).view()); }
}  // namespace

QUARN_HANDLER(quarnCommandDiskfree) {
  QUARN_MARK();
  if (argc > 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  DiskSizes sizes;
  if (!read_sizes(interp, argc, argv, sizes)) return RC_ERROR;
  return quarnSetResult(interp, size_text(sizes.available.QuadPart));
}

// "total N free N available N blocksize N files N freefiles N": sizes in bytes; a volume
// here has no fixed count of file entries, so both counts are 0.
QUARN_HANDLER(quarnCommandDiskstat) {
  QUARN_MARK();
  if (argc > 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  DiskSizes sizes;
  if (!read_sizes(interp, argc, argv, sizes)) return RC_ERROR;
  const unsigned long long unit = static_cast<unsigned long long>(sizes.sector_bytes) * sizes.cluster_sectors;
  return quarnSetResult(interp, "total " + size_text(sizes.total.QuadPart) + " free " + size_text(sizes.free.QuadPart) +
                                    " available " + size_text(sizes.available.QuadPart) + " blocksize " + size_text(unit) +
                                    " files 0 freefiles 0");
}

QUARN_HANDLER(quarnCommandDisktype) {
  QUARN_MARK();
  if (argc > 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  DiskSizes sizes;
  if (!read_sizes(interp, argc, argv, sizes)) return RC_ERROR;
  char name[MAX_PATH + 1] = {};
  const std::string root = volume_root(path_word(argc, argv));
  if (!GetVolumeInformationA(root.c_str(), nullptr, 0, nullptr, nullptr, nullptr, name, sizeof name)) name[0] = 0;
  return quarnSetResult(interp, name);
}
