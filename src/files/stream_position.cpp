// eof, rewind, seek and tell: where an open stream stands.
#include <algorithm>
#include <cstdio>

#include "files/stream_commands.h"
#include "files/stream_table.h"

// eof handle: "1" once a read met the end, also for handle 0 (no stream).
QUARN_HANDLER(quarnCommandEof) {
  QUARN_MARK();
  if (argc != 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  std::FILE* file = quarnStreamFromWord(interp, argv[1]);
  if (!file && dec_to_int64(argv[1]) == 0) return quarnSetResultFlag(interp, true);
  if (!file) return invalid_handle(interp, argv[0], "");
  return quarnSetResultFlag(interp, std::feof(file) != 0);
}

// rewind handle: "1" when the stream then stands at its start.
QUARN_HANDLER(quarnCommandRewind) {
  QUARN_MARK();
  if (argc != 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  std::FILE* file = quarnStreamFromWord(interp, argv[1]);
  if (!file) return invalid_handle(interp, argv[0], "0");
  std::rewind(file);
  return quarnSetResultFlag(interp, ftello(file) == 0);
}

// seek handle offset ?origin?: origin 0 start, 1 current position, 2 end (others clamped).
QUARN_HANDLER(quarnCommandSeek) {
  QUARN_MARK();
  if (argc < 3 || argc > 4) return quarnArgError(interp, argc, argv, argv[0].c_str());
  std::FILE* file = quarnStreamFromWord(interp, argv[1]);
  if (!file) return invalid_handle(interp, argv[0], "0");
  static constexpr int kOrigins[] = {SEEK_SET, SEEK_CUR, SEEK_END};
  const int64_t origin = argc > 3 ? std::clamp<int64_t>(dec_to_int64(argv[3]), 0, 2) : 0;
  const off_t offset = static_cast<off_t>(dec_to_int64(argv[2]));
  return quarnSetResultFlag(interp, fseeko(file, offset, kOrigins[origin]) == 0);
}

// tell handle: the position in bytes from the start (-1 for a stream that has none).
QUARN_HANDLER(quarnCommandTell) {
  QUARN_MARK();
  if (argc != 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  std::FILE* file = quarnStreamFromWord(interp, argv[1]);
  if (!file) return invalid_handle(interp, argv[0], "");
  return set_int64_result(interp, static_cast<int64_t>(ftello(file)));
}
