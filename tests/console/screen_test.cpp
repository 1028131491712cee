// The console operations on the headless screen model: writing, wrapping and scrolling,
// clearing, scrolling regions, reading back, cursor, positions and clipping.
#include <gtest/gtest.h>

#include <vector>

#include "console/console.h"
#include "common/headless_console.h"

namespace {
using Screen = HeadlessConsole;

TEST_F(Screen, WrapsAtTheRightEdgeAndScrollsAtTheBottom) {
  // Column 79 takes a and column 80 b; the next byte wraps to column 1 of row 2, leaving the
  // cursor at column 3 after cd.
  Write(79, 1, "abcd");
  EXPECT_EQ(Row(1).substr(78), "ab");
  EXPECT_EQ(Row(2), "cd");
  EXPECT_EQ(WhereX(), 3);
  EXPECT_EQ(WhereY(), 2);

  Write(1, 30, "bottom");
  SetTextAttribute(0x1E);
  SafeWriteFile("\r\n");  // scrolls: the new line takes the current attribute
  // The line break on row 30 scrolled every row up by one: bottom moved to row 29 and row 2's cd
  // to row 1, while ab left the screen.
  EXPECT_EQ(Row(29), "bottom");
  EXPECT_EQ(Row(1), "cd");
  EXPECT_EQ(Row(30), "");
  EXPECT_EQ(ScreenCellAt(1, 30).attr, 0x1E);
  EXPECT_EQ(WhereY(), 30);

  GotoXY(1, 30);
  SafeWriteFile(std::string(80, 'z'));  // the last cell wraps and scrolls at once
  // The cursor ends at column 1 of row 30 with no further byte written, and the z row now sits on
  // row 29.
  EXPECT_EQ(Row(29), std::string(80, 'z'));
  EXPECT_EQ(WhereX(), 1);
  EXPECT_EQ(WhereY(), 30);
}

TEST_F(Screen, ControlBytesActAndEveryOtherByteIsStored) {
  Write(1, 1, "abc\bX\rY\tZ\a");  // a tab writes blanks up to the next multiple of 8
  // Traced: abc, backspace to column 3, X over c, return to column 1, Y over a, then the tab from
  // column 2 blanks b and X up to column 8, Z lands in column 9, and the bell moves nothing,
  // leaving the cursor at 10.
  EXPECT_EQ(Row(1), "Y       Z");
  EXPECT_EQ(WhereX(), 10);
  Write(76, 1, "\t");  // near the edge it only moves to the last column
  EXPECT_EQ(WhereX(), 80);
  EXPECT_EQ(WhereY(), 1);
  SafeWriteFile("\nq");
  EXPECT_EQ(Row(2), "q");
  // Bytes other than the acting controls above, including 0, ESC and 127 up to 255, are stored as
  // glyphs and advance one column.
  for (unsigned char b : {0, 1, 4, 11, 12, 14, 27, 31, 127, 128, 255}) {
    GotoXY(5, 5);
    SafeWriteFile(std::string(1, static_cast<char>(b)));
    EXPECT_EQ(ScreenCellAt(5, 5).ch, b) << int(b);
    EXPECT_EQ(WhereX(), 6) << int(b);
  }
}

TEST_F(Screen, WritesCarryTheCurrentAttribute) {
  SetTextAttribute(0x4E);
  Write(1, 1, "a");
  SetForeground(2);
  SafeWriteFile("b");
  SetBackground(0x10);
  SafeWriteFile("c");
  ResetTextAttribute();
  SafeWriteFile("d");
  std::vector<int> attrs;
  for (int x = 1; x <= 4; ++x) attrs.push_back(ScreenCellAt(x, 1).attr);
  // SetForeground replaces the low four bits (0x4E to 0x42), SetBackground the high four (0x42 to
  // 0x12), and ResetTextAttribute restores 0x07.
  EXPECT_EQ(attrs, (std::vector<int>{0x4E, 0x42, 0x12, 0x07}));
}

TEST_F(Screen, ClearScreenAttributeRules) {
  struct Case {
    int ch, attribute, before, fill, after;
  } cases[] = {
      {' ', -1, 0x1E, 0x1E, 0x1E},  // keeps the current attribute for the fill and afterwards
      {' ', 0, 0x1E, 0x00, 0x07},   // black on black, then reset
      {'#', 0x4F, 0x07, 0x4F, 0x07},
  };
  for (const Case& c : cases) {
    SetTextAttribute(c.before);
    Write(40, 20, "x");
    ClearScreen(c.ch, c.attribute);
    for (auto [x, y] : {std::pair{1, 1}, {80, 30}, {40, 20}}) {
      EXPECT_EQ(ScreenCellAt(x, y).ch, c.ch);
      EXPECT_EQ(ScreenCellAt(x, y).attr, c.fill);
    }
    // An explicit attribute such as 0x4F fills the screen but leaves the current attribute as it
    // was, and every clear homes the cursor.
    EXPECT_EQ(GetTextAttribute(), c.after);
    EXPECT_EQ(WhereX(), 1);
    EXPECT_EQ(WhereY(), 1);
  }
}

class ScrollRegionTest : public HeadlessConsole {
 protected:
  void SetUp() override {
    // A 20 x 12 screen whose row y holds the letter a + y - 1 in attribute 0x1F, so each moved row
    // can be traced by its letter.
    UseScreen(20, 12);
    SetTextAttribute(0x1F);
    for (int y = 1; y <= 12; ++y)  // the last cell stays blank: writing it would scroll the screen
      Write(1, y, std::string(y < 12 ? 20 : 19, static_cast<char>('a' + y - 1)));
    ResetTextAttribute();
  }
  static char At(int x, int y) { return static_cast<char>(ScreenCellAt(x, y).ch); }
};

TEST_F(ScrollRegionTest, MovesDownAndVacatesTheTopRow) {
  // Arguments are column, row, width, height and count; a positive count moves rows down within
  // the region.
  ScrollRegion(1, 1, 20, 10, 1);
  EXPECT_EQ(Row(1), "");
  // Vacated cells get attribute 8 here, neither the 0x1F of the rows nor the 7 in effect.
  EXPECT_EQ(ScreenCellAt(1, 1).attr, 8);
  EXPECT_EQ(At(1, 2), 'a');
  EXPECT_EQ(At(1, 10), 'i');
  EXPECT_EQ(At(1, 11), 'k');  // outside the region
}

TEST_F(ScrollRegionTest, MovesUpAndVacatesTheBottomRows) {
  // A negative count moves up: rows c to j fill rows 1 to 8 and rows 9 and 10 are vacated.
  ScrollRegion(1, 1, 20, 10, -2);
  EXPECT_EQ(At(1, 1), 'c');
  EXPECT_EQ(At(1, 8), 'j');
  EXPECT_EQ(Row(9), "");
  EXPECT_EQ(Row(10), "");
  EXPECT_EQ(ScreenCellAt(20, 10).attr, 8);
  EXPECT_EQ(At(1, 11), 'k');
}

TEST_F(ScrollRegionTest, AShortRegionMovesByTheWholeCount) {
  ScrollRegion(1, 3, 20, 4, 2);  // rows c d e f become blank blank c d
  EXPECT_EQ(Row(3), "");
  EXPECT_EQ(Row(4), "");
  EXPECT_EQ(At(1, 5), 'c');
  EXPECT_EQ(At(1, 6), 'd');
  EXPECT_EQ(At(1, 7), 'g');
  ScrollRegion(1, 3, 20, 4, 4);  // a count as large as the region moves nothing
  EXPECT_EQ(At(1, 5), 'c');
}

TEST_F(ScrollRegionTest, TouchesOnlyItsColumns) {
  // Only columns 5 to 7 of rows 3 to 6 move down one; column 5 goes blank on row 3, gets c on row
  // 4, d on row 5 and e on row 6, while row 7 keeps g.
  ScrollRegion(5, 3, 3, 4, 1);
  EXPECT_EQ(Row(3), "cccc   ccccccccccccc");
  EXPECT_EQ(Row(4), "ddddccc" + std::string(13, 'd'));
  EXPECT_EQ(At(5, 5), 'd');
  EXPECT_EQ(At(5, 6), 'e');
  EXPECT_EQ(At(5, 7), 'g');
}

TEST_F(ScrollRegionTest, OddArgumentsNeverCrash) {
  struct Case {
    int x, y, w, h, n;
  } cases[] = {{-5, -5, 100, 100, 3}, {0, 0, 0, 0, 0},     {30, 30, 5, 5, 1},  {1, 1, 20, 12, 100},
               {1, 1, 20, 12, -100},  {1, 12, 20, 50, -1}, {1, 1, 20, 12, 0}, {1, 1, 2147483647, 2147483647, -2147483647}};
  // Cases include regions reaching past the screen, zero sizes and counts, and sizes and counts at
  // the int limits; passing means none of them crashed.
  for (const Case& c : cases) ScrollRegion(c.x, c.y, c.w, c.h, c.n);
  SUCCEED();
}

TEST_F(Screen, ReadsTextBackWithAndWithoutLineBreaks) {
  Write(1, 1, "Hello");
  Write(1, 2, "World");
  std::string raw = ReadScreenText(false);
  ASSERT_EQ(raw.size(), 2400u);  // the whole 80 x 30 buffer (less than 4000 cells)
  EXPECT_EQ(raw.substr(80, 5), "World");
  // With line breaks, rows are joined by \r\n and blank rows after the last text are dropped; the
  // last kept row loses its trailing blanks while earlier rows keep theirs.
  EXPECT_EQ(ReadScreenText(true), "Hello" + std::string(75, ' ') + "\r\nWorld");

  UseScreen(100, 50);  // 5000 cells: only the first 4000 are read
  EXPECT_EQ(ReadScreenText(false).size(), 4000u);
  Write(1, 1, "x");
  EXPECT_EQ(ReadScreenText(true), "x");
  Write(80, 1, "y");
  // With y in column 80 the text ends in a line break, while x alone did not.
  EXPECT_EQ(ReadScreenText(true), "x" + std::string(78, ' ') + "y\r\n");
}

TEST_F(Screen, ReadsAndWritesAttributesFromTheTopLeftCell) {
  Write(1, 1, "keep");
  std::vector<uint16_t> attrs(2500);
  for (size_t i = 0; i < attrs.size(); ++i) attrs[i] = static_cast<uint16_t>(i & 0xFF);
  // Attributes are written from the top-left cell in order and the characters stay; attrs[i] is i
  // & 0xFF, so cell 2 gets 1 and cell 4, beyond the three written, keeps 7.
  EXPECT_EQ(WriteScreenAttributes(attrs.data(), 3), 3);
  EXPECT_EQ(Row(1), "keep");
  EXPECT_EQ(ScreenCellAt(2, 1).attr, 1);
  EXPECT_EQ(ScreenCellAt(4, 1).attr, 7);
  EXPECT_EQ(WriteScreenAttributes(attrs.data(), 2500), 2400);  // clipped to the buffer
  EXPECT_EQ(ScreenCellAt(1, 2).attr, 80);                       // wraps at the buffer width
  EXPECT_EQ(WriteScreenAttributes(attrs.data(), 0), 0);
  // A null array writes nothing and returns 0.
  EXPECT_EQ(WriteScreenAttributes(nullptr, 5), 0);
  std::vector<uint16_t> back = ReadScreenAttributes();
  ASSERT_EQ(back.size(), 2400u);
  // The read covers all 2400 cells and matches the first 2400 values written.
  EXPECT_TRUE(std::equal(back.begin(), back.end(), attrs.begin()));
}

TEST_F(Screen, ClearToEolFillsUpToTheLastButOneColumnThroughTheOutput) {
  Write(1, 3, std::string(80, 'x'));
  ConsoleTakeOutput();
  GotoXY(10, 3);
  // From column 10 the fill covers columns 10 to 79, 70 blanks written through the output, and
  // column 80 keeps its x; the cursor stops on column 80.
  ClearToEol(0);
  EXPECT_EQ(ConsoleTakeOutput(), std::string(70, ' '));
  EXPECT_EQ(Row(3), std::string(9, 'x') + std::string(70, ' ') + "x");
  EXPECT_EQ(WhereX(), 80);
  EXPECT_EQ(WhereY(), 3);
  GotoXY(1, 4);
  ClearToEol('*');
  EXPECT_EQ(Row(4), std::string(79, '*'));
  ClearToEol(0);  // at the last column: nothing
  // The output was not taken since the star fill, so it holds only those 79 stars: the call at
  // column 80 added nothing.
  EXPECT_EQ(ConsoleTakeOutput(), std::string(79, '*'));
}

TEST_F(Screen, CursorSizeIsRememberedByHide) {
  struct Case {
    const char* steps;  // h = hide, s = show
    bool visible;
    int size;
  } cases[] = {{"s", true, 50}, {"h", false, 25}, {"hs", true, 25}, {"hhs", true, 25}, {"shs", true, 50}};
  // A fresh screen's cursor size is 25 (case h); ShowCursor gives 50 unless an earlier HideCursor
  // remembered a size, which it then restores: hs gives 25, shs gives 50 again.
  for (const Case& c : cases) {
    UseScreen(80, 30);
    for (const char* p = c.steps; *p; ++p) *p == 'h' ? HideCursor() : ShowCursor();
    EXPECT_EQ(CursorVisible(), c.visible) << c.steps;
    EXPECT_EQ(CursorSize(), c.size) << c.steps;
  }
}

TEST_F(Screen, GotoXYIsOneBasedAndIgnoresPositionsOutsideTheBuffer) {
  struct Case {
    int column, row, x, y;
  } cases[] = {{0, 0, 1, 1},   {1, 1, 1, 1},   {-7, 3, 1, 3}, {80, 30, 80, 30},
               {81, 5, 80, 30}, {5, 31, 80, 30}, {3, 4, 3, 4}};
  // Cases run in order on one screen, so an ignored position leaves the previous cursor: 81,5 and
  // 5,31 both keep 80,30. A column or row of 0 or below comes out as 1.
  for (const Case& c : cases) {
    GotoXY(c.column, c.row);
    EXPECT_EQ(WhereX(), c.x) << c.column << "," << c.row;
    EXPECT_EQ(WhereY(), c.y) << c.column << "," << c.row;
  }
}

TEST_F(Screen, OutOfRangeReadsAreBlankAndTinyBuffersStillWork) {
  for (auto [x, y] : {std::pair{0, 0}, {81, 1}, {1, 31}, {-3, 1000000}}) {
    // Reads outside the buffer return a blank with attribute 7 rather than failing.
    EXPECT_EQ(ScreenCellAt(x, y).ch, ' ');
    EXPECT_EQ(ScreenCellAt(x, y).attr, 7);
  }
  EXPECT_TRUE(SetBufferSize(0, -4));  // counts as 1 x 1
  EXPECT_EQ(WindowWidth(), 1);
  EXPECT_EQ(WindowHeight(), 1);
  SafeWriteFile("abc\r\n\tx");  // every byte wraps and scrolls
  EXPECT_EQ(WhereX(), 1);
  EXPECT_EQ(WhereY(), 1);
  // Region scrolling and clearing on the 1 x 1 screen must simply run.
  ScrollRegion(1, 1, 5, 5, 1);
  ClearToEol(0);
  EXPECT_FALSE(SetBufferSize(100000, 100000));  // refused, size kept
  EXPECT_EQ(ScreenColumns(), 1);
}

TEST_F(Screen, SizeInformation) {
  EXPECT_EQ(WindowWidth(), 80);
  EXPECT_EQ(WindowHeight(), 30);
  SetScreenSize(100, 40);
  EXPECT_EQ(WindowWidth(), 100);
  EXPECT_EQ(WindowHeight(), 40);
  // An empty write only moves the cursor to column 7, row 9.
  Write(7, 9, "");
  SetTextAttribute(0x2A);
  TextInfo info{};
  ASSERT_TRUE(GetTextInfo(info));
  // The window's right and bottom edges are zero-based (99, 39) while the cursor position stays
  // one-based (7, 9).
  EXPECT_EQ(info.winright, 99);
  EXPECT_EQ(info.winbottom, 39);
  EXPECT_EQ(info.screenwidth, 100);
  EXPECT_EQ(info.screenheight, 40);
  EXPECT_EQ(info.attribute, 0x2A);
  EXPECT_EQ(info.normattr, 0);
  EXPECT_EQ(info.currmode, 255);
  EXPECT_EQ(info.curx, 7);
  EXPECT_EQ(info.cury, 9);
}

TEST_F(Screen, OutputCaptureHoldsTheBytesWritten) {
  ConsoleTakeOutput();
  SafeWriteFile(std::string("a\0b\xCD", 4));
  // ConsolePrintf returns the number of bytes written, six for 42-x\r\n; byte 0 and 0xCD pass
  // through the capture untouched.
  EXPECT_EQ(ConsolePrintf("%d-%s\r\n", 42, "x"), 6);
  EXPECT_EQ(ConsoleTakeOutput(), std::string("a\0b\xCD", 4) + "42-x\r\n");
  // Taking the output empties it.
  EXPECT_EQ(ConsoleTakeOutput(), "");
  std::string big(20000, 'q');
  EXPECT_EQ(ConsolePrintf("%s", big.c_str()), 10203);  // cut to the formatting buffer
  EXPECT_EQ(ConsoleTakeOutput().size(), 10203u);
}

TEST_F(Screen, TitleAndWindowOperations) {
  SetConsoleTitleText("bell 5-5-5");
  EXPECT_EQ(ConsoleTitle(), "bell 5-5-5");
  // Resetting replaces the set title with a fixed default one.
  ResetConsoleTitle();
  EXPECT_EQ(ConsoleTitle(), "Quarn");
  // The headless window reports itself visible and not full-screen.
  EXPECT_EQ(ConsoleWindowOp(WindowOp::Visible), 1);
  EXPECT_EQ(ConsoleWindowOp(WindowOp::Fullscreen), 0);
}
}  // namespace
