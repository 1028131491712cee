// The list readings kept with a value.
#include "interp/list_cache.h"

#include <algorithm>
#include <memory>
#include <iterator>
#include <typeinfo>

#include "support/numbers.h"

namespace {
constexpr size_t kNoReader = 3;
constexpr size_t kExtraWrites = 4;  // as KeptLists::due: the further reading writes the text

struct KeptLists final : ValueForm {
  std::unique_ptr<ReadList> readings[3];
  std::unique_ptr<ValueForm> extra;
  // While the value's text is due: what writes it (a reader's reading, or the further reading),
  // and the text's length.
  size_t due = kNoReader;
  size_t due_size = 0;
  // What the elements lay in before the text was last written: views taken before then stay
  // valid until the next change.
  std::string retired_text;
  std::vector<std::unique_ptr<char[]>> retired_blocks;

  void write_text(std::string& text) override {
    retired_text = std::move(text);
    text = std::string();
    text.reserve(due_size);
    if (due == kExtraWrites) {
      extra->write_text(text);
    } else {
      ListItems& items = readings[due]->items;
      for (const std::string_view item : items) {
        if (!text.empty()) text += ' ';
        text += item;
      }
      items.rest_on(text, retired_blocks);
    }
    due = kNoReader;
  }
  size_t text_size() const override { return due_size; }

  // Before `writer` (a reader, or kExtraWrites) changes the text: what earlier writes left
  // goes, and so does every other reading (they read the text as it was).
  void start_change(const Value& value, size_t writer) {
    retired_text = std::string();
    retired_blocks.clear();
    if (due == kNoReader) due_size = value.size();
    for (size_t reader = 0; reader < std::size(readings); ++reader)
      if (reader != writer) readings[reader].reset();
    if (writer != kExtraWrites) extra.reset();
  }
  // After the change, `shift` bytes longer: the text is written on the next read, or now when
  // the `placed` bytes the writer keeps beside the text outgrow it.
  void finish_change(Value& value, size_t writer, std::ptrdiff_t shift, size_t placed) {
    due_size = static_cast<size_t>(static_cast<std::ptrdiff_t>(due_size) + shift);
    if (due == kNoReader) {
      due = writer;
      value.defer_text_to_form();
    }
    if (placed > due_size / 2 + kMinCachedList) value.str();
  }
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

// Which of the kept readings answers for every reader; kNoReader when none.
size_t plain_reader(const KeptLists& kept, const Value& value) {
  if (kept.due != kNoReader) return kept.due == kExtraWrites ? kNoReader : kept.due;
  for (size_t reader = 0; reader < std::size(kept.readings); ++reader)
    if (kept.readings[reader] && kept.readings[reader]->plain(value)) return reader;
  return kNoReader;
}

// The reading kept for `reader`, else a plain one kept for another reader, else null.
const ReadList* reading_for(const KeptLists& kept, const Value& value, ListReader reader) {
  if (const ReadList* own = kept.readings[static_cast<size_t>(reader)].get()) return own;
  const size_t plain = plain_reader(kept, value);
  return plain == kNoReader ? nullptr : kept.readings[plain].get();
}

// The readings of a value no other holds, with the reader of a plain one; null when none.
KeptLists* own_plain_lists(const Value& value, size_t& reader) {
  KeptLists* kept = value.shared() ? nullptr : as_kept_lists(value.form(FormKind::Data));
  reader = kept ? plain_reader(*kept, value) : kNoReader;
  return reader == kNoReader ? nullptr : kept;
}

// The readings of a value whose text is not written yet, for a reader that takes elements
// anywhere; null otherwise, the text written when the reader needs it.
const KeptLists* unwritten_lists(const Value& value, ListPlaces places) {
  if (!value.text_due()) return nullptr;
  const KeptLists* kept = as_kept_lists(value.form(FormKind::Data));
  if (kept && places == ListPlaces::Anywhere && kept->due < kNoReader) return kept;
  value.str();
  return nullptr;
}
}  // namespace

const ReadList* kept_list(const Value& value, ListReader reader, size_t min_size, ListPlaces places) {
  if (const KeptLists* kept = unwritten_lists(value, places)) return reading_for(*kept, value, reader);
  if (value.empty() || value.size() < min_size) return nullptr;
  KeptLists& kept = kept_lists(value);
  if (const ReadList* found = reading_for(kept, value, reader)) return found;
  auto reading = std::make_unique<ReadList>();
  read_into(*reading, value.view(), reader);
  return (kept.readings[static_cast<size_t>(reader)] = std::move(reading)).get();
}

bool append_to_plain_reading(Value& value, const Value& word) {
  size_t reader;
  KeptLists* kept = own_plain_lists(value, reader);
  if (!kept || !is_bare_element(word)) return false;
  kept->start_change(value, reader);
  ReadList& reading = *kept->readings[reader];
  if (kept->due != kNoReader) {  // the word is kept beside the elements
    reading.items.append_placed(word);
    reading.grew();
    kept->finish_change(value, reader, static_cast<std::ptrdiff_t>(word.size() + 1), reading.items.placed_bytes());
    return true;
  }
  std::string& text = value.edit_keeping_data_form();  // not shared: changed where it lies
  const char* const old_base = text.data();
  const size_t count = reading.items.size();
  text += ' ';
  const size_t start = text.size();
  text += word.view();
  const std::string_view added = std::string_view(text).substr(start);
  reading.items.move_replaced(old_base, text.data(), count, count, {&added, 1}, 0);
  reading.grew();
  return true;
}

bool replace_in_plain_reading(Value& value, size_t index, const Value& word) {
  size_t reader;
  KeptLists* kept = own_plain_lists(value, reader);
  if (!kept || index >= kept->readings[reader]->items.size() || !is_bare_element(word)) return false;
  const std::string_view old = kept->readings[reader]->items[index];
  if (kept->due == kNoReader && old.size() != word.size() && value.size() < kMinCachedList) {
    const auto start = static_cast<size_t>(old.data() - value.data());
    value.edit().replace(start, old.size(), word.view());  // a short text is read again
    return true;
  }
  kept->start_change(value, reader);
  ReadList& reading = *kept->readings[reader];
  if (kept->due == kNoReader && old.size() == word.size()) {  // written over where it lies
    std::string& text = value.edit_keeping_data_form();
    std::copy(word.begin(), word.end(), text.begin() + (old.data() - text.data()));
    reading.forget_integer(index);
    return true;
  }
  reading.items.place(index, word);
  reading.forget_integer(index);
  kept->finish_change(value, reader, static_cast<std::ptrdiff_t>(word.size()) - static_cast<std::ptrdiff_t>(old.size()),
                      reading.items.placed_bytes());
  return true;
}

const ReadList* plain_reading(const Value& value) {
  const KeptLists* kept = as_kept_lists(value.form(FormKind::Data));
  const size_t reader = kept ? plain_reader(*kept, value) : kNoReader;
  return reader == kNoReader ? nullptr : kept->readings[reader].get();
}

const ReadList* existing_list(const Value& value, ListReader reader, ListPlaces places) {
  if (const KeptLists* kept = unwritten_lists(value, places)) return reading_for(*kept, value, reader);
  const KeptLists* kept = as_kept_lists(value.form(FormKind::Data));
  return kept ? reading_for(*kept, value, reader) : nullptr;
}

std::unique_ptr<ReadList> take_list(const Value& value, const ReadList* reading, uint32_t holders) {
  KeptLists* kept = value.holders() <= holders ? as_kept_lists(value.form(FormKind::Data)) : nullptr;
  if (kept && kept->due != kNoReader) value.str();  // the reading that writes the text stays till then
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
  if (const ReadList* kept = kept_list(list, ListReader::Depth, kMinCachedList, ListPlaces::Anywhere))
    return static_cast<int64_t>(kept->items.size());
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
  if (kept->due == kExtraWrites) value.str();  // the reading that writes the text stays till then
  return std::move(kept->extra);
}

void keep_extra(const Value& value, std::unique_ptr<ValueForm> form) {
  if (value.empty()) return;
  KeptLists& kept = kept_lists(value);
  if (kept.due == kExtraWrites) value.str();
  kept.extra = std::move(form);
}

void start_extra_change(Value& value) { kept_lists(value).start_change(value, kExtraWrites); }

void finish_extra_change(Value& value, std::ptrdiff_t shift, size_t placed) {
  kept_lists(value).finish_change(value, kExtraWrites, shift, placed);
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
