// Handlers of the list commands.
#pragma once

#include "interp/commands.h"

QUARN_HANDLER(quarnCommandList);  // also `args`
QUARN_HANDLER(quarnCommandConcat);
QUARN_HANDLER(quarnCommandLastChar);
QUARN_HANDLER(quarnCommandItem);
QUARN_HANDLER(quarnCommandLLength);
// Returns false, leaving the work to the full handler, unless at least one value is given and
// argv[1] names an existing plain variable without '('. In that case it sets code and appends in
// place.
QUARN_QUICK(quarnQuickLLength);
QUARN_HANDLER(quarnCommandLIndex);
QUARN_QUICK(quarnQuickLIndex);
DirectOp quarnDirectLIndex(std::string_view name, int argc, std::string_view);
DirectOp quarnDirectLLength(std::string_view name, int argc, std::string_view);
QUARN_HANDLER(quarnCommandLRange);
QUARN_HANDLER(quarnCommandLAssign);
QUARN_HANDLER(quarnCommandLAppend);
QUARN_QUICK(quarnQuickLAppend);
// Returns DirectOp::ListAppend only when exactly one value follows the name (argc 3), so the
// evaluator may append it itself; any other count gives None.
DirectOp quarnDirectLAppend(std::string_view name, int argc, std::string_view);
QUARN_HANDLER(quarnCommandLReverse);
QUARN_HANDLER(quarnCommandLRemove);
QUARN_HANDLER(quarnCommandLReplace);
QUARN_HANDLER(quarnCommandLSet);
QUARN_HANDLER(quarnCommandLSearch);
QUARN_HANDLER(quarnCommandLSort);
// Defines the lambda as a proc with a fresh GUID name, runs it, then removes that proc.
QUARN_HANDLER(quarnCommandApply);
QUARN_HANDLER(quarnCommandLMap);
QUARN_HANDLER(quarnCommandJoin);
QUARN_HANDLER(quarnCommandSplit);
