// Reading dictionaries: pairs, the key index, and the reading kept with a value.
#include "records/dict_reading.h"

#include <memory>

#include "interp/list_cache.h"

namespace {
// Texts shorter than this are read again each time: cheaper than keeping a reading.
constexpr size_t kMinKeptDict = 64;

struct KeptDict final : ValueForm {
  DictReading reading;
};
}  // namespace

void read_dict(std::string_view text, DictReading& out) {
  read_list(text, out.items);
  out.odd = out.items.size() % 2 != 0;
  if (!out.odd) out.index_pairs();
}

void DictReading::index_pairs() {
  const size_t n = items.size();
  pairs.clear();
  pairs.reserve(n / 2);
  size_t size = 4;
  while (size < n) size *= 2;  // n: twice the keys at most
  slots.assign(size, 0);
  for (size_t i = 0; i < n; i += 2) {
    const std::string_view key = items[i], value = items[i + 1];
    const uint32_t hash = hash_key(key);
    uint64_t& slot = slots[slot_of(key, hash)];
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
  const bool adds = at == items.size();
  items.move_replaced(old.data(), fresh.data(), at, adds ? at : at + 1, std::span(added, adds ? 2 : 1),
                      static_cast<std::ptrdiff_t>(fresh.size()) - static_cast<std::ptrdiff_t>(old.size()));
  pairs.resize(items.size() / 2);
  // a text changed where it lies keeps the pairs before the change, and after it when no byte moved
  const bool in_place = old.data() == fresh.data();
  const size_t first = in_place ? at / 2 : 0;
  const size_t end = in_place && !adds && fresh.size() == old.size() ? first + 1 : pairs.size();
  for (size_t i = first; i < end; ++i) pairs[i] = {items[2 * i], items[2 * i + 1]};
  if (adds && 2 * pairs.size() > slots.size()) {
    index_pairs();
  } else if (adds) {
    const uint32_t hash = hash_key(placed);
    slots[slot_of(placed, hash)] = make_slot(hash, pairs.size() - 1);
  }
  written_out_ = Written::Yes;
}

void DictReading::copy_from(const DictReading& from) {
  items.take_replaced(from.items, nullptr, nullptr, 0, 0, {}, 0);
  pairs = from.pairs;
  slots = from.slots;
  odd = from.odd;
  written_out_ = from.written_out_;
}

const DictReading& dict_reading(const Value& value, DictReading& scratch) {
  if (auto* kept = dynamic_cast<KeptDict*>(kept_extra(value))) return kept->reading;
  if (value.size() < kMinKeptDict) {
    read_dict(value.view(), scratch);
    return scratch;
  }
  auto fresh = std::make_unique<KeptDict>();
  read_dict(value.view(), fresh->reading);
  const DictReading& reading = fresh->reading;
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

TakenDictReading take_dict_reading(const Value& value, uint32_t holders) {
  TakenDictReading taken{take_extra(value, typeid(KeptDict), holders)};
  if (taken.form) taken.reading = &static_cast<KeptDict*>(taken.form.get())->reading;
  return taken;
}

void keep_dict_reading(const Value& value, TakenDictReading taken) { keep_extra(value, std::move(taken.form)); }

DictReading* move_dict_reading(const Value& from, uint32_t holders, const Value& to) {
  TakenDictReading taken = take_dict_reading(from, holders);
  DictReading* reading = taken.reading;
  if (!reading || to.empty()) return nullptr;
  keep_dict_reading(to, std::move(taken));
  return reading;
}

DictBuilder::DictBuilder(const DictReading& reading) {
  pairs_.reserve(reading.pairs.size());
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
