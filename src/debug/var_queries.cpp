// Questions about variables and procedures: defined, is_proc, is_set, is_array, is_const,
// is_static, type, sizeof, varname, and the lookups `info` shares.
#include <algorithm>
#include <string>
#include <unordered_set>

#include "control/proc.h"
#include "interp/arrays.h"
#include "debug/commands.h"
#include "support/stack.h"
#include "support/wildcard.h"

// The loop follows links only while the record is linked and has no subscript; a linked record
// with a subscript is returned as it is. If a link target has expired, the result is null. A chain
// longer than about a thousand hops, such as a cycle, also gives null instead of looping forever.
Var* resolved_var(Interp* interp, std::string_view name) {
  Var* var = quarnGetVar(interp, name);
  for (int hops = 0; var && var->linked && var->subscript.empty(); ++hops) {
    std::shared_ptr<Var> target = var->link.lock();
    if (!target || hops > 1000) return nullptr;
    var = target.get();
  }
  return var;
}

// A plain local answers at once. Otherwise the name is read through quarnSetVar with no value, and
// interp->result is restored afterwards so the query leaves the result untouched. A whole-variable
// link counts as existing only if its chain resolves.
bool variable_exists(Interp* interp, std::string_view name) {
  if (name.empty()) return false;
  if (plain_local_present(interp, name)) return true;
  const Value saved = interp->result;
  const bool readable = quarnSetVar(interp, name, std::nullopt, false) == RC_OK;
  interp->result = saved;
  if (!readable) return false;
  const Var* var = quarnGetVar(interp, name);
  return !var || !var->linked || !var->subscript.empty() || resolved_var(interp, name);
}

// Only commands with nonzero flags and the procedure-call handler qualify. Their private data is
// read as the ProcDef.
const ProcDef* procedure_of(Interp* interp, std::string_view name) {
  const CommandEntry* entry = quarnGetCommand(interp, name);
  if (!entry || entry->flags == 0 || entry->handler != quarnCommandCallProc) return nullptr;
  return static_cast<const ProcDef*>(entry->private_data.get());
}

// Names are kept in frame order and each appears once. seen holds views into the records' names,
// which the frame keeps alive during the call. A null pattern matches every name, and locals_only
// skips linked records.
std::vector<std::string> frame_var_names(const CallFrame* frame, const Value* pattern, bool locals_only) {
  std::vector<std::string> names;
  std::unordered_set<std::string_view> seen;
  for (const std::shared_ptr<Var>& var : frame->vars) {
    if (locals_only && var->linked) continue;
    if (pattern && !wildcard_match(var->name, *pattern, false)) continue;
    if (seen.insert(var->name).second) names.push_back(var->name);
  }
  return names;
}

namespace {
// The one-name queries: the word count is checked here.
template <class Answer>
ReturnCode answer_flag(Interp* interp, int argc, Value* argv, Answer answer) {
  // Each of these one-name queries takes exactly one argument.
  if (argc != 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  return quarnSetResultFlag(interp, answer(argv[1]));
}

// A variable the command needs; reports "Variable not found" when it is missing.
Var* needed_var(Interp* interp, const Value* argv) {
  // Links are resolved first, so a link whose target has expired is reported as not found.
  Var* var = resolved_var(interp, argv[1]);
  if (!var) quarnError(interp, "%s: Variable '%s' not found\r\n", argv[0].c_str(), argv[1].c_str());
  return var;
}

// The frame that holds a record, searched from the current frame outwards.
const CallFrame* frame_of(Interp* interp, const Var* var) {
  // Frames are matched by record identity, not by name. The result is null when no frame on the
  // chain holds the record.
  for (const CallFrame* frame = interp->frame; frame; frame = frame->parent)
    for (const std::shared_ptr<Var>& held : frame->vars)
      if (held.get() == var) return frame;
  return nullptr;
}
}  // namespace

ReturnCode quarnCommandDefined(Interp* interp, int argc, Value* argv, void*) {
  return answer_flag(interp, argc, argv,
                     [&](const std::string& name) { return variable_exists(interp, name) || quarnGetCommand(interp, name); });
}

ReturnCode quarnCommandIsProc(Interp* interp, int argc, Value* argv, void*) {
  return answer_flag(interp, argc, argv, [&](const std::string& name) {
    const CommandEntry* entry = quarnGetCommand(interp, name);
    // Any command with nonzero flags counts here; procedure_of additionally requires the
    // procedure-call handler.
    return entry && entry->flags != 0;
  });
}

ReturnCode quarnCommandIsSet(Interp* interp, int argc, Value* argv, void*) {
  return answer_flag(interp, argc, argv, [&](const std::string& name) { return variable_exists(interp, name); });
}

ReturnCode quarnCommandIsArray(Interp* interp, int argc, Value* argv, void*) {
  return answer_flag(interp, argc, argv, [&](const std::string& name) {
    const Var* var = resolved_var(interp, name);
    return var && var->type == VT_ARRAY;
  });
}

ReturnCode quarnCommandIsConst(Interp* interp, int argc, Value* argv, void*) {
  return answer_flag(interp, argc, argv, [&](const std::string& name) {
    const Var* var = resolved_var(interp, name);
    return var && var->is_const;
  });
}

// Static variables are the protected ones (unset refuses them).
ReturnCode quarnCommandIsStatic(Interp* interp, int argc, Value* argv, void*) {
  return answer_flag(interp, argc, argv, [&](const std::string& name) {
    const Var* var = resolved_var(interp, name);
    return var && var->is_protected;
  });
}

ReturnCode quarnCommandType(Interp* interp, int argc, Value* argv, void*) {
  if (argc != 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  const Var* var = needed_var(interp, argv);
  if (!var) return RC_ERROR;
  return quarnSetResult(interp, quarnVarTypeName(var->type));
}

// Elements of an array, items of a stack, bytes of any other value.
ReturnCode quarnCommandSizeof(Interp* interp, int argc, Value* argv, void*) {
  if (argc != 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  const Var* var = needed_var(interp, argv);
  if (!var) return RC_ERROR;
  // A stack with no store falls back to the byte count of its value.
  size_t size = var->value.size();
  if (var->type == VT_ARRAY) size = quarnArrayElements(var).size();
  if (var->type == VT_STACK && var->stack_store) size = static_cast<size_t>(var->stack_store->size());
  return quarnSetResult(interp, std::to_string(size));
}

// The variable a name ends at through its links: "::name" when it lives in the global frame.
ReturnCode quarnCommandVarname(Interp* interp, int argc, Value* argv, void*) {
  if (argc != 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  const Var* var = needed_var(interp, argv);
  if (!var) return RC_ERROR;
  const CallFrame* frame = frame_of(interp, var);
  // A local linked to the global x resolves to the global record, whose frame has level 0, so the
  // result is "::x". A record found in any other frame, or in none, gives the bare name.
  return quarnSetResult(interp, (frame && frame->level == 0 ? "::" : "") + var->name);
}
