// Looks usages up across the folders' tables (indexed once, on first use).
#include "interp/usage.h"

#include <string>
#include <unordered_map>

const CommandUsage* quarnCommandUsageRow(std::string_view name) {
  // Built on the first call, as a function-local static. emplace keeps the first row for a name,
  // so with duplicates the table listed earlier wins. The keys view the rows' own name strings.
  static const auto index = [] {
    std::unordered_map<std::string_view, const CommandUsage*> map;
    for (auto table : {quarnInterpUsage(), quarnControlUsage(), quarnPreprocessUsage(), quarnExprUsage(),
                       quarnListsUsage(), quarnStringsUsage(), quarnArraysUsage(), quarnOutputUsage(),
                       quarnScreenUsage(), quarnDevicesUsage(), quarnFilesUsage(), quarnTextUsage(),
                       quarnRecordsUsage(), quarnDebugUsage(), quarnSystemUsage(),
                       quarnMiscUsage()})
      for (const CommandUsage& row : table) map.emplace(row.name, &row);
    return map;
  }();
  auto it = index.find(name);
  return it == index.end() ? nullptr : it->second;
}

const char* quarnCommandUsage(std::string_view name) {
  const CommandUsage* row = quarnCommandUsageRow(name);
  // Null both for an unknown name and for a row whose usage is null.
  return row ? row->usage : nullptr;
}
