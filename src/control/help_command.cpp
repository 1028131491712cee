// `help`: lists the registered commands in columns, or shows one command's usage line
// (from the usage tables for built-ins, from the argument list for procedures) and, for an
// ensemble, its subcommands.
#include <algorithm>
#include <string>
#include <vector>

#include "console/console.h"
#include "control/commands.h"
#include "control/proc.h"
#include "interp/interp.h"
#include "interp/usage.h"

// While no pager is set, help prints each line through ConsolePrintf.
HelpPager quarn_help_pager = nullptr;

namespace {
constexpr int kScreenWidth = 80;

// The names in columns, filled down as a directory listing is, added to `out`.
void list_in_columns(const std::vector<std::string>& names, std::vector<std::string>& out) {
  // `widest` starts at 1, so a column is at least 3 characters wide even when every name is empty.
  size_t widest = 1;
  for (const std::string& name : names) widest = std::max(widest, name.size());
  const size_t column_width = widest + 2;
  // Names fill down each column first. For example, with 10 as the widest name, columns are 12
  // wide, so 79 / 12 gives 6 columns; 20 names then need 4 rows, and name i goes to column i / 4,
  // row i % 4.
  const size_t columns = std::max<size_t>(1, (kScreenWidth - 1) / column_width);
  const size_t rows = (names.size() + columns - 1) / columns;
  for (size_t row = 0; row < rows; ++row) {
    std::string line;
    for (size_t column = 0; column < columns; ++column) {
      size_t i = column * rows + row;
      if (i >= names.size()) break;
      line += names[i];
      // Padding is added only when another name follows on the row, so no line ends in blanks.
      if (column + 1 < columns && i + rows < names.size()) line.append(column_width - names[i].size(), ' ');
    }
    out.push_back(std::move(line));
  }
}

ReturnCode show(Interp* interp, const std::vector<std::string>& lines) {
  if (quarn_help_pager) {
    quarn_help_pager(lines);
  } else {
    for (const std::string& line : lines) ConsolePrintf("%s\r\n", line.c_str());
  }
  // Help always leaves an empty result, whichever way the lines were shown.
  return quarnSetResult(interp, "");
}

std::string procedure_usage(const CommandEntry& entry) {
  const auto* def = static_cast<const ProcDef*>(entry.private_data.get());
  std::string usage = entry.name;
  for (const ProcParam& param : def->params) {
    // Parameters with no parts are left out of the usage line. A two-part parameter is shown as
    // optional, and `args` is shown as a rest argument.
    if (param.parts == 0) continue;
    usage += ' ';
    if (param.name == "args") usage += "?arg ...?";
    else if (param.parts == 2) usage += "?" + param.name + "?";
    else usage += param.name;
  }
  return usage;
}
}  // namespace

ReturnCode quarnCommandHelp(Interp* interp, int argc, Value* argv, void*) {
  if (argc > 2) return quarnArgError(interp, argc, argv, "help");
  if (argc == 1) {
    std::vector<std::string> names;
    for (const CommandEntry& entry : interp->commands) names.push_back(entry.name);
    std::sort(names.begin(), names.end());
    std::vector<std::string> lines;
    list_in_columns(names, lines);
    return show(interp, lines);
  }
  std::string_view name = argv[1];
  // A leading "::" is dropped only for the lookup. The error message shows the name as given.
  if (name.starts_with("::")) name.remove_prefix(2);
  const CommandEntry* entry = quarnGetCommand(interp, name);
  if (!entry) {
    quarnError(interp, "help: No command '%s'\r\n", argv[1].c_str());
    return RC_ERROR;
  }
  std::string usage;
  const CommandUsage* row = nullptr;
  // An entry with flags and private data is read as a procedure. Otherwise the usage table is
  // tried, and then a generic line.
  if (entry->flags != 0 && entry->private_data) usage = procedure_usage(*entry);
  else if ((row = quarnCommandUsageRow(entry->name))) usage = row->usage;
  else usage = entry->name + " ?arg ...?";
  std::vector<std::string> lines{"Usage: " + usage};
  if (row && row->note) {
    // The note is split at newlines. A trailing newline adds no empty line, but an empty line
    // between two others is kept.
    for (std::string_view note = row->note; !note.empty();) {
      const size_t end = std::min(note.find('\n'), note.size());
      lines.emplace_back(note.substr(0, end));
      note.remove_prefix(std::min(end + 1, note.size()));
    }
  }
  // Subcommands are sorted and laid out in the same columns as the command list.
  if (row && row->subcommands) {
    std::vector<std::string> names;
    for (std::string_view name : row->subcommands()) names.emplace_back(name);
    std::sort(names.begin(), names.end());
    lines.push_back("Subcommands:");
    list_in_columns(names, lines);
  }
  return show(interp, lines);
}
