// The preprocessor's macro table.
#include "preprocess/macro_table.h"

// The table starts with "__LINE__" set to "0".
MacroTable::MacroTable() { define(kLineMacro, "0"); }

void MacroTable::define(std::string_view name, std::string_view value) {
  if (name.empty()) return;
  // A line_ of -1 makes the next set_line rewrite the value, unless that call is itself given -1.
  if (name == kLineMacro) line_ = -1;  // the next set_line rewrites it
  auto it = index_.find(name);
  if (it != index_.end()) {
    entries_[it->second].second.assign(value);
    return;
  }
  index_.emplace(std::string(name), entries_.size());
  entries_.emplace_back(std::string(name), std::string(value));
  // Names longer than kMaxWord are not counted in lengths_, so has_length is false for them and
  // find skips its length filter.
  if (name.size() < lengths_.size()) ++lengths_[name.size()];
}

void MacroTable::remove(std::string_view name) {
  auto it = index_.find(name);
  if (it == index_.end()) return;
  size_t at = it->second;
  index_.erase(it);
  // Erasing shifts the later entries down by one. The loop lowers their stored positions to match,
  // which costs a pass over the index for each removal.
  entries_.erase(entries_.begin() + static_cast<long>(at));
  for (auto& [key, position] : index_)
    if (position > at) --position;
  if (name.size() < lengths_.size()) --lengths_[name.size()];
}

const std::string* MacroTable::find(std::string_view name) const {
  // Rejects a name early when no defined name has its length.
  if (name.empty() || (name.size() < lengths_.size() && lengths_[name.size()] == 0)) return nullptr;
  auto it = index_.find(name);
  return it == index_.end() ? nullptr : &entries_[it->second].second;
}

std::string_view MacroTable::resolve(std::string_view value, int steps) const {
  for (int i = 0; i < steps; ++i) {
    const std::string* next = find(value);
    // Stops at a value that is no macro name or that names itself, as after "#define X X".
    if (!next || *next == value) break;
    value = *next;
  }
  return value;
}

void MacroTable::set_line(long line) {
  if (line == line_) return;
  line_ = line;
  auto it = index_.find(kLineMacro);
  // The value is rewritten only while "__LINE__" is still defined.
  if (it != index_.end()) entries_[it->second].second = std::to_string(line);
}

bool MacroTable::has_user_macros() const {
  // "__LINE__" does not count as a user macro. After it is removed, any remaining entry counts.
  return entries_.size() > (index_.count(kLineMacro) ? 1u : 0u);
}
