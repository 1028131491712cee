// Handlers of the directory, file-management and process commands.
#pragma once

#include "interp/commands.h"

// directories
QUARN_HANDLER(quarnCommandCd);
QUARN_HANDLER(quarnCommandCdUp);
QUARN_HANDLER(quarnCommandPwd);
QUARN_HANDLER(quarnCommandGetcwd);
QUARN_HANDLER(quarnCommandMkdir);
QUARN_HANDLER(quarnCommandMkdirs);
QUARN_HANDLER(quarnCommandRmdir);
QUARN_HANDLER(quarnCommandMktemp);
QUARN_HANDLER(quarnCommandIsDir);
QUARN_HANDLER(quarnCommandIsFile);
QUARN_HANDLER(quarnCommandNormalPath);
QUARN_HANDLER(quarnCommandLinkToPath);
QUARN_HANDLER(quarnCommandGlob);
QUARN_HANDLER(quarnCommandLs);
// file management
QUARN_HANDLER(quarnCommandCopyfile);
QUARN_HANDLER(quarnCommandMovefile);
QUARN_HANDLER(quarnCommandRen);
QUARN_HANDLER(quarnCommandUnlink);
// disks
QUARN_HANDLER(quarnCommandDiskfree);
QUARN_HANDLER(quarnCommandDiskstat);
QUARN_HANDLER(quarnCommandDisktype);
// processes
QUARN_HANDLER(quarnCommandExec);
QUARN_HANDLER(quarnCommandShell);
QUARN_HANDLER(quarnCommandSpawn);
QUARN_HANDLER(quarnCommandRun);
// The external-command runner: the whole command, its name first, run as `exec` runs its words.
QUARN_HANDLER(quarnRunExternal);
