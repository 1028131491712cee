// The sounds a simulation script can ask for, read from its text: the bell codes it rings
// (literal `ring CODE` calls and the values of its `bellcode` table) and the lever-*.wav
// files it plays.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct ScriptSounds {
  std::vector<std::string> bell_codes;   // sorted, each once
  std::vector<std::string> lever_files;  // sorted, each once
};

ScriptSounds SoundsInScript(std::string_view script);
