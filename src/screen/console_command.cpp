// The `console` command: subcommand dispatch, the window and cursor subcommands, size,
// title and the queries of the cursor, attribute and window size.
#include <algorithm>
#include <string>

#include "console/console.h"
#include "screen/console_command.h"
#include "screen/screen_commands.h"
#include "support/numbers.h"
#include "support/ascii.h"
#include "support/name_index.h"

namespace {
// "console scroll x y w h" is six words. This constant is both the minimum word count for scroll
// in the table and the threshold for reading an optional seventh word.
constexpr int kScrollWords = 6;  // console scroll x y w h

using ConsoleFn = ReturnCode (*)(const ConsoleCall&);

// A window operation whose result scripts may rely on: 1 (fullscreen: its own).
template <WindowOp op>
ReturnCode window(const ConsoleCall& c) {
  const int done = ConsoleWindowOp(op);
  // Every op except Fullscreen discards ConsoleWindowOp's return and answers 1. For example,
  // `console hide` answers 1 whatever the op returned.
  return c.set(op == WindowOp::Fullscreen ? done : 1);
}

// The result is ConsoleWindowOp's return for the Visible op, passed through unchanged.
ReturnCode hidden(const ConsoleCall& c) { return c.set(ConsoleWindowOp(WindowOp::Visible)); }

// The three ops run in this order and their returns are ignored, so the result is always 1.
ReturnCode set_focus(const ConsoleCall& c) {
  ConsoleWindowOp(WindowOp::Hide);
  ConsoleWindowOp(WindowOp::Show);
  ConsoleWindowOp(WindowOp::Focus);
  return c.set(1);
}

// Raises zero and negative sides to 1, so "0" or "-5" become 1 before reaching SetScreenSize or
// SetBufferSize.
int side(const std::string& word) { return std::max(dec_to_int32(word), 1); }

ReturnCode size(const ConsoleCall& c) {
  // The table lets `size` through with two words, so the check for width and height happens here.
  if (c.argc < 4) return quarnArgError(c.interp, c.argc, c.argv, c.argv[0].c_str());
  SetScreenSize(side(c.argv[2]), side(c.argv[3]));
  return c.set(1);  // always: scripts check the outcome with `console height`
}

ReturnCode buffer(const ConsoleCall& c) {
  if (c.argc < 4) return quarnArgError(c.interp, c.argc, c.argv, c.argv[0].c_str());
  // Unlike size, the result reflects SetBufferSize: 1 on success, 0 otherwise.
  return c.set(SetBufferSize(side(c.argv[2]), side(c.argv[3])) ? 1 : 0);
}

ReturnCode move(const ConsoleCall& c) {
  if (c.argc < 3) {
    quarnError(c.interp, "%s %s: Invalid command\r\n", c.argv[0].c_str(), c.argv[1].c_str());
    return RC_ERROR;
  }
  // Missing words take defaults. For example, `console move 10` calls ConsoleWindowMove(10, 1, 0,
  // 0).
  auto at = [&](int i, int fallback) { return i < c.argc ? dec_to_int32(c.argv[i]) : fallback; };
  ConsoleWindowMove(at(2, 0), at(3, 1), at(4, 0), at(5, 0));
  return c.set(1);
}

ReturnCode scroll(const ConsoleCall& c) {
  auto at = [&](int i) { return dec_to_int32(c.argv[i]); };
  // There is no argc check here because min_words for scroll guarantees argv[2..5] exist. argv[6]
  // is read only when a seventh word is present; otherwise 1 is passed.
  ScrollRegion(at(2), at(3), at(4), at(5), c.argc > kScrollWords ? at(6) : 1);
  return RC_OK;
}

ReturnCode get_title(const ConsoleCall& c) { return quarnSetResult(c.interp, ConsoleTitle()); }

ReturnCode set_title(const ConsoleCall& c) {
  // argv[2] exists because set_title's min_words is 3.
  SetConsoleTitleText(c.argv[2]);
  return c.set(1);
}

ReturnCode close(const ConsoleCall& c) {
  ConsoleClose();
  // close, showcursor and hidecursor answer 0, while the window subcommands answer 1.
  return c.set(0);
}

ReturnCode show_cursor(const ConsoleCall& c) {
  ShowCursor();
  return c.set(0);
}

ReturnCode hide_cursor(const ConsoleCall& c) {
  HideCursor();
  return c.set(0);
}

// The queries answer the console's current numbers as decimal text.
ReturnCode width(const ConsoleCall& c) { return c.set(WindowWidth()); }
ReturnCode height(const ConsoleCall& c) { return c.set(WindowHeight()); }
ReturnCode attribute(const ConsoleCall& c) { return c.set(GetTextAttribute()); }
ReturnCode cursor_x(const ConsoleCall& c) { return c.set(WhereX()); }
ReturnCode cursor_y(const ConsoleCall& c) { return c.set(WhereY()); }

struct Subcommand {
  const char* name;
  int min_words;  // below it the subcommand is not recognised
  ConsoleFn run;
};

// min_words counts "console" and the subcommand word itself. The row order is the order
// quarnConsoleSubcommands hands out for help.
const Subcommand kSubcommands[] = {
    {"hide", 2, window<WindowOp::Hide>},
    {"show", 2, window<WindowOp::Show>},
    {"hidden", 2, hidden},
    {"setfocus", 2, set_focus},
    {"size", 2, size},
    {"buffer", 2, buffer},
    {"move", 2, move},
    {"maximize", 2, window<WindowOp::Maximize>},
    {"minimize", 2, window<WindowOp::Minimize>},
    {"fullscreen", 2, window<WindowOp::Fullscreen>},
    {"center", 2, window<WindowOp::Center>},
    {"noborders", 2, window<WindowOp::NoBorders>},
    {"borders", 2, window<WindowOp::Borders>},
    {"scroll", kScrollWords, scroll},
    {"get_title", 2, get_title},
    {"set_title", 3, set_title},
    {"close", 2, close},
    {"showcursor", 2, show_cursor},
    {"hidecursor", 2, hide_cursor},
    {"width", 2, width},
    {"height", 2, height},
    {"attribute", 2, attribute},
    {"curx", 2, cursor_x},
    {"cury", 2, cursor_y},
    {"get_text", 2, console_get_text},
    {"get_attributes", 2, console_get_attributes},
    {"set_attributes", 2, console_set_attributes},
};

const Subcommand* find_subcommand(const std::string& word, int argc) {
  // Built once, on the first call, from the table above.
  static const NameIndex index(kSubcommands);
  const int row = index.find(word);
  // A known name with too few words yields nullptr, which the caller reports as an invalid
  // subcommand. For example, `console scroll 1 2` has argc 4, below 6.
  return row >= 0 && argc >= kSubcommands[row].min_words ? &kSubcommands[row] : nullptr;
}
}  // namespace

// Formats the number as decimal text and makes it the interpreter's result.
ReturnCode ConsoleCall::set(int64_t number) const { return quarnSetResult(interp, format_int64(number).view()); }

QUARN_HANDLER(quarnCommandConsole) {
  QUARN_MARK();
  // With fewer than two words there is no subcommand to look up.
  if (argc < 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  const Subcommand* sub = find_subcommand(argv[1], argc);
  if (!sub) {
    quarnError(interp, kInvalidSubcommandMessage, argv[0].c_str(), argv[1].c_str());
    return RC_ERROR;
  }
  return sub->run(ConsoleCall{interp, argc, argv});
}

// The names come from the same table the dispatch uses, so help and dispatch list the same
// subcommands.
std::vector<std::string_view> quarnConsoleSubcommands() { return row_names(kSubcommands); }
