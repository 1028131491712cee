// Terminal key sequences to console key codes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/key_decoder.h"

namespace {
struct Decoded {
  std::vector<int> codes;
  KeyStatus last;
};

// Takes keys until next reports something else, unpacking each into its one or two codes; last
// keeps the status that stopped it.
Decoded decode(KeyDecoder& d, bool timed_out) {
  Decoded out;
  KeyCodes key;
  while ((out.last = d.next(key, timed_out)) == KeyStatus::Key)
    for (int i = 0; i < key.count; ++i) out.codes.push_back(key.code[i]);
  return out;
}

std::vector<int> decode_all(std::string_view bytes) {
  KeyDecoder d;
  d.feed(bytes);
  // A first pass without the timeout, then one with it, flushes any half sequence left at the end.
  std::vector<int> codes = decode(d, false).codes;
  std::vector<int> rest = decode(d, true).codes;
  codes.insert(codes.end(), rest.begin(), rest.end());
  return codes;
}

// Prefixed keys give two codes, the prefix then the scan code: Up is 224, 72.
constexpr int X = 224;  // prefix of cursor and editing keys
constexpr int F = 0;    // prefix of function keys

TEST(KeyDecoder, Sequences) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<int> codes;
  } cases[] = {
      {"Up CSI", "\x1b[A", {X, 72}},       {"Down CSI", "\x1b[B", {X, 80}},    {"Right CSI", "\x1b[C", {X, 77}},
      {"Left CSI", "\x1b[D", {X, 75}},     {"Up SS3", "\x1bOA", {X, 72}},      {"Left SS3", "\x1bOD", {X, 75}},
      {"Home H", "\x1b[H", {X, 71}},       {"Home SS3", "\x1bOH", {X, 71}},    {"Home 1~", "\x1b[1~", {X, 71}},
      {"Home 7~", "\x1b[7~", {X, 71}},     {"End F", "\x1b[F", {X, 79}},       {"End SS3", "\x1bOF", {X, 79}},
      {"End 4~", "\x1b[4~", {X, 79}},      {"End 8~", "\x1b[8~", {X, 79}},     {"Ins", "\x1b[2~", {X, 82}},
      {"Del", "\x1b[3~", {X, 83}},         {"PgUp", "\x1b[5~", {X, 73}},       {"PgDn", "\x1b[6~", {X, 81}},
      {"F1 SS3", "\x1bOP", {F, 59}},       {"F4 SS3", "\x1bOS", {F, 62}},      {"F1 11~", "\x1b[11~", {F, 59}},
      {"F1 linux", "\x1b[[A", {F, 59}},    {"F5 linux", "\x1b[[E", {F, 63}},   {"F5", "\x1b[15~", {F, 63}},
      {"F6", "\x1b[17~", {F, 64}},         {"F7", "\x1b[18~", {F, 65}},        {"F8", "\x1b[19~", {F, 66}},
      {"F9", "\x1b[20~", {F, 67}},         {"F10", "\x1b[21~", {F, 68}},       {"Ctrl-Up", "\x1b[1;5A", {X, 72}},
      {"Enter CR", "\r", {13}},            {"Enter LF", "\n", {13}},           {"keypad Enter", "\x1bOM", {13}},
      {"Backspace", "\x7f", {8}},          {"letters", "ab", {'a', 'b'}},      {"Ctrl-Z", "\x1a", {26}},
      {"unknown CSI", "\x1b[99~x", {'x'}}, {"Alt-x", "\x1bx", {27, 'x'}},      {"two keys", "\x1b[A\x1b[6~", {X, 72, X, 81}},
      {"UTF-8 diamond", "\xE2\x99\xA6", {4}}, {"UTF-8 e acute", "\xC3\xA9", {130}},
      {"UTF-8 not in the code page", "\xE4\xB8\x80z", {'z'}},
      {"Latin-1 byte", "\xE9 ", {0xE9, ' '}},
  };
  // An unknown CSI sequence is swallowed whole, and ESC before a letter stays as 27 then the
  // letter. UTF-8 maps to its code page byte (e acute to 130); a UTF-8 character outside the code
  // page is dropped, while a lone Latin-1 byte comes through as its own value.
  for (const Case& c : cases) EXPECT_EQ(decode_all(c.bytes), c.codes) << c.name;
}

TEST(KeyDecoder, LoneEscWaitsForTheTimeout) {
  KeyDecoder d;
  // ESC alone may begin a sequence, so it is held until the caller reports a timeout.
  d.feed("\x1b");
  Decoded first = decode(d, false);
  EXPECT_TRUE(first.codes.empty());
  EXPECT_EQ(first.last, KeyStatus::NeedMore);
  Decoded later = decode(d, true);
  EXPECT_EQ(later.codes, std::vector<int>{27});
  EXPECT_EQ(later.last, KeyStatus::Empty);
}

TEST(KeyDecoder, IncompleteSequencesWaitOrFallApart) {
  struct Case {
    std::string bytes;
    std::vector<int> after_timeout;
  } cases[] = {
      {"\x1b[", {27, '['}},
      {"\x1b[1", {27, '[', '1'}},
      {"\x1bO", {27, 'O'}},
      {"\x1b\x1b", {27, 27}},
      {"\xE2\x99", {0xE2, 0x99}},
  };
  // Each partial sequence waits, then falls apart into one code per byte once timed out, ESC
  // included.
  for (const Case& c : cases) {
    KeyDecoder d;
    d.feed(c.bytes);
    std::vector<int> got = decode(d, false).codes;
    KeyCodes key;
    // Asking again without the timeout still waits and consumes nothing.
    EXPECT_EQ(d.next(key, false), KeyStatus::NeedMore);
    std::vector<int> rest = decode(d, true).codes;
    got.insert(got.end(), rest.begin(), rest.end());
    EXPECT_EQ(got, c.after_timeout);
  }
}

TEST(KeyDecoder, SequenceSplitAcrossFeeds) {
  KeyDecoder d;
  // Partial input is kept between feeds: ESC [ then 6 then ~q still make PgDn followed by q.
  d.feed("\x1b[");
  EXPECT_EQ(decode(d, false).last, KeyStatus::NeedMore);
  d.feed("6");
  EXPECT_EQ(decode(d, false).last, KeyStatus::NeedMore);
  d.feed("~q");
  EXPECT_EQ(decode(d, false).codes, (std::vector<int>{X, 81, 'q'}));
}
}  // namespace
