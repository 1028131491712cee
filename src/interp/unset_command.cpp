// The unset command: exact names, glob patterns and single array elements.
#include <string>
#include <vector>

#include "interp/arrays.h"
#include "interp/commands.h"
#include "interp/interp.h"
#include "interp/vars_internal.h"
#include "support/ascii.h"
#include "support/wildcard.h"

namespace {
// Filled in by complain: the command name, the word as written, then the variable's stored name.
const char* const kCantUnsetConst = "%s %s: Can't unset const '%s' (use -const)\r\n";
// Filled in by complain: the command name, then the variable's stored name.
const char* const kProtected = "%s: Static variable '%s' is protected\r\n";

// The options of one unset call; every flag starts off and is set only by parse_option, before any
// name is handled.
struct UnsetRun {
  Interp* interp;
  const char* cmd;
  bool glob = false;
  bool nocomplain = false;
  bool allow_const = false;
  bool nocase = false;

  template <typename... Args>
  void complain(const char* format, Args... args) const {
    // The command name always goes in as the first format argument. Under -nocomplain nothing is
    // reported, but callers still return failure.
    if (!nocomplain) quarnError(interp, format, cmd, args...);
  }
};

// Options match case-insensitively wherever they stand, so "unset a -NOCOMPLAIN b" sets nocomplain
// and leaves a and b as names. A word equal to an option can never be unset as a name. The
// assignment returns true.
bool parse_option(UnsetRun& run, const std::string& word) {
  struct Option {
    const char* name;
    // A pointer to member, so one table can set any of the flags.
    bool UnsetRun::*flag;
  };
  static const Option kOptions[] = {{"-glob", &UnsetRun::glob},
                                    {"-nocomplain", &UnsetRun::nocomplain},
                                    {"-const", &UnsetRun::allow_const},
                                    {"-nocase", &UnsetRun::nocase}};
  for (const Option& o : kOptions)
    if (ascii_iequals(word, o.name)) return run.*o.flag = true;
  return false;
}

// Removes one array element; the array is found by pattern match on its name.
bool unset_element(const UnsetRun& run, const std::string& word, const Subscript& sub) {
  Var* array = getVarGlob(run.interp, sub.array, run.nocase);
  // Removed only when the array exists, it is not const (or -const was given) and
  // quarnArrayUnsetElement returns 0. A missing array skips the element call.
  bool removed = array && (!array->is_const || run.allow_const) &&
                 quarnArrayUnsetElement(run.interp, array, clean_key(sub.key)) == 0;
  // Reads as "<cmd>: Error unsetting array element '<word>'".
  if (!removed) run.complain("%s: %s unsetting array element '%s'\r\n", "Error", word.c_str());
  return removed;
}

// Hands an array to `array unset`, which empties it and unsets the plain variable left.
bool unset_array(const UnsetRun& run, CallFrame* frame, Var* var, const std::string& word) {
  const CommandEntry* found = quarnGetCommand(run.interp, "array");
  if (!found) {  // no array layer: drop the record (links keep their shared table)
    remove_var(frame, var);
    return true;
  }
  CommandEntry entry = *found;  // the handler may change the command table
  // Runs "array unset WORD" with -nocomplain and -const passed on when set; only RC_OK counts as
  // removed.
  std::vector<Value> words = {"array", "unset", word};
  if (run.nocomplain) words.push_back("-nocomplain");
  if (run.allow_const) words.push_back("-const");
  return quarnCallHandler(run.interp, entry, static_cast<int>(words.size()), words.data()) == RC_OK;
}

bool unset_exact(const UnsetRun& run, const std::string& word) {
  std::string_view name = word;
  // The checks below run in order: not found, member, const, protected, then type.
  CallFrame* frame = var_frame(run.interp, name, -1);
  Var* var = frame->find(name);
  if (!var) {
    run.complain("%s: '%s' not found\r\n", word.c_str());
    return false;
  }
  if (var->is_member) {
    // Reported through quarnSyntaxError rather than complain, but it is still suppressed by
    // -nocomplain.
    if (!run.nocomplain) quarnSyntaxError(run.interp, 6, run.cmd);
    return false;
  }
  if (var->is_const && !run.allow_const) {
    run.complain(kCantUnsetConst, word.c_str(), var->name.c_str());
    return false;
  }
  // A const has already passed the check above only with -const, so a protected const is removed
  // then.
  if (var->is_protected && !var->is_const) {
    run.complain(kProtected, var->name.c_str());
    return false;
  }
  switch (var->type) {
    case VT_ARRAY:
      return unset_array(run, frame, var, word);
    case VT_AUTO:
    case VT_POINTER:
    case VT_DICTIONARY:  // its table goes with the record
    case VT_STRUCT:      // no structure layer: freed like any other variable
      remove_var(frame, var);
      return true;
    default:
      run.complain("%s: Unhandled var type '%s' for '%s'\r\n", quarnVarTypeName(var->type), var->name.c_str());
      return false;
  }
}

// Removes every variable matching the pattern; stops at the first one that may not go.
// Returns whether the whole pattern was handled; `matched` tells whether anything matched.
bool unset_glob(const UnsetRun& run, const std::string& word, bool& matched) {
  std::string_view pattern = word;
  CallFrame* frame = var_frame(run.interp, pattern, -1);
  std::vector<Var*> hits;
  // Hits are gathered first, so removing them does not disturb the walk over frame->vars.
  for (auto it = frame->vars.rbegin(); it != frame->vars.rend(); ++it)
    if (wildcard_match((*it)->name, pattern, run.nocase)) hits.push_back(it->get());
  for (Var* var : hits) {
    // Set on any hit, even one refused below.
    matched = true;
    if (var->is_const && !run.allow_const) {
      run.complain(kCantUnsetConst, word.c_str(), var->name.c_str());
      // Hits removed before this one stay removed.
      return false;
    }
    // Unlike unset_exact, this refuses a protected variable even when it is const.
    if (var->is_protected) {
      run.complain(kProtected, var->name.c_str());
      return false;
    }
    // Arrays are refused here, whereas unset_exact hands them to `array unset`.
    if (var->type == VT_ARRAY) {
      run.complain("%s: Can't unset array '%s' (use array unset)\r\n", var->name.c_str());
      return false;
    }
    remove_var(frame, var);
  }
  return true;
}
}  // namespace

ReturnCode quarnCommandUnset(Interp* interp, int argc, Value* argv, void*) {
  QUARN_MARK();
  if (argc < 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  UnsetRun run{interp, argv[0].c_str()};
  std::vector<const Value*> names;
  // All options are read before any name, so an option applies to every name, including earlier
  // ones.
  for (int i = 1; i < argc; ++i)
    if (!parse_option(run, argv[i])) names.push_back(&argv[i]);
  bool all_removed = true, matched = false;
  for (const Value* word : names) {
    Subscript sub;
    // The element form is tried first, even under -glob.
    if (parse_subscript(*word, sub) == SubscriptKind::Element) {
      if (!unset_element(run, *word, sub)) {
        quarnSetResult(interp, "0");
        // This stops at once and leaves later names alone; under -nocomplain the code is RC_OK,
        // but the result stays "0".
        return run.nocomplain ? RC_OK : RC_ERROR;
      }
    } else if (run.glob) {
      bool matched_here = false;
      bool handled = unset_glob(run, *word, matched_here);
      matched = matched || matched_here;
      if (!handled) {
        // Names after a refused pattern are left alone.
        quarnSetResult(interp, run.nocomplain ? "1" : "0");
        return run.nocomplain ? RC_OK : RC_ERROR;
      }
      // A pattern that matches nothing counts as not removed.
      all_removed = all_removed && matched_here;
    } else if (!unset_exact(run, *word)) {
      all_removed = false;
    }
  }
  // For example, "unset -glob a* b*", where only a* matches, gives matched true, so the result is
  // "1" and RC_OK. Without -glob, matched stays false and only all_removed decides.
  bool ok = run.nocomplain || matched || all_removed;
  quarnSetResult(interp, ok ? "1" : "0");
  return ok ? RC_OK : RC_ERROR;
}
