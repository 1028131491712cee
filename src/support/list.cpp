// The list readers and writers. Each reader makes one pass over the text; an element is a
// view into the text while its characters are contiguous there, and is copied into one
// reused scratch text only when the reader drops characters from its middle.
#include "support/list.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "support/ascii.h"
#include "support/text_edit.h"

bool ListItems::element(std::string_view text, bool transient) {
  items_.push_back(transient ? keep(text) : text);
  return true;
}

std::string_view ListItems::keep(std::string_view text) {
  constexpr size_t kBlock = 4096;
  if (text.empty()) return {};
  if (text.size() > block_free_) {
    const size_t size = std::max(kBlock, text.size());
    blocks_.push_back(std::make_unique_for_overwrite<char[]>(size));
    block_next_ = blocks_.back().get();
    block_free_ = size;
  }
  char* copy = std::copy(text.begin(), text.end(), block_next_) - text.size();
  block_next_ += text.size();
  block_free_ -= text.size();
  placed_bytes_ += text.size();
  return {copy, text.size()};
}

void ListItems::clear() {
  items_.clear();
  blocks_.clear();
  block_free_ = 0;
  block_next_ = nullptr;
  placed_bytes_ = 0;
}

void ListItems::rest_on(std::string_view joined, std::vector<std::unique_ptr<char[]>>& retired) {
  size_t at = 0;
  for (std::string_view& item : items_) {
    item = joined.substr(at, item.size());
    at += item.size() + 1;
  }
  retire_blocks(retired);
}

void ListItems::retire_blocks(std::vector<std::unique_ptr<char[]>>& retired) {
  std::move(blocks_.begin(), blocks_.end(), std::back_inserter(retired));
  blocks_.clear();
  block_free_ = 0;
  block_next_ = nullptr;
  placed_bytes_ = 0;
}

namespace {
constexpr std::string_view kBlanks = " \t\r\n";
constexpr std::string_view kSpaceTab = " \t";

// The element being gathered from source characters.
class ElementText {
 public:
  explicit ElementText(std::string_view src) : src_(src) {}

  void add(size_t i) { add_range(i, i + 1); }
  void add_range(size_t from, size_t to) {
    if (copied_ || from >= to || (begin_ != end_ && from != end_)) return add_copied(from, to);
    if (begin_ == end_) begin_ = from;
    end_ = to;  // still one run of the source
  }
  bool empty() const { return copied_ ? scratch_.empty() : begin_ == end_; }
  std::string_view view() const { return copied_ ? std::string_view(scratch_) : src_.substr(begin_, end_ - begin_); }
  bool transient() const { return copied_; }
  void trim_right(std::string_view set) {
    if (copied_)
      ::trim_right(scratch_, set);
    else
      end_ = begin_ + trimmed_right(view(), set).size();
  }
  void clear() {
    begin_ = end_ = 0;
    copied_ = false;
    scratch_.clear();  // keeps its capacity for the next rewritten element
  }

 private:
  void add_copied(size_t from, size_t to) {
    if (from >= to) return;
    if (!copied_) {
      scratch_.assign(src_.substr(begin_, end_ - begin_));
      copied_ = true;
    }
    scratch_.append(src_.substr(from, to - from));
  }

  std::string_view src_;
  size_t begin_ = 0, end_ = 0;
  bool copied_ = false;
  std::string scratch_;
};

// Passes elements to the sink until it asks to stop.
struct Emitter {
  ListSink& sink;
  size_t count = 0;
  bool stopped = false;

  void emit(ElementText& e) {
    if (!stopped) {
      ++count;
      stopped = !sink.element(e.view(), e.transient());
    }
    e.clear();
  }
  void emit(std::string_view text) {  // an element lying whole in the text
    if (!stopped) {
      ++count;
      stopped = !sink.element(text, false);
    }
  }
};

bool is_line_end(char c) { return c == '\r' || c == '\n'; }

// Main reader: a braced element. Returns the index after the closing brace and
// the one character that follows it.
size_t read_braced(std::string_view s, size_t open, ElementText& e, Emitter& out) {
  long depth = 1;
  size_t j = open + 1;
  for (; j < s.size(); ++j) {
    if (s[j] == '{')
      ++depth;
    else if (s[j] == '}' && --depth == 0)
      break;
  }
  e.add_range(open + 1, j);
  out.emit(e);
  return j + 2;
}

// Main reader: a bare word up to a blank (a backslash carries the next character).
// Returns the index after the one separator.
size_t read_bare_word(std::string_view s, size_t i, ElementText& e, Emitter& out) {
  size_t j = i;
  while (j < s.size() && !is_blank(s[j])) j += s[j] == '\\' && j + 1 < s.size() ? 2 : 1;
  e.add_range(i, j);
  if (!e.empty()) out.emit(e);
  return j + 1;
}
}  // namespace

size_t read_list(std::string_view s, ListSink& sink) {
  ElementText e(s);
  Emitter out{sink};
  const size_t n = s.size();
  size_t i = s.find_first_not_of(kBlanks);
  bool quote = false, after_quote = false;
  while (i < n && !out.stopped) {
    const char c = s[i];
    if (c == '"' && !after_quote) {
      if (quote) out.emit(e);  // may be empty
      after_quote = quote;     // the next character skips this test
      quote = !quote;
      ++i;
      continue;
    }
    after_quote = false;
    if (c == '\r' && i + 1 < n && s[i + 1] == '\n') {
      if (!e.empty()) out.emit(e);
      i += 2;
    } else if (is_line_end(c)) {
      ++i;
    } else if (c == '\\') {
      e.add_range(i, std::min(i + 2, n));
      i += 2;
    } else if (quote) {
      e.add(i++);
    } else if (c == '{') {
      i = read_braced(s, i, e, out);
    } else {
      i = read_bare_word(s, i, e, out);
    }
  }
  if (!out.stopped && !e.empty()) {  // an unterminated quote
    e.trim_right(kBlanks);
    if (!e.empty()) out.emit(e);
  }
  return out.count;
}

namespace {
// Characters the brace-depth reader drops from an element.
bool depth_reader_drops(char c, long depth, bool quote) {
  switch (c) {
    case '"': return depth == 0;
    case '{': return depth <= 1;
    case '}': return depth < 1;
    case ' ': return depth == 0 && !quote;
    case '\r':
    case '\n': return depth <= 0 && !quote;
    default: return false;
  }
}

constexpr int kNone = -1;  // no previous character

// Characters that every step of the brace-depth reader passes over unchanged.
constexpr std::array<bool, 256> kPlainForDepthReader = [] {
  std::array<bool, 256> plain{};
  plain.fill(true);
  for (const char c : std::string_view("\t\"{} \r\n")) plain[static_cast<unsigned char>(c)] = false;
  return plain;
}();
bool plain_for_depth_reader(char c) { return kPlainForDepthReader[static_cast<unsigned char>(c)]; }
}  // namespace

bool reads_back_alone(std::string_view element) {
  return !element.empty() && std::all_of(element.begin(), element.end(), plain_for_depth_reader);
}

namespace {
// The text without blanks at either end (most lists have none).
std::string_view trimmed_list(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || is_line_end(c); };
  return text.empty() || blank(text.front()) || blank(text.back()) ? trimmed(text, kBlanks) : text;
}

// How many words a trimmed text holds when it is plain words separated by single blanks (the
// commonest list, whose elements every step of the brace-depth reader gives as they stand);
// 0 when it is empty or anything else.
size_t plain_single_spaced_words(std::string_view s) {
  size_t words = 1;
  bool after_word = false;
  for (const char c : s) {
    if (plain_for_depth_reader(c)) {
      after_word = true;
    } else if (c == ' ' && after_word) {
      after_word = false;
      ++words;
    } else {
      return 0;
    }
  }
  return s.empty() ? 0 : words;
}

// The brace-depth reader's steps over a trimmed text that is not plain words.
size_t read_depth_steps(std::string_view s, ListSink& sink, bool keep_empty, bool* quote_break);
}  // namespace

size_t count_list_depth(std::string_view text) {
  const std::string_view s = trimmed_list(text);
  if (const size_t words = plain_single_spaced_words(s)) return words;
  ListCounter counter;
  return read_depth_steps(s, counter, true, nullptr);
}

size_t read_list_depth(std::string_view text, ListSink& sink, bool keep_empty, bool* quote_break) {
  const std::string_view s = trimmed_list(text);
  if (!plain_single_spaced_words(s)) return read_depth_steps(s, sink, keep_empty, quote_break);
  Emitter out{sink};
  const char* start = s.data();
  const char* const end = start + s.size();
  for (const char* p = start; p != end; ++p) {
    if (*p != ' ') continue;
    out.emit(std::string_view(start, static_cast<size_t>(p - start)));
    if (out.stopped) return out.count;
    start = p + 1;
  }
  out.emit(std::string_view(start, static_cast<size_t>(end - start)));
  return out.count;
}

namespace {
size_t read_depth_steps(std::string_view s, ListSink& sink, bool keep_empty, bool* quote_break) {
  Emitter out{sink};
  ElementText e(s);
  long depth = 0;
  bool quote = false;
  int prev = kNone;
  bool separator = false, present = false, quote_closed = false, braced = false;
  auto clear_marks = [&] { separator = present = quote_closed = braced = false; };

  for (size_t i = 0; i < s.size() && !out.stopped; ++i) {
    char c = s[i];
    if (!separator && plain_for_depth_reader(c)) {  // a run of ordinary characters at once
      size_t j = i + 1;
      while (j < s.size() && plain_for_depth_reader(s[j])) ++j;
      if (j < s.size() && s[j] == ' ' && e.empty() && depth == 0 && !quote && !present && !quote_closed &&
          !braced) {  // the commonest element: a plain word alone, then a space
        out.emit(s.substr(i, j - i));
        prev = ' ';
        i = j;
        continue;
      }
      e.add_range(i, j);
      if (keep_empty && (quote_closed || braced)) present = true;
      i = j - 1;
      prev = static_cast<unsigned char>(s[i]);
      continue;
    }
    if (c == '\t' && !quote && depth < 1) continue;
    if (c == '"' && depth < 1) {
      quote = !quote;
      if (!quote) {
        quote_closed = true;
        if (quote_break && i + 1 < s.size() && is_line_end(s[i + 1])) *quote_break = true;
      }
    }
    if (!quote) {
      if (c == '{' || c == '}') {
        const long before = depth;
        depth += c == '{' ? 1 : -1;
        if (before + depth == 1 && before * depth == 0) braced = true;  // 0 <-> 1
      } else if (depth < 1 && (c == ' ' || is_line_end(c)) && prev != ' ' && prev != '\r' && prev != '\n') {
        separator = true;
      }
      if (prev != kNone && prev != ' ' && is_line_end(c)) {
        if (c == '\r' && i + 1 < s.size() && s[i + 1] == '\n') c = s[++i];
        if (depth > 0) {
          e.add(i);
          prev = kNone;
        } else {
          if (!e.empty() || keep_empty)
            out.emit(e);
          else
            e.clear();
          clear_marks();
          prev = ' ';
        }
        continue;
      }
    }
    if (keep_empty && (quote_closed || braced)) present = true;
    if (separator && prev != ' ') {
      out.emit(e);
      clear_marks();
    } else if (!depth_reader_drops(c, depth, quote)) {
      e.add(i);
    }
    prev = static_cast<unsigned char>(c);
  }
  if (!out.stopped && (!e.empty() || (keep_empty && present))) out.emit(e);
  return out.count;
}
}  // namespace

size_t read_list_fields(std::string_view s, ListSink& sink) {
  ElementText e(s);
  Emitter out{sink};
  auto end_element = [&] {
    if (e.empty()) return;
    e.trim_right(kSpaceTab);
    out.emit(e);
  };
  const size_t n = s.size();
  size_t i = std::min(s.find_first_not_of(kSpaceTab), n);
  long depth = 0;
  bool quote = false;
  while (i < n && !out.stopped) {
    const char c = s[i];
    if (depth < 1 && quote) {  // the quoted text as it stands, up to the closing quote
      const size_t close = std::min(s.find('"', i), n);
      e.add_range(i, close);
      if (!e.empty()) out.emit(e);
      quote = false;
      i = close + 1;
      continue;
    }
    if (depth == 0 && c == '"') {
      end_element();
      quote = true;
    } else if (c == '{') {
      if (depth <= 0)
        end_element();
      else
        e.add(i);
      ++depth;
    } else if (c == '}') {
      if (depth > 1) e.add(i);
      if (--depth == 0) end_element();
    } else if (depth == 0 && (c == '\n' || (c == '\r' && i + 1 < n && s[i + 1] == '\n'))) {
      end_element();
      i += c == '\r';
    } else if (depth > 0 || (c != '\t' && c != ' ')) {
      e.add(i);
    } else {
      end_element();
    }
    ++i;
  }
  if (!out.stopped) end_element();
  return out.count;
}

void write_list_element(std::string& out, std::string_view element, ListForm form) {
  if (element.empty()) {
    out += "{}";
    return;
  }
  bool blank = false;  // one pass over the element: most hold no blank at all
  for (const char c : element)
    if (c == ' ' || (c == '\t' && form != ListForm::Space)) {
      blank = true;
      break;
    }
  const bool wrap = blank && !(form == ListForm::List && element.front() == '{');
  if (wrap) out += '{';
  out += element;
  if (wrap) out += '}';
}

namespace {
// Whether write_list_element (standard form) wraps a non-empty element in braces.
bool written_braced(std::string_view element) {
  for (const char c : element)  // short elements: a loop, not a search call per character kind
    if (c == ' ' || c == '\t') return true;
  return false;
}
}  // namespace

size_t written_size(std::string_view element) {
  return element.empty() ? 2 : element.size() + (written_braced(element) ? 2 : 0);
}

bool reads_back_as_written(std::string_view element) {
  static constexpr auto kRegroups = [] {
    std::array<bool, 256> special{};
    for (const unsigned char c : std::string_view("{}\"\\\r\n")) special[c] = true;
    return special;
  }();
  for (const char c : element)
    if (kRegroups[static_cast<unsigned char>(c)]) return false;
  return true;
}

bool is_bare_element(std::string_view element) {
  static constexpr auto kSpecial = [] {
    std::array<bool, 256> special{};
    for (const unsigned char c : std::string_view(" \t\r\n{}\"\\[]$;")) special[c] = true;
    return special;
  }();
  if (element.empty()) return false;
  for (const char c : element)
    if (kSpecial[static_cast<unsigned char>(c)]) return false;
  return true;
}

bool is_written_out(std::string_view text, std::span<const std::string_view> items) {
  size_t at = 0;
  for (size_t j = 0; j < items.size(); ++j) {
    if (j > 0 && (at >= text.size() || text[at++] != ' ')) return false;
    const std::string_view item = items[j];
    if (item.empty()) {
      if (text.substr(at, 2) != "{}") return false;
      at += 2;
      continue;
    }
    const bool braced = written_braced(item);
    if (braced && (at >= text.size() || text[at++] != '{')) return false;
    if (item.data() != text.data() + at) return false;  // the same bytes: its own place
    at += item.size();
    if (braced && (at >= text.size() || text[at++] != '}')) return false;
  }
  return at == text.size();
}

WrittenPlace written_place(std::string_view text, std::string_view item) {
  const size_t braces = written_braced(item) ? 1 : 0;
  return {static_cast<size_t>(item.data() - text.data()) - braces, item.size() + 2 * braces};
}

void expand_list_words(std::string_view word, std::vector<std::string>& words) {
  ListVisitor each([&words](std::string_view element) {
    if (element.empty())
      words.emplace_back("{}");
    else if (element.front() == '$' || element.front() == '[')
      words.emplace_back("{").append(element).append("}");
    else
      words.emplace_back(element);
    return true;
  });
  read_list(word, each);
}

namespace {
// Moves each element of [item, stop) `by` bytes; an empty one may view no place in the text
// and stays as it is.
void move_items(std::string_view* item, std::string_view* stop, std::ptrdiff_t by) {
  if (by == 0) return;  // a text changed in place: those before the change stay
  for (; item != stop; ++item)
    if (!item->empty()) *item = std::string_view(item->data() + by, item->size());
}
}  // namespace

void ListItems::take_replaced(const ListItems& from, const char* old_base, const char* new_base, size_t first,
                              size_t end, std::span<const std::string_view> inserted, std::ptrdiff_t shift) {
  const std::span<const std::string_view> old = from.items_;
  items_.clear();
  items_.reserve(old.size() - (end - first) + inserted.size());
  items_.insert(items_.end(), old.begin(), old.begin() + static_cast<std::ptrdiff_t>(first));
  items_.insert(items_.end(), inserted.begin(), inserted.end());
  items_.insert(items_.end(), old.begin() + static_cast<std::ptrdiff_t>(end), old.end());
  std::string_view* const items = items_.data();
  move_items(items, items + first, new_base - old_base);
  move_items(items + first + inserted.size(), items + items_.size(), new_base - old_base + shift);
}

void ListItems::move_replaced(const char* old_base, const char* new_base, size_t first, size_t end,
                              std::span<const std::string_view> inserted, std::ptrdiff_t shift) {
  std::string_view* const items = items_.data();
  move_items(items, items + first, new_base - old_base);
  move_items(items + end, items + items_.size(), new_base - old_base + shift);
  if (end - first == inserted.size()) {
    std::copy(inserted.begin(), inserted.end(), items_.begin() + static_cast<std::ptrdiff_t>(first));
    return;
  }
  items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(first), items_.begin() + static_cast<std::ptrdiff_t>(end));
  items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(first), inserted.begin(), inserted.end());
}
