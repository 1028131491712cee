// Usage lines of the debugging and introspection commands.
#include "interp/usage.h"

namespace {
// Each entry pairs a command name with its usage text. In that text, "?word?" marks an optional
// word and "|" separates alternatives. Unlike the registration tables, this table has no
// terminating entry.
const CommandUsage kDebugUsage[] = {
    {"debug", "debug ?on|off? ?-quiet? | debug print ?text?"},
    {"trace", "trace list | trace add name ?-glob? | trace remove name|* | trace log enabled|disabled"},
    {"watch", "watch list|on|off | watch add name | watch remove name|* | "
              "watch trace pattern ?-nocase? ?-value? ?-halt? ?-line text?"},
    {"assert", "assert condition ?message?"},
    {"info", "info exists|commands|procs|vars|locals|globals|body|args|default|level|script|"
             "nameofexecutable|patchlevel|hostname|cmdcount|complete ?arg ...?"},
    {"defined", "defined name"},
    {"is_proc", "is_proc name"},
    {"is_set", "is_set name"},
    {"is_array", "is_array name"},
    {"is_const", "is_const name"},
    {"is_static", "is_static name"},
    {"type", "type name"},
    {"sizeof", "sizeof name"},
    {"varname", "varname name"},
    {"vars", "vars ?pattern?"},
    {"functions", "functions ?pattern?"},
    {"inspect", "inspect name"},
    {"walk", "walk"},
    {"dump", "dump ?pattern?"},
    {"checkheap", "checkheap"},
    {"cmdcount", "cmdcount"},
    {"source", "source file"},
    {"cli", "cli"},
    {"result", "result"},
    {"clear", "clear"},
    {"clearprocs", "clearprocs ?pattern?"},
    {"K", "K value ?discarded ...?"},
    {"dummy", "dummy ?arg ...?"},
};
}  // namespace

// The span covers the whole array, and its length is deduced from the array type. The array has
// static storage, so the span stays valid for the life of the program.
std::span<const CommandUsage> quarnDebugUsage() { return kDebugUsage; }
