// Registry internals shared by the registry commands.
#pragma once

struct Interp;

// Re-sorts the command table after a rename.
void quarnSortCommands(Interp* interp);
