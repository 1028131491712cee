// The three list readers on texts where they differ, the writer forms, and {*} splitting.
#include <gtest/gtest.h>

#include "support/list.h"

namespace {
// Elements shown as [a][b c][] so that empty ones are visible.
template <class Read>
std::string shown(Read read) {
  ListItems items;
  read(items);
  std::string out;
  // An empty list produces the empty string, which is what the last table row expects from all
  // three readers.
  for (std::string_view e : items) out.append("[").append(e).append("]");
  return out;
}

// One input text and the expected shown() output of each reader on it, so a single row lines up
// the three readers side by side.
struct ReaderCase {
  std::string_view text;
  const char* main;    // read_list
  const char* depth;   // read_list_depth, keep-empty on
  const char* fields;  // read_list_fields
};

TEST(ListReaders, WhereTheyAgreeAndDiffer) {
  // The first rows give the same result for every reader as a baseline. The rest show where they
  // split; for example "a {} b" keeps the empty braced element in read_list and read_list_depth,
  // but read_list_fields drops it.
  const ReaderCase cases[] = {
      {"a b c", "[a][b][c]", "[a][b][c]", "[a][b][c]"},
      {"  a   b  ", "[a][b]", "[a][b]", "[a][b]"},
      {"a {} b", "[a][][b]", "[a][][b]", "[a][b]"},
      {"{a b}c d", "[a b][d]", "[a bc][d]", "[a b][c][d]"},
      {"a\tb", "[a][b]", "[ab]", "[a][b]"},
      {"x{y}z", "[x{y}z]", "[xyz]", "[x][y][z]"},
      {"a} b", "[a}][b]", "[a][b]", "[a][b]"},
      {"\"a b\" c", "[a b][c]", "[a b][c]", "[a b][c]"},
      {"\"\"", "[]", "[]", ""},
      {"a\"b c\"", "[a\"b][c\"]", "[ab c]", "[a][b c]"},
      {"{a {b c}} d", "[a {b c}][d]", "[a {b c}][d]", "[a {b c}][d]"},
      {"a\\ b c", "[a\\ b][c]", "[a\\][b][c]", "[a\\][b][c]"},
      {"a\r\nb", "[a][b]", "[a][b]", "[a][b]"},
      {"a\r\n\r\nb", "[a][b]", "[a][][b]", "[a][b]"},  // a blank CR LF line is an empty element
      {"\"a\nb\" c", "[ab][c]", "[a\nb][c]", "[a\nb][c]"},
      {"{a b", "[a b]", "[a b]", "[a b]"},
      {"\"a b  ", "[a b]", "[a b]", "[a b  ]"},
      {"{ } x", "[ ][x]", "[ ][x]", "[][x]"},
      {"{}a b", "[][b]", "[a][b]", "[a][b]"},  // a word right after braces or quotes, then a space
      {"\"x\"y z", "[x][y][z]", "[xy][z]", "[x][y][z]"},
      {"", "", "", ""},
  };
  // Each reader is wrapped in a lambda so shown() calls all three the same way, and a failure
  // message names the reader and the input text.
  for (const ReaderCase& c : cases) {
    EXPECT_EQ(shown([&](ListItems& out) { read_list(c.text, out); }), c.main) << "read_list: " << c.text;
    EXPECT_EQ(shown([&](ListItems& out) { read_list_depth(c.text, out); }), c.depth) << "read_list_depth: " << c.text;
    EXPECT_EQ(shown([&](ListItems& out) { read_list_fields(c.text, out); }), c.fields) << "read_list_fields: " << c.text;
  }
}

TEST(ListReaders, DepthReaderKeepEmptyAndQuoteBreak) {
  // With the third argument false the empty braced element is dropped, and with true it is kept;
  // the table and the count test call without it and get the kept form.
  EXPECT_EQ(shown([](ListItems& out) { read_list_depth("a {}", out, false); }), "[a]");
  EXPECT_EQ(shown([](ListItems& out) { read_list_depth("a {}", out, true); }), "[a][]");
  // The flag is reset between calls, so the second check shows that a quoted word followed by a
  // space leaves it false, while one followed by a newline sets it.
  bool quote_break = false;
  ListCounter counter;
  read_list_depth("\"a\"\nb", counter, true, &quote_break);
  EXPECT_TRUE(quote_break);
  quote_break = false;
  read_list_depth("\"a\" b", counter, true, &quote_break);
  EXPECT_FALSE(quote_break);
}

TEST(ListReaders, ReturnCountsAndStopEarly) {
  ListCounter counter;
  // Each reader returns how many elements it produced: {b c} counts as one, and {} counts for
  // read_list_depth but not for read_list_fields.
  EXPECT_EQ(read_list("a {b c} d", counter), 3u);
  EXPECT_EQ(read_list_depth("a {} b", counter), 3u);
  EXPECT_EQ(read_list_fields("a {} b", counter), 2u);
  int seen = 0;
  // The visitor returns true for the first element and false for the second (seen goes 1, then 2),
  // so the read stops there, returns 2 and never visits c or d.
  ListVisitor first_two([&seen](std::string_view) { return ++seen < 2; });
  EXPECT_EQ(read_list_depth("a b c d", first_two), 2u);
  EXPECT_EQ(seen, 2);
}

TEST(ListReaders, RewrittenElementsOutliveTheRead) {
  ListItems items;
  // The checks run after the read has returned, so the rewritten xyz and pq must still read
  // correctly from items alone.
  read_list_depth("x{y}z {p}q r", items);  // the first two are rewritten copies
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0], "xyz");
  EXPECT_EQ(items[1], "pq");
  EXPECT_EQ(items[2], "r");
}

TEST(ListWriters, ThreeForms) {
  struct Case {
    std::string_view element;
    // The expected text appended by write_list_element in the Standard, List and Space forms.
    const char *standard, *list, *space;
  };
  // A tab is braced in every form but Space, and balanced braces together with a space are braced
  // in every form but List. Text holding $, [, a quote, a backslash or an unbalanced brace is
  // written as is in all three forms.
  const Case cases[] = {
      {"", "{}", "{}", "{}"},
      {"a b", "{a b}", "{a b}", "{a b}"},
      {"a\tb", "{a\tb}", "{a\tb}", "a\tb"},
      {"{x} y", "{{x} y}", "{x} y", "{{x} y}"},
      {"$x[y]\"z\\", "$x[y]\"z\\", "$x[y]\"z\\", "$x[y]\"z\\"},
      {"a{\nb", "a{\nb", "a{\nb", "a{\nb"},
  };
  for (const Case& c : cases) {
    // Each form writes into its own fresh string, so the expectation is exactly the appended text.
    std::string standard, list, space;
    write_list_element(standard, c.element, ListForm::Standard);
    write_list_element(list, c.element, ListForm::List);
    write_list_element(space, c.element, ListForm::Space);
    EXPECT_EQ(standard, c.standard) << c.element;
    EXPECT_EQ(list, c.list) << c.element;
    EXPECT_EQ(space, c.space) << c.element;
  }
  const std::string_view elements[] = {"a", "b c", "", "d e"};
  // Elements are joined with single spaces; an element with a space is braced, and the empty
  // element is written as {}.
  EXPECT_EQ(build_list(elements), "a {b c} {} {d e}");
}

TEST(ListExpansion, WordsForBraceStar) {
  std::vector<std::string> words{"cmd"};
  // Each list element is appended as one word after the existing "cmd". Plain and braced elements
  // come out bare, while the empty, $ and [ elements come out wrapped in braces.
  expand_list_words("a {} $y [c] {d e}", words);
  EXPECT_EQ(words, (std::vector<std::string>{"cmd", "a", "{}", "{$y}", "{[c]}", "d e"}));
  words.clear();
  // An empty list appends no words, so the cleared vector stays empty.
  expand_list_words("", words);
  EXPECT_TRUE(words.empty());
}
}  // namespace
