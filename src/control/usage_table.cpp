// Usage lines of the procedure, flow-control and termination commands.
#include "interp/usage.h"

namespace {
// How conditions are read, for `help` of the commands that test one.
constexpr char kConditionNote[] =
    "The condition is a script whose result is tested (if {< $i 3} ...), unless\n"
    "`option expression on` makes it an expression (if {$i < 3} ...).";

// Each entry holds a name, its usage line and an optional note. The commands that test a condition
// (if, while, do, for) share kConditionNote, so help explains conditions the same way for each. "
// | " separates alternative forms of one command.
const CommandUsage kControlUsage[] = {
    {"help", "help ?command?"},
    {"proc", "proc name args body"},
    {"sub", "sub name body"},
    {"return", "return ?value? ?-code code? ?value?"},
    {"level", "level"},
    {"if", "if condition body ?elseif condition body ...? ?else body?", kConditionNote},
    {"while", "while condition body", kConditionNote},
    {"do", "do body ?while|until? condition | do while|until condition body", kConditionNote},
    {"for", "for init condition next body", kConditionNote},
    {"loop", "loop count ?step? body | loop var from to ?step? body"},
    {"floop", "floop var from to ?step? body"},
    {"foreach", "foreach varlist list ?varlist list ...? body"},
    {"switch", "switch ?options? value {pattern body ...} | switch ?options? value pattern body ..."},
    {"break", "break"},
    {"continue", "continue"},
    {"die", "die ?message? ?-code value?"},
    {"stop", "stop ?arg ...?"},
    {"halt", "halt ?arg ...?"},
    {"resume", "resume ?arg ...?"},
    {"call", "call name ?arg ...?"},
    {"gosub", "gosub name"},
    {"goto", "goto label"},
    {"goto_block", "goto_block {label body ?label body ...?}"},
    {"sleep", "sleep milliseconds"},
    {".", ". text ?-var?"},
    {"exit", "exit ?value?"},
};
}  // namespace

// The span's length comes from the array itself, so there is no end marker to keep: adding an
// entry above is enough for help to list it.
std::span<const CommandUsage> quarnControlUsage() { return kControlUsage; }
