// filesize and md5_file: a file's size and the digest of its bytes, read in pieces.
#include <sys/stat.h>

#include <memory>
#include <string>

#include "files/stream_commands.h"
#include "files/stream_table.h"
#include "interp/options.h"
#include "support/md5.h"

namespace {
constexpr size_t kDigestPiece = size_t(1) << 20;
}  // namespace

// filesize path: the size in bytes; "0" and an error when the file is not there.
QUARN_HANDLER(quarnCommandFileSize) {
  QUARN_MARK();
  if (argc != 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  struct stat info;
  if (!quarnUsablePath(argv[1]) || stat(argv[1].c_str(), &info) != 0) {
    quarnError(interp, "%s: %s accessing file '%s'\r\n", argv[0].c_str(), "Error", argv[1].c_str());
    quarnSetResult(interp, "0");
    return RC_ERROR;
  }
  return set_int64_result(interp, static_cast<int64_t>(info.st_size));
}

// md5_file path: 32 lower-case hexadecimal digits, or "0" when the file cannot be read.
QUARN_HANDLER(quarnCommandMd5File) {
  QUARN_MARK();
  if (argc != 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  std::string path = argv[1];
  apply_escape_option(path);
  OwnedStream file(quarnOpenFile(path, "rb"));
  if (!file) return quarnSetResult(interp, "0");
  Md5 digest;
  std::string piece(kDigestPiece, '\0');
  size_t got;
  while ((got = std::fread(piece.data(), 1, piece.size(), file.get())) > 0)
    digest.update(std::string_view(piece.data(), got));
  if (std::ferror(file.get())) return quarnSetResult(interp, "0");
  return quarnSetResult(interp, md5_hex(digest.finish()));
}
