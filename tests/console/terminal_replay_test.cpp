// Playing terminal output back onto screen models: what the renderer sends comes back as
// the model it drew, and the sequences of the terminal device (alternate screen, autowrap,
// title, cursor) act as a terminal's do. Also the screen dump read back.
#include <gtest/gtest.h>

#include <string>

#include "console/renderer.h"
#include "console/screen_dump.h"
#include "console/terminal_replay.h"

namespace {
void set_cell(ScreenModel& m, int x, int y, unsigned char ch, uint16_t attr) { *m.cell(x, y) = ScreenCell{ch, attr}; }

// Every byte and every colour pair somewhere on the screen.
ScreenModel mixed_screen() {
  ScreenModel m(80, 30);
  for (int y = 0; y < m.rows(); ++y)
    for (int x = 0; x < m.columns(); ++x)
      set_cell(m, x, y, static_cast<unsigned char>(x + y * 80), static_cast<uint16_t>((x / 3 * 37 + y * 11) & 0xFF));
  return m;
}

std::string replay_differences(const ScreenModel& got, const ScreenModel& want) {
  std::string out;
  for (int y = 0; y < want.rows(); ++y)
    for (int x = 0; x < want.columns(); ++x) {
      const ScreenCell &g = got.at(x, y), &w = want.at(x, y);
      unsigned char gch = g.ch ? g.ch : ' ', wch = w.ch ? w.ch : ' ';  // byte 0 shows as a blank
      if (gch != wch || (g.attr & 0xFF) != (w.attr & 0xFF))
        out += "(" + std::to_string(x) + "," + std::to_string(y) + ") " + std::to_string(gch) + "/" +
               std::to_string(g.attr) + " expected " + std::to_string(wch) + "/" + std::to_string(w.attr) + "\n";
    }
  return out;
}
}  // namespace

TEST(TerminalReplay, RendererOutputComesBackAsTheModel) {
  for (ColourMode mode : {ColourMode::Standard16, ColourMode::TrueColour}) {
    ScreenModel model = mixed_screen();
    Renderer renderer(mode);
    renderer.invalidate(80, 30);
    std::string out = "\x1b[?1049h\x1b[?7l";
    renderer.render(model, out);
    TerminalReplay terminal(80, 30);
    // Fed in small pieces, so sequences and glyphs are cut between calls.
    for (size_t i = 0; i < out.size(); i += 7) terminal.feed(std::string_view(out).substr(i, 7));
    EXPECT_EQ(replay_differences(terminal.shown(), model), "") << static_cast<int>(mode);
    // Changes after the first picture are drawn over it.
    set_cell(model, 79, 29, 'Z', 0x4E);
    set_cell(model, 0, 0, 0xDB, 0x1F);
    set_cell(model, 40, 12, 'q', 0x70);
    out.clear();
    renderer.render(model, out);
    terminal.feed(out);
    EXPECT_EQ(replay_differences(terminal.shown(), model), "") << static_cast<int>(mode);
  }
}

TEST(TerminalReplay, Sequences) {
  struct Case {
    const char* bytes;
    int x, y;           // a cell to look at
    unsigned char ch;   // and what it holds
    uint16_t attr;
    int cursor_x, cursor_y;
  } cases[] = {
      {"ab", 1, 0, 'b', 7, 2, 0},
      {"\x1b[3;5Hx", 4, 2, 'x', 7, 5, 2},
      {"\x1b[3Hx", 0, 2, 'x', 7, 1, 2},
      {"\x1b[2;2H\x1b[Cx\x1b[3Cy", 6, 1, 'y', 7, 7, 1},
      {"\x1b[91;44mx", 0, 0, 'x', 0x1C, 1, 0},
      {"\x1b[38;2;255;255;0;48;2;0;0;128mx", 0, 0, 'x', 0x1E, 1, 0},
      {"\x1b[91;44m\x1b[0mx", 0, 0, 'x', 7, 1, 0},
      {"\x1b[91;44m\x1b[39mx", 0, 0, 'x', 0x17, 1, 0},
      {"\x1b[97;104m\x1b[49mx", 0, 0, 'x', 0x0F, 1, 0},
      {"\xe2\x95\x94\xe2\x96\x88", 1, 0, 0xDB, 7, 2, 0},  // UTF-8 glyphs back to their bytes
      {"\xe2\x98\x83", 0, 0, '?', 7, 1, 0},                // a glyph code page 437 lacks
      {"abc\rX", 0, 0, 'X', 7, 1, 0},
      {"ab\nc", 0, 1, 'c', 7, 1, 1},  // a line feed comes with a return
      {"ab\bc", 1, 0, 'c', 7, 2, 0},
      {"a\tb", 8, 0, 'b', 7, 9, 0},
      {"\x1b[1;80Hxy", 79, 0, 'x', 7, 1, 1},            // autowrap on: y goes to the next row
      {"\x1b[?7l\x1b[1;80Hxy", 79, 0, 'y', 7, 79, 0},   // autowrap off: y overwrites the last column
      {"\x1b]0;title\a\x1b[22;0t\x1b[8;30;80tz", 0, 0, 'z', 7, 1, 0},  // skipped
      {"\x1b[30;80H\nq", 0, 29, 'q', 7, 1, 29},         // scrolls at the bottom
  };
  for (const Case& c : cases) {
    TerminalReplay terminal(80, 30);
    terminal.feed(c.bytes);
    const ScreenModel& s = terminal.shown();
    EXPECT_EQ(s.at(c.x, c.y).ch, c.ch) << c.bytes;
    EXPECT_EQ(s.at(c.x, c.y).attr, c.attr) << c.bytes;
    EXPECT_EQ(s.cursor_x, c.cursor_x) << c.bytes;
    EXPECT_EQ(s.cursor_y, c.cursor_y) << c.bytes;
  }
}

TEST(TerminalReplay, AlternateScreenTitleAndCursor) {
  TerminalReplay terminal(80, 30);
  terminal.feed("main\x1b[?1049h");
  EXPECT_TRUE(terminal.on_alternate());
  EXPECT_EQ(terminal.shown().at(0, 0).ch, ' ');  // a clear alternate screen
  terminal.feed("\x1b[5;5H\x1b[93;41mALT\x1b[?25l\x1b[1 q\x1b]0;Box \xe2\x95\x90 one\a");
  EXPECT_FALSE(terminal.shown().cursor_visible);
  EXPECT_EQ(terminal.shown().cursor_size, 100);
  EXPECT_EQ(terminal.shown().title, "Box \xcd one");
  terminal.feed("\x1b[0m\x1b[?7h\x1b[?25h\x1b[?1049lMORE");
  EXPECT_FALSE(terminal.on_alternate());
  EXPECT_EQ(terminal.alternate_exits(), 1);
  EXPECT_EQ(terminal.shown().at(0, 0).ch, 'm');
  EXPECT_EQ(terminal.shown().at(4, 0).ch, 'M');  // the cursor where the main screen left it
  EXPECT_EQ(terminal.alternate().at(4, 4).ch, 'A');  // the alternate screen kept
  EXPECT_EQ(terminal.alternate().at(4, 4).attr, 0x4E);
}

TEST(ScreenDump, ReadsBackWhatItWrote) {
  ScreenModel model = mixed_screen();
  for (ScreenCell& cell : model.cells())
    if (cell.ch == 0) cell.ch = ' ';  // byte 0 is written as a blank
  ScreenModel read(10, 10);
  ASSERT_TRUE(ReadScreenDump(ScreenDump(model), read));
  EXPECT_EQ(read.columns(), 80);
  EXPECT_EQ(read.rows(), 30);
  EXPECT_EQ(replay_differences(read, model), "");

  std::string whole = ScreenDump(ScreenModel(3, 2));
  const std::string broken[] = {"", "abc\n", whole.substr(0, whole.size() - 3), "ab\ncd\n070707\n070707\n",
                                "abc\ncde\n0707ZZ\n070707\n", "\xe2\x98\x83  \nabc\n070707\n070707\n"};
  for (const std::string& text : broken) {
    ScreenModel untouched(3, 2);
    EXPECT_FALSE(ReadScreenDump(text, untouched)) << text;
    EXPECT_EQ(untouched.columns(), 3);
  }
}
