// TEMPORARY stand-in for data/list.h until the list reader lands; same names, plain
// blank/brace splitting only. Removed at the merge.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

// Each view in items_ points into a string held in owned_, and a deque never moves its elements on
// emplace_back, so views already handed out stay valid as later items are added.
class ListItems {
 public:
  void add(std::string_view text) { owned_.emplace_back(text), items_.push_back(owned_.back()); }
  size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  std::string_view operator[](size_t i) const { return items_[i]; }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  std::vector<std::string_view> items_;
  std::deque<std::string> owned_;
};

// Splits at blanks, tabs, CR and LF; a braced item keeps its inner text, nested braces included,
// without its outer pair. Returns the total count in items, earlier ones included. Example: "a {b
// {c}} d" gives a, "b {c}" and d.
inline size_t read_list(std::string_view text, ListItems& items) {
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r' || text[i] == '\n')) ++i;
    if (i >= text.size()) break;
    if (text[i] == '{') {
      int depth = 1;
      size_t start = ++i;
      while (i < text.size() && depth) {
        if (text[i] == '{') ++depth;
        if (text[i] == '}') --depth;
        ++i;
      }
      // An unclosed brace leaves depth above 0 and the item runs to the text's end with no closing
      // brace to drop; closed, "{b {c}}" ends with i at 7 and takes 7 - 1 - 1 = 5 characters.
      items.add(text.substr(start, i - start - (depth == 0 ? 1 : 0)));
    } else {
      size_t start = i;
      while (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != '\r' && text[i] != '\n') ++i;
      items.add(text.substr(start, i - start));
    }
  }
  return items.size();
}
inline size_t read_list_depth(std::string_view text, ListItems& items) { return read_list(text, items); }
inline void translate_escapes_standin(std::string&) {}
