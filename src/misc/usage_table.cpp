// Usage lines of this folder's commands.
#include "interp/usage.h"

namespace {
// Each entry pairs a command name with its one-line usage; the seven service names that
// quarnCommandUnavailable answers carry the same note instead of a syntax. The closing {nullptr,
// nullptr} pair is a sentinel that quarnMiscUsage leaves out.
const CommandUsage kMiscUsage[] = {
    {"encrypt", "encrypt  (not available on this platform)"},
    {"decrypt", "decrypt  (not available on this platform)"},
    {"clipboard", "clipboard  (not available on this platform)"},
    {"http", "http  (not available on this platform)"},
    {"get_fileopen", "get_fileopen  (not available on this platform)"},
    {"get_filesave", "get_filesave  (not available on this platform)"},
    {"get_folder", "get_folder  (not available on this platform)"},
    {"inputbox", "inputbox PROMPT ?TITLE? ?DEFAULT?"},
    {"input_csv", "input_csv FILE ARRAY ?-sep C? ?-text?  (ARRAY(row,column), 1-based; result: the records)"},
    {"chain", "chain SCRIPT ?SCRIPT ...?"},
    {"on", "on VALUE SCRIPT ?else SCRIPT?"},
    {"pipe", "pipe VALUE COMMAND ?COMMAND ...?  (each COMMAND gets the value so far as its last word)"},
    {"<=>", "<=> A B  (-1, 0 or 1)"},
    {"addslash", "addslash PATH"},
    {"replacechar", "replacechar TEXT FROM TO"},
    {"slice", "slice TEXT START ?END?"},
    {"wchar_length", "wchar_length WIDETEXT"},
    {"wchar_to_string", "wchar_to_string WIDETEXT"},
    {"static", "static NAME ?VALUE?"},
    {"store", "store NAME ?VALUE? | store -names | store -delete NAME"},
    {"autoexec", "autoexec ?on|off?"},
    {"interp", "interp SCRIPT  (in a separate interpreter)"},
    {"util", "util commands|platform|version"},
    {"find", "find WORD  (commands whose name or usage holds WORD)"},
    {nullptr, nullptr},
};
}  // namespace

// std::size also counts the sentinel, so subtracting one yields a span of exactly the 24 real
// entries; a new entry placed before the sentinel needs no change here.
std::span<const CommandUsage> quarnMiscUsage() { return std::span(kMiscUsage, std::size(kMiscUsage) - 1); }
