// Registration table of the file commands.
#include "files/file_command.h"
#include "files/stream_commands.h"
#include "interp/builtins.h"
#include "interp/interp.h"

namespace {
const CommandSpec kCommands[] = {
    {"file", quarnCommandFile},
    // streams and whole files
    {"open", quarnCommandOpen},
    {"close", quarnCommandClose},
    {"gets", quarnCommandGets},
    {"read", quarnCommandRead},
    {"eof", quarnCommandEof},
    {"rewind", quarnCommandRewind},
    {"seek", quarnCommandSeek},
    {"tell", quarnCommandTell},
    {"filesize", quarnCommandFileSize},
    {"readfile", quarnCommandReadFile},
    {"writefile", quarnCommandWriteFile},
    {"md5_file", quarnCommandMd5File},
    {nullptr, nullptr},
};
}  // namespace

void quarnRegisterFilesCommands(Interp* interp) { quarnRegisterTable(interp, std::span(kCommands, std::size(kCommands) - 1)); }
