// The binary arithmetic family, shared between its dispatch and its two modes.
#pragma once

#include <string>
#include <string_view>

#include "interp/interp.h"

// Texts of the crash reports of this family.
inline constexpr const char* kDivisionByZeroFault = "Division by zero";
inline constexpr const char* kIntegerFault = "Integer math error";

enum class MathOp { None, Add, Sub, Mul, Div, Pow, Mod, And, Or, Xor, Shl, Shr, LogAnd, LogOr };

// The operator a command name stands for ("+" ... "||"), None for another name.
MathOp math_op(std::string_view name);

// Both modes take the command's words (argv[1], argv[2] operands, argv[3] an optional
// shift width), leave the result and return the code.
ReturnCode float_math(Interp* interp, MathOp op, int argc, Value* argv);
ReturnCode integer_math(Interp* interp, MathOp op, int argc, Value* argv);
