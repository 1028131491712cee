// A procedure body that is the one command `return [command]`, run as the evaluator runs it
// (the bracketed command, then `return`'s quick form) without setting up an evaluation of
// the body around it.
#pragma once

#include <cstdint>
#include <memory>

#include "interp/interp.h"

struct ProcDef;

struct ReturnBody {
  ReturnBody(Interp* interp, const Value& command) : command(interp, command) {}
  RepeatedScript command;   // the bracketed command, a text of its own
  uint32_t offset = 0;      // where `return` starts in the body
  int32_t peak_depth = 0;   // deepest nesting inside the brackets
  uint64_t generation = 0;  // registry generation `builtin` was found for
  bool builtin = false;     // `return` is the built-in command
};

// The shortcut for a body of that form (the command neither empty nor a number); null otherwise.
std::unique_ptr<ReturnBody> quarnReturnBodyOf(Interp* interp, const Value& body);
// Runs the body through its shortcut: true, with the code in `code`; false, with nothing run,
// when the evaluator must run it (debugging hooks, quick forms off, `return` not the built-in).
bool quarnRunReturnBody(Interp* interp, const ProcDef& def, ReturnBody& shortcut, ReturnCode& code);
