// In-place edits and owned-text helpers.
#include <gtest/gtest.h>

#include <functional>

#include "support/ascii.h"
#include "support/heap_text.h"
#include "support/text_edit.h"

namespace {
// One named edit, its input, and the text expected after the edit runs in place.
struct EditCase {
  const char* name;
  std::function<void(std::string&)> edit;
  const char* in;
  const char* out;
};

TEST(TextEdit, Table) {
  // Trimming with an empty set changes nothing. delete_leading shifts the rest left and pads the
  // freed tail with the fill char unless it is zero. A zero replacement cuts the text at the first
  // match in replace_char ("1-2-3" becomes "1") but removes each matched char in
  // replace_set_chars. replaces_all_dynamic does not rescan its own output, so "aa" to "a" on five
  // a's gives three, and an empty needle changes nothing. replace_all_in_place leaves the text as
  // it is when the replacement is longer or empty, and its last argument folds case.
  const EditCase cases[] = {
      {"trim_both", [](std::string& s) { trim_both(s, " \t"); }, "  \t", ""},
      {"trim_both", [](std::string& s) { trim_both(s, " \t"); }, " \ta b\t ", "a b"},
      {"trim_both", [](std::string& s) { trim_both(s, ""); }, " a ", " a "},
      {"trim_left", [](std::string& s) { trim_left(s, "x"); }, "xxaxx", "axx"},
      {"trim_right", [](std::string& s) { trim_right(s, "x"); }, "xxaxx", "xxa"},
      {"strip_leading_char", [](std::string& s) { strip_leading_char(s, '0'); }, "0070", "70"},
      {"strip_trailing_char", [](std::string& s) { strip_trailing_char(s, '0'); }, "0700", "07"},
      {"drop_first_if_in", [](std::string& s) { drop_first_if_in(s, "{\""); }, "\"a\"", "a\""},
      {"drop_first_if_in", [](std::string& s) { drop_first_if_in(s, "{"); }, "a{", "a{"},
      {"drop_last_if_in", [](std::string& s) { drop_last_if_in(s, "}"); }, "{a}}", "{a}"},
      {"collapse_runs", [](std::string& s) { collapse_runs(s, ' '); }, "  a   b ", " a b "},
      {"collapse_runs", [](std::string& s) { collapse_runs(s, ' '); }, "aa  bb", "aa bb"},
      {"delete_leading", [](std::string& s) { delete_leading(s, 2, '.'); }, "abcdef", "cdef.."},
      {"delete_leading", [](std::string& s) { delete_leading(s, 2, '\0'); }, "abcdef", "cdef"},
      {"delete_leading", [](std::string& s) { delete_leading(s, 9, '-'); }, "abc", "---"},
      {"delete_leading", [](std::string& s) { delete_leading(s, 0, '-'); }, "abc", "abc"},
      {"replace_char", [](std::string& s) { replace_char(s, '-', '+'); }, "1-2-3", "1+2+3"},
      {"replace_char", [](std::string& s) { replace_char(s, '-', '\0'); }, "1-2-3", "1"},
      {"replace_set_chars", [](std::string& s) { replace_set_chars(s, "\r\n", ' '); }, "a\r\nb", "a  b"},
      {"replace_set_chars", [](std::string& s) { replace_set_chars(s, "\r\n", '\0'); }, "a\r\nb", "ab"},
      {"replaces_all_dynamic", [](std::string& s) { replaces_all_dynamic(s, "a", "xy"); }, "banana", "bxynxynxy"},
      {"replaces_all_dynamic", [](std::string& s) { replaces_all_dynamic(s, "a", ""); }, "aaa", ""},
      {"replaces_all_dynamic", [](std::string& s) { replaces_all_dynamic(s, "aa", "a"); }, "aaaaa", "aaa"},
      {"replaces_all_dynamic", [](std::string& s) { replaces_all_dynamic(s, "", "x"); }, "abc", "abc"},
      {"replaces_all_dynamic", [](std::string& s) { replaces_all_dynamic(s, "-", "+"); }, "1-2", "1+2"},
      {"replace_all_in_place", [](std::string& s) { replace_all_in_place(s, "ab", "X", false); }, "abcAbab", "XcAbX"},
      {"replace_all_in_place", [](std::string& s) { replace_all_in_place(s, "ab", "X", true); }, "abcAbab", "XcXX"},
      {"replace_all_in_place", [](std::string& s) { replace_all_in_place(s, "a", "xy", false); }, "banana", "banana"},
      {"replace_all_in_place", [](std::string& s) { replace_all_in_place(s, "a", "", false); }, "banana", "banana"},
  };
  // Each edit gets a fresh copy of its input, so rows do not affect one another.
  for (const EditCase& c : cases) {
    std::string s = c.in;
    c.edit(s);
    EXPECT_EQ(s, c.out) << c.name << "('" << c.in << "')";
  }
}

TEST(HeapText, BoundedCopiesStopAtLimitAndZeroByte) {
  std::string d = "old";
  // The old content is replaced, and at most the limit is copied: 3 of the 6 bytes.
  bounded_copy(d, "abcdef", 3);
  EXPECT_EQ(d, "abc");
  // The zero byte ends the copy before the limit of 9, leaving "ab".
  bounded_copy(d, std::string_view("ab\0cd", 5), 9);
  EXPECT_EQ(d, "ab");
  // bounded_append adds at most 2 bytes of "xyz".
  bounded_append(d, "xyz", 2);
  EXPECT_EQ(d, "abxy");
  // A limit of 0 appends all of "123", while a limit of 1 appends only "4"; together with the '!'
  // this gives "abxy1234!".
  heap_append(d, "123", 0);
  heap_append(d, "456", 1);
  heap_append_char(d, '!');
  EXPECT_EQ(d, "abxy1234!");
  // heap_release leaves the text empty.
  heap_release(d);
  EXPECT_EQ(d, "");
}

TEST(HeapText, MakestrFillsAndCountsZeroAsOne) {
  std::string p;
  // The text is filled with n copies of the char, and a zero fill char gives the empty text
  // whatever the count.
  makestr(p, 3, '*');
  EXPECT_EQ(p, "***");
  std::string q;
  makestr(q, 0, '-');
  EXPECT_EQ(q, "-");
  std::string z;
  makestr(z, 5, '\0');
  EXPECT_EQ(z, "");
}

TEST(HeapTextDeathTest, MakestrIntoAUsedTextEndsTheProcess) {
  std::string p = "x";
  // Given a text that is not empty, makestr ends the process with exit code 0; EXPECT_EXIT checks
  // this in a child process.
  EXPECT_EXIT(makestr(p, 2, ' '), testing::ExitedWithCode(0), "");
}

TEST(Ascii, CharacterHelpers) {
  EXPECT_EQ(upper_char('a'), 'A');
  EXPECT_EQ(upper_char('{'), '{');
  EXPECT_EQ(lower_char('Z'), 'z');
  // Only ASCII letters change case, and byte 0xc4 comes back unchanged.
  EXPECT_EQ(lower_char('\xc4'), '\xc4');
  // Tab, newline, carriage return and space count as blank; vertical tab, form feed, letters and
  // the zero byte do not.
  for (char c : {'\t', '\n', '\r', ' '}) EXPECT_TRUE(is_blank(c));
  for (char c : {'\v', '\f', 'a', '\0'}) EXPECT_FALSE(is_blank(c));
}
}  // namespace
