// Start-up registration: each folder registers its own commands from one table. The
// interpreter calls these from above by name only (the definitions live in the folders).
#pragma once

struct Interp;

void quarnRegisterInterpCommands(Interp* interp);
void quarnRegisterControlCommands(Interp* interp);
void quarnRegisterPreprocessCommands(Interp* interp);
void quarnRegisterExprCommands(Interp* interp);
void quarnRegisterListsCommands(Interp* interp);
void quarnRegisterStringsCommands(Interp* interp);
void quarnRegisterArraysCommands(Interp* interp);
void quarnRegisterOutputCommands(Interp* interp);
void quarnRegisterScreenCommands(Interp* interp);
void quarnRegisterDevicesCommands(Interp* interp);
void quarnRegisterFilesCommands(Interp* interp);
void quarnRegisterTextCommands(Interp* interp);
void quarnRegisterRecordsCommands(Interp* interp);
void quarnRegisterDebugCommands(Interp* interp);
void quarnRegisterSystemCommands(Interp* interp);
void quarnRegisterMiscCommands(Interp* interp);
// `exit`, registered last unless the caller omits it.
void quarnRegisterExitCommand(Interp* interp);
