// gotoxy, textcolor and cls: the cursor, the current colours and clearing the screen.
#include <algorithm>

#include "console/console.h"
#include "screen/screen_commands.h"
#include "support/numbers.h"

namespace {
constexpr std::string_view kUnchanged = "-";  // a colour position left as it is

int low_byte(int value) { return value & 0xFF; }
}  // namespace

QUARN_HANDLER(quarnCommandGotoXY) {
  QUARN_MARK();
  if (argc != 3) return quarnArgError(interp, argc, argv, argv[0].c_str());
  GotoXY(std::max(dec_to_int32(argv[1]), 0), std::max(dec_to_int32(argv[2]), 0));
  return RC_OK;
}

// No colour: grey on black. One: the foreground. Two: both, "-" keeping its half.
QUARN_HANDLER(quarnCommandTextColor) {
  QUARN_MARK();
  if (argc < 2) {
    ResetTextAttribute();
    return RC_OK;
  }
  const bool keep_fore = argv[1] == kUnchanged;
  const bool keep_back = argc < 3 || argv[2] == kUnchanged;
  if (!keep_fore && !keep_back)
    SetTextAttribute(low_byte(ColourFromName(argv[1]) | BackColourFromName(argv[2])));
  else if (!keep_fore)
    SetForeground(ColourFromName(argv[1]));
  else if (!keep_back)
    SetBackground(low_byte(BackColourFromName(argv[2])));
  return RC_OK;
}

// The whole buffer filled with the character (a blank by default or for "-") in the colour
// given (black by default); the cursor goes home and the attribute back to grey on black.
QUARN_HANDLER(quarnCommandCls) {
  QUARN_MARK();
  unsigned char fill = ' ';
  if (argc > 1 && !argv[1].empty() && argv[1][0] != '-') fill = static_cast<unsigned char>(argv[1][0]);
  ClearScreen(fill, argc > 2 ? ColourFromName(argv[2]) : 0);
  return RC_OK;
}
