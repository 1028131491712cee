// Placeholder launcher logic (replaced by the full command-line handling).
#include "launcher/launcher.h"

#include <cstddef>

#include "interp/interp.h"

extern const char* const quarn_script_pieces[];
extern const std::size_t quarn_script_piece_count;

std::string EmbeddedScript() {
  std::string script;
  for (std::size_t i = 0; i < quarn_script_piece_count; ++i) script += quarn_script_pieces[i];
  return script;
}

int FennickMain(int, char**) {
  auto interp = quarnCreateInterp();
  quarnRegisterBuiltins(interp.get());
  quarnEval(interp.get(), EmbeddedScript());
  return 0;
}

int QuarnMain(int, char**) { return 0; }
