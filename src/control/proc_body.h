// Procedure bodies of two common small shapes, run as the evaluator runs them (the same
// commands, codes, command count and error places) without setting up an evaluation of the
// body around them: one command `return [command]`, and a guard `if {condition} {body}`
// followed by the rest of the body.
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

// A body that starts with `if {condition} {body}` (braced words, no else) and goes on with
// more commands, the first of them running a bracketed command before anything reads the
// result. The guard runs as the built-in `if` runs it; the rest runs as a script of its own
// text, except one that is `return [command]` of the kind above, run through it.
struct GuardBody {
  GuardBody(Interp* interp, const Value& condition_text, const Value& branch_text, const Value& rest_text)
      : condition(interp, condition_text), branch(interp, branch_text), rest(interp, rest_text) {}
  Value words[3];            // "if", the condition, the branch: the words `if` is called with
  RepeatedScript condition;  // the guard's condition and branch, as `if` evaluates them
  RepeatedScript branch;
  RepeatedScript rest;            // the commands after the guard
  std::unique_ptr<ReturnBody> rest_return;  // the rest, when it is `return [command]` of that kind
  uint32_t offset = 0;       // where the guard starts in the body
  uint32_t rest_offset = 0;  // where the rest starts
  uint64_t generation = 0;   // registry generation `ready` was worked out for
  bool ready = false;        // `if` is the built-in
};

// Gives a definition the shortcut its body's shape has, if any: `return_body` for a body
// `return [command]` (the command one of plain words without brackets), else `guard_body`
// for a body that starts with a guard.
void quarnFindBodyShortcut(Interp* interp, ProcDef& def);
// Runs the body through its shortcut: true, with the code in `code`; false, with nothing run,
// when the evaluator must run it (debugging hooks, quick forms off, the commands not ready).
bool quarnRunReturnBody(Interp* interp, const ProcDef& def, ReturnBody& shortcut, ReturnCode& code);
bool quarnRunGuardBody(Interp* interp, const ProcDef& def, GuardBody& shortcut, ReturnCode& code);
