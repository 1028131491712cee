// The interpreter's records: Interp, CallFrame, Var, CommandEntry, the return codes,
// and the entry points every command uses (evaluation, results, variables, registry, errors).
// Texts are byte strings (code page 437); nothing is re-encoded.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "interp/direct_op.h"
#include "interp/value.h"
#include "support/diagnostics.h"
#include "support/format_check.h"

// ---------------------------------------------------------------- return codes
using ReturnCode = int;  // handlers may return any number (`error msg {} 42`)
enum : int {
  RC_OK = 0,
  RC_ERROR = 1,
  RC_RETURN = 2,
  RC_BREAK = 3,
  RC_CONTINUE = 4,
  RC_EXIT = 5,
  RC_STOP = 6,
  RC_GOTO = 7,
  RC_DEFINED = 8,
};

// ---------------------------------------------------------------- variables
enum VarType : int {
  VT_AUTO = 0,
  VT_CONST = 1,
  VT_ARRAY = 2,
  VT_STRUCT = 3,
  VT_FIELD = 4,
  VT_POINTER = 5,
  VT_VARIANT = 6,
  VT_DICTIONARY = 7,
  VT_STACK = 8,
  VT_UNKNOWN = 9,
  VT_LIST = 10,
};
const char* quarnVarTypeName(int type);  // "auto" ... "list", "error" outside 0..10

class hash_table;
class Stack;

struct Var {
  Value value;
  std::string name;  // without any "::" prefix
  int type = VT_AUTO;
  int32_t length = 0;
  bool is_member = false;
  bool is_const = false;
  bool linked = false;      // made by upvar/global (stays set if the target goes away)
  bool is_protected = false;
  bool nocase = false;  // array keys looked up without regard to case
  int32_t level = 0;    // level of the frame the record was made in
  std::weak_ptr<Var> link;  // upvar/global target
  bool link_target = false; // some link refers to it: the record is never reused
  std::shared_ptr<Stack> stack_store;
  std::shared_ptr<hash_table> array_store;  // shared, not copied, by links
  bool modified = false;
  std::string subscript;  // link to one array element: its key
};

// ---------------------------------------------------------------- frames
struct CallFrame {
  int32_t level = 0;
  int argc = 0;                  // words of the command being dispatched here
  Value* argv = nullptr;         // borrowed from quarnEval
  std::vector<std::shared_ptr<Var>> vars;  // oldest first: search from the back (newest first)
  // Newest record of each name, kept by the variable layer once the frame holds many
  // variables; rebuilt whenever `vars` no longer has the size it was built for.
  mutable std::unordered_map<std::string_view, Var*> index;
  mutable size_t indexed_size = 0;
  CallFrame* parent = nullptr;   // non-owning; the interpreter owns every frame
  // A number never handed out before, taken anew whenever `vars` changes and when the frame
  // is reused: a lookup remembered with it holds while it is unchanged.
  uint64_t version = 0;
  std::string proc_name;         // empty for the global frame
  // Records of variables this frame let go of, emptied, for its next variables: frames are
  // kept for later calls, so a call's variables are seldom made anew.
  std::vector<std::shared_ptr<Var>> spare_vars;
  bool removed = false;          // a variable was removed since the frame was pushed
  // Versions the frame took on adding a variable: frames of one version hold the same names in
  // the same places, so adding the same name to the same version gives the same places again
  // and takes the same version (lookups remembered on a procedure's earlier call still hold).
  struct VersionStep {
    uint64_t from = 0;
    uint64_t to = 0;
    std::string name;
  };
  std::vector<VersionStep> version_steps;

  Var* find(std::string_view name) const;  // exact name, newest first
};
// Frames with more variables than this are searched through their index.
constexpr size_t kLinearFrameSearch = 8;
// Builds a frame's index of names from its variables.
void quarnIndexFrame(const CallFrame& frame);

// ---------------------------------------------------------------- commands
struct Interp;
using CommandHandler = ReturnCode (*)(Interp* interp, int argc, Value* argv, void* private_data);
// The words of a command given to a quick form: read where they are held (a variable's
// value, the script's literal), not copied.
struct ScriptStep;
struct QuickWords {
  const Value* const* words;
  const ScriptStep* parts = nullptr;  // the words' steps, one part each, when run from a kept script
  const Value& operator[](int i) const { return *words[i]; }
  // The variable word i names, as quarnGetVar finds it; a kept script's step remembers it.
  Var* variable(Interp* interp, int i) const;
};
// A built-in's shortcut for its commonest case, tried by the evaluator before the handler:
// true when it ran the command (code and result set, exactly as the handler would), false,
// having changed nothing, to leave the command to the handler.
using QuickHandler = bool (*)(Interp* interp, int argc, QuickWords argv, ReturnCode& code);

struct CommandEntry {
  std::string name;
  CommandHandler handler = nullptr;
  std::shared_ptr<void> private_data;  // procedure definition; aliases share it
  uint16_t flags = 0;                  // 1 marks a procedure
  QuickHandler quick = nullptr;
  DirectChooser direct = nullptr;  // the evaluator's own instruction for a call site, if any
};

// One row of a folder's registration table.
struct CommandSpec {
  const char* name;
  CommandHandler handler;
  QuickHandler quick = nullptr;
  DirectChooser direct = nullptr;
};

// ---------------------------------------------------------------- interpreter
struct StreamTable;  // files opened by scripts (files/stream_table.h)
struct SystemState;  // queued events and stopwatches of the time commands

// A number never handed out before in this process: registry generations.
uint64_t quarnNextGeneration();

struct Interp {
  int32_t level = 0;
  CallFrame* frame = nullptr;  // innermost activation, never null
  std::vector<CommandEntry> commands;  // change only through the registry functions
  bool commands_sorted = false;
  // Changes with every change to `commands`; call sites keep what a name found with it.
  uint64_t command_generation = quarnNextGeneration();
  std::unordered_map<std::string_view, size_t> command_index;  // name -> position in `commands`
  uint64_t index_generation = 0;                               // generation the index was built for
  Value result;
  int64_t command_serial = 0;
  std::string trace_text;
  bool trace_on = false;
  std::vector<std::string> trace_names;
  bool watch_on = false;
  std::vector<std::string> watch_names;
  int last_subst_code = 0;
  int last_value_type = 0;
  const Value flag_texts[2] = {Value("0"), Value("1")};  // results shared by the commands that test
  Value byte_texts[256];  // one-byte results, each made on first use and shared from then on

  // Storage of every live frame, global frame first; frames are pushed and dropped LIFO.
  std::vector<std::unique_ptr<CallFrame>> frame_store;
  CallFrame* global_frame() const { return frame_store.front().get(); }
  // Dropped frames kept, emptied, for the next calls (a procedure call then allocates no frame).
  std::vector<std::unique_ptr<CallFrame>> spare_frames;
  // Streams the script opened, made on first use; whatever is still open closes with the interpreter.
  std::shared_ptr<StreamTable> streams;
  std::shared_ptr<SystemState> system;  // made on first use
  // State of command families beyond the core (byte buffers, record types), by family name;
  // it lives as long as the interpreter.
  std::unordered_map<std::string, std::shared_ptr<void>> family_state;
};

// ---------------------------------------------------------------- process-wide state
extern int32_t quarn_nesting;  // command handlers currently running
extern Interp* quarn_current;  // the process's interpreter
extern std::vector<std::string> quarn_call_stack;  // commands recorded for error reports
extern bool quarn_error_shown;  // the latest error report was written to the console
// The interactive shell of the program that has one (set by `quarn`; null elsewhere): `cli`
// runs it. Returns the exit code the shell ended with.
extern int (*quarn_interactive_shell)(Interp* interp);

// Saves the line marker and restores it on scope exit.
struct QuarnLineGuard {
  int32_t saved = quarn_line;
  ~QuarnLineGuard() { quarn_line = saved; }
};

// ---------------------------------------------------------------- interpreter, frames, result
std::unique_ptr<Interp> quarnCreateInterp();
ReturnCode quarnSetResult(Interp* interp, std::string_view text);
inline ReturnCode quarnSetResult(Interp* interp, const char* text) {
  return quarnSetResult(interp, std::string_view(text));
}
inline ReturnCode quarnSetResult(Interp* interp, const std::string& text) {
  return quarnSetResult(interp, std::string_view(text));
}
inline ReturnCode quarnSetResult(Interp* interp, std::string&& text) {
  interp->result = std::move(text);
  return RC_OK;
}
// The result is the decimal text of an integer (written when first read).
inline ReturnCode quarnSetResultInteger(Interp* interp, int64_t value) {
  interp->result.set_integer(value);
  return RC_OK;
}
// The result shares the value's text.
inline ReturnCode quarnSetResult(Interp* interp, const Value& value) {
  interp->result.adopt(value);
  return RC_OK;
}
// The result "1" or "0".
inline ReturnCode quarnSetResultFlag(Interp* interp, bool flag) {
  interp->result = interp->flag_texts[flag ? 1 : 0];
  return RC_OK;
}
// The result is the one byte c.
// The one-byte text of `c`, shared.
inline const Value& quarnByteText(Interp* interp, char c) {
  Value& text = interp->byte_texts[static_cast<unsigned char>(c)];
  if (text.empty()) text = std::string_view(&c, 1);
  return text;
}
inline ReturnCode quarnSetResultByte(Interp* interp, char c) {
  interp->result = quarnByteText(interp, c);
  return RC_OK;
}
// Lets go of the result when it shares `value`'s text, so that text can change in place.
inline void quarnUnshareResult(Interp* interp, const Value& value) {
  if (interp->result.same_text(value)) interp->result = Value();
}
CallFrame* quarnFrameAtLevel(Interp* interp, int level);
CallFrame* quarnPushCallFrame(Interp* interp, std::string_view proc_name);
// Pushes a frame the caller kept (its variables and version as they are) as the current frame.
CallFrame* quarnPushCallFrame(Interp* interp, std::string_view proc_name, std::unique_ptr<CallFrame> frame);
void quarnDropCallFrame(Interp* interp);

// ---------------------------------------------------------------- evaluation
// Evaluates a script; the result of the last command is left in interp->result.
ReturnCode quarnEval(Interp* interp, std::string_view script, bool subst_only = false, bool keep_vars = false);
// The same for a script held in a value: its compiled form is kept with the value.
ReturnCode quarnEval(Interp* interp, const Value& script, bool subst_only = false, bool keep_vars = false);
// A script one command runs again and again (a loop's condition, step or body): run as
// quarnEval would run it, with its compiled form found once instead of on every run.
class RepeatedScript {
 public:
  RepeatedScript(Interp* interp, const Value& text) : interp_(interp), text_(text) {}
  ReturnCode run() { return lone_ ? run_lone() : run_steps(); }
  const Value& text() const { return text_; }
  Interp* interp() const { return interp_; }
  // The text's compiled form, once a run has kept it.
  const struct CompiledScript* compiled() const { return compiled_; }
  // The rest of the compiled script from step `from`, after its first commands ran through
  // their direct instructions (the result they left is kept for a command that leaves none).
  ReturnCode run_rest(size_t from) const;

 private:
  ReturnCode run_steps();
  // A script of one plain command, through its direct instruction when it takes it.
  ReturnCode run_lone();
  Interp* interp_;
  Value text_;                            // held: keeps the text and its compiled form
  const struct CompiledScript* compiled_ = nullptr;  // known after a run that kept it
  bool lone_ = false;                     // ... and it is one plain command without brackets
};
inline ReturnCode quarnEval(Interp* interp, const std::string& script, bool subst_only = false,
                            bool keep_vars = false) {
  return quarnEval(interp, std::string_view(script), subst_only, keep_vars);
}
inline ReturnCode quarnEval(Interp* interp, const char* script, bool subst_only = false, bool keep_vars = false) {
  return quarnEval(interp, std::string_view(script), subst_only, keep_vars);
}
// Joins words as the evaluator does for substitute-only mode and traces.
std::string quarnJoinWords(int argc, const Value* argv);

// ---------------------------------------------------------------- registry
int quarnRegisterCommand(Interp* interp, std::string_view name, CommandHandler handler,
                         std::shared_ptr<void> private_data = {}, uint16_t flags = 0);
// Registers a table of built-ins with one sort; names already registered are skipped.
void quarnRegisterTable(Interp* interp, std::span<const CommandSpec> table);
CommandEntry* quarnGetCommand(Interp* interp, std::string_view name);
int quarnRemoveCommand(Interp* interp, std::string_view name);
int quarnIsActive(Interp* interp, std::string_view name);
// Registers every built-in command of every folder; `exit` last unless omitted.
void quarnRegisterBuiltins(Interp* interp, bool omit_exit = false);

// ---------------------------------------------------------------- variables
// A name starting "::": a variable of the global frame, or a command run with it current.
inline bool has_global_prefix(std::string_view name) { return name.size() >= 2 && name[0] == ':' && name[1] == ':'; }
Var* quarnGetVar(Interp* interp, std::string_view name, int mode = -1);
// Whether a plain local of the current frame, named directly (no element, no "::"), is there to
// read: the commonest answer of `info exists`.
inline bool plain_local_present(const Interp* interp, std::string_view name) {
  if (name.empty() || name.find_first_of("(:") != std::string_view::npos) return false;
  const Var* var = interp->frame->find(name);
  return var && !var->linked;
}
Var* getVarGlob(Interp* interp, std::string_view pattern, bool fold_case, int mode = -1);
int set_var(Interp* interp, std::string_view name, std::string_view value, int mode = -1);
// A variable's record remembered between assignments to one name (a loop's variable): it
// answers while its frame's variables are unchanged.
struct VarSlot {
  const CallFrame* frame = nullptr;
  uint64_t version = 0;
  Var* var = nullptr;  // null when the last assignment made the variable
};
// set_var in the current frame's scope, looking the name up only when the slot no longer answers.
int set_var_slot(Interp* interp, std::string_view name, std::string_view value, VarSlot& slot);
// ... for a value, whose text a plain variable shares.
int set_var_slot(Interp* interp, std::string_view name, const Value& value, VarSlot& slot);
// set_var for a value: a plain variable shares its text instead of copying it.
int set_var_value(Interp* interp, std::string_view name, const Value& value, int mode = -1);
// value absent: read into the result; present: assign (sharing the text of `source`, the
// value `value` views, when given). Reports failures when `report`.
ReturnCode quarnSetVar(Interp* interp, std::string_view name, std::optional<std::string_view> value, bool report,
                       const Value* source = nullptr);
// Value of a $$name or ${...} reference given without its first "$" (the token text:
// "$x" for $$x, "{a b}" for ${a b}, "n" for a name read from an element); nullopt when a name is missing.
std::optional<std::string> quarnResolveVarRef(Interp* interp, std::string_view text);
// Creates a constant in the current frame (protected when asked); 0 on success.
int quarnMakeConst(Interp* interp, std::string_view name, std::string_view value, bool is_protected,
                   bool nocomplain, const char* command = "const");

// ---------------------------------------------------------------- errors
#if defined(__GNUC__)
#define QUARN_PRINTF(f, a) QUARN_FORMAT_CHECK(f, a)
#else
#define QUARN_PRINTF(f, a)
#endif
int quarnError(Interp* interp, const char* format, ...) QUARN_PRINTF(2, 3);
void quarnSyntaxError(Interp* interp, int number, const char* text);
const char* quarnCodeName(Interp* interp, int code);
void quarnCrashReport(const char* place, const char* text = nullptr);
ReturnCode quarnArgError(Interp* interp, int argc, Value* argv, const char* name);

// Calls a command as the evaluator does: counted as running, its words recorded in the
// current frame for the length of the call.
ReturnCode quarnInvoke(Interp* interp, const CommandEntry& entry, int argc, Value* argv);
// Reports the exception being handled as a crash and gives RC_ERROR (called from a catch).
ReturnCode quarnHandlerEscaped();
// Runs a handler, turning a C++ exception escaping it into the crash report and RC_ERROR.
// Inline: every call of a script command passes here, and each call level saved counts in
// deep recursion.
[[gnu::always_inline]] inline ReturnCode quarnCallHandler(Interp* interp, const CommandEntry& entry, int argc,
                                                         Value* argv) {
  try {
    return entry.handler(interp, argc, argv, entry.private_data.get());
  } catch (...) {
    return quarnHandlerEscaped();
  }
}
