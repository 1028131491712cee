// Handlers of the keyboard, message box, sound, random and banner commands.
#pragma once

#include "interp/commands.h"

// The terminal bell, rung by `beep` without a sound device and by a full input field.
inline constexpr char kBell[] = "\a";

// keyboard
QUARN_HANDLER(quarnCommandInkey);
QUARN_HANDLER(quarnCommandGetkey);
QUARN_HANDLER(quarnCommandWaitkey);
QUARN_HANDLER(quarnCommandPause);
QUARN_HANDLER(quarnCommandInput);
QUARN_HANDLER(quarnCommandMsgbox);
// sound
QUARN_HANDLER(quarnCommandBeep);
QUARN_HANDLER(quarnCommandPlayWav);
QUARN_HANDLER(quarnCommandStopWav);
// random numbers
QUARN_HANDLER(quarnCommandRnd);
QUARN_HANDLER(quarnCommandRndseq);
QUARN_HANDLER(quarnCommandLrand);
QUARN_HANDLER(quarnCommandSrand);
// banner and prompt
QUARN_HANDLER(quarnCommandLogo);
QUARN_HANDLER(quarnCommandPrompt);
