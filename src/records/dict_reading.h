// A dictionary's text read into key/value pairs with a hash index of the keys. A dictionary
// is a list of alternating keys and values; a repeated key keeps its first position and its
// last value. Readings of longer texts are kept with the value, so lookups in a loop hash.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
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
  // Open addressing over pairs: 0 an empty slot, else the key's hash in the high half and its
  // position in pairs plus one in the low half. At most half full, a power of two long.
  std::vector<uint64_t> slots;
  bool odd = false;  // an odd number of elements: not a dictionary

  // Whether the text read is its pairs written out (is_written_out): checked on the first
  // request and kept.
  bool written_out(std::string_view text) const;
  // The same for the text of `value`, read only when not known yet.
  bool written_out(const Value& value) const {
    return written_out_ == Written::Unknown ? written_out(value.view()) : written_out_ == Written::Yes;
  }
  // Writes the pairs out into `text` (empty), each element as a list element, and the elements
  // become views of it; the copies kept so far go to `retired`.
  void write_into(std::string& text, std::vector<std::unique_ptr<char[]>>& retired);
  // Moves this reading (of `old`, written out, no key repeated) over to `fresh`, made from old
  // by writing element `at` again as `placed` (a view of fresh), or, when `at` is the element
  // count, by adding the pair `placed` and `added_value`; every other element keeps its bytes,
  // those after the change moved by the change in length.
  void move_to(std::string_view old, std::string_view fresh, size_t at, std::string_view placed,
               std::string_view added_value);
  // Becomes a copy of `from` (views of the same text).
  void copy_from(const DictReading& from);
  // The position of a key's pair, or -1.
  std::ptrdiff_t pair_of(std::string_view key) const {
    if (slots.empty()) return -1;
    const uint64_t slot = slots[slot_of(key, hash_key(key))];
    return slot ? static_cast<std::ptrdiff_t>(position(slot)) : -1;
  }
  // The value of a key, or null.
  const std::string_view* find(std::string_view key) const {
    const std::ptrdiff_t at = pair_of(key);
    return at < 0 ? nullptr : &pairs[static_cast<size_t>(at)].second;
  }
  static uint32_t hash_key(std::string_view key) { return static_cast<uint32_t>(std::hash<std::string_view>{}(key)); }
  static size_t position(uint64_t slot) { return static_cast<size_t>(static_cast<uint32_t>(slot) - 1); }
  static uint64_t make_slot(uint32_t hash, size_t position) { return uint64_t{hash} << 32 | (position + 1); }
  // The slot holding key, or the empty slot where it would go.
  size_t slot_of(std::string_view key, uint32_t hash) const {
    const size_t mask = slots.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
      const uint64_t slot = slots[i];
      if (!slot || ((slot >> 32) == hash && pairs[position(slot)].first == key)) return i;
    }
  }
  // Fills pairs and slots from items (an even number of them); a repeated key keeps its first
  // position and its last value.
  void index_pairs();
  // Indexes the last pair, just added (its key not there before).
  void index_added_pair();

 private:
  enum class Written : uint8_t { Unknown, No, Yes };
  mutable Written written_out_ = Written::Unknown;
};

// An empty reading kept with `value` (null for an empty text), for whoever wrote its text to
// fill in with what read_dict would give.
DictReading* keep_dict_reading(const Value& value);
// The reading kept with `value` itself (null when none).
const DictReading* kept_dict(const Value& value);
// Sets `key` to `new_value` in the dictionary of a value no other holds, through its kept
// reading (kept_dict), which must be its pairs written out, no key repeated: the reading
// changes, and the text is written again only when next read, so a loop of changes to a
// large dictionary moves nothing.
void set_in_kept_dict(Value& value, std::string_view key, std::string_view new_value);
// The reading kept with `from`, moved to `to` (whose text its owner then makes it fit) when no
// more than `holders` values hold from's text; null otherwise.
DictReading* move_dict_reading(const Value& from, uint32_t holders, const Value& to);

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
