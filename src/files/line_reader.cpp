// The bounded line reader: one pass over the stream's buffer, each byte copied once.
#include "files/line_reader.h"
#include "support/posix_compat.h"

namespace {
constexpr size_t kTabStop = 8;

// Holds the stream's lock for the reads in between (the unlocked calls need it).
struct StreamLock {
  std::FILE* file;
  explicit StreamLock(std::FILE* f) : file(f) { flockfile(file); }
  ~StreamLock() { funlockfile(file); }
};
}  // namespace

LineRead read_stream_line(std::FILE* file, int64_t limit) {
  LineRead line;
  const size_t most = limit < 1 ? 1 : static_cast<size_t>(limit);
  StreamLock lock(file);
  int c = 0;
  bool ended = false;  // a line end was read
  while (line.text.size() < most) {
    c = getc_unlocked(file);
    if (c == EOF || c == '\n') {
      ended = c == '\n';
      break;
    }
    line.text.push_back(static_cast<char>(c));
  }
  if (line.text.size() == most) {  // full: a line end right after belongs to this line
    c = getc_unlocked(file);
    if (c == '\r') c = getc_unlocked(file);  // a lone CR there goes, as at the end of any line
    if (c != '\n' && c != EOF) ungetc(c, file);
    ended = c == '\n';
  }
  if (c == EOF && ferror_unlocked(file)) line.fault = true;
  line.at_end = !ended && line.text.empty() && c == EOF;
  while (!line.text.empty() && line.text.back() == '\r') line.text.pop_back();
  return line;
}

std::string expand_tabs(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    if (ch != '\t') {
      out.push_back(ch);
      continue;
    }
    out.append(kTabStop - out.size() % kTabStop, ' ');
  }
  return out;
}
