// Looks usages up across the folders' tables (indexed once, on first use).
#include "interp/usage.h"

#include <string>
#include <unordered_map>

const char* quarnCommandUsage(std::string_view name) {
  static const auto index = [] {
    std::unordered_map<std::string_view, const char*> map;
    for (auto table : {quarnInterpUsage(), quarnControlUsage(), quarnPreprocessUsage(), quarnExprUsage(),
                       quarnListsUsage(), quarnStringsUsage(), quarnArraysUsage(), quarnOutputUsage(),
                       quarnScreenUsage(), quarnDevicesUsage(), quarnFilesUsage(), quarnRecordsUsage(),
                       quarnMiscUsage()})
      for (const CommandUsage& row : table) map.emplace(row.name, row.usage);
    return map;
  }();
  auto it = index.find(name);
  return it == index.end() ? nullptr : it->second;
}
