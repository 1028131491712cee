// gotoxy, textcolor, cls, console and screen through the interpreter on the headless
// 80 x 30 console: defaults, colour rules, the subcommands' results and their errors.
#include <gtest/gtest.h>

#include <string>

#include "common/script_harness.h"
#include "console/console.h"

namespace {
// Builds the expected message for a wrong argument count. The count includes the command, and each
// word follows on its own line with its index from 0 and a tab, and a help hint closes it. For
// gotoxy 1 the count is 2 and the lines are 0: gotoxy and 1: 1. The first word is read through
// words.begin(), so the list must not be empty.
std::string ArgTable(std::initializer_list<const char*> words) {
  std::string out = "Wrong number of args (" + std::to_string(words.size()) + ") for '" + *words.begin() +
                    "'\r\n\r\nArg\tValue\r\n";
  int i = 0;
  for (const char* w : words) out += std::to_string(i++) + ":\t" + w + "\r\n";
  return out + "\r\nArguments may need enclosing [] {} or \"\". Try: help " + *words.begin() + "\r\n";
}

// Positions below 1 clamp to 1, and a position past the 80 x 30 buffer leaves the cursor where it
// was. A non-numeric column leaves curx at 1, and cls homes the cursor to 1, 1.
TEST(CursorCommands, PositionsAreOneBasedAndClampedAtTheTopLeft) {
  ExpectScriptCases({
      {"console curx", "", "1", 0},
      {"console cury", "", "1", 0},
      {"gotoxy 5 7; console curx", "", "5", 0},
      {"gotoxy 5 7; console cury", "", "7", 0},
      {"gotoxy 0 0; console curx", "", "1", 0},
      {"gotoxy -4 -9; console cury", "", "1", 0},
      {"gotoxy 12 3; gotoxy 81 31; console curx", "", "12", 0},  // outside the buffer: ignored
      {"gotoxy abc 4; console curx", "", "1", 0},
      {"gotoxy 10 10; cls; console curx", "", "1", 0},
      {"gotoxy 10 10; cls; console cury", "", "1", 0},
  });
}

// One or three numbers give code 6, with the table built for exactly those words.
TEST(CursorCommands, GotoxyWantsExactlyTwoNumbers) {
  const std::string one = ArgTable({"gotoxy", "1"});
  const std::string three = ArgTable({"gotoxy", "1", "2", "3"});
  ExpectScriptCases({
      {"gotoxy 1", one.c_str(), "", 6},
      {"gotoxy 1 2 3", three.c_str(), "", 6},
  });
}

// The attribute holds the background in the high four bits and the foreground in the low four. red
// blue is 9*16+12 = 156, 14 4 is 4*16+14 = 78, and keeping blue while setting yellow gives 9*16+14
// = 158.
TEST(ColourCommands, TextcolorSetsHalvesAndDashKeepsThem) {
  // A dash keeps that half, and textcolor alone goes back to 7. An unknown name changes nothing
  // and extra words are ignored. white blue gives 9*16+15 = 159 and does not stop puts from
  // printing.
  ExpectScriptCases({
      {"console attribute", "", "7", 0},
      {"textcolor red; console attribute", "", "12", 0},
      {"textcolor red blue; console attribute", "", "156", 0},
      {"textcolor RED Blue; console attribute", "", "156", 0},
      {"textcolor 14 4; console attribute", "", "78", 0},
      {"textcolor red blue; textcolor yellow; console attribute", "", "158", 0},  // background kept
      {"textcolor red blue; textcolor - green; console attribute", "", "172", 0},  // foreground kept
      {"textcolor red blue; textcolor yellow -; console attribute", "", "158", 0},
      {"textcolor red blue; textcolor - -; console attribute", "", "156", 0},
      {"textcolor red blue; textcolor -; console attribute", "", "156", 0},
      {"textcolor red blue; textcolor; console attribute", "", "7", 0},
      {"textcolor nosuch; console attribute", "", "7", 0},
      {"textcolor red blue extra words; console attribute", "", "156", 0},
      {"textcolor white blue; puts -nonewline x; console attribute", "x", "159", 0},
  });
}

// The first word given to cls is the fill character and the second its colour. In every case here
// the attribute left for printing goes back to 7.
TEST(ColourCommands, ClsFillsTheWholeScreenAndResetsTheAttribute) {
  struct Case {
    const char* script;
    unsigned char ch;
    int fill_attr;
  } cases[] = {
      {"textcolor red blue; cls", ' ', 0x00},  // plain cls leaves the screen black
      {"cls # yellow", '#', 0x0E},
      {"cls - 0x1F", ' ', 0x07},               // "0x1F" is neither a name nor decimal: grey
      {"cls -x 31", ' ', 0x1F},
      {"cls Qrs darkred", 'Q', 0x04},
  };
  for (const Case& c : cases) {
    // Each run prints first so cls has text to cover, and the attribute is read afterwards.
    ScriptOutcome got = RunScript(std::string("puts hello; ") + c.script + "; console attribute");
    EXPECT_EQ(got.result, "7") << c.script;
    // The cells checked are the two corners and column 3 of row 1, where hello stood.
    for (auto [x, y] : {std::pair{1, 1}, {80, 30}, {3, 1}}) {
      EXPECT_EQ(ScreenCellAt(x, y).ch, c.ch) << c.script;
      EXPECT_EQ(ScreenCellAt(x, y).attr, c.fill_attr) << c.script;
    }
  }
}

// Queries and window actions answer 1 or 0, and names ignore case. size clamps to at least 1 in
// each direction. A buffer bigger than the console holds answers 0 and leaves the width at 80.
TEST(ConsoleCommand, QueriesAndWindowSubcommands) {
  ExpectScriptCases({
      {"console width", "", "80", 0},
      {"console height", "", "30", 0},
      {"console HEIGHT", "", "30", 0},
      {"console size 100 40; console width", "", "100", 0},
      {"console size 100 40; console height", "", "40", 0},
      {"console size 0 -3", "", "1", 0},
      {"console size 0 -3; console width", "", "1", 0},
      {"console buffer 90 35", "", "1", 0},
      {"console buffer 90 35; console height", "", "35", 0},
      {"console buffer 40000 40000", "", "0", 0},  // more cells than a console holds
      {"console buffer 40000 40000; console width", "", "80", 0},
      {"console hidden", "", "1", 0},
      {"console hide", "", "1", 0},
      {"console Show", "", "1", 0},
      {"console setfocus", "", "1", 0},
      {"console maximize", "", "1", 0},
      {"console minimize", "", "1", 0},
      {"console center", "", "1", 0},
      {"console noborders", "", "1", 0},
      {"console borders", "", "1", 0},
      {"console fullscreen", "", "0", 0},
      {"console move 10", "", "1", 0},
      {"console move 10 20 300 200", "", "1", 0},
      {"console hidecursor", "", "0", 0},
      {"console showcursor", "", "0", 0},
      {"console close", "", "0", 0},
      {"console close; console width", "", "80", 0},  // the next use opens it again
      {"console set_title {Fennick Street}", "", "1", 0},
      {"console set_title {Fennick Street}; console get_title", "", "Fennick Street", 0},
  });
}

// Rows are joined by \r\n and keep their full 80 columns, except that blanks at the very end are
// cut. So the third row ends at Hi, and an untouched screen gives an empty text.
TEST(ConsoleCommand, GetTextGivesTheScreenInLinesOf80WithoutTrailingBlanks) {
  // Hi was printed at column 3 of row 3, hence two leading blanks.
  const std::string text = "Yo" + std::string(78, ' ') + "\r\n" + std::string(80, ' ') + "\r\n  Hi";
  ExpectScriptCases({
      {"gotoxy 3 3; puts -nonewline Hi; gotoxy 1 1; puts -nonewline Yo; console get_text", "HiYo", text.c_str(), 0},
      {"console get_text", "", "", 0},
  });
}

// A wrong count gives code 6 with the argument table. An unknown word, or a known one without its
// arguments, such as set_title or scroll with three numbers, gives code 1.
TEST(ConsoleCommand, ErrorsAndUnrecognisedForms) {
  const std::string bare = ArgTable({"console"});
  const std::string size = ArgTable({"console", "size", "80"});
  const std::string buffer = ArgTable({"console", "buffer"});
  ExpectScriptCases({
      {"console", bare.c_str(), "", 6},
      {"console size 80", size.c_str(), "", 6},
      {"console buffer", buffer.c_str(), "", 6},
      {"console bogus", "console: Invalid command 'bogus' \r\n", "", 1},
      {"console set_title", "console: Invalid command 'set_title' \r\n", "", 1},
      {"console scroll 1 1 5", "console: Invalid command 'scroll' \r\n", "", 1},
      {"console move", "console move: Invalid command \r\n", "", 1},
  });
}

// Visibility follows the last hide or show. The size is checked once after a show run on its own,
// and once after a hide and show run together in one script.
TEST(ConsoleCommand, CursorVisibilityFollowsHideAndShow) {
  RunScript("console hidecursor");
  EXPECT_FALSE(CursorVisible());
  RunScript("console showcursor");
  EXPECT_TRUE(CursorVisible());
  EXPECT_EQ(CursorSize(), 50);  // nothing remembered yet
  RunScript("console hidecursor; console showcursor");
  EXPECT_EQ(CursorSize(), 25);  // the size it had before hiding
}

// Scrolling the region from 1,1 to 80,5 moves its rows down by one, leaving row 1 blank and top on
// row 2. The vacated row is expected in attribute 8.
TEST(ConsoleCommand, ScrollMovesARegionByDefaultOneRowDown) {
  RunScript("gotoxy 1 1; puts -nonewline top; gotoxy 1 2; puts -nonewline next; console scroll 1 1 80 5");
  EXPECT_EQ(ScreenRowText(1), std::string(80, ' '));
  EXPECT_EQ(ScreenRowText(2).substr(0, 4), "top ");
  EXPECT_EQ(ScreenCellAt(1, 1).attr, 8);
  // A count of -2 moves up two rows, bringing low from row 3 to row 1.
  RunScript("gotoxy 1 3; puts -nonewline low; console scroll 1 1 80 5 -2");
  EXPECT_EQ(ScreenRowText(1).substr(0, 3), "low");
}

// The answer is the number of cells written, and blanks and line breaks inside the text do not
// change it. Input that yields no cell answers 0, and a missing argument is an error with 0 as the
// result.
TEST(ConsoleCommand, SetAttributesWritesLittleEndianCellsFromTheTopLeft) {
  ExpectScriptCases({
      {"console set_attributes HgBPAA==", "", "2", 0},
      {"console set_attributes {Hg BP\r\nAA==}", "", "2", 0},
      {"console set_attributes HgA", "", "0", 0},  // decodes to nothing
      {"console set_attributes !!!!", "", "0", 0},
      {"console set_attributes", "console: 'set_attributes' failed \r\n", "0", 1},
  });
  // Only attributes change. a and b keep their characters, the two attributes land on the first
  // two cells in order, and the third cell keeps 7.
  RunScript("puts -nonewline ab; console set_attributes HgBPAA==");
  EXPECT_EQ(ScreenCellAt(1, 1), (ScreenCell{'a', 0x1E}));
  EXPECT_EQ(ScreenCellAt(2, 1), (ScreenCell{'b', 0x4F}));
  EXPECT_EQ(ScreenCellAt(3, 1).attr, 7);
}

// Row r uses attribute r*8+1, so row 1 gets 9, row 2 gets 17 and row 30 gets 241, which is 0xF1.
TEST(ConsoleCommand, AWholeStoredScreenOfAttributesRoundTrips) {
  // A screen of bands: row r in attribute r * 8 + 1, so every row and both bytes differ.
  ScriptOutcome saved = RunScript(
      "for {set r 1} {<= $r 30} {incr r} {gotoxy 1 $r; textcolor [+ [* $r 8] 1]; puts -nonewline x}\n"
      "console get_attributes");
  ASSERT_EQ(saved.code, 0) << saved.output;
  const std::string& text = saved.result;
  // The 160 on top of 6400 are 80 line breaks of two characters, one after every 80 characters, as
  // the check at offset 80 shows.
  EXPECT_EQ(text.size(), 6400u + 80u * 2u);  // 4800 bytes, lines of 78 rounded up to 80
  EXPECT_EQ(text.substr(80, 2), "\r\n");
  // cls blacks the screen first, so the restored attributes must come from the text. The answer
  // counts all 2400 cells, 80 columns by 30 rows.
  ScriptOutcome restored = RunScript("cls; console set_attributes {" + text + "}");
  EXPECT_EQ(restored.result, "2400");
  EXPECT_EQ(ScreenCellAt(1, 1).attr, 9);
  EXPECT_EQ(ScreenCellAt(1, 2).attr, 17);
  EXPECT_EQ(ScreenCellAt(2, 2).attr, 7);  // restored over the black of cls
  EXPECT_EQ(ScreenCellAt(1, 30).attr, 0xF1);

  // A negative wrap width gives one unbroken line of 6400 characters.
  ScriptOutcome flat = RunScript("console get_attributes -wrap -5");
  EXPECT_EQ(flat.result.size(), 6400u);  // no line breaks
  EXPECT_EQ(flat.result.substr(0, 8), "BwAHAAcA");
}

// The headless display reports 640 by 480, names ignore case, and depth is not a subcommand.
TEST(ScreenCommand, ReportsTheDisplayInPixels) {
  const std::string bare = ArgTable({"screen"});
  ExpectScriptCases({
      {"screen width", "", "640", 0},
      {"screen HEIGHT", "", "480", 0},
      {"screen depth", "screen depth: Invalid subcommand \r\n", "", 1},
      {"screen", bare.c_str(), "", 6},
  });
}
}  // namespace
