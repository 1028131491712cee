// A script text cut once by the tokenizer into the flat list of steps the evaluator runs:
// word parts (literal, variable, bracketed command), command ends and a parse error.
// Everything here depends only on the text, so one compiled form serves every run of it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "interp/direct_op.h"
#include "interp/tokenizer.h"
#include "interp/value.h"

struct CommandEntry;
struct Var;
struct CompiledScript;
struct DirectRun;

enum class StepKind : uint8_t {
  Part,        // a word part: new word or appended to the last one
  Dispatch,    // a command end: run the assembled words
  ParseError,  // the tokenizer failed here: report and stop
};

struct ScriptStep {
  StepKind kind = StepKind::Part;
  uint8_t type = PT_ESC;       // token type of a part
  bool new_word = false;       // the previous token was a separator or a command end
  bool expand = false;         // {*}: the part is split into words
  bool has_subscript = false;  // a PT_VAR part followed by "(...)"
  bool literal_name = false;   // Dispatch: the command name is one literal part
  bool plain_var = false;      // a PT_VAR part naming a variable directly (no indirection, no element)
  bool braced_name = false;    // ... written ${name}: the name is the token without its braces
  // The first part of a command of at most kPlainWords plain words (each one literal part, one
  // plain variable or one bracketed command; the name a literal that is not a number and has
  // no "::"): the number of its steps, its Dispatch included. 0 for any other step.
  uint8_t plain_command = 0;
  bool plain_brackets = false;  // ... and whether a word of it is a bracketed command
  uint32_t start = 0;          // token, as offsets into the text
  uint32_t end = 0;
  uint32_t cur = 0;            // scanner position after the token (error excerpts)
  uint32_t subscript_start = 0;
  uint32_t subscript_length = 0;
  int32_t peak_depth = 0;      // deepest nesting inside a bracketed command or a subscript
  // Dispatch: the entry the literal name found, valid while the registry's generation is unchanged.
  mutable uint64_t site_generation = 0;
  mutable CommandEntry* site_entry = nullptr;
  mutable DirectOp direct = DirectOp::Undecided;  // Dispatch of a plain command, for site_entry
  mutable bool is_set_site = false;               // ... and whether site_entry is `set`
  // PT_CMD part: the bracketed text compiled on its first run.
  mutable std::shared_ptr<CompiledScript> nested;
  // A literal part of a kept script: its text as a value, made on its first run.
  mutable Value literal;
  mutable bool literal_made = false;
  // A plain variable part of a kept script: where the variable it named lies in the frame's
  // list, valid in any frame of this version (a plain local, not a link). Frames of one
  // version hold the same names in the same places.
  mutable uint64_t var_version = UINT64_MAX;  // no frame has this version
  mutable uint32_t var_index = 0;
  // The first part of a command that starts a run of direct commands: the run decoded.
  mutable std::shared_ptr<const DirectRun> direct_run;
};

constexpr int kPlainWords = 24;

// Whether a part of this type is literal text (not a variable, not a bracketed command).
inline bool is_literal_type(int type) { return type == PT_ESC || type == PT_STR || type == PT_EXPAND; }

struct CompiledScript {
  std::string owned;      // the text, when this form is kept beyond the caller's text
  std::string_view text;  // what the offsets refer to
  std::vector<ScriptStep> steps;
  bool one_plain_command = false;  // the whole script is one command of plain words
  bool lone_plain = false;         // ... and none of them a bracketed command
  // The first step of the first command (past empty ones) when it is a plain command;
  // kNoStep otherwise.
  uint32_t first_plain = kNoStep;
  static constexpr uint32_t kNoStep = UINT32_MAX;

  std::string_view token(const ScriptStep& s) const { return {text.data() + s.start, s.end - s.start}; }
  // The variable a plain variable part names.
  std::string_view var_name(const ScriptStep& s) const {
    return s.braced_name ? std::string_view(text.data() + s.start + 1, s.end - s.start - 2) : token(s);
  }
  // The tokenizer state of a step, as the variable resolver and its excerpts read it.
  Parser parser_at(const ScriptStep& s) const;
};

// Cuts a text into steps, one command at a time, reusing the caller's step storage.
class ScriptCompiler {
 public:
  explicit ScriptCompiler(std::string_view text);
  // Appends the steps up to and including the next command end or parse error;
  // false when the text is used up and nothing was appended.
  bool next_command(CompiledScript& out);

 private:
  void add_part(CompiledScript& out, int type);

  Parser p_;
  int previous_ = PT_EOL;
  bool expand_ = false;
  bool done_ = false;
};

// A command name that is its own value: optional sign, then digits with at most one ".".
bool is_number_name(std::string_view name);

// The whole text compiled; `text` must be out.text (or outlive `out`).
void compile_script(CompiledScript& out);
