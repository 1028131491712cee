// Reading dictionaries: pairs, the key index, and the reading kept with a value.
#include "records/dict_reading.h"

#include <memory>
#include <typeinfo>

#include "interp/list_cache.h"

namespace {
// Texts shorter than this are read again each time: cheaper than keeping a reading.
constexpr size_t kMinKeptDict = 64;

// The form kept with a value's text: the reading of that text, plus the element copies set aside
// each time write_text rebuilds the text from the reading.
struct KeptDict final : ValueForm {
  DictReading reading;
  // Copies the reading kept before the text was last written (see write_into).
  std::vector<std::unique_ptr<char[]>> retired;
  void write_text(std::string& text) override { reading.write_into(text, retired); }
};

// The kept reading, when the further form is one (an exact type test: cheaper than a
// dynamic_cast on every change).
KeptDict* as_kept_dict(ValueForm* form) {
  return form && typeid(*form) == typeid(KeptDict) ? static_cast<KeptDict*>(form) : nullptr;
}
}  // namespace

void DictReading::write_into(std::string& text, std::vector<std::unique_ptr<char[]>>& retired) {
  std::vector<size_t> starts;  // where each element's own bytes start: past a brace when braced
  starts.reserve(items.size());
  for (const std::string_view item : items) {
    if (!starts.empty()) text += ' ';
    // An element written longer than its own bytes is braced, so its bytes start one past the
    // brace; for example "a b" written as "{a b}" at offset 10 starts at 11.
    starts.push_back(text.size() + (written_size(item) > item.size() ? 1 : 0));
    write_list_element(text, item, ListForm::Standard);
  }
  // The copies the items owned go to `retired`, not freed, because the views still point into them
  // until the loop below repoints each element.
  items.retire_blocks(retired);
  // Each element becomes a view of its own bytes inside the new text, the same length as before.
  for (size_t i = 0; i < starts.size(); ++i) items.set(i, std::string_view(text).substr(starts[i], items[i].size()));
  // Pairs held views of the old storage, so they are rebuilt from the new element views.
  for (size_t i = 0; i < pairs.size(); ++i) pairs[i] = {items[2 * i], items[2 * i + 1]};
  // The text was just written from the pairs, so the check need not be run again.
  written_out_ = Written::Yes;
}

const DictReading* kept_dict(const Value& value) {
  const KeptDict* kept = as_kept_dict(kept_extra(value));
  return kept ? &kept->reading : nullptr;
}

void set_in_kept_dict(Value& value, std::string_view key, std::string_view new_value) {
  // The value must already have a kept reading; the result of as_kept_dict is not checked here.
  KeptDict& kept = *as_kept_dict(kept_extra(value));
  start_extra_change(value);
  kept.retired.clear();
  DictReading& reading = kept.reading;
  std::ptrdiff_t shift;
  if (const std::ptrdiff_t pair = reading.pair_of(key); pair >= 0) {
    const size_t at = 2 * static_cast<size_t>(pair) + 1;
    // The text grows or shrinks by the change in written length; replacing "x" (1 byte) with "a b"
    // (written "{a b}", 5 bytes) gives a shift of 4.
    shift = static_cast<std::ptrdiff_t>(written_size(new_value)) -
            static_cast<std::ptrdiff_t>(written_size(reading.items[at]));
    reading.items.place(at, new_value);
    reading.pairs[static_cast<size_t>(pair)].second = reading.items[at];
  } else {
    const size_t blank = reading.items.empty() ? 0 : 1;
    // A new pair adds a separating blank (none when empty), the key, one space and the value;
    // adding key "k" with value "v" to a non-empty dictionary gives 1 + 1 + 1 + 1 = 4.
    shift = static_cast<std::ptrdiff_t>(blank + written_size(key) + 1 + written_size(new_value));
    reading.items.append_placed(key);
    reading.items.append_placed(new_value);
    const size_t n = reading.items.size();
    reading.pairs.emplace_back(reading.items[n - 2], reading.items[n - 1]);
    reading.index_added_pair();
  }
  finish_extra_change(value, shift, reading.items.placed_bytes());
}

void read_dict(std::string_view text, DictReading& out) {
  read_list(text, out.items);
  // With an odd count no pairs or slots are built, so pair_of finds nothing.
  out.odd = out.items.size() % 2 != 0;
  if (!out.odd) out.index_pairs();
}

void DictReading::index_pairs() {
  const size_t n = items.size();
  pairs.clear();
  pairs.reserve(n / 2);
  // The table is at least 4 long and at least n, so n/2 keys leave it at most half full; 10
  // elements give 16 slots for 5 keys.
  size_t size = 4;
  while (size < n) size *= 2;  // n: twice the keys at most
  slots.assign(size, 0);
  for (size_t i = 0; i < n; i += 2) {
    const std::string_view key = items[i], value = items[i + 1];
    const uint32_t hash = hash_key(key);
    uint64_t& slot = slots[slot_of(key, hash)];
    // A repeated key overwrites the value of its first pair and adds no pair, so that key keeps
    // its first position.
    if (slot) {
      pairs[position(slot)].second = value;
      continue;
    }
    slot = make_slot(hash, pairs.size());
    pairs.emplace_back(key, value);
  }
}

bool DictReading::written_out(std::string_view text) const {
  if (written_out_ == Written::Unknown) written_out_ = is_written_out(text, items.view()) ? Written::Yes : Written::No;
  return written_out_ == Written::Yes;
}

void DictReading::move_to(std::string_view old, std::string_view fresh, size_t at, std::string_view placed,
                          std::string_view added_value) {
  const std::string_view added[] = {placed, added_value};
  // An `at` equal to the element count appends the two added elements; otherwise the single
  // element at `at` is replaced.
  const bool adds = at == items.size();
  items.move_replaced(old.data(), fresh.data(), at, adds ? at : at + 1, std::span(added, adds ? 2 : 1),
                      static_cast<std::ptrdiff_t>(fresh.size()) - static_cast<std::ptrdiff_t>(old.size()));
  // Element views moved with the text, so every pair is rebuilt.
  pairs.resize(items.size() / 2);
  for (size_t i = 0; i < pairs.size(); ++i) pairs[i] = {items[2 * i], items[2 * i + 1]};
  if (adds) index_added_pair();
  written_out_ = Written::Yes;
}

void DictReading::index_added_pair() {
  // Past half full the whole index is rebuilt larger from items, which must already hold the new
  // pair; with 8 slots, a fifth pair gives 10 > 8 and a rebuild to 16.
  if (2 * pairs.size() > slots.size()) {
    index_pairs();
    return;
  }
  const std::string_view key = pairs.back().first;
  const uint32_t hash = hash_key(key);
  slots[slot_of(key, hash)] = make_slot(hash, pairs.size() - 1);
}

void DictReading::copy_from(const DictReading& from) {
  items.take_replaced(from.items, nullptr, nullptr, 0, 0, {}, 0);
  pairs = from.pairs;
  slots = from.slots;
  odd = from.odd;
  written_out_ = from.written_out_;
}

const DictReading& dict_reading(const Value& value, DictReading& scratch) {
  if (const KeptDict* kept = as_kept_dict(kept_extra(value))) return kept->reading;
  // Short texts are read into `scratch` on every call, and nothing is kept with the value.
  if (value.size() < kMinKeptDict) {
    read_dict(value.view(), scratch);
    return scratch;
  }
  auto fresh = std::make_unique<KeptDict>();
  read_dict(value.view(), fresh->reading);
  const DictReading& reading = fresh->reading;
  // The reference stays valid after the move because the KeptDict itself stays where it was
  // allocated.
  keep_extra(value, std::move(fresh));
  return reading;
}

DictReading* keep_dict_reading(const Value& value) {
  if (value.empty()) return nullptr;
  auto kept = std::make_unique<KeptDict>();
  DictReading* reading = &kept->reading;
  keep_extra(value, std::move(kept));
  return reading;
}

DictReading* move_dict_reading(const Value& from, uint32_t holders, const Value& to) {
  std::unique_ptr<ValueForm> form = take_extra(from, typeid(KeptDict), holders);
  // When `to` is empty, a reading already taken from `from` is dropped.
  if (!form || to.empty()) return nullptr;
  DictReading* reading = &static_cast<KeptDict*>(form.get())->reading;
  keep_extra(to, std::move(form));
  return reading;
}

DictBuilder::DictBuilder(const DictReading& reading) {
  pairs_.reserve(reading.pairs.size());
  // Going through set means a repeated key overwrites the value stored for it.
  for (const auto& [key, value] : reading.pairs) set(key, value);
}

void DictBuilder::set(std::string_view key, std::string_view value) {
  if (std::string* old = find(key)) {
    old->assign(value);
    return;
  }
  index_.emplace(std::string(key), pairs_.size());
  pairs_.emplace_back(std::string(key), std::string(value));
  gone_.push_back(false);
}

std::string* DictBuilder::find(std::string_view key) {
  auto at = index_.find(std::string(key));
  return at == index_.end() ? nullptr : &pairs_[at->second].second;
}

bool DictBuilder::remove(std::string_view key) {
  auto at = index_.find(std::string(key));
  if (at == index_.end()) return false;
  // A removed pair is only marked gone, so the positions stored in index_ stay valid; setting the
  // key again appends a new pair at the end.
  gone_[at->second] = true;
  ++removed_;
  index_.erase(at);
  return true;
}

std::string DictBuilder::text() const {
  std::string out;
  bool first = true;
  for (size_t i = 0; i < pairs_.size(); ++i) {
    if (gone_[i]) continue;
    if (!first) out += ' ';
    first = false;
    write_list_element(out, pairs_[i].first, ListForm::Standard);
    out += ' ';
    write_list_element(out, pairs_[i].second, ListForm::Standard);
  }
  return out;
}
