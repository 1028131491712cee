// Usage lines of the interpreter core's commands.
#include "interp/usage.h"

namespace {
// These rows set only name and usage; note and subcommands stay null. In usage lines, "?x?" marks
// an optional word, "..." marks repetition and "|" separates alternative forms. Because this table
// is indexed first, its rows win over duplicates elsewhere.
const CommandUsage kInterpUsage[] = {
    {"eval", "eval script ?arg ...?"},
    {"subst", "subst text"},
    {"=", "= name ?value?"},
    {"set", "set name ?value?"},
    {"variable", "variable name ?value?"},
    {"const", "const name value ?-nocomplain?"},
    {"global", "global name ?name ...? ?-value v?"},
    {"setresult", "setresult value"},
    {"unset", "unset name ?name ...? ?-nocomplain? ?-const?"},
    {"uplevel", "uplevel ?level? script"},
    {"upvar", "upvar ?level? name ?local? ?-nocomplain?"},
    {"alias", "alias newname existing"},
    {"commands", "commands ?pattern?"},
    {"is_active", "is_active name"},
    {"is_command", "is_command name"},
    {"procs", "procs ?pattern?"},
    {"rename", "rename old new ?-nocomplain?"},
    {"undef", "undef name ... ?-nocomplain? | undef -glob pattern ?-proc? ?-nocomplain?"},
    {"catch", "catch script ?var? ?-quiet?"},
    {"error", "error message ?info? ?code? ?line?"},
    {"try", "try code catch handler ?-quiet?"},
    {"option", "option ?name? ?on|off|push|pop|reset ...?"},
};
}  // namespace

// A span over the static array, valid for the whole run.
std::span<const CommandUsage> quarnInterpUsage() { return kInterpUsage; }
