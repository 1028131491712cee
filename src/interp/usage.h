// One-line usages of the built-in commands, shown by `help NAME`. Each folder keeps one
// table beside its registration table; `help` looks names up across all of them.
#pragma once

#include <span>
#include <string_view>
#include <vector>

struct CommandUsage {
  const char* name;
  const char* usage;  // the command's words: "set name ?value?"
  const char* note = nullptr;  // more lines for `help NAME`, when there is more to say
  std::vector<std::string_view> (*subcommands)() = nullptr;  // an ensemble's subcommands
};

std::span<const CommandUsage> quarnInterpUsage();
std::span<const CommandUsage> quarnControlUsage();
std::span<const CommandUsage> quarnPreprocessUsage();
std::span<const CommandUsage> quarnExprUsage();
std::span<const CommandUsage> quarnListsUsage();
std::span<const CommandUsage> quarnStringsUsage();
std::span<const CommandUsage> quarnArraysUsage();
std::span<const CommandUsage> quarnOutputUsage();
std::span<const CommandUsage> quarnScreenUsage();
std::span<const CommandUsage> quarnDevicesUsage();
std::span<const CommandUsage> quarnFilesUsage();
std::span<const CommandUsage> quarnTextUsage();
std::span<const CommandUsage> quarnRecordsUsage();
std::span<const CommandUsage> quarnDebugUsage();
std::span<const CommandUsage> quarnSystemUsage();
std::span<const CommandUsage> quarnMiscUsage();

// The usage row of a built-in command, or null when none is written.
const CommandUsage* quarnCommandUsageRow(std::string_view name);
// The usage line of a built-in command, or null when none is written.
const char* quarnCommandUsage(std::string_view name);
