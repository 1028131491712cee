// Hard and word wrapping. After the first break the width shrinks by the indent, so
// continuation lines, indent included, are as wide as the first.
#include "strings/text_wrap.h"

#include <algorithm>

namespace {
class Wrapper {
 public:
  explicit Wrapper(const WrapOptions& o) : o_(o), width_(o.width) {}

  std::string hard(std::string_view text) {
    int64_t count = 0;
    for (char ch : text) {
      if (count == width_) {
        new_line();
        count = 0;
      }
      out_ += ch;
      ++count;
    }
    return std::move(out_);
  }

  std::string words(std::string_view text) {
    for (size_t i = 0; i < text.size(); ++i) {
      if (length() >= width_ && length() > 0) wrap_line();
      take(text, i);
    }
    out_ += line_;
    return std::move(out_);
  }

 private:
  int64_t length() const { return static_cast<int64_t>(line_.size()); }

  // Emits the break and the indent; the first break narrows the width.
  void new_line() {
    out_ += o_.line_break;
    out_.append(static_cast<size_t>(o_.indent), ' ');
    if (!wrapped_) width_ = std::max<int64_t>(1, width_ - o_.indent);
    wrapped_ = true;
  }

  // Breaks the current line at its last blank after the first byte, or after all of it.
  void wrap_line() {
    const size_t blank = line_.find_last_of(" \t");
    if (blank != std::string::npos && blank > 0) {
      out_.append(line_, 0, blank);
      const size_t rest = line_.find_first_not_of(" \t", blank);
      line_.erase(0, rest == std::string::npos ? line_.size() : rest);
    } else {
      out_ += line_;
      line_.clear();
    }
    new_line();
  }

  // A line break of the text ends the current line: it is emitted at once, so a later
  // wrap only looks for blanks after it.
  void end_line(std::string_view ending) {
    line_ += ending;
    out_ += line_;
    line_.clear();
  }

  void take(std::string_view text, size_t& i) {
    const char ch = text[i];
    const bool is_break = ch == '\n' || ch == '\r';
    if (o_.crlf && is_break && length() < width_) {
      if (ch == '\n' || (i + 1 < text.size() && text[i + 1] == '\n')) {
        if (ch == '\r') ++i;
        end_line(" \r\n");
      } else {
        end_line("");  // a lone CR is dropped
      }
    } else if (!o_.crlf && is_break) {
      end_line(std::string_view(&text[i], 1));
    } else {
      line_ += ch;
    }
  }

  const WrapOptions& o_;
  int64_t width_;
  bool wrapped_ = false;
  std::string line_;
  std::string out_;
};
}  // namespace

int64_t wrap_break_bound(int64_t size, const WrapOptions& o) {
  if (size <= o.width) return 0;  // a break needs a byte after a full line
  const int64_t narrowest = std::max<int64_t>(1, std::min(o.width, o.width - o.indent));
  return 2 * (size / narrowest) + 2;  // a wrap may follow another when the width narrows
}

std::string wrap_text(std::string_view text, const WrapOptions& options) {
  Wrapper wrapper(options);
  return options.word_wrap ? wrapper.words(text) : wrapper.hard(text);
}
