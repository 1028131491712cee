// Usage lines of the record commands.
#include "interp/usage.h"

namespace {
// Each row pairs a command name with its usage line. The final {nullptr, nullptr} row is a
// sentinel. It must stay last because quarnRecordsUsage drops exactly one row from the end.
const CommandUsage kRecordsUsage[] = {
    {"stack",
     "stack create|push|pop|peek|item|count|size|is_empty|clear|list|listr|foreach|unset name ?arg ...?"},
    {"dict", "dict append|create|exists|filter|for|get|incr|info|keys|lappend|merge|remove|replace|set|size|unset|values ?arg ...?"},
    {"struct", "struct define TYPE {field int|double|string ...} | new TYPE VAR ?field value ...? | set VAR FIELD VALUE | get VAR ?FIELD? | fields TYPE"},
    {"->", "-> VAR FIELD  (a field of the record in VAR)"},
    {"=>", "=> VAR FIELD VALUE  (set a field of the record in VAR)"},
    {"=>>", "=>> VAR FIELD TEXT  (append to a field of the record in VAR)"},
    {"malloc", "malloc SIZE | malloc -free POINTER | malloc -size POINTER | malloc -resize POINTER SIZE"},
    {"new", "new char|byte|short|int|long|float|wide|double|SIZE ?COUNT?  (a zero-filled buffer)"},
    {"memcpy", "memcpy DEST SOURCE ?COUNT? ?-text?"},
    {"memset", "memset POINTER BYTE ?COUNT?"},
    {"dumpmem", "dumpmem POINTER ?COUNT?"},
    {"is_pointer", "is_pointer TEXT"},
    {"addressof", "addressof VAR  (a buffer holding a copy of the variable's text and a NUL)"},
    {"addressofb", "addressofb VAR  (a buffer holding a copy of the variable's bytes)"},
    {"strptr", "strptr TEXT  (a buffer holding TEXT and a NUL)"},
    {"ofaddress", "ofaddress POINTER ?LENGTH?"},
    {"@>", "@> POINTER ?LENGTH?  (the text at a buffer pointer)"},
    {"ofaddressb", "ofaddressb POINTER ?COUNT?"},
    {"range", "range FROM TO ?STEP?"},
    {"swap", "swap VAR1 VAR2"},
    {"lcount", "lcount LIST ITEM ?-nocase?"},
    {"filter", "filter LIST PATTERN ?-not?"},
    {"enum", "enum ?-start N? NAME|{NAME VALUE} ?...?"},
    {nullptr, nullptr},
};
}  // namespace

// std::size counts 24 rows here, so the span covers the 23 real usage rows and leaves out the
// sentinel. A row added after the sentinel would be dropped instead of it.
std::span<const CommandUsage> quarnRecordsUsage() { return std::span(kRecordsUsage, std::size(kRecordsUsage) - 1); }
