// Handlers of the string, encoding and membership commands.
#pragma once

#include <string_view>
#include <vector>

#include "interp/commands.h"

// the ensemble
QUARN_HANDLER(quarnCommandString);
// The subcommand names, for `help`.
std::vector<std::string_view> quarnStringSubcommands();
QUARN_QUICK(quarnQuickString);
DirectOp quarnDirectString(std::string_view name, int argc, std::string_view first_word);
// slices and characters
QUARN_HANDLER(quarnCommandLeft);
QUARN_HANDLER(quarnCommandRight);
QUARN_HANDLER(quarnCommandMids);
QUARN_HANDLER(quarnCommandChr);
QUARN_HANDLER(quarnCommandAsc);
QUARN_HANDLER(quarnCommandLen);
QUARN_HANDLER(quarnCommandToLower);
QUARN_HANDLER(quarnCommandToUpper);
QUARN_HANDLER(quarnCommandMakeStr);
// writing into variables
QUARN_HANDLER(quarnCommandMid);
QUARN_HANDLER(quarnCommandSetL);
QUARN_HANDLER(quarnCommandSetR);
QUARN_HANDLER(quarnCommandAppend);
QUARN_QUICK(quarnQuickAppend);
QUARN_HANDLER(quarnCommandTrim);
QUARN_HANDLER(quarnCommandTrimPrefix);
QUARN_HANDLER(quarnCommandTrimSuffix);
// layout, patterns and maps
QUARN_HANDLER(quarnCommandWrap);
QUARN_HANDLER(quarnCommandMatch);
QUARN_HANDLER(quarnCommandMap);
// searching and cutting
QUARN_HANDLER(quarnCommandInStr);
QUARN_HANDLER(quarnCommandStrChr);
QUARN_HANDLER(quarnCommandStrStr);
QUARN_HANDLER(quarnCommandRInStr);  // also strstrr
QUARN_HANDLER(quarnCommandStrTo);
QUARN_HANDLER(quarnCommandStrToR);
QUARN_HANDLER(quarnCommandStripTo);
QUARN_HANDLER(quarnCommandStripToR);
QUARN_HANDLER(quarnCommandCharCount);
QUARN_HANDLER(quarnCommandChomp);
QUARN_HANDLER(quarnCommandCharTok);
QUARN_HANDLER(quarnCommandStrTok);
QUARN_HANDLER(quarnCommandStrSplit);
// encodings and radix conversions
QUARN_HANDLER(quarnCommandBase64);
QUARN_HANDLER(quarnCommandIntToHex);
QUARN_HANDLER(quarnCommandIntToBin);
QUARN_HANDLER(quarnCommandIntToOct);
QUARN_HANDLER(quarnCommandBinToInt);
QUARN_HANDLER(quarnCommandOctToInt);
QUARN_HANDLER(quarnCommandConvBase);
QUARN_HANDLER(quarnCommandBaseConv);
QUARN_HANDLER(quarnCommandToHex);
QUARN_HANDLER(quarnCommandFromHex);
// membership and character index
QUARN_HANDLER(quarnCommandIn);  // also ni
QUARN_HANDLER(quarnCommandIndex);
