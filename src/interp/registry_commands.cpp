// Introspection and renaming commands: is_command, commands, procs, is_active, alias, rename, undef.
#include <string>

#include "interp/commands.h"
#include "interp/interp.h"
#include "interp/options.h"
#include "interp/registry.h"
#include "support/ascii.h"
#include "support/wildcard.h"

namespace {
// Appends a name as a list element: braced when it holds a blank, "{}" when empty.
void append_name(std::string& out, const std::string& name) {
  if (!out.empty()) out += ' ';
  if (name.empty())
    out += "{}";
  else if (name.find(' ') != std::string::npos)
    out += "{" + name + "}";
  else
    out += name;
}

// Walks the table in its sorted order, so names come out sorted; unlike append_name, names are
// joined unbraced. A null pattern keeps every entry, and with procs_only an entry whose flags are
// 0 is skipped.
std::string matching_names(Interp* interp, const Value* pattern, bool procs_only) {
  std::string out;
  for (const CommandEntry& e : interp->commands) {
    if (procs_only && e.flags == 0) continue;
    if (pattern && !wildcard_match(e.name, *pattern, true)) continue;
    if (!out.empty()) out += ' ';
    out += e.name;
  }
  return out;
}

// Only rename consults this, to decide whether a missing command is reported.
bool verbose_errors() { return quarn_options.error_display || quarn_options.verbose; }
}  // namespace

ReturnCode quarnCommandIsCommand(Interp* interp, int argc, Value* argv, void*) {
  // The lookup goes through quarnGetCommand, so the answer is "1" or "0" and an empty name always
  // gives "0".
  if (argc != 2) return quarnArgError(interp, argc, argv, "is_command");
  return quarnSetResult(interp, quarnGetCommand(interp, argv[1]) ? "1" : "0");
}

ReturnCode quarnCommandCommands(Interp* interp, int argc, Value* argv, void*) {
  if (argc > 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  // With no pattern every registered name is listed.
  return quarnSetResult(interp, matching_names(interp, argc > 1 ? &argv[1] : nullptr, false));
}

ReturnCode quarnCommandProcs(Interp* interp, int argc, Value* argv, void*) {
  if (argc > 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  std::string names = matching_names(interp, argc > 1 ? &argv[1] : nullptr, true);
  // When nothing matches, the result is left as it was rather than set to an empty string.
  if (!names.empty()) interp->result = std::move(names);
  return RC_OK;
}

ReturnCode quarnCommandIsActive(Interp* interp, int argc, Value* argv, void*) {
  if (argc != 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  // quarnIsActive gives 0 when the name is not running, 1 for the current frame's procedure and 2
  // for a caller's; the number is returned as text.
  return quarnSetResult(interp, std::to_string(quarnIsActive(interp, argv[1])));
}

ReturnCode quarnCommandAlias(Interp* interp, int argc, Value* argv, void*) {
  if (argc != 3) return quarnArgError(interp, argc, argv, argv[0].c_str());
  // The checks run in this order: the target must exist, the alias name must be free, and the
  // target must have a handler.
  CommandEntry* existing = quarnGetCommand(interp, argv[2]);
  if (!existing) {
    quarnError(interp, "%s: Command '%s' not found\r\n", "alias", argv[2].c_str());
    return RC_ERROR;
  }
  if (quarnGetCommand(interp, argv[1])) {
    quarnError(interp, "alias: Alias '%s' already exists\r\n", argv[1].c_str());
    return RC_ERROR;
  }
  if (!existing->handler) {
    quarnError(interp, "%s: Error retrieving '%s'\r\n", "alias", argv[2].c_str());
    return RC_ERROR;
  }
  // After quarnRegisterCommand pushes and rotates the vector, `existing` can point at another
  // entry or freed memory. The copy's private_data is a shared_ptr, so the alias and the original
  // share the same data.
  CommandEntry copy = *existing;  // registration may move the table
  if (quarnRegisterCommand(interp, argv[1], copy.handler, copy.private_data, copy.flags) != 0) {
    quarnError(interp, "alias: Failed to register '%s' as alias for '%s'\r\n", argv[1].c_str(), argv[2].c_str());
    return RC_ERROR;
  }
  return RC_OK;
}

ReturnCode quarnCommandRename(Interp* interp, int argc, Value* argv, void*) {
  if (argc < 3) return quarnArgError(interp, argc, argv, argv[0].c_str());
  bool nocomplain = false;
  // Every argument after the new name is checked, case-insensitively, for -nocomplain; others are
  // ignored.
  for (int i = 3; i < argc; ++i)
    if (ascii_iequals(argv[i], "-nocomplain")) nocomplain = true;
  const std::string& old_name = argv[1];
  const std::string& new_name = argv[2];
  // A running procedure (1) or one of its callers (2) is refused before any lookup; 0 falls
  // through.
  switch (quarnIsActive(interp, old_name)) {
    case 1:
      quarnError(interp, "%s: Can't rename the active proc '%s'\r\n", argv[0].c_str(), old_name.c_str());
      return RC_ERROR;
    case 2:
      quarnError(interp, "%s: Can't rename active proc's parent: '%s'\r\n", argv[0].c_str(), old_name.c_str());
      return RC_ERROR;
  }
  CommandEntry* entry = quarnGetCommand(interp, old_name);
  // An empty new name deletes the command. Otherwise the new name must be unused: "rename a b"
  // with b registered falls through to "0".
  if (entry && (new_name.empty() || !quarnGetCommand(interp, new_name))) {
    if (new_name.empty()) {
      quarnRemoveCommand(interp, entry->name);
    } else {
      // Renaming in place breaks the table's order. quarnSortCommands restores it and takes a new
      // generation, which retires the hash index.
      entry->name = new_name;
      quarnSortCommands(interp);
    }
    return quarnSetResult(interp, "1");
  }
  // With -nocomplain the message is suppressed, but the result "0" and RC_ERROR are still
  // returned.
  if (!nocomplain && verbose_errors())
    quarnError(interp, "%s: Command '%s' not found\r\n", argv[0].c_str(), old_name.c_str());
  quarnSetResult(interp, "0");
  return RC_ERROR;
}

namespace {
// Refuses to remove a running procedure or one of its callers; true when refused.
bool refuse_active(Interp* interp, const std::string& cmd, const std::string& name, bool nocomplain, bool& failed) {
  int active = quarnIsActive(interp, name);
  // With nocomplain the name is refused silently and `failed` stays false, so the caller skips it
  // and goes on.
  if (active == 0) return false;
  if (!nocomplain) {
    quarnError(interp, active == 1 ? "%s: Can't undef the active proc '%s'\r\n"
                                   : "%s: Can't undef active proc's parent: '%s'\r\n",
               cmd.c_str(), name.c_str());
    failed = true;
  }
  return true;
}
}  // namespace

ReturnCode quarnCommandUndef(Interp* interp, int argc, Value* argv, void*) {
  if (argc < 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  // -nocomplain counts only as the last argument.
  bool nocomplain = ascii_iequals(argv[argc - 1], "-nocomplain");
  bool procs_only = false;
  const Value* pattern = nullptr;
  for (int i = 1; i < argc; ++i) {
    if (argv[i] == "-proc") procs_only = true;
    // With no argument after -glob, argv[0] is stored as a marker that the check below reports.
    if (argv[i] == "-glob") pattern = i + 1 < argc ? &argv[i + 1] : &argv[0];
  }
  bool failed = false;
  if (pattern) {
    if (pattern == &argv[0] || pattern->empty()) {
      quarnError(interp, "%s: -glob requires a filter argument\r\n", argv[0].c_str());
      return RC_ERROR;
    }
    // The names are collected first because each removal erases from the vector being walked.
    std::vector<std::string> doomed;
    for (const CommandEntry& e : interp->commands)
      if ((!procs_only || e.flags) && wildcard_match(e.name, *pattern, true)) doomed.push_back(e.name);
    std::string removed;
    for (const std::string& name : doomed) {
      if (refuse_active(interp, argv[0], name, nocomplain, failed)) {
        if (failed) return RC_ERROR;
        continue;
      }
      // The result lists the names that were actually removed, braced as list elements.
      if (quarnRemoveCommand(interp, name)) append_name(removed, name);
    }
    return quarnSetResult(interp, std::move(removed));
  }
  for (int i = 1; i < argc; ++i) {
    // The trailing -nocomplain is an option, not a name to remove.
    if (nocomplain && i == argc - 1) break;
    const std::string& name = argv[i];
    if (refuse_active(interp, argv[0], name, nocomplain, failed)) {
      if (failed) return RC_ERROR;
      continue;
    }
    // An unregistered name is an error unless -nocomplain is given; the message goes both to the
    // error output and to the result.
    if (!quarnRemoveCommand(interp, name) && !nocomplain) {
      std::string msg = "undef: Error unregistering proc '" + name + "'";
      quarnError(interp, "%s", msg.c_str());
      quarnSetResult(interp, msg);
      return RC_ERROR;
    }
  }
  return RC_OK;
}
