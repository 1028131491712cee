// Handlers of the stream and whole-file commands, and the messages several of them share.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "interp/commands.h"
#include "support/numbers.h"

inline constexpr const char* kMsgInvalidHandle = "%s: Invalid handle\r\n";

// A failure already reported: the result is emptied.
inline ReturnCode failed_empty(Interp* interp) {
  interp->result = Value();
  return RC_ERROR;
}

// A handle that is not open: reported, the result set to the command's failure text.
inline ReturnCode invalid_handle(Interp* interp, const std::string& command, std::string_view result) {
  quarnError(interp, kMsgInvalidHandle, command.c_str());
  quarnSetResult(interp, result);
  return RC_ERROR;
}

inline ReturnCode set_int64_result(Interp* interp, int64_t value) {
  return quarnSetResult(interp, format_int64(value).view());
}

// Streams: open, close, read, position.
QUARN_HANDLER(quarnCommandOpen);
QUARN_HANDLER(quarnCommandClose);
QUARN_HANDLER(quarnCommandGets);
QUARN_HANDLER(quarnCommandRead);
QUARN_HANDLER(quarnCommandEof);
QUARN_HANDLER(quarnCommandRewind);
QUARN_HANDLER(quarnCommandSeek);
QUARN_HANDLER(quarnCommandTell);
// Whole files.
QUARN_HANDLER(quarnCommandFileSize);
QUARN_HANDLER(quarnCommandReadFile);
QUARN_HANDLER(quarnCommandWriteFile);
QUARN_HANDLER(quarnCommandMd5File);
