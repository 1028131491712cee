// Usage lines of the file commands.
#include "interp/usage.h"
#include "files/file_command.h"

namespace {
// The table lists each command name with its usage line, and ends with an all-null row that must
// stay last. The "file" row also carries a null field and quarnFileSubcommands for its
// subcommands. Some names share one usage shape under different words, such as cd and chdir, pwd
// and getcwd, mkdir and md, and exec, @ and shell.
const CommandUsage kFilesUsage[] = {
    {"file", "file subcommand ?arg ...?", nullptr, quarnFileSubcommands},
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
    // directories, file management and processes
    {"cd", "cd ?path?"},
    {"chdir", "chdir ?path?"},
    {"cd..", "cd.."},
    {"pwd", "pwd ?-unix?"},
    {"getcwd", "getcwd ?-unix?"},
    {"mkdir", "mkdir path"},
    {"md", "md path"},
    {"mkdirs", "mkdirs path"},
    {"rmdir", "rmdir path"},
    {"mktemp", "mktemp ?-d? ?prefix?"},
    {"is_dir", "is_dir path"},
    {"is_file", "is_file path"},
    {"normal_path", "normal_path path"},
    {"link_to_path", "link_to_path path"},
    {"glob", "glob ?-type d|f|df? ?-directory dir? ?-nocase? ?pattern?"},
    {"ls", "ls ?pattern? ?-list? ?-array name? ?-af? ?-ad? ?-all? ?-la? ?-lc? ?-path? ?-r?"},
    {"copyfile", "copyfile source target ?-y?"},
    {"movefile", "movefile source target ?-overwrite?"},
    {"ren", "ren old new"},
    {"unlink", "unlink pattern ?-verbose? ?-nocomplain?"},
    {"diskfree", "diskfree ?path?"},
    {"diskstat", "diskstat ?path?"},
    {"disktype", "disktype ?path?"},
    {"exec", "exec ?word ...?"},
    {"@", "@ ?word ...?"},
    {"shell", "shell ?word ...?"},
    {"spawn", "spawn varname ?-echo? ?-nowait? command ?arg ...?"},
    {"run", "run program ?arg ...?"},
    {nullptr, nullptr},
};
}  // namespace

// Subtracting one leaves out the terminating null row, so a caller walking the span never meets a
// null name. With 41 command rows plus the terminator, std::size gives 42 and the span holds 41.
std::span<const CommandUsage> quarnFilesUsage() { return std::span(kFilesUsage, std::size(kFilesUsage) - 1); }
