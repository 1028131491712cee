// puts: a text to standard output, standard error or an open stream, with a line end
// unless -nonewline is given first or last.
#include <cstdio>

#include "console/console.h"
#include "interp/options.h"
#include "support/escapes.h"
#include "output/output_commands.h"
#include "support/numbers.h"
#include "files/stream_lookup.h"
#include "support/ascii.h"

namespace {
constexpr const char* kLineEnd = "\r\n";

enum class Target { Stdout, Stderr, Stdin, Handle };

struct Stream {
  Target target = Target::Stdout;
  int64_t handle = 0;
};

Stream stream_from_word(const std::string& word) {
  if (word.empty() || ascii_lower(word[0]) != 's')
    return {Target::Handle, dec_to_int64(word)};
  if (ascii_iequals(word, "stderr")) return {Target::Stderr};
  if (ascii_iequals(word, "stdin")) return {Target::Stdin};
  return {Target::Stdout};
}

ReturnCode invalid_stream(Interp* interp, const std::string& command, int64_t handle) {
  quarnError(interp, "%s: Invalid stream handle '%li'\r\n", command.c_str(), static_cast<long>(handle));
  return RC_ERROR;
}

// Buffered like any C stream: `flush`, `close` and the interpreter's end write it out.
bool write_c_stream(std::FILE* file, const std::string& text, bool line_end) {
  bool ok = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  if (line_end) ok = std::fputs(kLineEnd, file) >= 0 && ok;
  return ok;
}
}  // namespace

QUARN_HANDLER(quarnCommandPuts) {
  QUARN_MARK();
  int first = 1, count = argc - 1;
  if (count == 0) return RC_OK;
  bool line_end = true;
  if (argv[argc - 1][0] == '-') {
    if (ascii_iequals(argv[argc - 1], "-nonewline")) {
      line_end = false;
      --count;
    }
  } else if (ascii_iequals(argv[1], "-nonewline")) {
    line_end = false;
    ++first;
    --count;
  }
  if (count > 2) {
    quarnError(interp, "%s: Too many arguments (%li)\r\n", argv[0].c_str(), static_cast<long>(count));
    return RC_ERROR;
  }
  Stream stream;
  if (count == 2) stream = stream_from_word(argv[first++]);
  if (stream.target == Target::Handle && stream.handle < 1) return invalid_stream(interp, argv[0], stream.handle);
  std::string empty;
  std::string& text = count > 0 ? argv[first].edit() : empty;
  apply_escape_option(text);  // in place, like the command's other rewrites
  switch (stream.target) {
    case Target::Stdout:
      SafeWriteFile(text);
      if (line_end) SafeWriteFile(kLineEnd);
      break;
    case Target::Stderr:
      write_c_stream(stderr, text, line_end);
      break;
    case Target::Stdin:
      break;  // a read-only stream: nothing can be written
    case Target::Handle: {
      std::FILE* file = quarnStreamFromHandle(stream.handle);
      if (!file || !write_c_stream(file, text, line_end)) return invalid_stream(interp, argv[0], stream.handle);
      break;
    }
  }
  return quarnSetResult(interp, "");
}
