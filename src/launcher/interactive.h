// The interactive shell of `quarn`: a prompt, line editing and history, commands entered
// over several lines while a brace, bracket or quote is open, results and errors shown.
#pragma once

#include <string>
#include <string_view>

#include "interp/complete.h"

struct Interp;

// Runs the shell until `exit` or end of input; returns the program's exit code.
int RunInteractiveShell(Interp* interp);


// Expands a prompt template: $u user, $h host, $s a blank, $k the nesting shown as
// "quarn", $g ">", $p the current directory, $_ a line break, $$ a dollar sign.
std::string expand_prompt(std::string_view prompt_template);
