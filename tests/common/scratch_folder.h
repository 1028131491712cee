// A fresh folder under /tmp whose name a script can hold as it is.
#pragma once

#include <string>

// Makes /tmp/PREFIX_XXXXXX and returns its path, or "" when it cannot be made. A random part
// with a "0x", "0b", "0o" or "0h" run (either case) is drawn again: the number-literal pass
// would rewrite it in a script's text, and the script would name another folder.
std::string MakeScratchFolder(const std::string& prefix);
