// Placeholder evaluator (replaced by the tokenizer-driven evaluator).
#include "interp/commands.h"
#include "interp/interp.h"

ReturnCode quarnEval(Interp* interp, std::string_view script, bool, bool) {
  if (!script.empty()) interp->result.clear();
  return RC_OK;
}

std::string quarnJoinWords(int argc, const std::string* argv) {
  if (argc == 1) return argv[0];
  std::string out;
  for (int i = 0; i < argc; ++i) {
    if (i) out += ' ';
    if (argv[i].empty())
      out += "{}";
    else if (argv[i].find(' ') != std::string::npos)
      out += "{" + argv[i] + "}";
    else
      out += argv[i];
  }
  return out;
}

QUARN_HANDLER(quarnCommandEval) { return RC_OK; }
QUARN_HANDLER(quarnCommandSubst) { return RC_OK; }
