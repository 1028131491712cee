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
  const size_t n = out.items.size();
  out.odd = n % 2 != 0;
  if (out.odd) return;
  out.pairs.reserve(n / 2);
  size_t size = 4;
  while (size < n) size *= 2;  // n: twice the keys at most
  out.slots.assign(size, 0);
  for (size_t i = 0; i < n; i += 2) {
    const std::string_view key = out.items[i], value = out.items[i + 1];
    const uint32_t hash = DictReading::hash_key(key);
    uint64_t& slot = out.slots[out.slot_of(key, hash)];
    if (slot) {
      out.pairs[DictReading::position(slot)].second = value;
      continue;
    }
    slot = DictReading::make_slot(hash, out.pairs.size());
    out.pairs.emplace_back(key, value);
  }
}

const DictReading& dict_reading(const Value& value, DictReading& scratch) {
  if (value.size() < kMinKeptDict) {
    read_dict(value.view(), scratch);
    return scratch;
  }
  if (auto* kept = dynamic_cast<KeptDict*>(kept_extra(value))) return kept->reading;
  auto fresh = std::make_unique<KeptDict>();
  read_dict(value.view(), fresh->reading);
  const DictReading& reading = fresh->reading;
  keep_extra(value, std::move(fresh));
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
