// debug: the verbose switch and debugging prints (silent while assertions are off).
#include <string>

#include "console/console.h"
#include "support/escapes.h"
#include "debug/commands.h"
#include "interp/options.h"
#include "preprocess/preprocess.h"
#include "support/ascii.h"

// Compares ignoring ASCII case only, so "ON", "On" and "on" all match; the other debug handlers
// share it through commands.h.
bool word_is(const Value& word, std::string_view text) { return ascii_iequals(word, text); }

ReturnCode quarnCommandDebug(Interp* interp, int argc, Value* argv, void*) {
  bool quiet = false;
  for (int i = 1; i < argc; ++i) {
    if (word_is(argv[i], "-quiet")) {
      quiet = true;
    } else if (word_is(argv[i], "on") || word_is(argv[i], "off")) {
      // The same word is tested again to pick the value, on giving true and off false; when
      // several such words appear, the last one decides.
      quarn_options.verbose = word_is(argv[i], "on");
      quiet = true;
    }
  }
  // print is checked only after the loop, so switches given earlier have already taken effect;
  // while assertions are off print writes nothing, and with no text it writes just a line break.
  if (argc > 1 && word_is(argv[1], "print")) {
    if (quarn_no_assertions) return RC_OK;
    if (argc < 3) {
      SafeWriteFile("\r\n");
      return RC_OK;
    }
    std::string text = argv[2];
    apply_escape_option(text);
    text += "\r\n";
    SafeWriteFile(text);
    return RC_OK;
  }
  // The state is shown only when no on, off or -quiet word was given; either way the result is the
  // verbose flag.
  if (!quiet) SafeWriteFile(quarn_options.verbose ? "Debug is ON\r\n" : "Debug is OFF\r\n");
  return quarnSetResultFlag(interp, quarn_options.verbose);
}
