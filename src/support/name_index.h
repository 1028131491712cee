// A fixed table's rows found by name, ignoring ASCII case: a hash of the folded name picks
// the one candidate to compare, instead of comparing the word with every name in turn.
// The first row of a name wins, as a search from the top would find it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "support/ascii.h"

// The names of a table's rows, in table order (a command's subcommands, for `help`).
template <class Row, size_t N>
std::vector<std::string_view> row_names(const Row (&rows)[N]) {
  std::vector<std::string_view> names;
  names.reserve(N);
  for (const Row& row : rows) names.emplace_back(row.name);
  return names;
}

class NameIndex {
 public:
  // `rows` is a table whose rows have a `name` (a C text); it must outlive the index.
  template <class Row, size_t N>
  explicit NameIndex(const Row (&rows)[N]) {
    size_t size = 8;
    while (size < N * 2) size *= 2;
    slots_.assign(size, kEmpty);
    names_.reserve(N);
    for (size_t i = 0; i < N; ++i) add(rows[i].name);
  }
  // The row of `word`, or -1.
  int find(std::string_view word) const {
    const size_t mask = slots_.size() - 1;
    for (size_t at = hash(word) & mask;; at = (at + 1) & mask) {
      const int16_t row = slots_[at];
      if (row == kEmpty) return -1;
      if (ascii_iequals(names_[static_cast<size_t>(row)], word)) return row;
    }
  }

 private:
  static constexpr int16_t kEmpty = -1;
  static uint32_t hash(std::string_view word) {
    uint32_t h = 2166136261u;  // FNV-1a over the folded bytes
    for (const char c : word) h = (h ^ ascii_lower(static_cast<unsigned char>(c))) * 16777619u;
    return h;
  }
  void add(std::string_view name) {
    const auto row = static_cast<int16_t>(names_.size());
    names_.push_back(name);
    const size_t mask = slots_.size() - 1;
    for (size_t at = hash(name) & mask;; at = (at + 1) & mask) {
      if (slots_[at] == kEmpty) {
        slots_[at] = row;
        return;
      }
      if (ascii_iequals(names_[static_cast<size_t>(slots_[at])], name)) return;  // an earlier row has it
    }
  }

  std::vector<int16_t> slots_;
  std::vector<std::string_view> names_;
};
