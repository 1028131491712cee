// Compiles a script text into evaluator steps by running the tokenizer over it once, with
// the same word-assembly rules the evaluator applied token by token.
#include "interp/compiled_script.h"

#include "interp/interp.h"
#include "support/ascii.h"

namespace {
uint32_t offset(const CompiledScript& s, const char* at) { return static_cast<uint32_t>(at - s.text.data()); }

// A word that is one part: a literal or a plain variable.
bool is_plain_word(const ScriptStep& step) {
  return step.new_word && !step.expand && (is_literal_type(step.type) || (step.plain_var && !step.has_subscript));
}

// A word that is one bracketed command, run as a command (not "[]", not "[5]").
bool is_bracket_word(const CompiledScript& out, const ScriptStep& step) {
  if (!step.new_word || step.expand || step.type != PT_CMD) return false;
  const std::string_view text = out.token(step);
  return !text.empty() && !is_ascii_digit(text[0]);
}
}  // namespace

bool is_number_name(std::string_view name) {
  size_t i = !name.empty() && (name[0] == '+' || name[0] == '-') ? 1 : 0;
  if (i >= name.size()) return false;
  int digits = 0;
  int dots = 0;
  for (; i < name.size(); ++i) {
    if (is_ascii_digit(name[i])) ++digits;
    else if (name[i] != '.' || ++dots > 1) return false;
  }
  return digits > 0;
}

namespace {
// A command name the evaluator does not simply look up: a "::" name (run in the global
// frame) or a number (its own value).
bool is_special_name(std::string_view name) {
  return name.empty() || has_global_prefix(name) || is_number_name(name);
}

// Marks the command whose steps run from `first` to the Dispatch step just added, when
// all its words are plain.
void mark_plain_command(CompiledScript& out, size_t first) {
  const size_t count = out.steps.size() - first;  // parts and the Dispatch
  if (count < 2 || count > static_cast<size_t>(kPlainWords) + 1 || !out.steps.back().literal_name) return;
  bool brackets = false;
  for (size_t i = first + 1; i + 1 < out.steps.size(); ++i) {
    if (is_bracket_word(out, out.steps[i])) brackets = true;
    else if (!is_plain_word(out.steps[i])) return;
  }
  const ScriptStep& name = out.steps[first];
  if (!is_plain_word(name) || name.type == PT_VAR || is_special_name(out.token(name))) return;
  out.steps[first].plain_command = static_cast<uint8_t>(count);
  out.steps[first].plain_brackets = brackets;
}
}  // namespace

Parser CompiledScript::parser_at(const ScriptStep& s) const {
  Parser p;
  parser_init(&p, text);
  p.start = text.data() + s.start;
  p.end = text.data() + s.end;
  p.cur = text.data() + s.cur;
  p.remaining -= static_cast<int32_t>(s.cur);
  p.type = s.type;
  p.has_subscript = s.has_subscript;
  p.subscript_start = text.data() + s.subscript_start;
  p.subscript_end = p.subscript_start + s.subscript_length;
  p.subscript_length = static_cast<int32_t>(s.subscript_length);
  p.peak_depth = s.peak_depth;
  return p;
}

ScriptCompiler::ScriptCompiler(std::string_view text) { parser_init(&p_, text); }

void ScriptCompiler::add_part(CompiledScript& out, int type) {
  ScriptStep step;
  step.type = static_cast<uint8_t>(type);
  step.new_word = previous_ == PT_SEP || previous_ == PT_EOL;
  // A pending {*} is cleared by a bare word part and taken by any other part; either way
  // the part starts a new word, since {*} counts as a separator.
  if (step.new_word && type == PT_ESC) expand_ = false;
  if (step.new_word && expand_) {
    step.expand = true;
    expand_ = false;
  }
  step.start = offset(out, p_.start);
  step.end = offset(out, p_.end);
  step.cur = offset(out, p_.cur);
  step.peak_depth = p_.peak_depth;
  if (type == PT_VAR && p_.has_subscript) {
    step.has_subscript = true;
    step.subscript_start = offset(out, p_.subscript_start);
    step.subscript_length = static_cast<uint32_t>(p_.subscript_length);
  }
  if (type == PT_VAR) {
    const std::string_view name = p_.token();
    step.plain_var = !name.empty() && name[0] != '$' && name[0] != '{' && !(step.has_subscript && step.subscript_length > 0);
    // ${name} of a name the reference resolver would take as it stands
    step.braced_name = name.size() > 2 && name[0] == '{' && name.back() == '}' && !step.has_subscript &&
                       name.substr(1, name.size() - 2).find_first_of("{}$()") == std::string_view::npos;
    step.plain_var = step.plain_var || step.braced_name;
  }
  out.steps.push_back(std::move(step));
}

bool ScriptCompiler::next_command(CompiledScript& out) {
  if (done_) return false;
  const size_t first = out.steps.size();
  size_t name_part = SIZE_MAX;  // first part of the command, and whether it stands alone
  bool name_alone = true;
  for (;;) {
    if (parser_next(&p_)) {
      ScriptStep error;
      error.kind = StepKind::ParseError;
      error.start = offset(out, p_.start);
      error.cur = offset(out, p_.cur);
      out.steps.push_back(std::move(error));
      done_ = true;
      return true;
    }
    const int type = p_.type;
    if (type == PT_EXPAND && !(p_.remaining > 0 && *p_.cur == '"')) {
      expand_ = true;  // a separator: the next word is the one to expand
      previous_ = PT_SEP;
      continue;
    }
    if (type == PT_EOF) {
      done_ = true;
      return out.steps.size() > first;
    }
    if (type == PT_SEP || type == PT_EOL) {
      previous_ = type;
      if (type == PT_SEP) continue;
      ScriptStep dispatch;
      dispatch.kind = StepKind::Dispatch;
      dispatch.literal_name = name_part != SIZE_MAX && name_alone && is_literal_type(out.steps[name_part].type) &&
                              !out.steps[name_part].expand;
      out.steps.push_back(std::move(dispatch));
      mark_plain_command(out, first);
      return true;
    }
    add_part(out, type);
    const size_t index = out.steps.size() - 1;
    if (name_part == SIZE_MAX) name_part = index;
    else if (index == name_part + 1 && !out.steps[index].new_word) name_alone = false;
    previous_ = type;
  }
}

namespace {
// Drops the command ends of empty commands (blank lines, stray ";"), which run nothing: a
// script of one command between line ends is then that one command.
void drop_empty_commands(std::vector<ScriptStep>& steps) {
  size_t kept = 0;
  for (size_t i = 0; i < steps.size(); ++i) {
    const bool empty = steps[i].kind == StepKind::Dispatch && (kept == 0 || steps[kept - 1].kind == StepKind::Dispatch);
    if (empty) continue;
    if (kept != i) steps[kept] = std::move(steps[i]);
    ++kept;
  }
  steps.resize(kept);
}
}  // namespace

void compile_script(CompiledScript& out) {
  ScriptCompiler compiler(out.text);
  while (compiler.next_command(out)) {
  }
  drop_empty_commands(out.steps);
  out.steps.shrink_to_fit();
  out.one_plain_command = !out.steps.empty() && out.steps[0].plain_command == out.steps.size();
  out.lone_plain = out.one_plain_command && !out.steps[0].plain_brackets;
  size_t first = 0;
  while (first < out.steps.size() && out.steps[first].kind == StepKind::Dispatch) ++first;
  if (first < out.steps.size() && out.steps[first].plain_command) out.first_plain = static_cast<uint32_t>(first);
}
