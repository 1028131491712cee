// Preparation shared by both programs: the start-up variables, the macro preprocessor
// and the number-literal pass, run over a script before it is evaluated.
#pragma once

#include <string>
#include <vector>

struct Interp;

// The argument vector handed to the start-up variables: `interp_name`, `path`, then
// argv[first..argc-1].
std::vector<std::string> build_argument_vector(const char* interp_name, const char* path, int argc, char** argv,
                                               int first);

// What preparation left: a script to run, nothing at all (an empty text or only comments and
// directives), or a refusal the preprocessor has already reported.
enum class Prepared { Script, Nothing, Refused };

// Publishes `vector`, preprocesses `script` in place (diagnostics name `source_name`)
// and rewrites its number literals.
Prepared prepare_script(Interp* interp, std::string& script, const std::vector<std::string>& vector,
                    const char* source_name);

// The text passes alone (preprocessor, number literals), for each entry of the shell.
Prepared prepare_text(Interp* interp, std::string& script, const char* source_name);
