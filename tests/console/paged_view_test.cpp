// The paged viewer driven by fed keys on small headless screens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console.h"
#include "common/headless_console.h"

namespace {
// Navigation keys as the two-byte sequences led by 0xE0 that ConsoleFeedKeys accepts, plus ESC; a
// lone ESC closes the viewer at once.
const std::string kPgDn = "\xE0\x51", kPgUp = "\xE0\x49", kHome = "\xE0\x47", kEnd = "\xE0\x4F", kEsc = "\x1b";
// Written after each full page but the last; on the last page the end prompt below takes its
// place.
const std::string kMore = "-- More (PgUp, PgDn, Home, End, Esc quits) --";
const std::string kEndPrompt = "-- End - ESC to Close --";

std::vector<std::string> numbered(int count) {
  std::vector<std::string> lines;
  for (int i = 0; i < count; ++i) lines.push_back("line " + std::to_string(i));
  return lines;
}

// The search resumes one byte past each match, so overlapping matches are counted too.
size_t occurrences(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
  return n;
}

class PagedViewTest : public HeadlessConsole {
 protected:
  void SetUp() override { UseScreen(80, 10); }  // pages of 8 lines
};

// 20 lines in pages of 8: what the first screen row shows when the viewer is closed.
TEST_F(PagedViewTest, KeysMoveBetweenPages) {
  struct Case {
    const char* name;
    std::string keys;
    const char* top_row;
  } cases[] = {
      {"ESC at once", kEsc, "line 0"},
      {"PgDn", kPgDn + kEsc, "line 8"},
      {"Down", std::string("\xE0\x50") + kEsc, "line 8"},
      {"PgDn then PgUp", kPgDn + kPgUp + kEsc, "line 0"},
      {"Up from the second page", kPgDn + "\xE0\x48" + kEsc, "line 0"},
      {"PgDn then Home", kPgDn + kHome + kEsc, "line 0"},
      {"End", kEnd + kEsc, "line 16"},
      {"End, any key starts again", kEnd + "x" + kEsc, "line 0"},
      {"End, PgUp at the end", kEnd + kPgUp + kEsc, "line 8"},
      {"End, Home at the end", kEnd + kHome + kEsc, "line 0"},
  };
  for (const Case& c : cases) {
    // Sets the screen up again for each case, as SetUp does only once per test.
    UseScreen(80, 10);
    ConsoleFeedKeys(c.keys);
    // Third argument true turns paging on, fourth false means no title; the viewer returns 27 when
    // ESC closed it.
    EXPECT_EQ(PagedView(numbered(20), 0x1F, true, false), 27) << c.name;
    EXPECT_EQ(Row(1), c.top_row) << c.name;
  }
}

TEST_F(PagedViewTest, OtherKeysAtThePromptKeepWritingBelow) {
  ConsoleFeedKeys("x" + kEsc);
  EXPECT_EQ(PagedView(numbered(20), 0x1F, true, false), 27);
  std::string out = ConsoleTakeOutput();
  EXPECT_EQ(occurrences(out, kMore), 2u);
  EXPECT_EQ(Row(1), "line 8");  // the screen scrolled; the first prompt's line was reused for line 8
  EXPECT_EQ(Row(8), "line 15");
}

TEST_F(PagedViewTest, PromptComesAfterEachFullPageAndIsClearedAfterTheKey) {
  ConsoleFeedKeys(kPgDn + kPgDn + kEsc);
  PagedView(numbered(20), 0, true, false);
  std::string out = ConsoleTakeOutput();
  size_t first = out.find(kMore);
  ASSERT_NE(first, std::string::npos);
  EXPECT_EQ(out.substr(first - 8, 8), "line 7\r\n");
  EXPECT_EQ(occurrences(out, kMore), 2u);  // after lines 7 and 15
  EXPECT_EQ(occurrences(out, kEndPrompt), 1u);
  // Every prompt has been cleared from the screen once its key was read, so no row keeps "--".
  for (int row = 1; row <= 10; ++row) EXPECT_EQ(Row(row).find("--"), std::string::npos) << row;
}

TEST_F(PagedViewTest, OnlyEscClosesAtTheEnd) {
  ConsoleFeedKeys(kEnd);  // the fed keys run out at the end prompt, which then reads ESC
  EXPECT_EQ(PagedView(numbered(20), 0, true, false), 27);
  UseScreen(80, 10);
  // The Down key at the end prompt does not close the viewer; the second End reaches the end
  // prompt again, and the ESC read once the keys run out closes it.
  ConsoleFeedKeys(kEnd + "\xE0\x50" + kEnd);
  PagedView(numbered(20), 0, true, false);
  EXPECT_EQ(occurrences(ConsoleTakeOutput(), kEndPrompt), 2u);
}

TEST_F(PagedViewTest, HighlighterWritesTheLinesButNotTheTitle) {
  std::vector<std::string> seen;
  PagedView(numbered(3), 0x1F, false, true, [&](std::string_view line) {
    seen.emplace_back(line);
    SafeWriteFile("<" + std::string(line) + ">");
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"line 1", "line 2"}));
  // Row 1 holds the title, so the first body line appears on row 2 exactly as the highlighter
  // wrote it.
  EXPECT_EQ(Row(2), "<line 1>");
}

TEST_F(PagedViewTest, TitleBarColours) {
  struct Case {
    int title_attribute, shown;
  } cases[] = {{0x1F, 0x1F}, {0x10, 0x1F}, {0x70, 0x7F}, {0x48, 0x4F}, {0xC0, 0xC0}, {0x90, 0x9F}, {0xE4, 0xE4}};
  for (const Case& c : cases) {
    UseScreen(80, 30);
    PagedView({"Title", "body"}, c.title_attribute, false, true);
    EXPECT_EQ(ScreenCellAt(1, 1).attr, c.shown) << c.title_attribute;
    EXPECT_EQ(ScreenCellAt(79, 1).attr, c.shown) << c.title_attribute;  // padded to 79 columns
    // Column 80 and the body rows keep attribute 7.
    EXPECT_EQ(ScreenCellAt(80, 1).attr, 7) << c.title_attribute;
    EXPECT_EQ(ScreenCellAt(1, 2).attr, 7) << c.title_attribute;
  }
}

TEST_F(PagedViewTest, WithoutPagingEveryLineIsWrittenAndNoKeyIsRead) {
  ConsoleFeedKeys("k");
  // Paging off: each line is written with \r\n, no key is read and the result is 0.
  EXPECT_EQ(PagedView(numbered(3), 0x1F, false, false), 0);
  EXPECT_EQ(ConsoleTakeOutput(), "line 0\r\nline 1\r\nline 2\r\n");
  // The fed k is still waiting, so no key was consumed.
  EXPECT_TRUE(KeyWaiting());
  // An empty list returns 0 even with paging and a title.
  EXPECT_EQ(PagedView({}, 0x1F, true, true), 0);
}

// A help-sized text with a title still pages on a 10-row screen.
TEST_F(PagedViewTest, HelpTextPagesOnATenRowScreen) {
  std::vector<std::string> lines = numbered(54);
  lines[0] = "           Fennick v1.04";
  ConsoleFeedKeys(kPgDn);
  EXPECT_EQ(PagedView(lines, 0x1F, true, true), 27);
  std::string out = ConsoleTakeOutput();
  EXPECT_EQ(occurrences(out, kMore), 2u);  // the second prompt reads ESC once the keys ran out
  // The first body line after the prompt starts 2 + 79 + 1 bytes past the end of the first prompt,
  // so exactly 82 bytes lie between them.
  EXPECT_EQ(out.find("line 8"), out.find(kMore) + kMore.size() + 2 + 79 + 1);
  EXPECT_EQ(Row(1), "line 8");
}
}  // namespace
