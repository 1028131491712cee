// The instructions the evaluator runs itself for a plain command of a kept script, chosen once
// per call site. Each takes only the cases its command's handler treats the same way and
// leaves every other case to the command's quick form or handler.
#pragma once

#include <cstdint>
#include <string_view>

enum class DirectOp : uint8_t {
  Undecided,  // not yet looked at for the command the site found
  None,       // through the command's quick form or handler
  Set,        // NAME VALUE: a plain variable takes a value
  Read,       // NAME: a plain variable's value
  StepUp,     // NAME [STEP]: a plain variable holding an integer stepped up (STEP an integer)
  StepDown,   // ... or down
  Equal,      // A B: the order of two integers, as the flag "1" or "0"
  NotEqual,
  Less,
  Greater,
  LessEqual,
  GreaterEqual,
  Add,        // A B: two integers' sum, difference, product (wrapping), quotient or remainder
  Subtract,   // (truncated; a zero divisor is left to the handler)
  Multiply,
  Divide,
  Remainder,
  ListIndex,  // LIST INDEX: element INDEX (a plain integer) of a list read and kept with its text
  ListAppend,  // NAME WORD: a plain variable's list takes one more element
  TextIndex,   // SUB TEXT INDEX (string index): the byte at INDEX, a plain integer within the text
  TextEqual,   // SUB A B (string equal): whether the texts are the same, as the flag "1" or "0"
  TextLength,  // SUB TEXT (string length): the text's length in bytes
  TextRange,   // SUB TEXT FIRST LAST (string range): bytes FIRST..LAST, two plain integers, FIRST >= 0
  ListLength,  // LIST (llength): how many elements it has
  VarExists,   // SUB NAME (info exists): a plain local of the current frame is there, as the flag "1"
};

inline bool is_comparison(DirectOp op) { return op >= DirectOp::Equal && op <= DirectOp::GreaterEqual; }
inline bool is_integer_op(DirectOp op) { return op >= DirectOp::Equal && op <= DirectOp::Remainder; }

// A built-in's choice of instruction for a site that calls it by `name` with `argc` words
// (the name included), its second word `first_word` when that is literal (else empty);
// DirectOp::None when it has none for that form.
using DirectChooser = DirectOp (*)(std::string_view name, int argc, std::string_view first_word);
