// checkheap: a consistency check of the interpreter's tables; cmdcount: commands run so far.
#include <string>
#include <vector>

#include "interp/arrays.h"
#include "debug/commands.h"

namespace {
// Each command entry needs a name and a handler, and each name must sort strictly after the one
// before in std::string's byte order, so a repeated name also counts as out of order: for "a"
// followed by "a", !(a < a) is true.
void check_registry(const Interp* interp, std::vector<std::string>& problems) {
  const auto& table = interp->commands;
  for (size_t i = 0; i < table.size(); ++i) {
    if (table[i].name.empty()) problems.push_back("command " + std::to_string(i) + " has no name");
    if (!table[i].handler) problems.push_back("command '" + table[i].name + "' has no handler");
    if (i > 0 && !(table[i - 1].name < table[i].name))
      problems.push_back("commands '" + table[i - 1].name + "' and '" + table[i].name + "' are out of order");
  }
}

void check_var(const CallFrame& frame, const Var& var, std::vector<std::string>& problems) {
  const std::string where = "variable '" + var.name + "' at level " + std::to_string(frame.level);
  if (var.name.empty()) problems.push_back("a variable at level " + std::to_string(frame.level) + " has no name");
  // The type must lie in the range VT_AUTO to VT_LIST; any other value is reported with its
  // number.
  if (var.type < VT_AUTO || var.type > VT_LIST) problems.push_back(where + " has type " + std::to_string(var.type));
  // A linked array keeps its elements at its target, so only an unlinked one must have its own
  // table.
  if (var.type == VT_ARRAY && !var.linked && !quarnArrayTable(&var)) problems.push_back(where + " has no array storage");
  if (var.type == VT_STACK && !var.stack_store) problems.push_back(where + " has no stack storage");
  if (var.type != VT_STACK && var.stack_store) problems.push_back(where + " holds a stack but is not one");
}

// Walks from the current frame out through the parents, expecting each level to be one less than
// the one before: with a current level of 3 the frames must read 3, 2, 1, 0; the frame with no
// parent must be the global frame.
void check_frames(const Interp* interp, std::vector<std::string>& problems) {
  int expected = interp->frame->level;
  for (const CallFrame* frame = interp->frame; frame; frame = frame->parent, --expected) {
    if (frame->level != expected)
      problems.push_back("frame at level " + std::to_string(frame->level) + " where " + std::to_string(expected) +
                         " was expected");
    for (const std::shared_ptr<Var>& var : frame->vars) {
      // A null slot is reported and skipped, since check_var would dereference it.
      if (!var) {
        problems.push_back("an empty variable slot at level " + std::to_string(frame->level));
        continue;
      }
      check_var(*frame, *var, problems);
    }
    if (!frame->parent && frame != interp->global_frame()) problems.push_back("the outermost frame is not the global frame");
  }
}

void check_lists(const Interp* interp, std::vector<std::string>& problems) {
  for (const std::string& name : interp->trace_names)
    if (name.empty()) problems.push_back("an empty trace name");
  for (const std::string& name : interp->watch_names)
    if (name.empty()) problems.push_back("an empty watch name");
}
}  // namespace

// Result "1" when every check passes; otherwise an error naming the first problem and how many.
ReturnCode quarnCommandCheckheap(Interp* interp, int argc, Value* argv, void*) {
  // A clean run gives "1" with RC_OK; otherwise the error gives the number of problems and the
  // first one, and the result "0" is set after the message.
  if (argc != 1) return quarnArgError(interp, argc, argv, "checkheap");
  std::vector<std::string> problems;
  check_registry(interp, problems);
  check_frames(interp, problems);
  check_lists(interp, problems);
  if (problems.empty()) return quarnSetResult(interp, "1");
  quarnError(interp, "%s: %zu problem(s), the first: %s\r\n", "checkheap", problems.size(), problems.front().c_str());
  quarnSetResult(interp, "0");
  return RC_ERROR;
}

// The count is read from interp->command_serial; any extra word is an argument error.
ReturnCode quarnCommandCmdcount(Interp* interp, int argc, Value* argv, void*) {
  if (argc != 1) return quarnArgError(interp, argc, argv, "cmdcount");
  return quarnSetResult(interp, std::to_string(interp->command_serial));
}
