// Handlers of the arithmetic, comparison, logic and number-conversion commands.
// A family shares one handler that tells its members apart by argv[0].
#pragma once

#include "interp/commands.h"

// binary arithmetic and bit operators: + - * / ** % & | ^ << >> && ||
QUARN_HANDLER(quarnCommandMath);
QUARN_QUICK(quarnQuickMath);  // + - * / % of two plain integers
DirectOp quarnDirectMath(std::string_view name, int argc, std::string_view);
// numeric comparison: == != < > <= >=
QUARN_HANDLER(quarnCommandCompare);
QUARN_QUICK(quarnQuickCompare);  // two plain integers
QUARN_QUICK(quarnQuickStrCmp);   // two words that cannot be options
DirectOp quarnDirectCompare(std::string_view name, int argc, std::string_view);
// text comparison: eq ne lt gt le ge, eqi ... gei, eqn nen
QUARN_HANDLER(quarnCommandStrCmp);
// ! and ~
QUARN_HANDLER(quarnCommandUnary);
// +++, and ++ -- incr decr
QUARN_HANDLER(quarnCommandIncOne);
QUARN_HANDLER(quarnCommandIncr);
QUARN_QUICK(quarnQuickIncr);  // a plain variable holding a plain integer, by one or a plain step
DirectOp quarnDirectIncr(std::string_view name, int argc, std::string_view);
// += -= *= /= &= |= ^=
QUARN_HANDLER(quarnCommandCombiMath);
// ? condition then ?:? else
QUARN_HANDLER(quarnCommandChoice);
// series: any all, min max, mean, median, mode
QUARN_HANDLER(quarnCommandAnyAll);
QUARN_HANDLER(quarnCommandMinMax);
QUARN_HANDLER(quarnCommandMean);
QUARN_HANDLER(quarnCommandMedian);
QUARN_HANDLER(quarnCommandMode);
// small numeric commands
QUARN_HANDLER(quarnCommandFMod);
QUARN_HANDLER(quarnCommandFib);
QUARN_HANDLER(quarnCommandBool);  // bool true false
QUARN_HANDLER(quarnCommandSBool);
QUARN_HANDLER(quarnCommandBit);

// C-type conversions: char uchar short ushort long ulong int wide signed uint unsigned float double
QUARN_HANDLER(quarnCommandCType);
// conversion and rounding
QUARN_HANDLER(quarnCommandAtof);
QUARN_HANDLER(quarnCommandFtoa);
QUARN_HANDLER(quarnCommandCeil);
QUARN_HANDLER(quarnCommandRound);
QUARN_HANDLER(quarnCommandTrunc);
QUARN_HANDLER(quarnCommandFPart);
QUARN_HANDLER(quarnCommandFraction);
QUARN_HANDLER(quarnCommandIntegral);
QUARN_HANDLER(quarnCommandPrecision);

// the expression evaluator and its functions as commands
QUARN_HANDLER(quarnCommandExpr);
QUARN_HANDLER(quarnCommandCalc);
QUARN_HANDLER(quarnCommandExplain);
QUARN_HANDLER(quarnCommandFunct);
QUARN_HANDLER(quarnCommandArity);
QUARN_HANDLER(quarnCommandLet);
QUARN_HANDLER(quarnCommandContent);
