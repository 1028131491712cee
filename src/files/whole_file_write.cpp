// writefile: a text, or a variable's value, written over a file or added to its end.
#include <algorithm>
#include <memory>
#include <string>

#include "files/stream_commands.h"
#include "files/stream_table.h"
#include "strings/text_args.h"
#include "support/ascii.h"
#include "support/escapes.h"

namespace {
struct WriteFileWords {
  bool append = false;    // "-append", case ignored
  bool unescape = false;  // "-unescape"
  bool use_var = false;   // "-var": the text word names a plain variable
  int64_t length = 0;     // bytes to write; 0: all
  bool counted = false;
};

WriteFileWords read_writefile_words(int argc, const Value* argv) {
  WriteFileWords words;
  for (int i = 3; i < argc; ++i) {
    const std::string& w = argv[i];
    if (ascii_iequals(w, "-append")) {
      words.append = true;
    } else if (w == "-unescape") {
      words.unescape = true;
    } else if (w == "-var") {
      words.use_var = true;
    } else if (!words.counted && (w.empty() || w[0] != '-')) {
      words.counted = true;
      words.length = dec_to_int64(w);
    }
  }
  return words;
}

// All of `text`, or its first `length` bytes when that is less; "1" when every byte reached
// the file.
bool write_whole_file(const std::string& path, std::string_view text, bool append) {
  OwnedStream file(quarnOpenFile(path, append ? "ab" : "wb"));
  if (!file) return false;
  const bool written = std::fwrite(text.data(), 1, text.size(), file.get()) == text.size();
  return std::fclose(file.release()) == 0 && written;
}
}  // namespace

// writefile path text ?length? ?-append? ?-unescape? ?-var?
QUARN_HANDLER(quarnCommandWriteFile) {
  QUARN_MARK();
  if (argc < 3) return quarnArgError(interp, argc, argv, argv[0].c_str());
  const WriteFileWords words = read_writefile_words(argc, argv);
  const Value* source = &argv[2];
  if (words.use_var) {
    const Var* var = plain_var(interp, argv[2]);
    if (!var) {
      quarnSetResult(interp, "0");
      return RC_ERROR;
    }
    source = &var->value;
  }
  std::string unescaped;
  std::string_view text = *source;
  if (words.unescape) {
    unescaped = text;
    rewrite_escapes(unescaped);
    text = unescaped;
  }
  if (words.length > 0) text = text.substr(0, static_cast<size_t>(std::min(words.length, static_cast<int64_t>(text.size()))));
  return quarnSetResultFlag(interp, write_whole_file(argv[1], text, words.append));
}
