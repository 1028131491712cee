// readfile: a whole file into the result, a variable (byte for byte) or an array of lines.
#include <sys/stat.h>

#include <memory>
#include <string>
#include <vector>

#include "files/stream_bytes.h"
#include "files/stream_commands.h"
#include "files/stream_table.h"
#include "interp/arrays.h"
#include "interp/options.h"
#include "support/ascii.h"
#include "support/limits.h"

namespace {
struct ReadFileWords {
  std::vector<const std::string*> plain;  // path, variable
  bool array = false;
  bool noblank = false;
  int64_t max_index = -1;  // -max n: lines 0 to n; negative: no bound
};

// False for a missing -max value, a word too many, no path, or -array without a variable.
bool read_readfile_words(int argc, const Value* argv, ReadFileWords& words) {
  for (int i = 1; i < argc; ++i) {
    const std::string& w = argv[i];
    if (ascii_iequals(w, "-array")) {
      words.array = true;
    } else if (ascii_iequals(w, "-noblank")) {
      words.noblank = true;
    } else if (ascii_iequals(w, "-max")) {
      if (++i >= argc) return false;
      words.max_index = dec_to_int64(argv[i]);
    } else {
      words.plain.push_back(&w);
    }
  }
  const size_t n = words.plain.size();
  return n >= 1 && n <= 2 && (!words.array || n == 2);
}

bool size_refused(Interp* interp, const std::string& command, int64_t size, int64_t limit = kMaxTextBytes) {
  quarnError(interp, kMsgSizeLimit, command.c_str(), static_cast<long long>(size), static_cast<long long>(limit));
  return false;
}

// The file's bytes; false (reported) when it is missing, unreadable or beyond the size ceiling.
bool read_whole_file(Interp* interp, const std::string& command, const std::string& path, std::string& out) {
  struct stat info;
  if (!quarnUsablePath(path) || stat(path.c_str(), &info) != 0) {
    quarnError(interp, "%s: File '%s' not found\r\n", command.c_str(), path.c_str());
    return false;
  }
  OwnedStream file(quarnOpenFile(path, "rb"));
  const int64_t size = file ? stream_bytes_left(file.get()) : -1;
  if (size > kMaxTextBytes) return size_refused(interp, command, size);
  if (!file || !read_stream_bytes(file.get(), kMaxTextBytes + 1, out, size)) {
    quarnError(interp, "%s: Error reading file '%s'\r\n", command.c_str(), path.c_str());
    return false;
  }
  const auto got = static_cast<int64_t>(out.size());
  return got <= kMaxTextBytes || size_refused(interp, command, got);
}

// Lines (LF or CR LF ends) as elements 0, 1, ... of the array; the result is their count.
ReturnCode store_lines(Interp* interp, const std::string& command, const std::string& name, std::string_view text,
                       const ReadFileWords& words) {
  int64_t count = 0;
  while (!text.empty() && (words.max_index < 0 || count <= words.max_index)) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (words.noblank && line.empty()) continue;
    if (count >= kMaxElements) {
      size_refused(interp, command, count + 1, kMaxElements);
      return RC_ERROR;
    }
    if (quarnArraySet(interp, name, format_int64(count).view(), line) != 0) {
      quarnError(interp, "%s: Can't store line %lld in array '%s'\r\n", command.c_str(),
                 static_cast<long long>(count), name.c_str());
      return RC_ERROR;
    }
    ++count;
  }
  return set_int64_result(interp, count);
}
}  // namespace

// readfile path ?varname? ?-array? ?-noblank? ?-max n?
QUARN_HANDLER(quarnCommandReadFile) {
  QUARN_MARK();
  ReadFileWords words;
  if (!read_readfile_words(argc, argv, words)) return quarnArgError(interp, argc, argv, argv[0].c_str());
  std::string path = *words.plain[0];
  apply_escape_option(path);
  std::string contents;
  if (!read_whole_file(interp, argv[0], path, contents)) return failed_empty(interp);
  if (words.plain.size() == 1) return quarnSetResult(interp, std::move(contents));
  const std::string& name = *words.plain[1];
  if (words.array) return store_lines(interp, argv[0], name, contents, words);
  const Value value(std::move(contents));  // the variable shares it: no copy
  if (quarnSetVar(interp, name, value.view(), true, &value) != RC_OK) return RC_ERROR;
  return set_int64_result(interp, static_cast<int64_t>(value.size()));
}
