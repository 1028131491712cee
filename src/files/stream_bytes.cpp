// Byte runs read straight into the text that keeps them: no intermediate buffer.
#include "files/stream_bytes.h"

#include <sys/stat.h>

#include <algorithm>

namespace {
constexpr int64_t kFirstChunk = int64_t(64) << 10;
constexpr int64_t kLargestChunk = int64_t(16) << 20;
}  // namespace

int64_t stream_bytes_left(std::FILE* file) {
  struct stat info;
  if (fstat(fileno(file), &info) != 0 || !S_ISREG(info.st_mode)) return -1;
  const int64_t at = ftello(file);
  return at < 0 ? -1 : std::max<int64_t>(0, static_cast<int64_t>(info.st_size) - at);
}

bool read_stream_bytes(std::FILE* file, int64_t most, std::string& out, int64_t expected) {
  // One more than expected, so the end of a file of the expected size is seen in the same call.
  int64_t chunk = expected > 0 ? expected + 1 : kFirstChunk;
  int64_t taken = 0;
  while (taken < most) {
    const auto want = static_cast<size_t>(std::min(chunk, most - taken));
    const size_t at = out.size();
    out.resize(at + want);
    const size_t got = std::fread(out.data() + at, 1, want, file);
    out.resize(at + got);
    taken += static_cast<int64_t>(got);
    if (got < want) break;
    chunk = std::min(chunk * 2, kLargestChunk);
  }
  return !std::ferror(file);
}
