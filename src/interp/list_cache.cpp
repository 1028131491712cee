// The list readings kept with a value.
#include "interp/list_cache.h"

#include <algorithm>
#include <memory>
#include <iterator>
#include <typeinfo>

#include "support/numbers.h"

namespace {
struct KeptLists final : ValueForm {
  std::unique_ptr<ReadList> readings[3];
  std::unique_ptr<ValueForm> extra;
};

// The value's list readings, when its data form is one (an exact type test: cheaper than a
// dynamic_cast on every lindex).
KeptLists* as_kept_lists(ValueForm* form) {
  return form && typeid(*form) == typeid(KeptLists) ? static_cast<KeptLists*>(form) : nullptr;
}

KeptLists& kept_lists(const Value& value) {
  KeptLists* kept = as_kept_lists(value.form(FormKind::Data));
  if (!kept) {
    auto fresh = std::make_unique<KeptLists>();
    kept = fresh.get();
    value.keep_form(FormKind::Data, std::move(fresh));
  }
  return *kept;
}

void read_into(ReadList& list, std::string_view text, ListReader reader) {
  switch (reader) {
    case ListReader::Main: read_list(text, list.items); break;
    case ListReader::Depth: read_list_depth(text, list.items, true, &list.quote_break); break;
    case ListReader::Fields: read_list_fields(text, list.items); break;
  }
}

// The reading kept for `reader`, else a plain one kept for another reader, else null; its
// views moved where they lie.
const ReadList* reading_for(KeptLists& kept, std::string_view text, ListReader reader) {
  if (ReadList* own = kept.readings[static_cast<size_t>(reader)].get()) {
    own->settle();
    return own;
  }
  for (const std::unique_ptr<ReadList>& other : kept.readings) {
    if (!other) continue;
    other->settle();
    if (other->plain(text)) return other.get();
  }
  return nullptr;
}
}  // namespace

const ReadList* kept_list(const Value& value, ListReader reader, size_t min_size) {
  if (value.empty() || value.size() < min_size) return nullptr;
  KeptLists& kept = kept_lists(value);
  if (const ReadList* found = reading_for(kept, value.view(), reader)) return found;
  auto reading = std::make_unique<ReadList>();
  read_into(*reading, value.view(), reader);
  return (kept.readings[static_cast<size_t>(reader)] = std::move(reading)).get();
}

bool append_to_plain_reading(Value& value, const Value& word) {
  KeptLists* kept = value.shared() ? nullptr : as_kept_lists(value.form(FormKind::Data));
  if (!kept || !is_bare_element(word)) return false;
  size_t reader = 0;
  while (reader < std::size(kept->readings) &&
         !(kept->readings[reader] && kept->readings[reader]->plain(value.view())))
    ++reader;
  if (reader == std::size(kept->readings)) return false;
  std::unique_ptr<ReadList> reading = std::move(kept->readings[reader]);
  reading->settle();
  std::string& text = value.edit();  // not shared: changed where it lies
  const char* const old_base = text.data();
  const size_t count = reading->items.size();
  text += ' ';
  const size_t start = text.size();
  text += word.view();
  const std::string_view added = std::string_view(text).substr(start);
  reading->items.move_replaced(old_base, text.data(), count, count, {&added, 1}, 0);
  reading->grew();
  reading->mark_plain();
  keep_list(value, static_cast<ListReader>(reader), std::move(reading));
  return true;
}

const ReadList* own_unsettled_list(const Value& value, ListReader reader) {
  const KeptLists* kept = as_kept_lists(value.form(FormKind::Data));
  return kept ? kept->readings[static_cast<size_t>(reader)].get() : nullptr;
}

const ReadList* existing_list(const Value& value, ListReader reader) {
  KeptLists* kept = as_kept_lists(value.form(FormKind::Data));
  return kept ? reading_for(*kept, value.view(), reader) : nullptr;
}

std::unique_ptr<ReadList> take_list(const Value& value, const ReadList* reading, uint32_t holders) {
  KeptLists* kept = value.holders() <= holders ? as_kept_lists(value.form(FormKind::Data)) : nullptr;
  if (kept)
    for (std::unique_ptr<ReadList>& slot : kept->readings)
      if (slot.get() == reading) return std::move(slot);
  return nullptr;
}

void keep_list(const Value& value, ListReader reader, std::unique_ptr<ReadList> list) {
  if (value.size() < kMinCachedList) return;
  std::unique_ptr<ReadList>& reading = kept_lists(value).readings[static_cast<size_t>(reader)];
  if (!reading) reading = std::move(list);
}

bool ReadList::integer(size_t i, int64_t& out) const {
  if (integer_kinds_.empty()) {
    integer_kinds_.assign(items.size(), Integer::Unread);
    integers_.resize(items.size());
  }
  Integer& kind = integer_kinds_[i];
  if (kind == Integer::Unread) kind = read_plain_integer(items[i], integers_[i]) ? Integer::Plain : Integer::None;
  out = integers_[i];
  return kind == Integer::Plain;
}

void ReadList::take_integers(const ReadList& from, std::span<const size_t> order) {
  if (from.integer_kinds_.empty()) return;
  integer_kinds_.resize(order.size());
  integers_.resize(order.size());
  for (size_t i = 0; i < order.size(); ++i) {
    integer_kinds_[i] = from.integer_kinds_[order[i]];
    integers_[i] = from.integers_[order[i]];
  }
}

int64_t list_length(const Value& list) {
  if (const ReadList* kept = kept_list(list, ListReader::Depth)) return static_cast<int64_t>(kept->items.size());
  return static_cast<int64_t>(count_list_depth(list));
}

void put_list_element(const ReadList& list, int64_t index, Value& out) {
  if (index < 0 || index >= static_cast<int64_t>(list.items.size())) {
    out.assign("", 0);
    return;
  }
  const size_t at = static_cast<size_t>(index);
  const std::string_view item = list.items[at];
  int64_t number;
  if (!list.integer(at, number)) {
    out.assign(item.data(), item.size());
    return;
  }
  if ((item[0] != '0' || item.size() == 1) && (item[0] != '-' || item[1] != '0')) {
    out.set_integer(number);
    return;
  }
  out.assign(item.data(), item.size());
  out.keep_integer(number);
}

ValueForm* kept_extra(const Value& value) {
  KeptLists* kept = as_kept_lists(value.form(FormKind::Data));
  return kept ? kept->extra.get() : nullptr;
}

std::unique_ptr<ValueForm> take_extra(const Value& value, const std::type_info& form, uint32_t holders) {
  KeptLists* kept = value.holders() <= holders ? as_kept_lists(value.form(FormKind::Data)) : nullptr;
  if (!kept || !kept->extra) return nullptr;
  const ValueForm& extra = *kept->extra;
  if (typeid(extra) != form) return nullptr;
  return std::move(kept->extra);
}

void keep_extra(const Value& value, std::unique_ptr<ValueForm> form) {
  if (!value.empty()) kept_lists(value).extra = std::move(form);
}

void ReadList::replace_in_place(size_t index, std::string_view placed, std::ptrdiff_t shift) {
  const size_t after = index + 1;
  if (pending_by_ == 0) {
    pending_from_ = after;
  } else if (pending_from_ <= after) {  // the views up to this one take the earlier moves now
    items.move_range(pending_from_, after, pending_by_);
    pending_from_ = after;
  } else {  // those between this one and the earlier changes move by this change alone
    items.move_range(after, pending_from_, shift);
  }
  items.set(index, placed);
  pending_by_ += shift;
  if (pending_by_ == 0) pending_from_ = SIZE_MAX;
}

void ReadList::settle() {
  if (pending_by_ == 0) return;
  items.move_range(pending_from_, items.size(), pending_by_);
  pending_from_ = SIZE_MAX;
  pending_by_ = 0;
}

bool ReadList::plain(std::string_view text) const {
  if (plain_ == Written::Unknown)
    plain_ = written_out(text) && std::all_of(items.begin(), items.end(), is_bare_element) ? Written::Yes : Written::No;
  return plain_ == Written::Yes;
}

bool ReadList::written_out(std::string_view text) const {
  if (written_out_ == Written::Unknown) written_out_ = is_written_out(text, items.view()) ? Written::Yes : Written::No;
  return written_out_ == Written::Yes;
}
