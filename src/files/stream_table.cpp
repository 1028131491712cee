// Handle table of open streams, the lookups other commands use, and the close-on-exec open.
#include "files/stream_table.h"

#include <cerrno>
#include <string>

#include "files/stream_lookup.h"
#include "interp/interp.h"
#include "support/ascii.h"
#include "support/numbers.h"

int64_t StreamTable::add(std::FILE* file) {
  const int64_t handle = next_handle++;
  open.emplace(handle, file);
  return handle;
}

std::FILE* StreamTable::find(int64_t handle) const {
  auto it = open.find(handle);
  return it != open.end() ? it->second.get() : nullptr;
}

int StreamTable::close(int64_t handle) {
  auto it = open.find(handle);
  if (it == open.end()) return -2;
  std::FILE* file = it->second.release();
  open.erase(it);
  return std::fclose(file);
}

StreamTable& quarnStreams(Interp* interp) {
  if (!interp->streams) interp->streams = std::make_shared<StreamTable>();
  return *interp->streams;
}

std::FILE* quarnStreamFromHandle(Interp* interp, int64_t handle) {
  return interp && interp->streams ? interp->streams->find(handle) : nullptr;
}

std::FILE* quarnStreamFromHandle(int64_t handle) { return quarnStreamFromHandle(quarn_current, handle); }

std::FILE* quarnStreamFromWord(Interp* interp, std::string_view word, bool standard) {
  if (standard) {
    if (ascii_iequals(word, "stdin")) return stdin;
    if (ascii_iequals(word, "stdout")) return stdout;
    if (ascii_iequals(word, "stderr")) return stderr;
  }
  return quarnStreamFromHandle(interp, dec_to_int64(word));
}

bool quarnUsablePath(const std::string& path) {
  if (path.find('\0') == std::string::npos) return true;
  errno = EINVAL;
  return false;
}

std::FILE* quarnOpenFile(const std::string& path, std::string_view mode) {
  if (!quarnUsablePath(path)) return nullptr;
  // glibc reads only a few flag letters after the first: the mode is rebuilt short, with "e"
  // (close-on-exec) always among them.
  if (mode.empty() || (mode[0] != 'r' && mode[0] != 'w' && mode[0] != 'a')) {
    errno = EINVAL;
    return nullptr;
  }
  mode = mode.substr(0, mode.find(','));  // no character-set conversions: texts are bytes
  std::string flags(1, mode[0]);
  for (char flag : {'+', 'b', 'x'})
    if (mode.find(flag, 1) != std::string_view::npos) flags += flag;
#ifndef _WIN32
  flags += 'e';  // Windows: children get only the handles listed for them anyway
#endif
  return std::fopen(path.c_str(), flags.c_str());
}
