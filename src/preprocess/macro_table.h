// The preprocessor's macro table: names (compared exactly) with their values, kept in
// the order they were defined, looked up by hash so a long script scans in linear time.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

inline constexpr std::string_view kLineMacro = "__LINE__";

class MacroTable {
 public:
  // Longest word the scan tries as a macro name.
  static constexpr size_t kMaxWord = 1024;

  MacroTable();  // holds "__LINE__" = "0"

  // Defines or redefines a macro; an empty name is ignored.
  void define(std::string_view name, std::string_view value);
  void remove(std::string_view name);
  const std::string* find(std::string_view name) const;
  // Follows values that are themselves macro names, at most `steps` times.
  std::string_view resolve(std::string_view value, int steps) const;

  // Keeps "__LINE__" (while defined) equal to the current line.
  void set_line(long line);
  // True when a macro other than "__LINE__" is defined.
  bool has_user_macros() const;
  // True when some macro name has exactly n characters (cheap filter for the scan).
  bool has_length(size_t n) const { return n < lengths_.size() && lengths_[n] > 0; }

  const std::vector<std::pair<std::string, std::string>>& entries() const { return entries_; }

 private:
  std::vector<std::pair<std::string, std::string>> entries_;  // definition order
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, size_t, NameHash, std::equal_to<>> index_;  // name -> position in entries_
  std::array<int, kMaxWord + 1> lengths_{};                     // names per length
  long line_ = 0;
};
