// screen width|height: the display's size in pixels. A text terminal does not tell its
// pixels reliably, so the display is taken as the visible window in cells of 8 x 16 pixels.
#include "console/console.h"
#include "screen/screen_commands.h"
#include "support/numbers.h"
#include "support/ascii.h"

namespace {
constexpr int kCellWidthPixels = 8;
constexpr int kCellHeightPixels = 16;
}  // namespace

QUARN_HANDLER(quarnCommandScreen) {
  QUARN_MARK();
  if (argc != 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  int pixels;
  if (ascii_iequals(argv[1], "width")) {
    pixels = WindowWidth() * kCellWidthPixels;
  } else if (ascii_iequals(argv[1], "height")) {
    pixels = WindowHeight() * kCellHeightPixels;
  } else {
    quarnError(interp, "%s %s: Invalid subcommand\r\n", argv[0].c_str(), argv[1].c_str());
    return RC_ERROR;
  }
  return quarnSetResult(interp, format_int64(pixels).view());
}
