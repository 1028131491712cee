// The procedures the movements are written in: the order in which each works levers,
// crossing and indicators (the interlocking), and what each leaves on the screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console.h"
#include "sim/sim_session.h"
#include "sim/step_log.h"

namespace {
// One case: a setup script run on a fresh box at rest, one call, and the steps that call is
// expected to log.
struct OrderCase {
  const char* setup;  // run before the log starts
  // The procedure with its arguments, run once with logging on.
  const char* call;
  // Waits appear as "w" followed by a fixed time or a range. An empty string means none of the
  // logged names was called.
  const char* steps;  // the calls it makes itself
};

// The setup decides which branch a procedure takes. For example, indicator_normal_9 makes four
// steps when lever 9 is reversed and points 7 are reversed. With only status_9_normal 0 and
// argument 1, it makes just lever_normal 9 1. With no setup, it makes just indicator_blank_10.
const OrderCase kOrders[] = {
    // Signals over the crossing: crossing first, then lever 3, then the signal's own levers.
    {"", "indicator_reverse_4", "crossing_demand; lever_reverse 3; w 3000; indicator_reverse_9; w 1000; lever_reverse 4"},
    {"", "indicator_reverse_8",
     "crossing_demand; lever_reverse 3; w 3000; indicator_reverse_10; indicator_reverse_9; lever_reverse 8; w 1000"},
    {"", "indicator_reverse_11", "crossing_demand; lever_reverse 3; w 3000; lever_reverse 11"},
    {"", "indicator_reverse_12",
     "crossing_demand; lever_reverse 3; w 3000; lever_reverse 12; w 4000; indicator_reverse_12r"},
    // Back to danger: the lever follows only a signal that was off.
    {"", "indicator_normal_4", ""},
    {"set status_signal_4_off 1", "indicator_normal_4", "w 1000-2000; lever_normal 4 0"},
    {"set status_signal_8_off 1", "indicator_normal_8 1", "w 1000-2000; lever_normal 8 1"},
    {"set status_signal_11_off 1", "indicator_normal_11", "w 1000-2000; lever_normal 11 0"},
    {"set status_signal_12_off 1", "indicator_normal_12", "indicator_normal_12r; w 1000-2000; lever_normal 12 0"},
    // Facing point lock and points.
    {"set status_9_normal 0; set status_points_7_reversed 1", "indicator_normal_9",
     "lever_normal 9 0; indicator_blank_10; w 1000; indicator_reverse_7b"},
    {"set status_9_normal 0", "indicator_normal_9 1", "lever_normal 9 1"},
    {"", "indicator_normal_9", "indicator_blank_10"},
    {"set status_points_10_reversed 1", "indicator_reverse_9",
     "lever_reverse 9 0; indicator_lock_10r; indicator_normal_7b"},
    {"set status_9_normal 0", "indicator_reverse_9", "indicator_lock_10n; indicator_normal_7b"},
    {"", "indicator_reverse_10", "lever_reverse 10; indicator_blank_10"},
    {"", "indicator_normal_7", "lever_normal 7"},
    // The crossing: a second demand while the barriers are down costs nothing.
    {"", "crossing_demand", "w 6000; w 2000; barriers_down; w 2000"},
    {"set status_crossing_lowered 1", "crossing_demand", ""},
    {"", "crossing_clear", "lever_normal 3; w 2000; cancel_demand 1"},
    {"", "cancel_demand", "w 4000; barriers_up 1"},
    {"", "cancel_demand 0", "barriers_up 0"},
    {"", "barriers_up", "w 500"},
    {"", "barriers_down", "w 500"},
    // Track circuits put the signal behind the train back to danger.
    {"", "t614_occupied", "w 2000; indicator_normal_4; indicator_normal_8"},
    {"", "t615_occupied", "w 2000; indicator_normal_11"},
    {"", "tc4_occupied", "indicator_normal_11"},
    {"", "t618_occupied", "indicator_normal_12r"},
    {"", "t619_occupied", "w 2000; indicator_normal_12"},
    {"", "t613_clear", "undescribe_receive"},
    {"", "t610_occupied", ""},
    // Levers take their time whether or not there is sound; silent moves take none.
    {"", "lever_reverse 5", "w 1700"},
    {"", "lever_normal 5", "w 2000"},
    {"", "lever_reverse 5 1", ""},
    // Bells: without sound a bell rings at once; classes choose the codes.
    {"", "ring 5-5-5", ""},
    {"", "bellcode_send 0", "ring 2-3"},
    {"", "bellcode_receive 9", "ring 1-4"},
    {"", "bellcode_receive 6", "ring 5"},
    {"", "block_indicator_lc_up", "w 250"},
    {"", "block_indicator_tol_up", "w 250"},
    {"", "block_indicator_normal_up", "w 100"},
    {"", "block_indicator_lc_down", ""},
    {"", "describe_send 9T33", "w 2000; w 1000"},
    {"", "undescribe_send", "w 2000"},
};
}  // namespace

// Each case gets its own session, so state left by one case cannot change the next.
TEST(Interlocking, EachProcedureKeepsItsOrder) {
  for (const OrderCase& c : kOrders) {
    // Names the failing case by its setup and call.
    SCOPED_TRACE(std::string(c.setup) + " | " + c.call);
    SimSession fresh;
    fresh.start_at_rest();
    // The setup's result is not checked. It runs before the StepLog exists, so its own calls never
    // reach the log.
    fresh.eval(c.setup);
    StepLog log(fresh.interp(), BoxStepNames());
    ASSERT_EQ(fresh.eval(c.call), RC_OK) << fresh.result();
    // steps(1) holds only the calls the procedure makes, not the call itself.
    EXPECT_EQ(JoinSteps(log.steps(1)), c.steps);
  }
}

// A missing class rings nothing at all.
TEST(Interlocking, UnknownClassRingsNothing) {
  SimSession session;
  session.start_at_rest();
  // Gives the title a known value, so any change made by bellcode_send would show.
  session.eval("console set_title before");
  EXPECT_EQ(session.eval("bellcode_send x"), RC_OK);
  // An unknown class returns RC_OK, but the title stays unchanged.
  EXPECT_EQ(ConsoleTitle(), "before");
  // The same session does change the title when a code is rung. This shows the unchanged title
  // above means nothing was rung, not that the title is never set.
  EXPECT_EQ(session.eval("ring 2-1"), RC_OK);
  EXPECT_EQ(ConsoleTitle(), "Fennick Street Crossing Signalbox - Bellcode: 2-1");
}

namespace {
// One screen cell to check: column, row, the character value as stored in the screen model, and
// its attribute.
struct Cell {
  int column, row;
  unsigned char ch;
  uint16_t attr;
};

// A script run on a box at rest and the cells to check afterwards. Cells not listed are not
// checked.
struct LookCase {
  const char* script;
  std::vector<Cell> cells;
};

// Character values the expected cells use for a lit lamp and for an empty cell.
constexpr unsigned char kLamp = 4, kBlank = ' ';

// Some scripts chain calls so that the screen is checked after a sequence. indicator_reverse_12
// leaves '\\' at (68,26) on its own, but leaves 191 there after t618_occupied. The same call draws
// differently depending on the track state before it. A two-digit lever such as 10 fills columns
// 58 and 59 of row 30.
const LookCase kLooks[] = {
    {"lever_reverse 4 1", {{35, 28, 205, 0x08}, {35, 29, 186, 0x08}, {35, 30, '4', 0x08}}},
    {"lever_reverse 10 1", {{59, 28, 205, 0x08}, {58, 29, kBlank, 0x08}, {59, 29, 186, 0x08}, {58, 30, '1', 0x08},
                            {59, 30, '0', 0x08}}},
    {"lever_reverse 9 1; lever_normal 9 1", {{55, 28, 186, 0x08}, {55, 29, '9', 0x07}, {55, 30, 186, 0x09}}},
    {"block_indicator_lc_down", {{51, 21, '/', 0x27}, {52, 21, kBlank, 0xF0}, {53, 21, 255, 0x44}}},
    {"block_indicator_tol_up",
     {{52, 24, '\\', 0x0F}, {51, 23, kBlank, 0x20}, {52, 23, kBlank, 0xF0}, {53, 23, '\\', 0x47}}},
    {"block_indicator_lc_up", {{52, 24, '/', 0x0F}, {51, 23, '/', 0x27}, {52, 23, kBlank, 0xF0}}},
    {"describe_receive 0T33", {{21, 22, kBlank, 0x06}, {22, 22, '0', 0x06}, {25, 22, '3', 0x06}, {26, 22, kBlank, 0x06}}},
    {"describe_send 9T33", {{28, 21, 'o', 0x08}, {28, 24, '9', 0x06}, {31, 24, '3', 0x06}}},
    {"describe_send 9T33; undescribe_send", {{28, 24, 176, 0x08}, {33, 25, 'o', 0x08}}},
    {"t610_occupied", {{4, 10, kLamp, 0x0C}, {7, 10, kLamp, 0x0C}}},
    {"t613_occupied", {{13, 10, kLamp, 0xEC}, {16, 10, kLamp, 0xEC}}},
    {"tc4_occupied", {{49, 6, kLamp, 0x0C}, {52, 6, kLamp, 0x0C}}},
    {"t618_occupied; t618_clear", {{60, 14, kLamp, 0x20}, {63, 14, kLamp, 0x20}}},
    {"indicator_reverse_4",
     {{42, 25, kLamp, 0x0A}, {42, 26, kBlank, 0x0A}, {6, 28, kLamp, 0x8C}, {6, 29, kLamp, 0x8C},
      {8, 27, kLamp, 0x87}, {8, 28, kLamp, 0x8F}, {31, 28, 205, 0x08}, {55, 28, 205, 0x08}, {56, 25, 'N', 0x0F}}},
    {"indicator_reverse_8", {{48, 25, 'O', 0x0F}, {48, 26, kBlank, 0x0F}, {59, 26, 'R', 0x0F}, {56, 26, 'R', 0x0F}}},
    {"indicator_reverse_12", {{65, 25, 'O', 0x0F}, {68, 26, '\\', 0x70}}},
    {"t618_occupied; indicator_reverse_12", {{65, 25, 'O', 0x0F}, {68, 26, 191, 0x70}}},
    {"indicator_reverse_9; indicator_reverse_7; indicator_normal_9", {{45, 26, 'R', 0x0F}, {56, 25, kBlank, 0x0F}}},
    {"crossing_demand; crossing_clear", {{6, 28, kLamp, 0x84}, {8, 27, kLamp, 0x8F}, {8, 28, kLamp, 0x87}}},
};
}  // namespace

// A fresh session for each case. Cells are read right after the script, before the next case
// starts another session.
TEST(Interlocking, WhatEachChangeShows) {
  for (const LookCase& c : kLooks) {
    SCOPED_TRACE(c.script);
    SimSession session;
    session.start_at_rest();
    // Stops the case if the script fails, showing the interpreter's message.
    ASSERT_EQ(session.eval(c.script), RC_OK) << session.result();
    for (const Cell& cell : c.cells) {
      ScreenCell got = ScreenCellAt(cell.column, cell.row);
      // Coordinates go in the message because one case checks several cells.
      EXPECT_EQ(got.ch, cell.ch) << "(" << cell.column << "," << cell.row << ")";
      EXPECT_EQ(got.attr, cell.attr) << "(" << cell.column << "," << cell.row << ")";
    }
  }
}
