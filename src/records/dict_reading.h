// A dictionary's text read into key/value pairs with a hash index of the keys. A dictionary
// is a list of alternating keys and values; a repeated key keeps its first position and its
// last value. Readings of longer texts are kept with the value, so lookups in a loop hash.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "support/list.h"
#include "interp/value.h"

struct DictReading {
  ListItems items;  // holds elements the list reader rewrote
  std::vector<std::pair<std::string_view, std::string_view>> pairs;  // in order, keys unique
  std::unordered_map<std::string_view, size_t> index;                // key -> position in pairs
  bool odd = false;  // an odd number of elements: not a dictionary

  // The value of a key, or null.
  const std::string_view* find(std::string_view key) const {
    auto at = index.find(key);
    return at == index.end() ? nullptr : &pairs[at->second].second;
  }
};

// Reads text into `out` (which must be empty).
void read_dict(std::string_view text, DictReading& out);
// The reading of a value: the one kept with it, or (for short texts) `scratch` filled in.
// Valid while the value's text is unchanged.
const DictReading& dict_reading(const Value& value, DictReading& scratch);

// An editable dictionary: ordered pairs that own their texts.
class DictBuilder {
 public:
  DictBuilder() = default;
  explicit DictBuilder(const DictReading& reading);
  void set(std::string_view key, std::string_view value);
  bool remove(std::string_view key);
  std::string* find(std::string_view key);
  size_t size() const { return pairs_.size() - removed_; }
  // The dictionary's text: each key and value written as a list element.
  std::string text() const;

 private:
  std::vector<std::pair<std::string, std::string>> pairs_;
  std::vector<bool> gone_;
  std::unordered_map<std::string, size_t> index_;
  size_t removed_ = 0;
};

// The message for a text that is not a dictionary.
inline constexpr const char* kMsgNotDict = "%s: missing value to go with key\r\n";
