// Usage lines of the file commands.
#include "interp/usage.h"

namespace {
const CommandUsage kFilesUsage[] = {
    {"file", "file subcommand ?arg ...?"},
    // streams and whole files
    {"open", "open path ?mode? ?retries?"},
    {"close", "close handle"},
    {"gets", "gets ?handle? ?varname? ?-length n?"},
    {"read", "read handle ?-line? ?-tab? ?-bytes n?"},
    {"eof", "eof handle"},
    {"rewind", "rewind handle"},
    {"seek", "seek handle offset ?origin?"},
    {"tell", "tell handle"},
    {"filesize", "filesize path"},
    {"readfile", "readfile path ?varname? ?-array? ?-noblank? ?-max n?"},
    {"writefile", "writefile path text ?length? ?-append? ?-unescape? ?-var?"},
    {"md5_file", "md5_file path"},
    {nullptr, nullptr},
};
}  // namespace

std::span<const CommandUsage> quarnFilesUsage() { return std::span(kFilesUsage, std::size(kFilesUsage) - 1); }
