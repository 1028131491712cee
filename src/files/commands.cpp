// Registration table of the file commands.
#include "files/file_command.h"
#include "files/stream_commands.h"
#include "files/files_commands.h"
#include "interp/builtins.h"
#include "interp/eval.h"
#include "interp/interp.h"

namespace {
// Several names share one handler: chdir with cd, md with mkdir, and @ with exec. The null pair at
// the end marks the end of the table.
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
    // directories, file management and processes
    {"cd", quarnCommandCd},
    {"chdir", quarnCommandCd},
    {"cd..", quarnCommandCdUp},
    {"pwd", quarnCommandPwd},
    {"getcwd", quarnCommandGetcwd},
    {"mkdir", quarnCommandMkdir},
    {"md", quarnCommandMkdir},
    {"mkdirs", quarnCommandMkdirs},
    {"rmdir", quarnCommandRmdir},
    {"mktemp", quarnCommandMktemp},
    {"is_dir", quarnCommandIsDir},
    {"is_file", quarnCommandIsFile},
    {"normal_path", quarnCommandNormalPath},
    {"link_to_path", quarnCommandLinkToPath},
    {"glob", quarnCommandGlob},
    {"ls", quarnCommandLs},
    {"copyfile", quarnCommandCopyfile},
    {"movefile", quarnCommandMovefile},
    {"ren", quarnCommandRen},
    {"unlink", quarnCommandUnlink},
    {"diskfree", quarnCommandDiskfree},
    {"diskstat", quarnCommandDiskstat},
    {"disktype", quarnCommandDisktype},
    {"exec", quarnCommandExec},
    {"@", quarnCommandExec},
    {"shell", quarnCommandShell},
    {"spawn", quarnCommandSpawn},
    {"run", quarnCommandRun},
    {nullptr, nullptr},
};
}  // namespace

void quarnRegisterFilesCommands(Interp* interp) {
  // The size minus one leaves out the null sentinel, so only the named entries are registered.
  quarnRegisterTable(interp, std::span(kCommands, std::size(kCommands) - 1));
  // The runner is set only here, so it takes effect once the file commands have been registered.
  quarn_external_runner = quarnRunExternal;  // unknown commands run as programs while autoexec is on
}
