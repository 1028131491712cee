// Placeholder array layer (replaced by the hash-table-backed arrays).
#include "data/arrays.h"

#include "interp/interp.h"

int quarnArraySet(Interp*, std::string_view, std::string_view, std::string_view, bool, bool) { return 1; }
std::optional<std::string> quarnArrayGet(Interp*, Var*, std::string_view) { return std::nullopt; }
int quarnArrayUnsetElement(Interp*, Var*, std::string_view) { return 1; }
