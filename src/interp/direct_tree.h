// Bracketed integer arithmetic and comparison worked out as one tree: a bracket that is one
// plain command whose site chose an integer instruction, on words that are integers where they
// lie (literals, plain locals) or brackets of the same kind, runs without an evaluation of its
// own for each bracket.
#pragma once

#include "interp/compiled_script.h"
#include "interp/interp.h"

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
