// The list readings kept with a value.
#include "interp/list_cache.h"

#include <memory>

namespace {
struct KeptLists final : ValueForm {
  std::unique_ptr<ReadList> readings[3];
};

void read_into(ReadList& list, std::string_view text, ListReader reader) {
  switch (reader) {
    case ListReader::Main: read_list(text, list.items); break;
    case ListReader::Depth: read_list_depth(text, list.items, true, &list.quote_break); break;
    case ListReader::Fields: read_list_fields(text, list.items); break;
  }
}
}  // namespace

const ReadList* kept_list(const Value& value, ListReader reader) {
  if (value.size() < kMinCachedList) return nullptr;
  auto* kept = dynamic_cast<KeptLists*>(value.form(FormKind::Data));
  if (!kept) {
    auto fresh = std::make_unique<KeptLists>();
    kept = fresh.get();
    value.keep_form(FormKind::Data, std::move(fresh));
  }
  std::unique_ptr<ReadList>& reading = kept->readings[static_cast<size_t>(reader)];
  if (!reading) {
    reading = std::make_unique<ReadList>();
    read_into(*reading, value.view(), reader);
  }
  return reading.get();
}
