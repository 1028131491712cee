// The Windows programs of the cross build, run under Wine from the Linux tests. The Wine
// prefix lives in the Windows build folder (made on first use, reused after), Wine's own
// messages are off and no display is used, so the console is the terminal Wine runs in.
#pragma once

#include <string>

// Why the Windows programs cannot be run here ("" when they can): no Windows build, no
// Wine, or a Wine that cannot start a program.
std::string WineUnavailableReason();
// The full path of a program of the Windows build ("fennick" gives .../fennick.exe).
std::string WindowsProgram(const std::string& name);
// The shell words that run a Windows program under Wine (environment assignments + wine).
std::string WineCommand();
