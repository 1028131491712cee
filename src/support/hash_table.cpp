// hash_table: bucket hashing, storing, lookup, removal, resizing and the listing operations.
#include "support/hash_table.h"

#include <algorithm>
#include <bit>
#include <new>

#include "support/diagnostics.h"
#include "support/ascii.h"
#include "support/md5.h"
#include "support/text_edit.h"

namespace {
// strncmp-style prefix comparison: n > 0 compares at most n characters.
bool values_match(std::string_view a, std::string_view b, bool nocase, int32_t n) {
  // With n = 3, abcd and abcx match; an n of 0 or below compares the whole texts, and a text
  // shorter than n is compared as it is.
  if (n > 0) {
    a = a.substr(0, static_cast<size_t>(n));
    b = b.substr(0, static_cast<size_t>(n));
  }
  return nocase ? ascii_iequals(a, b) : a == b;
}

// Mode 1 trims the left, 2 the right, and any other value both ends.
void trim_text(std::string& text, std::string_view set, int mode) {
  if (mode == 1)
    trim_left(text, set);
  else if (mode == 2)
    trim_right(text, set);
  else
    trim_both(text, set);
}
}  // namespace

// A size of 0 or below takes kDefaultSize buckets.
hash_table::hash_table(int32_t size, bool is_binary)
    : bucket_array_(static_cast<size_t>(size > 0 ? size : kDefaultSize)), is_binary_(is_binary) {}

namespace {
// MD5 of the key, written as lower-case hex, folded: h = (h << 1) ^ character.
uint32_t md5_fold(std::string_view key) {
  static const char kHex[] = "0123456789abcdef";
  uint32_t h = 0;
  for (uint8_t byte : md5_digest(key)) {
    h = (h << 1) ^ static_cast<uint8_t>(kHex[byte >> 4]);
    h = (h << 1) ^ static_cast<uint8_t>(kHex[byte & 15]);
  }
  return h;
}

// The folds of recently hashed short keys, one per slot chosen by a cheap hash of the key:
// the keys of a loop come back again and again, and a digest costs far more than a look here.
constexpr size_t kMemoSlots = 1024;
// Keys up to 27 bytes are memoized, so size_plus_one stays below 29 and fits a byte; longer keys
// are digested on every call.
constexpr size_t kMemoKeyBytes = 27;
struct MemoSlot {
  uint8_t size_plus_one = 0;  // 0: empty
  char key[kMemoKeyBytes];
  uint32_t fold;
};
// thread_local gives each thread its own slots, so the memo needs no locking.
thread_local MemoSlot memo_slots[kMemoSlots];
}  // namespace

uint32_t hash_table::hash_key(std::string_view key) {
  if (key.size() > kMemoKeyBytes) return md5_fold(key);
  // The slot index comes from the case-blind folded_hash, so Key and key share a slot; the exact
  // byte comparison keeps either from getting the other's fold.
  MemoSlot& slot = memo_slots[folded_hash(key) % kMemoSlots];
  if (slot.size_plus_one == key.size() + 1 && std::equal(key.begin(), key.end(), slot.key)) return slot.fold;
  // A miss overwrites whatever key held the slot.
  slot.fold = md5_fold(key);
  slot.size_plus_one = static_cast<uint8_t>(key.size() + 1);
  std::copy(key.begin(), key.end(), slot.key);
  return slot.fold;
}

// FNV-1a over the ASCII-lowered key: keys equal ignoring case share it, so a chain walk
// compares texts only where it matches.
uint32_t hash_table::folded_hash(std::string_view key) {
  // FNV-1a offset basis and prime; each byte is lowered before the xor.
  uint32_t h = 2166136261u;
  for (char c : key) h = (h ^ ascii_lower(static_cast<unsigned char>(c))) * 16777619u;
  return h;
}

// An out-of-range bucket or position gives null; the slot holds an index into nodes_, not a
// pointer.
const HashNode* hash_table::chain_node(int32_t bucket, int32_t i) const {
  if (bucket < 0 || bucket >= table_size() || i < 0) return nullptr;
  const Chain& chain = bucket_array_[static_cast<size_t>(bucket)];
  return static_cast<size_t>(i) < chain.size() ? &nodes_[static_cast<size_t>(chain[static_cast<size_t>(i)].node)]
                                               : nullptr;
}

int32_t hash_table::chain_length(int32_t bucket) const {
  if (bucket < 0 || bucket >= table_size()) return 0;
  return static_cast<int32_t>(bucket_array_[static_cast<size_t>(bucket)].size());
}

// Both ids are the low 32 bits of addresses; array_id changes whenever rehash swaps in a new
// bucket array.
uint32_t hash_table::array_id() const { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(bucket_array_.data())); }
uint32_t hash_table::node_id(const HashNode* node) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(node)); }

// ---------------------------------------------------------------- iteration
hash_table::const_iterator::const_iterator(const hash_table* table, int32_t bucket)
    : table_(table), bucket_(bucket) {
  skip_empty_buckets();
}

void hash_table::const_iterator::skip_empty_buckets() {
  const int32_t size = table_->table_size();
  while (bucket_ < size && table_->bucket_array_[static_cast<size_t>(bucket_)].empty()) ++bucket_;
  // A bucket of -1 marks the end iterator.
  if (bucket_ >= size) bucket_ = -1;
}

hash_table::const_iterator& hash_table::const_iterator::operator++() {
  // Iteration goes bucket by bucket, each chain from its head onward.
  if (++position_ >= table_->chain_length(bucket_)) {
    position_ = 0;
    ++bucket_;
    skip_empty_buckets();
  }
  return *this;
}

// ---------------------------------------------------------------- nodes and slots
int32_t hash_table::new_node(std::string_view key, std::string_view value) {
  HashNode node{std::string(key), std::string(value)};  // complete before it is stored
  // Freed indices are reused, so live nodes keep their indices, which chains and the folded index
  // rely on.
  if (!free_nodes_.empty()) {
    const int32_t index = free_nodes_.back();
    nodes_[static_cast<size_t>(index)] = std::move(node);
    free_nodes_.pop_back();
    return index;
  }
  nodes_.push_back(std::move(node));
  return static_cast<int32_t>(nodes_.size() - 1);
}

void hash_table::release_node(int32_t index) {
  // The emptied node stays in nodes_ with an empty key and value until it is reused.
  nodes_[static_cast<size_t>(index)] = HashNode{};
  free_nodes_.push_back(index);
}

// Head-then-after-head: the first slot of an empty bucket is its head, later ones follow the head.
void hash_table::link_slot(std::vector<Chain>& buckets, const Slot& slot) {
  // Inserting A, B, C into one bucket gives A, C, B; max_depth_ is raised only here, when the
  // chain already had a head.
  Chain& chain = buckets[slot.hash % buckets.size()];
  if (chain.empty()) {
    chain.push_back(slot);
  } else {
    chain.insert(chain.begin() + 1, slot);
    max_depth_ = std::max(max_depth_, static_cast<int32_t>(chain.size()));
  }
  ++entry_count_;
}

// ---------------------------------------------------------------- the folded index
int32_t hash_table::find_indexed(std::string_view key, uint32_t folded, bool& variant) const {
  // Linear probing over a power-of-two table: kGone tombstones are stepped over so entries placed
  // past a removed one stay reachable, and only kEmpty ends the search; variant records a key
  // equal ignoring case only.
  variant = false;
  if (index_.empty()) return -1;
  const size_t mask = index_.size() - 1;
  for (size_t i = folded & mask;; i = (i + 1) & mask) {
    const IndexEntry& entry = index_[i];
    if (entry.node == kEmpty) return -1;
    if (entry.node == kGone || entry.folded != folded) continue;
    const std::string& k = nodes_[static_cast<size_t>(entry.node)].key;
    if (k == key) return entry.node;
    variant = variant || ascii_iequals(k, key);
  }
}

void hash_table::grow_index() {
  std::vector<IndexEntry> old;
  old.swap(index_);
  // The new size is the power of two at or above max(16, 2 * (entry_count_ + 2)); e.g. 20 entries
  // give 44, so 64 slots, and only live entries are copied, which drops tombstones.
  index_.assign(std::bit_ceil(std::max<size_t>(16, 2 * static_cast<size_t>(entry_count_ + 2))), IndexEntry{0, kEmpty});
  index_used_ = 0;
  for (const IndexEntry& entry : old)
    if (entry.node >= 0) index_node(entry.folded, entry.node);
}

void hash_table::index_node(uint32_t folded, int32_t node) {
  // Used slots, tombstones included, stay at most half; e.g. with 16 slots the 9th use grows the
  // index, and an empty index grows on its first use, so every probe meets a kEmpty slot.
  if (2 * (index_used_ + 1) > index_.size()) grow_index();
  const size_t mask = index_.size() - 1;
  size_t i = folded & mask;
  while (index_[i].node != kEmpty) i = (i + 1) & mask;
  index_[i] = {folded, node};
  ++index_used_;
}

void hash_table::unindex_node(uint32_t folded, int32_t node) {
  if (index_.empty()) return;
  const size_t mask = index_.size() - 1;
  // Marks kGone rather than kEmpty so later probes keep going; index_used_ is not lowered, so
  // tombstones still count toward growth.
  for (size_t i = folded & mask; index_[i].node != kEmpty; i = (i + 1) & mask)
    if (index_[i].node == node) {
      index_[i].node = kGone;
      return;
    }
}

// Position in the chain of the first node whose key equals key (exactly, or ignoring
// ASCII case), or -1.
int hash_table::find_slot(const Chain& chain, std::string_view key, uint32_t folded, bool exact) const {
  for (size_t i = 0; i < chain.size(); ++i) {
    // The folded value is compared first, as a cheap filter before any text comparison.
    if (chain[i].folded != folded) continue;
    const std::string& k = nodes_[static_cast<size_t>(chain[i].node)].key;
    if (exact ? k == key : ascii_iequals(k, key)) return static_cast<int>(i);
  }
  return -1;
}

// ---------------------------------------------------------------- set, get, remove, clear
int hash_table::set(std::string_view key, std::string_view value, bool check_load) {
  // An allocation failure yields 0; any other exception is reported with the key, the value and
  // the last marked source line, then rethrown.
  try {
    return set_entry(key, value, check_load);
  } catch (const std::bad_alloc&) {
    return 0;
  } catch (...) {
    write_diagnostic("Exception: hash_table::set(" + std::string(key) + " " + std::string(value) +
                     ") after line " + std::to_string(quarn_line) + "\n");
    throw;
  }
}

int hash_table::set_entry(std::string_view key, std::string_view value, bool check_load) {
  if (bucket_array_.empty()) return 0;
  // Resizing comes before the lookup so a new node is linked into the resized array.
  if (check_load) rehash(load_check());
  const uint32_t folded = folded_hash(key);
  bool variant;
  const int32_t existing = find_indexed(key, folded, variant);
  if (existing >= 0) {  // an exact key lies in its own bucket: the one the bucket walk would find
    // Only an exact key is overwritten; a key that differs in case alone becomes a separate entry.
    nodes_[static_cast<size_t>(existing)].value.assign(value);
    return 1;
  }
  // The bucket comes from the MD5 fold of the exact bytes, unlike the case-blind folded index.
  const uint32_t hash = hash_key(key);
  Chain& chain = bucket_array_[hash % bucket_array_.size()];
  const int32_t node = new_node(key, value);
  nodes_[static_cast<size_t>(node)].hash = hash;
  const bool was_empty = chain.empty();
  try {
    // Index first, then chain; each failure undoes the earlier steps in reverse, so no half-stored
    // node remains.
    index_node(folded, node);
  } catch (...) {
    release_node(node);
    throw;
  }
  try {
    link_slot(bucket_array_, Slot{hash, folded, node});
  } catch (...) {
    unindex_node(folded, node);
    release_node(node);
    throw;
  }
  // used_buckets_ counts a bucket only after both steps succeed.
  if (was_empty) ++used_buckets_;
  return 1;
}

const std::string* hash_table::get(std::string_view key) const {
  if (bucket_array_.empty()) return nullptr;
  const uint32_t folded = folded_hash(key);
  bool variant;
  const int32_t exact = find_indexed(key, folded, variant);
  if (exact < 0 && !variant) return nullptr;  // no key equals it, even ignoring case
  // the key's bucket: an exact key's own, else (a key of another case only) its digest's
  const uint32_t hash = exact >= 0 ? nodes_[static_cast<size_t>(exact)].hash : hash_key(key);
  const Chain& chain = bucket_array_[hash % bucket_array_.size()];
  for (const Slot& slot : chain) {
    if (slot.folded != folded) continue;
    const HashNode& node = nodes_[static_cast<size_t>(slot.node)];
    if (!key.empty() && !node.key.empty() && node.key[0] != key[0]) continue;  // first byte exact
    // Within the walked bucket, with the first byte exact and the rest compared ignoring case, a
    // stored aBC answers abc but a stored Abc does not.
    if (ascii_iequals(node.key, key)) return &node.value;
  }
  return nullptr;
}

int hash_table::remove(std::string_view key) {
  if (bucket_array_.empty()) return 0;
  Chain& chain = bucket_array_[bucket_of(key)];
  // Matches exactly unless ignore_case_ is set; only the first matching slot in the chain is
  // removed.
  const int at = find_slot(chain, key, folded_hash(key), !ignore_case_);
  if (at < 0) return 0;
  const int32_t node = chain[static_cast<size_t>(at)].node;
  unindex_node(chain[static_cast<size_t>(at)].folded, node);
  chain.erase(chain.begin() + at);  // removing the head makes its successor the head
  if (chain.empty()) --used_buckets_;
  release_node(node);
  // max_depth_ is not lowered on removal; only clear and rehash reset it.
  --entry_count_;
  return 1;
}

int hash_table::clear() {
  // Keeps the bucket count while dropping all nodes, tombstones and counters.
  bucket_array_.assign(bucket_array_.size(), Chain());
  nodes_.clear();
  free_nodes_.clear();
  index_.clear();
  index_used_ = 0;
  used_buckets_ = entry_count_ = max_depth_ = 0;
  return 1;
}

// ---------------------------------------------------------------- resizing
int hash_table::load_check() const {
  const int32_t size = table_size();
  if (size < kMinResizeSize || size <= 0) return 0;
  // Only tables that use more than half their buckets are judged; e.g. 64 buckets need 33 in use.
  if (!(size < 2 * int64_t{used_buckets_} && used_buckets_ > 0)) return 0;
  // Mean entries per used bucket: above load_limit_ grows the table, below 1 shrinks it, and
  // anything between keeps its size.
  const double mean = static_cast<double>(entry_count_) / used_buckets_;
  if (mean > load_limit_) return 1;
  if (mean < 1.0) return -1;
  return 0;
}

// Moves every entry, in iteration order, into a new bucket array; used_buckets is kept.
void hash_table::rehash(int direction, int32_t requested) {
  if (direction == 0) return;
  const int32_t size = table_size();
  int32_t new_size;
  if (direction > 0)
    new_size = size == 0 ? (requested > 0 ? requested : kDefaultSize) : (grow_step_ > 0 ? size + grow_step_ : 2 * size);
  else
    new_size = std::max(grow_step_, size / 2);
  std::vector<Chain> fresh;
  std::vector<Slot> order;
  try {
    fresh.resize(static_cast<size_t>(new_size));
    order.reserve(static_cast<size_t>(entry_count_));
    // Slots keep their hash, so relinking needs no digest, though head-then-after-head relinking
    // reorders each chain.
    for (const Chain& chain : bucket_array_) order.insert(order.end(), chain.begin(), chain.end());
  } catch (const std::bad_alloc&) {
    return;
  }
  const int32_t saved_depth = max_depth_, saved_count = entry_count_;
  // link_slot recounts entries and depth against the fresh array; on failure the saved counts come
  // back and the old array stays.
  max_depth_ = entry_count_ = 0;
  try {
    for (const Slot& slot : order) link_slot(fresh, slot);
  } catch (const std::bad_alloc&) {
    max_depth_ = saved_depth;
    entry_count_ = saved_count;
    return;
  }
  // The swap happens only after every slot is linked; the old array is freed along with fresh.
  bucket_array_.swap(fresh);
}

// ---------------------------------------------------------------- listings and searches
std::vector<std::string> hash_table::values() const {
  std::vector<std::string> out;
  if (is_binary_) return out;
  out.reserve(static_cast<size_t>(entry_count_));
  for (const HashNode& node : *this) out.push_back(node.value);
  return out;
}

std::vector<std::string> hash_table::keys() const {
  std::vector<std::string> out;
  if (is_binary_) return out;
  out.reserve(static_cast<size_t>(entry_count_));
  for (const HashNode& node : *this) out.push_back(node.key);
  return out;
}

int32_t hash_table::pairs(std::vector<std::string>& keys, std::vector<std::string>& values) const {
  // Refuses outputs that already hold anything; both lists walk the same order, so keys[i] pairs
  // with values[i].
  if (is_binary_ || !keys.empty() || !values.empty()) return 0;
  keys = this->keys();
  values = this->values();
  return static_cast<int32_t>(keys.size());
}

const std::string* hash_table::find_key(std::string_view key, bool nocase) const {
  // A linear scan in iteration order, unlike get; the empty key gives null.
  if (key.empty() || is_binary_) return nullptr;
  for (const HashNode& node : *this)
    if (nocase ? ascii_iequals(node.key, key) : node.key == key) return &node.value;
  return nullptr;
}

const std::string* hash_table::find_by_value(std::string_view value, bool nocase, int32_t n, int32_t k) const {
  if (value.empty() || is_binary_) return nullptr;
  int32_t matches = 0;
  for (const HashNode& node : *this) {
    if (!values_match(node.value, value, nocase, n)) continue;
    // A k of 0 or below takes the first match, else the k-th counting from 1; e.g. k = 2 gives the
    // key of the second matching value.
    if (k <= 0 || ++matches == k) return &node.key;
  }
  return nullptr;
}

void hash_table::trim_values(std::string_view set, int mode) {
  // An empty set means tab and space.
  if (set.empty()) set = "\t ";
  for (HashNode& node : nodes_) trim_text(node.value, set, mode);  // freed entries hold empty texts
}
