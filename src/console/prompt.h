// The prompt template of the interactive command line, set by the `prompt` command.
#pragma once

#include <string>

inline constexpr const char* kDefaultPrompt = "$u@$h$s$k$g";

// The template in effect (at most 256 characters); starts as kDefaultPrompt.
std::string& quarnPromptTemplate();
