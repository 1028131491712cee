// Placeholder preprocessor: leaves the text as it is.
#include "preprocess/preprocess.h"

int quarnPreprocess(Interp*, std::string&, const char*, bool, bool) { return 1; }
