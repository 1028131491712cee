// A terminal has no message box of its own: the console draws one.
#include "console/platform.h"

int PlatformMessageBox(std::string_view, std::string_view, int64_t) { return 0; }
