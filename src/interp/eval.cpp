// The evaluator: assembles the words of each command from the tokenizer's tokens,
// substitutes variables and bracketed commands, dispatches to the handlers and carries
// their return codes outwards.
#include <algorithm>
#include <cassert>
#include <cstdio>
#include <exception>

#include "data/list.h"
#include "interp/eval.h"
#include "interp/tokenizer.h"

int32_t quarn_expand_line = 0;
int64_t quarn_top_command_offset = 0;
CommandHandler quarn_external_runner = nullptr;

namespace {
const char* const kCommandNotFound = "eval: Command or proc '%.50s' was not found (autoexec is OFF)\r\n";
const char* const kTooDeep = "eval: Nesting too deep (more than %d levels)\r\n";

int32_t eval_depth = 0;  // quarnEval calls currently running

struct DepthGuard {
  DepthGuard() { ++eval_depth; }
  ~DepthGuard() { --eval_depth; }
  DepthGuard(const DepthGuard&) = delete;
  DepthGuard& operator=(const DepthGuard&) = delete;
};

bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool has_global_prefix(std::string_view name) { return name.size() >= 2 && name[0] == ':' && name[1] == ':'; }

// A command name that is its own value: optional sign, then digits with at most one ".".
bool is_number_name(std::string_view name) {
  size_t i = !name.empty() && (name[0] == '+' || name[0] == '-') ? 1 : 0;
  if (i >= name.size()) return false;
  int digits = 0;
  int dots = 0;
  for (; i < name.size(); ++i) {
    if (is_digit(name[i])) ++digits;
    else if (name[i] != '.' || ++dots > 1) return false;
  }
  return digits > 0;
}

// Words of the command being assembled; slots keep their storage from command to command.
class WordVector {
 public:
  std::string& add() {
    if (argc_ == static_cast<int>(slots_.size())) slots_.emplace_back();
    else slots_[argc_].clear();
    return slots_[argc_++];
  }
  std::string& last() { return slots_[argc_ - 1]; }
  std::string& operator[](int i) { return slots_[i]; }
  void push_front(std::string_view word) {
    slots_.insert(slots_.begin(), std::string(word));
    ++argc_;
  }
  void clear() { argc_ = 0; }
  int argc() const { return argc_; }
  std::string* data() { return slots_.data(); }

 private:
  std::vector<std::string> slots_;
  int argc_ = 0;
};


// How the last command was run; decides what its RC_RETURN does.
enum class Ran { Value, Builtin, Procedure, Unknown, Runner };

class Evaluation {
 public:
  Evaluation(Interp* interp, std::string_view script, bool subst_only, bool keep_vars)
      : interp_(interp), subst_only_(subst_only), keep_vars_(keep_vars) {
    parser_init(&p_, script);
  }
  ReturnCode run();

 private:
  bool add_part(int type, int previous);
  bool substitute(int type, std::string& out);
  bool substitute_command(std::string& out);
  [[gnu::noinline]] bool add_expanded(int type);
  bool dispatch();
  void join_into_result();
  Ran run_command();
  Ran run_known(CommandEntry* entry);
  [[gnu::noinline]] Ran run_with_hooks(CommandEntry* entry, bool is_proc);
  [[gnu::noinline]] Ran run_unknown();
  bool go_on(Ran ran);
  [[gnu::noinline]] ReturnCode parse_error();

  Interp* interp_;
  Parser p_;
  WordVector words_;
  ReturnCode code_ = RC_OK;
  bool subst_only_;
  bool keep_vars_;
  bool expand_ = false;  // the next word is to be split into words
};

ReturnCode Evaluation::run() {
  int previous = PT_EOL;
  for (;;) {
    if (parser_next(&p_)) return parse_error();
    const int type = p_.type;
    if (type == PT_EXPAND && !(p_.remaining > 0 && *p_.cur == '"')) {
      expand_ = true;  // treated as a separator: the next word is the one to expand
      previous = PT_SEP;
      continue;
    }
    if (type == PT_EOF) return code_;
    if (type == PT_SEP || type == PT_EOL) {
      if (type == PT_EOL && !dispatch()) return code_;
      previous = type;
      continue;
    }
    if (!add_part(type, previous)) return code_;
    previous = type;
  }
}

// Adds the token as a new word or appends it to the last one (interpolation).
bool Evaluation::add_part(int type, int previous) {
  const bool new_word = previous == PT_SEP || previous == PT_EOL || words_.argc() == 0;
  if (words_.argc() == 0 && eval_depth == 1) quarn_top_command_offset = p_.start - p_.text;
  if (new_word && type == PT_ESC) expand_ = false;
  if (new_word && expand_) return add_expanded(type);
  return substitute(type, new_word ? words_.add() : words_.last());
}

bool Evaluation::add_expanded(int type) {
  expand_ = false;
  std::string part;
  if (!substitute(type, part)) return false;
  interp_->last_subst_code = 0;
  std::vector<std::string> expanded;
  expand_list_words(part, expanded);
  for (std::string& element : expanded) words_.add() = std::move(element);
  return true;
}

// Appends the token's value to `out`; false (with code_ set) ends the call.
bool Evaluation::substitute(int type, std::string& out) {
  if (type == PT_VAR) {
    code_ = eval_resolve(interp_, p_, keep_vars_, out);
    return code_ == RC_OK;
  }
  if (type == PT_CMD) return substitute_command(out);
  out.append(p_.token());
  return true;
}

bool Evaluation::substitute_command(std::string& out) {
  std::string_view text = p_.token();
  if (text.empty()) return true;  // "[]" adds nothing
  if (is_digit(text[0])) {        // "[5]", "[3 + 4]": the text is its own value
    quarnSetResult(interp_, text);
    out.append(text);
    return true;
  }
  ReturnCode code = quarnEval(interp_, text);
  if (code != RC_OK && code != RC_RETURN && code != RC_BREAK) {
    code_ = code;
    return false;
  }
  interp_->last_subst_code = code;
  out.append(interp_->result);
  return true;
}

// Runs the assembled command; false ends the call with code_.
bool Evaluation::dispatch() {
  if (subst_only_) {
    join_into_result();
    return false;
  }
  if (words_.argc() == 0) return true;
  CallFrame* saved = nullptr;
  if (has_global_prefix(words_[0])) {  // "::name" runs with the global frame current
    saved = interp_->frame;
    interp_->frame = interp_->global_frame();
  }
  Ran ran = run_command();
  if (saved) interp_->frame = saved;
  words_.clear();
  return go_on(ran);
}

void Evaluation::join_into_result() {
  for (int i = 1; i < words_.argc(); ++i) translate_escapes(words_[i]);
  interp_->result = quarnJoinWords(words_.argc(), words_.data());
  words_.clear();
  code_ = RC_OK;
}

Ran Evaluation::run_command() {
  const std::string& name = words_[0];
  if (!name.empty() && (is_digit(name[0]) || name[0] == '.' || name[0] == '+' || name[0] == '-') &&
      is_number_name(name)) {
    quarnSetResult(interp_, name);
    code_ = RC_OK;
    return Ran::Value;
  }
  CommandEntry* entry = quarnGetCommand(interp_, name);
  return entry ? run_known(entry) : run_unknown();
}

Ran Evaluation::run_known(CommandEntry* entry) {
  const bool is_proc = entry->flags != 0;
  if (eval_hooks_on(interp_)) return run_with_hooks(entry, is_proc);
  std::shared_ptr<void> keep = entry->private_data;  // outlives a removal during the call
  ++interp_->command_serial;
  if (entry->name != "set") interp_->last_value_type = 0;
  code_ = quarnInvoke(interp_, *entry, words_.argc(), words_.data());
  return is_proc ? Ran::Procedure : Ran::Builtin;
}

Ran Evaluation::run_with_hooks(CommandEntry* entry, bool is_proc) {
  const std::string name = entry->name;  // the entry may move while the handler runs
  std::shared_ptr<void> keep = entry->private_data;
  HookRun hooks;
  if (!eval_hooks_before(interp_, name, words_.argc(), words_.data(), hooks)) {
    code_ = RC_STOP;
    return Ran::Builtin;
  }
  ++interp_->command_serial;
  if (name != "set") interp_->last_value_type = 0;
  code_ = quarnInvoke(interp_, *entry, words_.argc(), words_.data());
  eval_hooks_after(interp_, name, hooks);
  return is_proc ? Ran::Procedure : Ran::Builtin;
}

Ran Evaluation::run_unknown() {
  if (quarn_options.autoexec && quarn_external_runner) {
    ++interp_->command_serial;
    const CommandEntry runner{"exec", quarn_external_runner, {}, 0};
    code_ = quarnInvoke(interp_, runner, words_.argc(), words_.data());
    return Ran::Runner;
  }
  CommandEntry* unknown = quarnGetCommand(interp_, "unknown");
  if (!unknown) {
    quarnError(interp_, kCommandNotFound, words_[0].c_str());
    code_ = RC_ERROR;
    return Ran::Unknown;
  }
  std::shared_ptr<void> keep = unknown->private_data;
  words_.push_front("unknown");
  ++interp_->command_serial;
  code_ = quarnInvoke(interp_, *unknown, words_.argc(), words_.data());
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

ReturnCode Evaluation::parse_error() {
  if (eval_depth == 1) quarn_top_command_offset = p_.start - p_.text;
  const char* end = p_.cur + p_.remaining;
  const char* from = p_.start - std::min<std::ptrdiff_t>(30, p_.start - p_.text);
  std::string excerpt(from, static_cast<size_t>(std::min<std::ptrdiff_t>(30, end - from)));
  char message[96];
  std::snprintf(message, sizeof message, "eval: Parse error near term:\r\n'%-.30s'...", excerpt.c_str());
  quarnSyntaxError(interp_, 1, message);
  return RC_ERROR;
}

[[gnu::noinline]] ReturnCode nesting_too_deep(Interp* interp) {
  quarnError(interp, kTooDeep, kMaxEvalDepth);
  return RC_ERROR;
}
}  // namespace

// Calls a handler with the words recorded in the current frame and the nesting counter raised.
ReturnCode quarnInvoke(Interp* interp, const CommandEntry& entry, int argc, std::string* argv) {
  CallFrame* frame = interp->frame;
  const int saved_argc = frame->argc;
  std::string* const saved_argv = frame->argv;
  frame->argc = argc;
  frame->argv = argv;
  ++quarn_nesting;
  ReturnCode code = quarnCallHandler(interp, entry, argc, argv);
  --quarn_nesting;
  frame->argc = saved_argc;
  frame->argv = saved_argv;
  return code;
}

ReturnCode quarnEval(Interp* interp, std::string_view script, bool subst_only, bool keep_vars) {
  assert(interp && "quarnEval needs an interpreter");
  QUARN_MARK();
  if (script.empty()) return RC_OK;
  interp->result.clear();
  if (eval_depth >= kMaxEvalDepth) return nesting_too_deep(interp);
  DepthGuard depth;
  try {
    Evaluation evaluation(interp, script, subst_only, keep_vars);
    return evaluation.run();
  } catch (const std::exception& e) {
    quarnCrashReport("quarnEval", e.what());
  }
  return RC_ERROR;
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

