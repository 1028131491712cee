// A procedure body that is the one command `return [command]`, run as the evaluator runs it
// (the bracketed command, then `return`'s quick form) without setting up an evaluation of
// the body around it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "interp/interp.h"

struct ProcDef;

struct ReturnBody {
  ReturnBody(Interp* interp, const Value& command) : command(interp, command) {}
  RepeatedScript command;   // the bracketed command, a text of its own
  std::string name;         // its command's name
  uint32_t offset = 0;      // where `return` starts in the body
  int32_t peak_depth = 0;   // deepest nesting inside the brackets
  uint64_t generation = 0;  // registry generation `ready` was worked out for
  // `return` is the built-in, and the command a built-in with a quick form: one that leaves
  // the command table alone, so `return` is still the built-in when the command has run.
  bool ready = false;
};

// The shortcut for a body of that form, the command one of plain words without brackets;
// null otherwise.
std::unique_ptr<ReturnBody> quarnReturnBodyOf(Interp* interp, const Value& body);
// Runs the body through its shortcut: true, with the code in `code`; false, with nothing run,
// when the evaluator must run it (debugging hooks, quick forms off, the commands not ready).
bool quarnRunReturnBody(Interp* interp, const ProcDef& def, ReturnBody& shortcut, ReturnCode& code);
