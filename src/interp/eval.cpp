// The evaluator: runs a script's compiled steps, assembling the words of each command,
// substituting variables and bracketed commands, dispatching to the handlers and carrying
// their return codes outwards.
#include <algorithm>
#include <cassert>
#include <cstdio>
#include <exception>

#include "support/list.h"
#include "interp/compiled_script.h"
#include "interp/direct_tree.h"
#include "interp/error_place.h"
#include "interp/eval.h"
#include "interp/plain_command.h"
#include "interp/script_cache.h"
#include "interp/size_limit.h"
#include "support/ascii.h"

int32_t quarn_expand_line = 0;
int64_t quarn_top_command_offset = 0;
int32_t quarn_offset_depth = 1;
CommandHandler quarn_external_runner = nullptr;
bool quarn_quick_forms = true;

namespace {
const char* const kCommandNotFound = "eval: Command or proc '%.50s' was not found (autoexec is OFF)\r\n";



// Words of the command being assembled. A slot keeps its storage from command to command
// unless its text is shared (a variable's value, a result): that is let go at once, so the
// owner can change it in place.
class WordVector {
 public:
  Value& add() {
    if (argc_ == static_cast<int>(slots_.size())) slots_.emplace_back();
    else slots_[argc_].clear();
    return slots_[argc_++];
  }
  Value& last() { return slots_[argc_ - 1]; }
  Value& operator[](int i) { return slots_[i]; }
  void push_front(std::string_view word) {
    slots_.insert(slots_.begin(), Value(word));
    ++argc_;
  }
  void clear() {
    for (int i = 0; i < argc_; ++i)
      if (slots_[i].shared()) slots_[i] = Value();
    argc_ = 0;
  }
  int argc() const { return argc_; }
  Value* data() { return slots_.data(); }

 private:
  std::vector<Value> slots_;
  int argc_ = 0;
};


// quarnInvoke, inline in the evaluator: each call level saved counts in deep recursion.
[[gnu::always_inline]] inline ReturnCode invoke(Interp* interp, const CommandEntry& entry, int argc, Value* argv) {
  CallFrame* frame = interp->frame;
  const int saved_argc = frame->argc;
  Value* const saved_argv = frame->argv;
  frame->argc = argc;
  frame->argv = argv;
  ++quarn_nesting;
  ReturnCode code = quarnCallHandler(interp, entry, argc, argv);
  --quarn_nesting;
  frame->argc = saved_argc;
  frame->argv = saved_argv;
  return code;
}

// Calls a command's handler as the evaluator does: counted first; a command other than a
// procedure (whose call keeps its own definition alive) kept alive while it runs.
[[gnu::always_inline]] inline ReturnCode call_handler(Interp* interp, const CommandEntry& entry, int argc,
                                                      Value* argv, bool is_set) {
  count_command(interp, is_set);
  if (entry.flags != 0) return invoke(interp, entry, argc, argv);
  std::shared_ptr<void> keep = entry.private_data;  // outlives a removal during the call
  return invoke(interp, entry, argc, argv);
}

// Word storage for each nesting depth of quarnEval: kept from call to call, so a loop
// body run again and again assembles its words without allocating.
WordVector& words_at_depth(int32_t depth) {
  static std::vector<std::unique_ptr<WordVector>> pool;
  while (static_cast<int32_t>(pool.size()) <= depth) pool.push_back(std::make_unique<WordVector>());
  WordVector& words = *pool[depth];
  words.clear();
  return words;
}

// How the last command was run; decides what its RC_RETURN does.
enum class Ran { Value, Builtin, Procedure, Unknown, Runner };

// Runs the steps of a compiled script. A kept script (one that outlives this call) also
// remembers each call site's command and compiles its bracketed commands in place.
class Evaluation {
 public:
  Evaluation(Interp* interp, const CompiledScript& script, bool kept, bool subst_only, bool keep_vars)
      : interp_(interp), script_(script), kept_(kept), subst_only_(subst_only), keep_vars_(keep_vars),
        plain_commands_(kept && !subst_only && !keep_vars && quarn_quick_forms) {}
  ~Evaluation() {
    if ((code_ == RC_ERROR || code_ == RC_STOP) && quarn_error_places) [[unlikely]] {
      link_site();
      quarnNoteErrorPlaces(site_);
    }
    if (site_linked_) quarn_eval_site = site_.outer;
  }
  Evaluation(const Evaluation&) = delete;
  Evaluation& operator=(const Evaluation&) = delete;
  // Runs every step from `from` on; false when the call ends early (the code is then final).
  bool run(size_t from = 0);
  // Links this evaluation's site into the chain of running ones: before anything that may
  // run another evaluation or read the chain (a lone quick command does neither).
  void link_site() {
    if (site_linked_) return;
    site_linked_ = true;
    site_.text = script_.text;
    site_.frame = interp_->frame;
    site_.outer = quarn_eval_site;
    site_.id = ++quarn_eval_site_count;
    quarn_eval_site = &site_;
  }
  // Runs a kept script: one that is a single plain command goes straight to its quick form.
  [[gnu::always_inline]] void run_kept_script() {
    if (script_.one_plain_command && plain_commands_ && run_plain(script_.steps.data()) != Quick::Declined) return;
    run();
  }
  ReturnCode code() const { return code_; }

 private:
  bool add_part(const ScriptStep& step);
  // The variable a plain reference names.
  Var* plain_var(const ScriptStep& step) {
    return kept_ ? remembered_var(interp_, script_, step) : quarnGetVar(interp_, script_.var_name(step));
  }
  // A literal part's text as a value, made on its first use.
  const Value& literal_of(const ScriptStep& step) const { return ::literal_of(script_, step); }
  [[gnu::always_inline]] bool set_word(const ScriptStep& step, Value& word);
  bool substitute(const ScriptStep& step, std::string& out);
  bool substitute_command(const ScriptStep& step, std::string& out);
  [[gnu::always_inline]] bool run_bracketed(const ScriptStep& step);
  [[gnu::noinline]] bool add_expanded(const ScriptStep& step);
  bool dispatch(const ScriptStep& step);
  void join_into_result();
  Ran run_command(const ScriptStep& step);
  // Small steps of every command, kept inline in the evaluator's loop.
  [[gnu::always_inline]] CommandEntry* find_command(const ScriptStep& step, std::string_view name);
  CommandEntry* site_command(const ScriptStep& step, std::string_view name) {
    return ::site_command(interp_, step, name);
  }
  CommandEntry* site_command(const ScriptStep& step, const ScriptStep& name_part) {
    return ::site_command(interp_, script_, step, name_part);
  }
  [[gnu::noinline]] size_t run_direct_commands(size_t at);
  enum class Quick { Declined, Ran, Ended };
  [[gnu::always_inline]] Quick run_plain(const ScriptStep* first);
  [[gnu::always_inline]] Quick run_plain_quick(const ScriptStep* first);
  // Links the site (brackets run evaluations of their own) and notes the command's offset.
  void start_plain(const ScriptStep* first) {
    link_site();
    site_.offset = first->start;
    if (quarn_eval_depth == quarn_offset_depth) quarn_top_command_offset = first->start;
  }
  [[gnu::noinline]] Quick run_plain_assembled(const ScriptStep* first);
  template <int Words>
  [[gnu::noinline]] Quick run_plain_held(const ScriptStep* first);
  bool run_assembled_quick(CommandEntry* entry, const ScriptStep& end, const ScriptStep* first);
  [[gnu::always_inline]] bool run_quick(CommandEntry* entry, int argc, const Value* const* words,
                                        const ScriptStep* parts = nullptr);
  [[gnu::always_inline]] Ran run_known(CommandEntry* entry);
  [[gnu::noinline]] Ran run_with_hooks(CommandEntry* entry, bool is_proc);
  [[gnu::noinline]] Ran run_unknown();
  bool go_on(Ran ran);
  [[gnu::noinline]] ReturnCode parse_error(const ScriptStep& step);

  Interp* interp_;
  const CompiledScript& script_;
  WordVector* words_ = nullptr;  // taken when the first word is assembled
  WordVector& words() {
    if (!words_) words_ = &words_at_depth(quarn_eval_depth);
    return *words_;
  }
  ReturnCode code_ = RC_OK;
  bool kept_;
  bool subst_only_;
  bool keep_vars_;
  bool plain_commands_;  // plain commands may take their quick forms (a kept script, run in full)
  EvalSite site_;         // this evaluation in the chain of running ones
  bool site_linked_ = false;
};

inline ReturnCode eval_kept(Interp* interp, const CompiledScript& script, bool subst_only, bool keep_vars);
// A bracket's kept script, evaluated out of line: the word loops that call it stay small.
[[gnu::noinline]] ReturnCode eval_bracket(Interp* interp, const CompiledScript& script) {
  return eval_kept(interp, script, false, false);
}

bool Evaluation::run(size_t from) {
  link_site();
  const ScriptStep* const steps = script_.steps.data();
  const size_t count = script_.steps.size();
  for (size_t i = from; i < count; ++i) {
    const ScriptStep& step = steps[i];
    switch (step.kind) {
      case StepKind::Part:
        if (step.plain_command && plain_commands_) {
          if ((&step)[step.plain_command - 1].direct > DirectOp::None && may_start_run(interp_, step)) {
            const size_t next = run_direct_commands(i);
            if (next != i) {
              i = next - 1;
              break;
            }
          }
          const Quick quick = run_plain(&step);
          if (quick == Quick::Ended) return false;
          if (quick == Quick::Ran) {
            i += step.plain_command - 1;
            break;
          }
        }
        if (!add_part(step)) return false;
        break;
      case StepKind::Dispatch:
        if (!dispatch(step)) return false;
        break;
      case StepKind::ParseError:
        code_ = parse_error(step);
        return false;
    }
  }
  return true;
}

// The direct commands from step `at` on, run at this evaluation's depth (see
// run_direct_commands); the step after the last one run.
size_t Evaluation::run_direct_commands(size_t at) {
  if (eval_hooks_on(interp_)) return at;
  bool ran = false;
  const size_t next = ::run_direct_commands(interp_, script_, at, quarn_eval_depth, site_.offset, ran);
  if (!ran) return at;
  code_ = RC_OK;
  return next;
}

// A command of plain words whose command has a quick form runs on its words where they are
// held (literals of the script, values of variables), without assembling them. Anything
// unusual is left to the full path.
inline Evaluation::Quick Evaluation::run_plain(const ScriptStep* first) {
  if (!first->plain_brackets) {
    const Quick quick = run_plain_quick(first);
    if (quick != Quick::Declined) return quick;
  } else {
    const ScriptStep& end = first[first->plain_command - 1];
    if (end.site_generation == interp_->command_generation && end.site_entry && end.site_entry->quick)
      return first->plain_command <= 5   ? run_plain_held<4>(first)
             : first->plain_command <= 9 ? run_plain_held<8>(first)
                                         : run_plain_held<kPlainWords>(first);
  }
  return run_plain_assembled(first);
}

// A command of plain words without brackets, through its direct or quick form on the words
// where they are held; Declined, with nothing changed, for anything else.
inline Evaluation::Quick Evaluation::run_plain_quick(const ScriptStep* first) {
  if (!::run_plain_quick(interp_, script_, first, site_.offset, code_)) return Quick::Declined;
  return go_on(Ran::Builtin) ? Quick::Ran : Quick::Ended;
}

// A plain command whose quick form did not take it, or with bracketed words: its words are
// worked out in order as the full path would (brackets run, variables read, before the
// command is looked up), then it runs through its direct or quick form on them (when it has
// brackets), or is dispatched with them.
Evaluation::Quick Evaluation::run_plain_assembled(const ScriptStep* first) {
  const int argc = first->plain_command - 1;
  const ScriptStep& end = first[argc];
  start_plain(first);
  WordVector& assembled = words();
  for (int i = 0; i < argc; ++i) {
    const ScriptStep& part = first[i];
    Value& word = assembled.add();
    if (is_literal_type(part.type)) word = literal_of(part);
    else if (!set_word(part, word)) return Quick::Ended;
  }
  CommandEntry* entry = site_command(end, *first);
  // decided once even without a quick form: a run of direct commands stops here for good
  if (entry && end.direct == DirectOp::Undecided) [[unlikely]]
    decide_plain_command(script_, first, *entry);
  Ran ran;
  if (first->plain_brackets && entry && entry->quick && !eval_hooks_on(interp_) &&
      run_assembled_quick(entry, end, first)) {
    ran = Ran::Builtin;
  } else {  // dispatched as the full path would: the name is neither a number nor a "::" name
    ran = entry ? run_known(entry) : run_unknown();
  }
  assembled.clear();
  return go_on(ran) ? Quick::Ran : Quick::Ended;
}

// A plain command with bracketed words whose site found a command with a quick form: its
// words are worked out in order as the full path would (a variable read before a later
// bracket is held as it was), and the command runs through its direct or quick form on them
// where they are held; if it declines, they are dispatched as the full path would.
// `Words` bounds the number of words (a small bound keeps the held values cheap to set up).
template <int Words>
Evaluation::Quick Evaluation::run_plain_held(const ScriptStep* first) {
  const int argc = first->plain_command - 1;
  const ScriptStep& end = first[argc];
  start_plain(first);
  int last_bracket = 0;
  for (int i = argc - 1; i > 0 && !last_bracket; --i)
    if (first[i].type == PT_CMD) last_bracket = i;
  Value held[Words];
  const Value* given[Words];
  for (int i = 0; i < argc; ++i) {
    const ScriptStep& part = first[i];
    given[i] = &held[i];
    if (is_literal_type(part.type)) {
      given[i] = &literal_of(part);
    } else if (const Var* var = part.type == PT_VAR ? plain_var(part) : nullptr) {
      if (i < last_bracket) held[i] = var->value;
      else given[i] = &var->value;
    } else if (!set_word(part, held[i])) {  // a bracket, or a missing variable reported
      return Quick::Ended;
    }
  }
  CommandEntry* entry = site_command(end, *first);
  if (entry && entry->quick && !eval_hooks_on(interp_)) {
    if (end.direct == DirectOp::Undecided) [[unlikely]]
      decide_plain_command(script_, first, *entry);
    if (end.direct == DirectOp::None) {
      if (run_quick_form(interp_, *entry, argc, QuickWords{given, first}, code_, end.is_set_site))
        return go_on(Ran::Builtin) ? Quick::Ran : Quick::Ended;
    } else if (run_direct(interp_, first, end.direct, argc, GivenWords{given, Words})) {
      code_ = RC_OK;
      count_command(interp_, end.is_set_site);
      return go_on(Ran::Builtin) ? Quick::Ran : Quick::Ended;
    }
  }
  WordVector& assembled = words();
  for (int i = 0; i < argc; ++i) assembled.add() = *given[i];
  const Ran ran = entry ? run_known(entry) : run_unknown();
  assembled.clear();
  return go_on(ran) ? Quick::Ran : Quick::Ended;
}

// The direct or quick form of a plain command on its assembled words; false, with nothing
// changed, when it declines.
bool Evaluation::run_assembled_quick(CommandEntry* entry, const ScriptStep& end, const ScriptStep* first) {
  WordVector& assembled = words();
  const int argc = assembled.argc();
  if (end.direct == DirectOp::Undecided) [[unlikely]]
    decide_plain_command(script_, first, *entry);
  const Value* given[kPlainWords];
  for (int i = 0; i < argc; ++i) given[i] = &assembled[i];
  if (end.direct == DirectOp::None)
    return run_quick_form(interp_, *entry, argc, QuickWords{given, first}, code_, end.is_set_site);
  if (!run_direct(interp_, first, end.direct, argc, GivenWords{given, kPlainWords})) return false;
  code_ = RC_OK;
  count_command(interp_, end.is_set_site);
  return true;
}

// Runs a command through its quick form; false, with nothing changed, when it declines.
inline bool Evaluation::run_quick(CommandEntry* entry, int argc, const Value* const* words,
                                  const ScriptStep* parts) {
  return quarn_quick_forms &&
         run_quick_form(interp_, *entry, argc, QuickWords{words, parts}, code_, is_set_command(entry->name));
}

// Adds the part as a new word or appends it to the last one (interpolation).
bool Evaluation::add_part(const ScriptStep& step) {
  if (words().argc() == 0) {
    site_.offset = step.start;
    if (quarn_eval_depth == quarn_offset_depth) quarn_top_command_offset = step.start;
  }
  if (step.expand) return add_expanded(step);
  if (step.new_word || words().argc() == 0) return set_word(step, words().add());
  return substitute(step, words().last().edit());
}

// A word's first part: a variable's value or a command's result is shared, not copied; so is
// the literal text of a kept script.
inline bool Evaluation::set_word(const ScriptStep& step, Value& word) {
  if (step.type == PT_VAR) {
    if (step.plain_var && !keep_vars_) {
      if (const Var* var = plain_var(step)) {
        word.adopt(var->value);
        return true;
      }
    }
  } else if (step.type == PT_CMD) {
    std::string_view text = script_.token(step);
    if (text.empty() || is_ascii_digit(text[0])) return substitute(step, word.edit());
    if (!run_bracketed(step)) return false;
    word.adopt(interp_->result);
    return true;
  } else if (kept_) {
    word = literal_of(step);  // shared: a script form made from it stays with it
    return true;
  }
  return substitute(step, word.edit());
}

bool Evaluation::add_expanded(const ScriptStep& step) {
  std::string part;
  if (!substitute(step, part)) return false;
  interp_->last_subst_code = 0;
  std::vector<std::string> expanded;
  expand_list_words(part, expanded);
  for (std::string& element : expanded) words().add() = std::move(element);
  return true;
}

// Appends the part's value to `out`; false (with code_ set) ends the call.
bool Evaluation::substitute(const ScriptStep& step, std::string& out) {
  if (step.type == PT_VAR) {
    if (step.plain_var && !keep_vars_) {  // the common case, without the resolver's set-up
      if (const Var* var = plain_var(step)) {
        out += var->value;
        return true;
      }
    }
    const Parser p = script_.parser_at(step);
    code_ = eval_resolve(interp_, p, keep_vars_, out);
    return code_ == RC_OK;
  }
  if (step.type == PT_CMD) return substitute_command(step, out);
  out.append(script_.token(step));
  return true;
}

// Appends the value of a bracketed command.
bool Evaluation::substitute_command(const ScriptStep& step, std::string& out) {
  std::string_view text = script_.token(step);
  if (text.empty()) return true;  // "[]" adds nothing
  if (is_ascii_digit(text[0])) {  // "[5]", "[3 + 4]": the text is its own value
    quarnSetResult(interp_, text);
    out.append(text);
    return true;
  }
  if (!run_bracketed(step)) return false;
  out.append(interp_->result);
  return true;
}

// Runs a bracketed command, leaving its value in the result; false ends the call.
inline bool Evaluation::run_bracketed(const ScriptStep& step) {
  std::string_view text = script_.token(step);
  if (!quarnNestingRoom(step.peak_depth)) {  // fail before rescanning the text once per level
    code_ = quarnNestingTooDeep(interp_);
    return false;
  }
  ReturnCode code;
  if (kept_) {
    if (!step.nested) {
      auto nested = std::make_shared<CompiledScript>();
      nested->text = text;  // inside this script's text, which outlives it
      compile_script(*nested);
      step.nested = std::move(nested);
    }
    if (plain_commands_ && starts_direct_tree(interp_, *step.nested) && !eval_hooks_on(interp_) &&
        run_direct_tree(interp_, *step.nested)) {
      interp_->last_subst_code = RC_OK;
      return true;
    }
    code = eval_bracket(interp_, *step.nested);
  } else {
    code = quarnEval(interp_, text);
  }
  if (code != RC_OK && code != RC_RETURN && code != RC_BREAK) {
    code_ = code;
    return false;
  }
  interp_->last_subst_code = code;
  return true;
}

// Runs the assembled command; false ends the call with code_.
bool Evaluation::dispatch(const ScriptStep& step) {
  if (subst_only_) {
    join_into_result();
    return false;
  }
  if (words().argc() == 0) return true;
  CallFrame* saved = nullptr;
  if (has_global_prefix(words()[0])) {  // "::name" runs with the global frame current
    saved = interp_->frame;
    interp_->frame = interp_->global_frame();
  }
  Ran ran = run_command(step);
  if (saved) interp_->frame = saved;
  words().clear();
  return go_on(ran);
}

void Evaluation::join_into_result() {
  for (int i = 1; i < words().argc(); ++i) translate_escapes(words()[i].edit());
  interp_->result = quarnJoinWords(words().argc(), words().data());
  words().clear();
  code_ = RC_OK;
}

Ran Evaluation::run_command(const ScriptStep& step) {
  const std::string& name = words()[0];
  if (!name.empty() && (is_ascii_digit(name[0]) || name[0] == '.' || name[0] == '+' || name[0] == '-') &&
      is_number_name(name)) {
    quarnSetResult(interp_, name);
    code_ = RC_OK;
    return Ran::Value;
  }
  CommandEntry* entry = find_command(step, name);
  return entry ? run_known(entry) : run_unknown();
}

inline CommandEntry* Evaluation::find_command(const ScriptStep& step, std::string_view name) {
  return kept_ && step.literal_name ? site_command(step, name) : quarnGetCommand(interp_, name);
}

inline Ran Evaluation::run_known(CommandEntry* entry) {
  const bool is_proc = entry->flags != 0;
  if (eval_hooks_on(interp_)) return run_with_hooks(entry, is_proc);
  WordVector& assembled = words();
  if (entry->quick && assembled.argc() <= kPlainWords) {
    const Value* quick_words[kPlainWords];
    for (int i = 0; i < assembled.argc(); ++i) quick_words[i] = &assembled[i];
    if (run_quick(entry, assembled.argc(), quick_words)) return is_proc ? Ran::Procedure : Ran::Builtin;
  }
  code_ = call_handler(interp_, *entry, assembled.argc(), assembled.data(), is_set_command(entry->name));
  return is_proc ? Ran::Procedure : Ran::Builtin;
}

Ran Evaluation::run_with_hooks(CommandEntry* entry, bool is_proc) {
  const std::string name = entry->name;  // the entry may move while the handler runs
  std::shared_ptr<void> keep = entry->private_data;
  HookRun hooks;
  if (!eval_hooks_before(interp_, name, words().argc(), words().data(), hooks)) {
    code_ = RC_STOP;
    return Ran::Builtin;
  }
  count_command(interp_, is_set_command(name));
  code_ = quarnInvoke(interp_, *entry, words().argc(), words().data());
  eval_hooks_after(interp_, name, hooks);
  return is_proc ? Ran::Procedure : Ran::Builtin;
}

Ran Evaluation::run_unknown() {
  if (quarn_options.autoexec && quarn_external_runner) {
    ++interp_->command_serial;
    const CommandEntry runner{"exec", quarn_external_runner, {}, 0};
    code_ = quarnInvoke(interp_, runner, words().argc(), words().data());
    return Ran::Runner;
  }
  CommandEntry* unknown = quarnGetCommand(interp_, "unknown");
  if (!unknown) {
    quarnError(interp_, kCommandNotFound, words()[0].c_str());
    code_ = RC_ERROR;
    return Ran::Unknown;
  }
  std::shared_ptr<void> keep = unknown->private_data;
  words().push_front("unknown");
  ++interp_->command_serial;
  code_ = quarnInvoke(interp_, *unknown, words().argc(), words().data());
  return Ran::Unknown;
}

// What the code of the command just run means for the rest of the text.
bool Evaluation::go_on(Ran ran) {
  if (code_ == RC_OK) return true;
  if (code_ != RC_RETURN || ran == Ran::Runner) return false;
  if (ran == Ran::Procedure || ran == Ran::Unknown) {  // the script goes on after a procedure's return
    if (interp_->frame->level == 0) code_ = RC_OK;
    return true;
  }
  if (quarn_nesting == 0) code_ = RC_OK;  // `return` ends the outermost script quietly
  return false;
}

ReturnCode Evaluation::parse_error(const ScriptStep& step) {
  site_.offset = step.start;
  if (quarn_eval_depth == quarn_offset_depth) quarn_top_command_offset = step.start;
  const char* start = script_.text.data() + step.start;
  const char* end = script_.text.data() + script_.text.size();
  const char* from = start - std::min<std::ptrdiff_t>(30, start - script_.text.data());
  std::string excerpt(from, static_cast<size_t>(std::min<std::ptrdiff_t>(30, end - from)));
  char message[96];
  std::snprintf(message, sizeof message, "eval: Parse error near term:\r\n'%-.30s'...", excerpt.c_str());
  quarnSyntaxError(interp_, 1, message);
  return RC_ERROR;
}

// Runs an evaluation with the result emptied, the nesting bound checked and any exception
// that escapes it reported.
template <class Run>
[[gnu::always_inline]] inline ReturnCode guarded(Interp* interp, Run run, bool clear_result = true) {
  if (clear_result) interp->result.clear();
  NestingLevel level;
  if (!level.ok()) return quarnNestingTooDeep(interp);
  try {
    return run();
  } catch (const std::exception& e) {
    quarnCrashReport("quarnEval", e.what());
  }
  return RC_ERROR;
}

// The steps of a script kept beyond this call, all at once.
[[gnu::always_inline]] inline ReturnCode run_kept(Interp* interp, const CompiledScript& script, bool subst_only,
                                                  bool keep_vars) {
  Evaluation evaluation(interp, script, true, subst_only, keep_vars);
  evaluation.run_kept_script();
  return evaluation.code();
}

// The script's leading direct commands, run as its evaluation would run them (one level
// deeper) without setting one up: the step after the last one run, 0 when none ran.
size_t run_direct_prefix(Interp* interp, const CompiledScript& script) {
  if (eval_hooks_on(interp) || quarn_eval_depth >= kMaxEvalDepth) return 0;
  uint32_t offset = 0;
  bool ran = false;
  const size_t next = run_direct_commands(interp, script, script.first_plain, quarn_eval_depth + 1, offset, ran);
  return ran ? next : 0;
}

// The rest of a script from step `from`, its leading direct commands run (the result they
// left stays for a command that leaves none).
ReturnCode run_kept_from(Interp* interp, const CompiledScript& script, size_t from) {
  Evaluation evaluation(interp, script, true, false, false);
  evaluation.run(from);
  return evaluation.code();
}

// The handler of a plain command without brackets, called on its words as the full path calls
// it (counted first; a command other than a procedure kept alive while it runs), the code of
// `return` carried out as the full path carries it out: false, with nothing changed, when a
// word is not held where it can be read (a missing variable or a link: the full path sees to it).
// `Words` bounds the number of words (a small bound keeps them cheap to set up).
template <int Words>
bool call_lone_handler(Interp* interp, const CompiledScript& script, const CommandEntry& entry, ReturnCode& code) {
  const ScriptStep* first = script.steps.data();
  const int argc = first->plain_command - 1;
  Value words[Words];
  for (int i = 0; i < argc; ++i) {
    const ScriptStep& part = first[i];
    if (part.type != PT_VAR) {
      words[i] = literal_of(script, part);
      continue;
    }
    const Var* var = remembered_var(interp, script, part);
    if (!var || var->linked) return false;
    words[i] = var->value;
  }
  if (quarn_eval_depth == quarn_offset_depth) quarn_top_command_offset = first->start;
  const bool is_proc = entry.flags != 0;  // read before the call: the entry may move while it runs
  code = call_handler(interp, entry, argc, words, first[argc].is_set_site);
  if (code == RC_RETURN && (is_proc ? interp->frame->level == 0 : quarn_nesting == 0))
    code = RC_OK;  // the script goes on after a procedure; `return` ends the outermost script quietly
  return true;
}

// A script that is one plain command without brackets, run through its direct or quick form,
// or else its handler called on its words, as an evaluation would run it (result emptied, one
// level deeper, the code of `return` carried out as it would be) without setting one up: true,
// with the code in `code`, when it ran; false, with nothing changed, when it needs the full path.
bool run_lone_command(Interp* interp, const CompiledScript& script, ReturnCode& code) {
  const ScriptStep* first = script.steps.data();
  const int argc = first->plain_command - 1;
  CommandEntry* entry = site_command(interp, script, first[argc], *first);
  if (!entry || eval_hooks_on(interp) || argc > kPlainWords) return false;
  if (first[argc].direct == DirectOp::Undecided) [[unlikely]]  // a direct form takes the next run
    decide_plain_command(script, first, *entry);
  interp->result.clear();
  NestingLevel level;
  if (!level.ok()) {
    code = quarnNestingTooDeep(interp);
    return true;
  }
  // linked while the command runs, as an evaluation's site is: a quick form may run scripts
  RunningSite site(script.text, first->start, interp->frame);
  try {
    if (entry->quick && run_plain_quick_on(interp, script, first, entry, site.offset(), code)) {
      if (code == RC_RETURN && quarn_nesting == 0) code = RC_OK;  // `return` ends the outermost script quietly
    } else if (!(argc <= 4   ? call_lone_handler<4>(interp, script, *entry, code)
                 : argc <= 8 ? call_lone_handler<8>(interp, script, *entry, code)
                             : call_lone_handler<kPlainWords>(interp, script, *entry, code))) {
      return false;
    }
  } catch (const std::exception& e) {
    quarnCrashReport("quarnEval", e.what());
    code = RC_ERROR;
    return true;
  }
  site.ended(code);
  return true;
}

// Evaluates a script kept beyond this call.
[[gnu::always_inline]] inline ReturnCode eval_kept(Interp* interp, const CompiledScript& script, bool subst_only,
                                                   bool keep_vars) {
  QUARN_MARK();
  if (!subst_only && !keep_vars && quarn_quick_forms) {
    if (script.lone_plain) {
      if (run_lone_direct(interp, script)) return RC_OK;
      ReturnCode code;
      if (run_lone_command(interp, script, code)) return code;
    } else if (starts_direct_tree(interp, script)) {
      if (!eval_hooks_on(interp) && run_direct_tree(interp, script)) return RC_OK;
    } else if (starts_direct(interp, script)) {
      if (const size_t next = run_direct_prefix(interp, script)) {
        if (next == script.steps.size()) return RC_OK;
        return guarded(interp, [&] { return run_kept_from(interp, script, next); }, false);
      }
    }
  }
  return guarded(interp, [&]() __attribute__((always_inline)) { return run_kept(interp, script, subst_only, keep_vars); });
}

// Evaluates a script met once: compiled a command at a time as it runs.
ReturnCode eval_streamed(Interp* interp, std::string_view text, bool subst_only, bool keep_vars) {
  CompiledScript window;
  window.text = text;
  ScriptCompiler compiler(text);
  Evaluation evaluation(interp, window, false, subst_only, keep_vars);
  while (compiler.next_command(window)) {
    if (!evaluation.run()) break;
    window.steps.clear();
  }
  return evaluation.code();
}

// Evaluates a text through the script cache, or compiled as it runs.
ReturnCode eval_text(Interp* interp, std::string_view script, bool subst_only, bool keep_vars) {
  return guarded(interp, [&] {
    if (std::shared_ptr<const CompiledScript> compiled = script_cache_find(script))
      return run_kept(interp, *compiled, subst_only, keep_vars);
    return eval_streamed(interp, script, subst_only, keep_vars);
  });
}

// False once the host's cap on evaluation steps is spent.
bool spend_budget() {
  if (quarn_eval_budget >= 0 && quarn_eval_budget-- == 0) {
    quarn_eval_budget = 0;
    return false;
  }
  return true;
}

// Reports a script text beyond the size bound (checked inline: every loop body passes here).
[[gnu::always_inline]] inline bool too_long(Interp* interp, std::string_view script) {
  const auto size = static_cast<int64_t>(script.size());
  return size > kMaxScriptBytes && !check_size_limit(interp, "eval", size, 1, kMaxScriptBytes);
}

// The error every evaluation gives while the host's interrupt flag is up.
ReturnCode interrupted(Interp* interp) {
  quarnError(interp, kInterruptedMessage);
  return RC_ERROR;
}

// A script's compiled form, kept with the value that holds its text (which it views).
struct CompiledForm final : ValueForm {
  CompiledScript script;
};

const CompiledScript* compiled_form(const Value& text) {
  if (const CompiledScript* kept = kept_compiled_script(text)) return kept;
  if (text.size() > kMaxCachedScript) return nullptr;
  auto form = std::make_unique<CompiledForm>();
  form->script.text = text.view();
  compile_script(form->script);
  const CompiledScript* script = &form->script;
  text.keep_form(FormKind::Script, std::move(form));
  return script;
}
}  // namespace

// Calls a handler with the words recorded in the current frame and the nesting counter raised.
ReturnCode quarnInvoke(Interp* interp, const CommandEntry& entry, int argc, Value* argv) {
  return invoke(interp, entry, argc, argv);
}

ReturnCode quarnEval(Interp* interp, const Value& script, bool subst_only, bool keep_vars) {
  assert(interp && "quarnEval needs an interpreter");
  QUARN_MARK();
  if (!spend_budget()) return RC_EXIT;
  if (quarn_interrupted) return interrupted(interp);
  if (script.empty()) return RC_OK;
  if (too_long(interp, script)) return RC_ERROR;
  const Value held = script;  // keeps the text and its compiled form while they run
  const CompiledScript* compiled = compiled_form(held);
  if (!compiled) return eval_text(interp, held.view(), subst_only, keep_vars);
  return eval_kept(interp, *compiled, subst_only, keep_vars);
}

ReturnCode quarnEval(Interp* interp, std::string_view script, bool subst_only, bool keep_vars) {
  assert(interp && "quarnEval needs an interpreter");
  QUARN_MARK();
  if (!spend_budget()) return RC_EXIT;
  if (quarn_interrupted) return interrupted(interp);
  if (script.empty()) return RC_OK;
  if (too_long(interp, script)) return RC_ERROR;
  return eval_text(interp, script, subst_only, keep_vars);
}

ReturnCode RepeatedScript::run_lone() {
  // With no step cap or interrupt to see to, a direct instruction or a quick form needs nothing
  // of run_steps.
  if (quarn_eval_budget < 0 && !quarn_interrupted && quarn_quick_forms) {
    if (run_lone_direct(interp_, *compiled_)) return RC_OK;
    ReturnCode code;
    if (run_lone_command(interp_, *compiled_, code)) return code;
  }
  return run_steps();
}

ReturnCode RepeatedScript::run_steps() {
  if (!compiled_) {
    compiled_ = kept_compiled_script(text_);  // compiled by an earlier run
    if (!compiled_) {  // the general path, which compiles and keeps the form when it may
      const ReturnCode code = quarnEval(interp_, text_);
      compiled_ = kept_compiled_script(text_);
      lone_ = compiled_ && compiled_->lone_plain;
      return code;
    }
    lone_ = compiled_->lone_plain;
    if (lone_) return run_lone();  // already compiled: its first run may be direct too
  }
  if (!spend_budget()) return RC_EXIT;
  if (quarn_interrupted) return interrupted(interp_);
  return eval_kept(interp_, *compiled_, false, false);
}

ReturnCode RepeatedScript::run_rest(size_t from) const {
  return guarded(interp_, [&] { return run_kept_from(interp_, *compiled_, from); }, false);
}

const CompiledScript* kept_compiled_script(const Value& text) {
  ValueForm* kept = text.form(FormKind::Script);
  return kept ? &static_cast<CompiledForm*>(kept)->script : nullptr;
}

Var* QuickWords::variable(Interp* interp, int i) const {
  if (parts && is_literal_type(parts[i].type)) return remembered_var(interp, parts[i], *words[i]);
  return quarnGetVar(interp, *words[i]);
}

std::string quarnJoinWords(int argc, const Value* argv) {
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

void translate_escapes(std::string& text) {
  size_t out = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\\' && i + 1 < text.size()) {
      c = text[++i];
      if (c == 'r') c = '\r';
      else if (c == 'n') c = '\n';
      else if (c == 't') c = '\t';
    }
    text[out++] = c;
  }
  text.resize(out);
}

