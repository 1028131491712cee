// Placeholder stream table: no handle is open until file streams exist.
#include "files/stream_lookup.h"

std::FILE* quarnStreamFromHandle(int64_t) { return nullptr; }
