// gets and read: a line, or a run of bytes, from an open stream or standard input.
#include <algorithm>
#include <string>
#include <vector>

#include "console/console.h"
#include "files/line_reader.h"
#include "files/stream_bytes.h"
#include "files/stream_commands.h"
#include "files/stream_lookup.h"
#include "files/stream_table.h"
#include "support/ascii.h"
#include "support/limits.h"

namespace {
constexpr int64_t kGetsLength = 4096;
constexpr int64_t kReadLineLength = 1024;
constexpr int kGetsMostWords = 5;  // gets, handle, variable, -length, n

// Output written so far shows before the program waits for input.
void before_reading(std::FILE* file) {
  if (file == stdin) ConsoleFlush();
}

struct GetsWords {
  std::vector<const Value*> plain;  // handle and variable words, in order
  int64_t length = kGetsLength;
};

// False when -length has no value.
bool read_gets_words(int argc, const Value* argv, GetsWords& words) {
  for (int i = 1; i < argc; ++i) {
    if (!ascii_iequals(argv[i], "-length")) {
      words.plain.push_back(&argv[i]);
      continue;
    }
    if (++i >= argc) return false;
    words.length = std::clamp<int64_t>(dec_to_int64(argv[i]), 1, kMaxTextBytes);
  }
  return words.plain.size() <= 2;
}

ReturnCode read_fault(Interp* interp, const std::string& command) {
  quarnError(interp, "%s: Exception. Check file handle\r\n", command.c_str());
  quarnSetResult(interp, "");
  return RC_ERROR;
}

// Stores the line in the variable (when named) and sets the result: the line's length
// with a variable, the line without, the empty text at the end of the input.
ReturnCode give_line(Interp* interp, const std::string* var, const LineRead& line) {
  if (var && quarnSetVar(interp, *var, line.text, true) != RC_OK) return RC_ERROR;
  if (line.at_end) return quarnSetResult(interp, "");
  if (var) return set_int64_result(interp, static_cast<int64_t>(line.text.size()));
  return quarnSetResult(interp, line.text);
}
}  // namespace

// gets ?handle? ?varname? ?-length n?: a numeric first word is a handle, any other word is
// the variable and the line comes from standard input.
QUARN_HANDLER(quarnCommandGets) {
  QUARN_MARK();
  GetsWords words;
  if (argc > kGetsMostWords || !read_gets_words(argc, argv, words))
    return quarnArgError(interp, argc, argv, argv[0].c_str());
  std::FILE* file = stdin;
  size_t var_at = 0;
  if (!words.plain.empty() && is_signed_digits(*words.plain[0])) {
    file = quarnStreamFromHandle(interp, dec_to_int64(*words.plain[0]));
    var_at = 1;
  }
  const std::string* var = nullptr;
  if (var_at < words.plain.size() && *words.plain[var_at] != "-") var = &words.plain[var_at]->str();
  if (!file) return read_fault(interp, argv[0]);
  before_reading(file);
  const LineRead line = read_stream_line(file, words.length);
  if (line.fault) return read_fault(interp, argv[0]);
  return give_line(interp, var, line);
}

namespace {
struct ReadWords {
  const Value* handle = nullptr;
  bool line = false;
  bool tabs = false;
  bool counted = false;  // -bytes given
  int64_t count = 0;
};

// False for a missing handle or -bytes value, or a second handle.
bool read_read_words(int argc, const Value* argv, ReadWords& words) {
  for (int i = 1; i < argc; ++i) {
    const std::string& w = argv[i];
    if (ascii_iequals(w, "-line")) {
      words.line = true;
    } else if (ascii_iequals(w, "-tab")) {
      words.tabs = true;
    } else if (ascii_iequals(w, "-bytes")) {
      if (++i >= argc) return false;
      words.counted = true;
      words.count = dec_to_int64(argv[i]);
    } else if (!words.handle) {
      words.handle = &argv[i];
    } else {
      return false;
    }
  }
  return words.handle != nullptr;
}

ReturnCode read_error(Interp* interp, const std::string& command, bool line) {
  quarnError(interp, line ? "%s -line: Error reading file\r\n" : "%s: Error reading file\r\n", command.c_str());
  quarnSetResult(interp, "");
  return RC_ERROR;
}

ReturnCode read_line_word(Interp* interp, const std::string& command, std::FILE* file, const ReadWords& words) {
  const int64_t most = words.counted ? std::max<int64_t>(words.count, 1) : kReadLineLength;
  if (most > kMaxTextBytes) return read_error(interp, command, true);
  LineRead line = read_stream_line(file, most);
  if (line.fault) return read_error(interp, command, true);
  return quarnSetResult(interp, words.tabs ? expand_tabs(line.text) : std::move(line.text));
}

// n bytes, or without -bytes the rest of the file (of the input, for a stream with no size).
ReturnCode read_bytes_word(Interp* interp, const std::string& command, std::FILE* file, const ReadWords& words) {
  const int64_t left = stream_bytes_left(file);
  const bool to_end = !words.counted && left < 0;
  const int64_t most = words.counted ? std::max<int64_t>(words.count, 0) : to_end ? kMaxTextBytes + 1 : left;
  if (!to_end && most > kMaxTextBytes) return read_error(interp, command, false);
  std::string bytes;
  if (!read_stream_bytes(file, most, bytes, left >= 0 ? std::min(left, most) : 0) ||
      static_cast<int64_t>(bytes.size()) > kMaxTextBytes)
    return read_error(interp, command, false);
  return quarnSetResult(interp, std::move(bytes));
}
}  // namespace

// read handle ?-line? ?-tab? ?-bytes n?: a line (of at most n bytes), or n bytes.
QUARN_HANDLER(quarnCommandRead) {
  QUARN_MARK();
  ReadWords words;
  if (!read_read_words(argc, argv, words)) return quarnArgError(interp, argc, argv, argv[0].c_str());
  std::FILE* file = quarnStreamFromWord(interp, *words.handle);
  if (!file) return invalid_handle(interp, argv[0], "");
  before_reading(file);
  return words.line ? read_line_word(interp, argv[0], file, words) : read_bytes_word(interp, argv[0], file, words);
}
