// The command table: a vector of entries kept sorted by name (unsigned byte order), found
// through a hash index of the names; registration, lookup, removal and the active-procedure
// test. Every change takes a new generation, which retires the index and every call site's
// remembered entry.
#include <algorithm>

#include "interp/interp.h"
#include "interp/registry.h"

namespace {
bool name_less(const CommandEntry& e, std::string_view name) { return std::string_view(e.name) < name; }

void table_changed(Interp* interp) { interp->command_generation = quarnNextGeneration(); }

void sort_table(Interp* interp) {
  interp->commands_sorted = false;
  std::stable_sort(interp->commands.begin(), interp->commands.end(),
                   [](const CommandEntry& a, const CommandEntry& b) { return a.name < b.name; });
  interp->commands_sorted = true;
  table_changed(interp);
}

// The entry called `name`, through the index (rebuilt when the table changed).
CommandEntry* find_indexed(Interp* interp, std::string_view name) {
  auto& table = interp->commands;
  if (interp->index_generation != interp->command_generation) {
    interp->command_index.clear();
    interp->command_index.reserve(table.size());
    for (size_t i = 0; i < table.size(); ++i) interp->command_index.emplace(table[i].name, i);
    interp->index_generation = interp->command_generation;
  }
  auto it = interp->command_index.find(name);
  return it != interp->command_index.end() ? &table[it->second] : nullptr;
}
}  // namespace

uint64_t quarnNextGeneration() {
  static uint64_t last = 0;
  return ++last;
}

CommandEntry* quarnGetCommand(Interp* interp, std::string_view name) {
  QuarnLineGuard guard;
  QUARN_MARK();
  auto& table = interp->commands;
  if (table.empty() || !interp->commands_sorted || name.empty()) return nullptr;
  if (table.front().name == name) return &table.front();
  if (table.back().name == name) return &table.back();
  if (name.size() > 2 && name[0] == ':' && name[1] == ':') name.remove_prefix(2);
  return find_indexed(interp, name);
}

int quarnRegisterCommand(Interp* interp, std::string_view name, CommandHandler handler,
                         std::shared_ptr<void> private_data, uint16_t flags) {
  QUARN_MARK();
  if (name.data() == nullptr) return 1;
  if (quarnGetCommand(interp, name)) return RC_DEFINED;
  interp->commands.push_back(CommandEntry{std::string(name), handler, std::move(private_data), flags});
  // The new entry goes to its sorted place: equivalent to re-sorting, without the cost.
  auto it = std::upper_bound(interp->commands.begin(), interp->commands.end() - 1, name,
                             [](std::string_view n, const CommandEntry& e) { return n < std::string_view(e.name); });
  std::rotate(it, interp->commands.end() - 1, interp->commands.end());
  interp->commands_sorted = true;
  table_changed(interp);
  return 0;
}

void quarnRegisterTable(Interp* interp, std::span<const CommandSpec> table) {
  auto& cmds = interp->commands;
  const auto old_size = static_cast<std::ptrdiff_t>(cmds.size());
  for (const CommandSpec& spec : table)
    cmds.push_back(CommandEntry{spec.name, spec.handler, {}, 0, spec.quick, spec.direct});
  // Only the new rows are sorted, then merged in after the registered ones of the same name:
  // the same order as sorting the whole table again, stably.
  const auto by_name = [](const CommandEntry& a, const CommandEntry& b) { return a.name < b.name; };
  interp->commands_sorted = false;
  std::stable_sort(cmds.begin() + old_size, cmds.end(), by_name);
  std::inplace_merge(cmds.begin(), cmds.begin() + old_size, cmds.end(), by_name);
  interp->commands_sorted = true;
  // A name registered twice keeps its first registration (the sort is stable).
  cmds.erase(std::unique(cmds.begin(), cmds.end(),
                         [](const CommandEntry& a, const CommandEntry& b) { return a.name == b.name; }),
             cmds.end());
  table_changed(interp);
}

int quarnRemoveCommand(Interp* interp, std::string_view name) {
  auto& table = interp->commands;
  auto it = std::lower_bound(table.begin(), table.end(), name, name_less);
  if (it == table.end() || it->name != name) return 0;
  table.erase(it);  // a procedure definition goes with its last alias (shared ownership)
  table_changed(interp);
  return 1;
}

int quarnIsActive(Interp* interp, std::string_view name) {
  CallFrame* f = interp->frame;
  if (f->level > 0 && f->proc_name == name) return 1;
  for (f = f->parent; f; f = f->parent)
    if (f->level > 0 && f->proc_name == name) return 2;
  return 0;
}

void quarnSortCommands(Interp* interp) { sort_table(interp); }
