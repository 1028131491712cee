// Handlers of the debugging and introspection commands, and the helpers they share.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "interp/interp.h"

#define QUARN_DEBUG_HANDLER(name) ReturnCode name(Interp* interp, int argc, Value* argv, void* private_data)

// debugging switches
QUARN_DEBUG_HANDLER(quarnCommandDebug);
QUARN_DEBUG_HANDLER(quarnCommandTrace);
QUARN_DEBUG_HANDLER(quarnCommandWatch);
QUARN_DEBUG_HANDLER(quarnCommandAssert);
// info and the variable queries
QUARN_DEBUG_HANDLER(quarnCommandInfo);
DirectOp quarnDirectInfo(std::string_view name, int argc, std::string_view first_word);  // info exists
QUARN_DEBUG_HANDLER(quarnCommandDefined);
QUARN_DEBUG_HANDLER(quarnCommandIsProc);
QUARN_DEBUG_HANDLER(quarnCommandIsSet);
QUARN_DEBUG_HANDLER(quarnCommandIsArray);
QUARN_DEBUG_HANDLER(quarnCommandIsConst);
QUARN_DEBUG_HANDLER(quarnCommandIsStatic);
QUARN_DEBUG_HANDLER(quarnCommandType);
QUARN_DEBUG_HANDLER(quarnCommandSizeof);
QUARN_DEBUG_HANDLER(quarnCommandVarname);
// listings
QUARN_DEBUG_HANDLER(quarnCommandVars);
QUARN_DEBUG_HANDLER(quarnCommandFunctions);
QUARN_DEBUG_HANDLER(quarnCommandInspect);
QUARN_DEBUG_HANDLER(quarnCommandWalk);
QUARN_DEBUG_HANDLER(quarnCommandDump);
QUARN_DEBUG_HANDLER(quarnCommandCheckheap);
QUARN_DEBUG_HANDLER(quarnCommandCmdcount);
// scripts and small commands
QUARN_DEBUG_HANDLER(quarnCommandSource);
QUARN_DEBUG_HANDLER(quarnCommandCli);
QUARN_DEBUG_HANDLER(quarnCommandResult);
QUARN_DEBUG_HANDLER(quarnCommandClear);
QUARN_DEBUG_HANDLER(quarnCommandClearprocs);
QUARN_DEBUG_HANDLER(quarnCommandK);
QUARN_DEBUG_HANDLER(quarnCommandDummy);

// The record a variable name stands for, through upvar/global links; null when missing.
Var* resolved_var(Interp* interp, std::string_view name);
// Whether the name (also "a(key)" and "::name") holds a value that can be read.
bool variable_exists(Interp* interp, std::string_view name);
// The procedure definition behind a command name, or null when it is not a procedure.
struct ProcDef;
const ProcDef* procedure_of(Interp* interp, std::string_view name);
// Names of the frame's variables, oldest first, each once, that match the pattern (if any).
std::vector<std::string> frame_var_names(const CallFrame* frame, const Value* pattern, bool locals_only);
// Whether the word is `text` ignoring ASCII case.
bool word_is(const Value& word, std::string_view text);
// Removes the first name equal to `name` (the last name takes its place); "*" removes all.
// `on` goes off when the list is emptied.
void remove_name(std::vector<std::string>& names, bool& on, const std::string& name);
// The file `source` is running (empty outside it).
extern std::string quarn_source_name;
