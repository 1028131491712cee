// Registration table of this folder's commands.
#include "expr/commands.h"

#include "control/condition.h"
#include "expr/expression.h"
#include "interp/builtins.h"
#include "interp/interp.h"

namespace {
// Each entry maps a command name to its handler. A name sharing a handler has to be one that
// handler's own name test recognises. quarnCommandCType looks names up case-insensitively in its
// own list and fails for a name it lacks. quarnCommandUnary treats every name other than "!" as
// "~". A new name for an existing handler therefore needs a matching case inside that handler.
// Both "float" and "double" reach the same double-precision conversion.
const CommandSpec kCommands[] = {
    // binary arithmetic and bits
    {"+", quarnCommandMath},
    {"-", quarnCommandMath},
    {"*", quarnCommandMath},
    {"/", quarnCommandMath},
    {"**", quarnCommandMath},
    {"%", quarnCommandMath},
    {"&", quarnCommandMath},
    {"|", quarnCommandMath},
    {"^", quarnCommandMath},
    {"<<", quarnCommandMath},
    {">>", quarnCommandMath},
    {"&&", quarnCommandMath},
    {"||", quarnCommandMath},
    // numeric comparison
    {"==", quarnCommandCompare},
    {"!=", quarnCommandCompare},
    {"<", quarnCommandCompare},
    {">", quarnCommandCompare},
    {"<=", quarnCommandCompare},
    {">=", quarnCommandCompare},
    // text comparison
    {"eq", quarnCommandStrCmp},
    {"ne", quarnCommandStrCmp},
    {"lt", quarnCommandStrCmp},
    {"gt", quarnCommandStrCmp},
    {"le", quarnCommandStrCmp},
    {"ge", quarnCommandStrCmp},
    {"eqi", quarnCommandStrCmp},
    {"nei", quarnCommandStrCmp},
    {"lti", quarnCommandStrCmp},
    {"gti", quarnCommandStrCmp},
    {"lei", quarnCommandStrCmp},
    {"gei", quarnCommandStrCmp},
    {"eqn", quarnCommandStrCmp},
    {"nen", quarnCommandStrCmp},
    // unary, increments, compound assignment, choice
    {"!", quarnCommandUnary},
    {"~", quarnCommandUnary},
    {"+++", quarnCommandIncOne},
    {"++", quarnCommandIncr},
    {"--", quarnCommandIncr},
    {"incr", quarnCommandIncr},
    {"decr", quarnCommandIncr},
    {"+=", quarnCommandCombiMath},
    {"-=", quarnCommandCombiMath},
    {"*=", quarnCommandCombiMath},
    {"/=", quarnCommandCombiMath},
    {"&=", quarnCommandCombiMath},
    {"|=", quarnCommandCombiMath},
    {"^=", quarnCommandCombiMath},
    {"?", quarnCommandChoice},
    // series and small numeric commands
    {"any", quarnCommandAnyAll},
    {"all", quarnCommandAnyAll},
    {"min", quarnCommandMinMax},
    {"max", quarnCommandMinMax},
    {"mean", quarnCommandMean},
    {"median", quarnCommandMedian},
    {"mode", quarnCommandMode},
    {"fmod", quarnCommandFMod},
    {"fib", quarnCommandFib},
    {"bool", quarnCommandBool},
    {"true", quarnCommandBool},
    {"false", quarnCommandBool},
    {"sbool", quarnCommandSBool},
    {"bit", quarnCommandBit},
    // C types
    {"char", quarnCommandCType},
    {"uchar", quarnCommandCType},
    {"short", quarnCommandCType},
    {"ushort", quarnCommandCType},
    {"long", quarnCommandCType},
    {"ulong", quarnCommandCType},
    {"int", quarnCommandCType},
    {"wide", quarnCommandCType},
    {"signed", quarnCommandCType},
    {"uint", quarnCommandCType},
    {"unsigned", quarnCommandCType},
    {"float", quarnCommandCType},
    {"double", quarnCommandCType},
    // conversion and rounding
    {"atof", quarnCommandAtof},
    {"ftoa", quarnCommandFtoa},
    {"ceil", quarnCommandCeil},
    {"round", quarnCommandRound},
    {"trunc", quarnCommandTrunc},
    {"fpart", quarnCommandFPart},
    {"fraction", quarnCommandFraction},
    {"integral", quarnCommandIntegral},
    {"precision", quarnCommandPrecision},
    // expressions
    {"expr", quarnCommandExpr},
    {"calc", quarnCommandCalc},
    {"explain", quarnCommandExplain},
    {"funct", quarnCommandFunct},
    {"arity", quarnCommandArity},
    {"let", quarnCommandLet},
    {"content", quarnCommandContent},
};
}  // namespace

void quarnRegisterExprCommands(Interp* interp) {
  quarnRegisterTable(interp, kCommands);
  // The evaluator is a single global hook, not per-interpreter state: every Interp registered here
  // points it at the same expr_evaluate.
  quarn_expression_evaluator = expr_evaluate;  // conditions in expression mode and `?`
}
