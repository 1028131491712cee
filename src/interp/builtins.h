// Start-up registration: each folder registers its own commands from one table.
#pragma once

struct Interp;

void quarnRegisterInterpCommands(Interp* interp);
void quarnRegisterControlCommands(Interp* interp);
void quarnRegisterPreprocessCommands(Interp* interp);
void quarnRegisterExprCommands(Interp* interp);
void quarnRegisterDataCommands(Interp* interp);
void quarnRegisterSupportCommands(Interp* interp);
void quarnRegisterConsoleCommands(Interp* interp);
void quarnRegisterFilesCommands(Interp* interp);
// `exit`, registered last unless the caller omits it.
void quarnRegisterExitCommand(Interp* interp);
