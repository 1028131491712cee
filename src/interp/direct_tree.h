// Bracketed integer arithmetic and comparison worked out as one tree: a bracket that is one
// plain command whose site chose an integer instruction, on words that are integers where they
// lie (literals, plain locals) or brackets of the same kind, runs without an evaluation of its
// own for each bracket.
#pragma once

#include <cstdint>

#include "interp/compiled_script.h"
#include "interp/eval.h"
#include "interp/interp.h"

// What the commands of trees leave besides their values (their count, the offset noted at
// the depth the top evaluation notes), gathered while trees are worked out and applied once
// the command they are words of has run.
struct TreeEffects {
  uint32_t commands = 0;
  bool offset_noted = false;
  uint32_t offset = 0;
  // Notes a command's offset as its evaluation at `depth` would.
  void note(int32_t depth, uint32_t start) {
    if (depth != quarn_offset_depth) return;
    offset_noted = true;
    offset = start;
  }
};

// A bracketed word of a command worked out in place, without an evaluation: a tree, or one
// command whose site chose a direct instruction that only reads (`lindex`, `string index`,
// `length`, `range`, `equal`) on words that are such brackets in turn. Whether the word is
// one, at the registry's generation, as far as its shape and sites tell (its words are read
// when it runs):
bool is_bracket_in_place(const Interp* interp, const ScriptStep& part);
// ... and its value, for a command run by an evaluation at nesting depth `depth`, into `out`
// (a comparison's as the flag), its commands' effects added to `effects`: false, with `out`
// and `effects` as they were, when any of its instructions declines.
bool bracket_in_place(Interp* interp, const ScriptStep& part, int32_t depth, Value& out, TreeEffects& effects);

// Runs a bracket's kept script as such a tree, as its evaluation would (each command counted,
// one level deeper per bracket, offsets noted), leaving its value as the result: true when it
// ran; false, with nothing changed, when any part of it needs the full path.
bool run_direct_tree(Interp* interp, const CompiledScript& script);

// Whether the script is a command with brackets such a tree starts from (checked inline: every
// bracket passes here).
[[gnu::always_inline]] inline bool starts_direct_tree(const Interp* interp, const CompiledScript& script) {
  if (!script.one_plain_command || script.lone_plain || script.steps[0].plain_command != 4) return false;
  const ScriptStep& end = script.steps[3];
  return end.site_generation == interp->command_generation && is_integer_op(end.direct);
}
