// The list-reading caches: for each reader a small table of kept readings, by text address.
// A slot is checked byte for byte before use, so a text changed in place is read afresh.
#include "data/list_cache.h"

#include <array>
#include <cstring>
#include <memory>

namespace {
constexpr size_t kSlotsPerReader = 16;
constexpr size_t kReaders = 3;

struct Slot {
  const char* data = nullptr;
  std::unique_ptr<ReadList> list;
};

std::array<Slot, kSlotsPerReader * kReaders>& slots() {
  static std::array<Slot, kSlotsPerReader * kReaders> table;
  return table;
}

Slot& slot_for(std::string_view text, ListReader reader) {
  const auto address = reinterpret_cast<uintptr_t>(text.data());
  const size_t index = (address >> 4 ^ address >> 12 ^ text.size()) % kSlotsPerReader;
  return slots()[static_cast<size_t>(reader) * kSlotsPerReader + index];
}

void read_into(ReadList& list, ListReader reader) {
  switch (reader) {
    case ListReader::Main: read_list(list.text, list.items); break;
    case ListReader::Depth: read_list_depth(list.text, list.items, true, &list.quote_break); break;
    case ListReader::Fields: read_list_fields(list.text, list.items); break;
  }
}
}  // namespace

const ReadList* kept_list(std::string_view text, ListReader reader) {
  if (text.size() < kMinCachedList) return nullptr;
  Slot& slot = slot_for(text, reader);
  ReadList* list = slot.list.get();
  if (list && slot.data == text.data() && list->text.size() == text.size() &&
      std::memcmp(list->text.data(), text.data(), text.size()) == 0)
    return list;
  if (!list) {
    slot.list = std::make_unique<ReadList>();
    list = slot.list.get();
  }
  list->items.clear();
  list->quote_break = false;
  list->text.assign(text);  // reuses the slot's storage
  read_into(*list, reader);
  slot.data = text.data();
  return list;
}
