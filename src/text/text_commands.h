// Handlers of the text utilities: character tests, text codes, byte edits, scan, binary,
// regexp and regsub.
#pragma once

#include "interp/commands.h"

// character and text tests
QUARN_HANDLER(quarnCommandIsClass);
QUARN_HANDLER(quarnCommandIsNumeric);
QUARN_HANDLER(quarnCommandIsEmpty);
QUARN_HANDLER(quarnCommandIsNull);
QUARN_HANDLER(quarnCommandIsList);
QUARN_HANDLER(quarnCommandIsMod);
// codes
QUARN_HANDLER(quarnCommandEscape);
QUARN_HANDLER(quarnCommandUnescape);
QUARN_HANDLER(quarnCommandUrlEncode);
QUARN_HANDLER(quarnCommandUrlDecode);
QUARN_HANDLER(quarnCommandMd5);
QUARN_HANDLER(quarnCommandHexToInt);
// numbers as text
QUARN_HANDLER(quarnCommandComma);
QUARN_HANDLER(quarnCommandCmp);
QUARN_QUICK(quarnQuickCmp);
QUARN_HANDLER(quarnCommandInRange);
QUARN_HANDLER(quarnCommandLongToIp);
QUARN_HANDLER(quarnCommandIpToLong);
QUARN_HANDLER(quarnCommandMkn);
QUARN_HANDLER(quarnCommandCvn);
QUARN_HANDLER(quarnCommandVFract);
// building and reshaping text
QUARN_HANDLER(quarnCommandRandomStr);
QUARN_HANDLER(quarnCommandTab);
QUARN_HANDLER(quarnCommandExtract);
QUARN_HANDLER(quarnCommandExpand);
QUARN_HANDLER(quarnCommandUnwrap);
// edits of a variable's text
QUARN_HANDLER(quarnCommandSetAt);
QUARN_HANDLER(quarnCommandSetB);
QUARN_HANDLER(quarnCommandSetC);
// scanning and patterns
QUARN_HANDLER(quarnCommandScan);
QUARN_HANDLER(quarnCommandBinary);
QUARN_HANDLER(quarnCommandRegexp);
QUARN_HANDLER(quarnCommandRegsub);
