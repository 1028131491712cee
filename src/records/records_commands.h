// Handlers of the records folder: stacks kept in variables, dictionaries, records of typed
// fields, byte buffers held by handle, and the list utilities.
#pragma once

#include <string_view>

#include "interp/commands.h"

QUARN_HANDLER(quarnCommandStack);

// A true value for the commands that test one: a non-zero number, "true", "yes" or "on"
// (any case).
bool is_true_text(std::string_view text);

// A handler whose failures leave an empty result, as the other text commands' do.
template <CommandHandler handler>
ReturnCode quarnEmptyOnError(Interp* interp, int argc, Value* argv, void* private_data) {
  const ReturnCode code = handler(interp, argc, argv, private_data);
  if (code == RC_ERROR) interp->result.clear();
  return code;
}

QUARN_HANDLER(quarnCommandDict);

QUARN_HANDLER(quarnCommandStruct);
QUARN_HANDLER(quarnCommandMemberGet);
QUARN_HANDLER(quarnCommandMemberSet);

QUARN_HANDLER(quarnCommandMalloc);
QUARN_HANDLER(quarnCommandNew);
QUARN_HANDLER(quarnCommandMemcpy);
QUARN_HANDLER(quarnCommandMemset);
QUARN_HANDLER(quarnCommandDumpmem);
QUARN_HANDLER(quarnCommandIsPointer);
QUARN_HANDLER(quarnCommandAddressof);
QUARN_HANDLER(quarnCommandStrptr);
QUARN_HANDLER(quarnCommandOfaddress);
QUARN_HANDLER(quarnCommandOfaddressb);

QUARN_HANDLER(quarnCommandRange);
QUARN_HANDLER(quarnCommandSwap);
QUARN_HANDLER(quarnCommandLCount);
QUARN_HANDLER(quarnCommandFilter);
QUARN_HANDLER(quarnCommandEnum);
