// newline, clreol and flush.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "console/console.h"
#include "output/output_commands.h"
#include "support/numbers.h"
#include "files/stream_lookup.h"
#include "interp/size_limit.h"
#include "support/ascii.h"

QUARN_HANDLER(quarnCommandNewline) {
  QUARN_MARK();
  // A negative count writes as many line ends as its magnitude: -3 writes three.
  int64_t count = argc > 1 ? std::llabs(dec_to_int32(argv[1])) : 1;
  if (!check_size_limit(interp, argv[0], count, 2, kMaxTextBytes)) return RC_ERROR;
  // Built once: 256 line ends, 512 bytes, so large counts need few writes.
  static const std::string kBlock = [] {
    std::string block;
    for (int i = 0; i < 256; ++i) block += "\r\n";
    return block;
  }();
  // Count 600: two whole blocks (512 line ends), then the first 176 bytes for the remaining 88.
  for (; count >= 256; count -= 256) SafeWriteFile(kBlock);
  if (count > 0) SafeWriteFile(std::string_view(kBlock).substr(0, static_cast<size_t>(count) * 2));
  return RC_OK;
}

QUARN_HANDLER(quarnCommandClrEol) {
  QUARN_MARK();
  ClearToEol(0);
  return RC_OK;
}

QUARN_HANDLER(quarnCommandFlush) {
  QUARN_MARK();
  const std::string word = argc > 1 ? argv[1] : "stdout";
  bool flushed;
  // Console output is flushed before the C stdout stream.
  if (ascii_iequals(word, "stdout")) {
    ConsoleFlush();
    flushed = std::fflush(stdout) == 0;
  } else if (ascii_iequals(word, "stderr")) {
    flushed = std::fflush(stderr) == 0;
  } else {
    // Any other word is read as a stream handle; an unknown handle gives result "0", not an error.
    std::FILE* file = quarnStreamFromHandle(dec_to_int64(word));
    flushed = file && std::fflush(file) == 0;
  }
  return quarnSetResult(interp, flushed ? "1" : "0");
}
