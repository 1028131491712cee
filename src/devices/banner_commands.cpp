// logo and prompt: the language's banner, and the interactive prompt's template.
#include <algorithm>
#include <string>

#include "console/console.h"
#include "devices/device_commands.h"
#include "console/prompt.h"
#include "support/numbers.h"
#include "support/ascii.h"

namespace {
constexpr int kLogoColour = 14;   // yellow
constexpr int kShadeColour = 12;  // red
constexpr size_t kMaxPrompt = 256;
constexpr const char* kBanner[] = {
    R"(  ___                      )",
    R"( / _ \ _  _ __ _ _ _ _ _  )",
    R"(| (_) | || / _` | '_| ' \ )",
    R"( \__\_\\_,_\__,_|_| |_||_|)",
};

// A position argument: absent or "-" keeps the fallback, below 1 counts as 1.
int position(int argc, const Value* argv, int i, int fallback) {
  if (i >= argc || argv[i] == "-") return fallback;
  return std::max(dec_to_int32(argv[i]), 1);
}
}  // namespace

// logo ?fore? ?back? ?x? ?y? ?-shade colour?: the four-line banner at column x, row y.
QUARN_HANDLER(quarnCommandLogo) {
  QUARN_MARK();
  Value words[4];
  int count = 0;
  int shade = -1;
  for (int i = 1; i < argc; ++i) {
    if (ascii_iequals(argv[i], "-shade")) shade = i + 1 < argc ? ColourFromName(argv[++i]) & 0x0F : kShadeColour;
    else if (count < 4) words[count++] = argv[i];
  }
  const int fore = count > 0 && words[0] != "-" ? ColourFromName(words[0]) & 0x0F : kLogoColour;
  const int x = position(count, words, 2, WhereX());
  const int y = position(count, words, 3, WhereY());
  for (int line = 0; line < 4; ++line) {
    GotoXY(x, y + line);
    SetForeground(line == 3 && shade >= 0 ? shade : fore);
    SafeWriteFile(kBanner[line]);
    SafeWriteFile("\r\n");
  }
  ResetTextAttribute();
  return quarnSetResult(interp, "");
}

// prompt ?text? ?-reset?: sets the interactive prompt's template; the result is the
// template in effect.
QUARN_HANDLER(quarnCommandPrompt) {
  QUARN_MARK();
  std::string& current = quarnPromptTemplate();
  for (int i = 1; i < argc; ++i) {
    if (ascii_iequals(argv[i], "-reset")) current = kDefaultPrompt;
    else current = argv[i].substr(0, kMaxPrompt);
  }
  return quarnSetResult(interp, current);
}
