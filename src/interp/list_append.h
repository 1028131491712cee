// How lappend writes a word into a list text, shared by its handler and the evaluator's own
// instruction for it.
#pragma once

#include <string>

#include "interp/value.h"

// Appends one word as lappend adds it: a plain word as it is, any other with a backslash
// before every { } [ ] $ and \\ and then in the space form; a number not yet written goes in
// as its digits, written here and not in the word.
void append_list_word(std::string& text, const Value& word);
