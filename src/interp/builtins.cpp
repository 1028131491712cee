// Registers every built-in command, folder by folder, `exit` last.
#include "interp/builtins.h"

#include "interp/interp.h"

// Each folder's registrar runs once, in this fixed order.
void quarnRegisterBuiltins(Interp* interp, bool omit_exit) {
  quarnRegisterInterpCommands(interp);
  quarnRegisterControlCommands(interp);
  quarnRegisterPreprocessCommands(interp);
  quarnRegisterExprCommands(interp);
  quarnRegisterListsCommands(interp);
  quarnRegisterStringsCommands(interp);
  quarnRegisterArraysCommands(interp);
  quarnRegisterOutputCommands(interp);
  quarnRegisterScreenCommands(interp);
  quarnRegisterDevicesCommands(interp);
  quarnRegisterFilesCommands(interp);
  quarnRegisterTextCommands(interp);
  quarnRegisterRecordsCommands(interp);
  quarnRegisterDebugCommands(interp);
  quarnRegisterSystemCommands(interp);
  quarnRegisterMiscCommands(interp);
  // Only exit depends on omit_exit; every other group is registered on every call.
  if (!omit_exit) quarnRegisterExitCommand(interp);
}
