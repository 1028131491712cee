// List text: the three element readers, the three writer forms and the {*} splitter.
// A list is plain text re-read by every command; the readers differ on unusual text
// (stray braces, quotes, tabs, line breaks) and each command uses a fixed one.
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Receives the elements of a list one at a time, in order.
class ListSink {
 public:
  // A transient text is only valid during the call (copy it to keep it); other texts
  // point into the list text being read. Returning false stops the reader.
  virtual bool element(std::string_view text, bool transient) = 0;

 protected:
  ~ListSink() = default;
};

// The elements as views: into the list text (which must outlive this object) or into
// copies kept here for elements the reader had to rewrite. Reuse with clear().
class ListItems final : public ListSink {
 public:
  ListItems() = default;
  ListItems(const ListItems&) = delete;
  ListItems& operator=(const ListItems&) = delete;

  bool element(std::string_view text, bool transient) override;
  // Takes the elements of `from`, views of the text at `old_base`, as views of a copy of it at
  // `new_base` where element `index` became `replacement` (`shift` bytes longer): the
  // reading of the copy, made without reading it.
  void take_spliced(const ListItems& from, const char* old_base, const char* new_base, size_t index,
                    std::string_view replacement, std::ptrdiff_t shift) {
    take_replaced(from, old_base, new_base, index, index + 1, {&replacement, 1}, shift);
  }
  // The same for elements [first, end) of `from` replaced by `inserted` (views of the copy),
  // the elements after them `shift` bytes further on.
  void take_replaced(const ListItems& from, const char* old_base, const char* new_base, size_t first, size_t end,
                     std::span<const std::string_view> inserted, std::ptrdiff_t shift);
  // The same as take_replaced on these elements themselves: they move to `new_base` in place.
  void move_replaced(const char* old_base, const char* new_base, size_t first, size_t end,
                     std::span<const std::string_view> inserted, std::ptrdiff_t shift);
  // Element i becomes `text`.
  void set(size_t i, std::string_view text) { items_[i] = text; }
  // Element i becomes a copy of `text`, or one is added at the end, kept beside the elements.
  void place(size_t i, std::string_view text) { items_[i] = keep(text); }
  void append_placed(std::string_view text) { items_.push_back(keep(text)); }
  // Bytes of copies kept beside the elements.
  size_t placed_bytes() const { return placed_bytes_; }
  // The elements become views of `joined`, which is them written one after another with a blank
  // between; the copies kept so far go to `retired` (views of them taken earlier stay valid).
  void rest_on(std::string_view joined, std::vector<std::unique_ptr<char[]>>& retired);
  // The copies kept so far go to `retired`, the elements still viewing them.
  void retire_blocks(std::vector<std::unique_ptr<char[]>>& retired);
  void clear();
  void reserve(size_t n) { items_.reserve(n); }
  size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  std::string_view operator[](size_t i) const { return items_[i]; }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }
  std::span<const std::string_view> view() const { return items_; }

 private:
  std::string_view keep(std::string_view text);

  std::vector<std::string_view> items_;
  // Copies of rewritten elements, packed into blocks that never move.
  std::vector<std::unique_ptr<char[]>> blocks_;
  size_t block_free_ = 0;
  char* block_next_ = nullptr;
  size_t placed_bytes_ = 0;
};

// Calls f(element) for each element; f returns false to stop.
template <class F>
class ListVisitor final : public ListSink {
 public:
  explicit ListVisitor(F f) : f_(std::move(f)) {}
  bool element(std::string_view text, bool) override { return f_(text); }

 private:
  F f_;
};

// Counts elements.
class ListCounter final : public ListSink {
 public:
  bool element(std::string_view, bool) override { return true; }
};

// Each reader passes the elements of text to sink and returns how many it passed.
// None fails: unbalanced braces or quotes run to the end of the text.
//
// Main reader: braces and quotes group only at the start of an element; a braced element
// also swallows the character after its closing brace; backslash pairs stay as written;
// lone CR and LF vanish; a CR LF pair ends an element.
size_t read_list(std::string_view text, ListSink& sink);
// Brace-depth reader: braces at depth 1 and quotes at depth 0 are stripped wherever they
// stand, a tab between words joins them, line breaks end elements. With keep_empty, "{}"
// and "\"\"" give empty elements. quote_break (when given) is set when a closing quote is
// followed by CR or LF.
size_t read_list_depth(std::string_view text, ListSink& sink, bool keep_empty = true, bool* quote_break = nullptr);
// How many elements the brace-depth reader finds in text (keeping empty ones).
size_t count_list_depth(std::string_view text);
// Field reader: "{}" gives no element, a brace ends the word before it, trailing blanks
// of an element are dropped.
size_t read_list_fields(std::string_view text, ListSink& sink);

// How many bytes write_list_element (standard form) writes for an element.
size_t written_size(std::string_view element);
// Whether the list reader gives back an element as itself from its written form (standard):
// no brace, quote, backslash or line break in it.
bool reads_back_as_written(std::string_view element);
// Whether every reader reads the element back as itself between single blanks, and every
// writer form writes it as it stands: not empty, and no blank, brace, quote, backslash,
// bracket, dollar, semicolon or line break.
bool is_bare_element(std::string_view element);

// Whether an element written alone in space form reads back unchanged as one element of
// the brace-depth reader: not empty, and no blank, brace, quote or line break.
bool reads_back_alone(std::string_view element);

// Writer forms. Standard: an empty element is {}, one holding a space or tab is braced.
// List: the same, but an element starting with "{" is never braced. Space: only a space
// causes bracing.
enum class ListForm { Standard, List, Space };
void write_list_element(std::string& out, std::string_view element, ListForm form);
// Whether `text` is exactly `items` written in standard form and joined by single blanks,
// each element (but an empty one, written "{}") a view of its own place in the text: so a
// writer of these elements would give the text back, and an element's place is known.
bool is_written_out(std::string_view text, std::span<const std::string_view> items);
// Where element `item` of a text so written lies in it, written: [start, start + size).
struct WrittenPlace {
  size_t start, size;
};
WrittenPlace written_place(std::string_view text, std::string_view item);

// Appends the elements to out, one space between them.
template <class Range>
void write_list(std::string& out, const Range& elements, ListForm form) {
  bool first = true;
  for (const auto& element : elements) {
    if (!first) out += ' ';
    first = false;
    write_list_element(out, element, form);
  }
}

// The list form of the elements (what `list` returns).
template <class Range>
std::string build_list(const Range& elements) {
  std::string out;
  write_list(out, elements, ListForm::List);
  return out;
}

// {*} expansion: appends to words the words a {*}-prefixed word stands for. The word is
// read with read_list; an empty element becomes the word "{}", an element starting with
// "$" or "[" is wrapped in braces, any other element is taken as it is.
void expand_list_words(std::string_view word, std::vector<std::string>& words);
