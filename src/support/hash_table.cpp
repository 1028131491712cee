// hash_table: bucket hashing, storing, lookup, removal, resizing and the listing operations.
#include "support/hash_table.h"

#include <algorithm>
#include <new>

#include "console/console.h"
#include "interp/interp.h"
#include "support/ascii.h"
#include "support/md5.h"
#include "support/text_edit.h"

namespace {
// strncmp-style prefix comparison: n > 0 compares at most n characters.
bool values_match(std::string_view a, std::string_view b, bool nocase, int32_t n) {
  if (n > 0) {
    a = a.substr(0, static_cast<size_t>(n));
    b = b.substr(0, static_cast<size_t>(n));
  }
  return nocase ? ascii_iequals(a, b) : a == b;
}

void trim_text(std::string& text, std::string_view set, int mode) {
  if (mode == 1)
    trim_left(text, set);
  else if (mode == 2)
    trim_right(text, set);
  else
    trim_both(text, set);
}
}  // namespace

hash_table::hash_table(int32_t size, bool is_binary)
    : bucket_array_(static_cast<size_t>(size > 0 ? size : kDefaultSize), -1), is_binary_(is_binary) {}

// MD5 of the key, written as lower-case hex, folded: h = (h << 1) ^ character.
uint32_t hash_table::hash_key(std::string_view key) {
  static const char kHex[] = "0123456789abcdef";
  uint32_t h = 0;
  for (uint8_t byte : md5_digest(key)) {
    h = (h << 1) ^ static_cast<uint8_t>(kHex[byte >> 4]);
    h = (h << 1) ^ static_cast<uint8_t>(kHex[byte & 15]);
  }
  return h;
}

const HashNode* hash_table::head(int32_t bucket) const {
  if (bucket < 0 || bucket >= table_size()) return nullptr;
  int32_t i = bucket_array_[static_cast<size_t>(bucket)];
  return i < 0 ? nullptr : &nodes_[static_cast<size_t>(i)];
}

const HashNode* hash_table::next(const HashNode& node) const {
  return node.next < 0 ? nullptr : &nodes_[static_cast<size_t>(node.next)];
}

uint32_t hash_table::array_id() const { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(bucket_array_.data())); }
uint32_t hash_table::node_id(const HashNode* node) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(node)); }

// ---------------------------------------------------------------- iteration
hash_table::const_iterator::const_iterator(const hash_table* table, int32_t bucket, int32_t node)
    : table_(table), bucket_(bucket), node_(node) {
  if (table_ && node_ < 0) skip_empty_buckets();
}

void hash_table::const_iterator::skip_empty_buckets() {
  const int32_t size = table_->table_size();
  while (bucket_ < size && (node_ = table_->bucket_array_[static_cast<size_t>(bucket_)]) < 0) ++bucket_;
}

hash_table::const_iterator& hash_table::const_iterator::operator++() {
  node_ = table_->nodes_[static_cast<size_t>(node_)].next;
  if (node_ < 0) {
    ++bucket_;
    skip_empty_buckets();
  }
  return *this;
}

// ---------------------------------------------------------------- nodes
// Builds the node completely before it enters the store, so a failed copy changes nothing.
int32_t hash_table::new_node(std::string_view key, std::string_view value, uint32_t hash) {
  HashNode node{-1, 1, std::string(key), std::string(value), hash};
  if (!free_nodes_.empty()) {
    int32_t index = free_nodes_.back();
    nodes_[static_cast<size_t>(index)] = std::move(node);
    free_nodes_.pop_back();
    return index;
  }
  nodes_.push_back(std::move(node));
  return static_cast<int32_t>(nodes_.size() - 1);
}

void hash_table::release_node(int32_t index) {
  nodes_[static_cast<size_t>(index)] = HashNode{};
  free_nodes_.push_back(index);
}

// Head-then-after-head: the first node of an empty bucket is its head, later ones follow the head.
void hash_table::link_node(std::vector<int32_t>& buckets, int32_t index) {
  HashNode& node = nodes_[static_cast<size_t>(index)];
  int32_t& first = buckets[node.hash % buckets.size()];
  if (first < 0) {
    node.next = -1;
    node.chain_count = 1;
    first = index;
  } else {
    HashNode& head = nodes_[static_cast<size_t>(first)];
    node.next = head.next;
    node.chain_count = 0;
    head.next = index;
    max_depth_ = std::max(max_depth_, ++head.chain_count);
  }
  ++entry_count_;
}

// ---------------------------------------------------------------- set, get, remove, clear
int hash_table::set(std::string_view key, std::string_view value, bool check_load) {
  try {
    return set_entry(key, value, check_load);
  } catch (const std::bad_alloc&) {
    return 0;
  } catch (...) {
    std::string k(key), v(value);
    ConsolePrintf("Exception: hash_table::set(%s %s) after line %li\n", k.c_str(), v.c_str(),
                  static_cast<long>(quarn_line));
    throw;
  }
}

int hash_table::set_entry(std::string_view key, std::string_view value, bool check_load) {
  if (bucket_array_.empty()) return 0;
  if (check_load) rehash(load_check());
  const uint32_t hash = hash_key(key);
  const int32_t first = bucket_array_[hash % bucket_array_.size()];
  for (int32_t i = first; i >= 0; i = nodes_[static_cast<size_t>(i)].next) {
    HashNode& node = nodes_[static_cast<size_t>(i)];
    if (node.hash == hash && node.key == key) {
      node.value.assign(value);
      return 1;
    }
  }
  if (first < 0) ++used_buckets_;
  link_node(bucket_array_, new_node(key, value, hash));
  return 1;
}

const std::string* hash_table::get(std::string_view key) const {
  if (bucket_array_.empty()) return nullptr;
  for (const HashNode* node = head(static_cast<int32_t>(bucket_of(key))); node; node = next(*node)) {
    if (!key.empty() && !node->key.empty() && node->key[0] != key[0]) continue;
    if (ascii_iequals(node->key, key)) return &node->value;
  }
  return nullptr;
}

int hash_table::remove(std::string_view key) {
  if (bucket_array_.empty()) return 0;
  int32_t& first = bucket_array_[bucket_of(key)];
  int32_t previous = -1;
  for (int32_t i = first; i >= 0; previous = i, i = nodes_[static_cast<size_t>(i)].next) {
    HashNode& node = nodes_[static_cast<size_t>(i)];
    if (ignore_case_ ? !ascii_iequals(node.key, key) : node.key != key) continue;
    const int32_t count = nodes_[static_cast<size_t>(first)].chain_count;
    if (previous < 0) {
      first = node.next;
      if (first < 0) --used_buckets_;
    } else {
      nodes_[static_cast<size_t>(previous)].next = node.next;
    }
    if (first >= 0) nodes_[static_cast<size_t>(first)].chain_count = count - 1;
    release_node(i);
    --entry_count_;
    return 1;
  }
  return 0;
}

int hash_table::clear() {
  std::fill(bucket_array_.begin(), bucket_array_.end(), -1);
  nodes_.clear();
  free_nodes_.clear();
  used_buckets_ = entry_count_ = max_depth_ = 0;
  return 1;
}

// ---------------------------------------------------------------- resizing
int hash_table::load_check() const {
  const int32_t size = table_size();
  if (size < kMinResizeSize || size <= 0) return 0;
  if (!(size < 2 * int64_t{used_buckets_} && used_buckets_ > 0)) return 0;
  const double mean = static_cast<double>(entry_count_) / used_buckets_;
  if (mean > load_limit_) return 1;
  if (mean < 1.0) return -1;
  return 0;
}

// Moves every node, in iteration order, into a new bucket array; used_buckets is kept.
void hash_table::rehash(int direction, int32_t requested) {
  if (direction == 0) return;
  const int32_t size = table_size();
  int32_t new_size;
  if (direction > 0)
    new_size = size == 0 ? (requested > 0 ? requested : kDefaultSize) : (grow_step_ > 0 ? size + grow_step_ : 2 * size);
  else
    new_size = std::max(grow_step_, size / 2);
  std::vector<int32_t> fresh, order;
  try {
    fresh.assign(static_cast<size_t>(new_size), -1);
    order.reserve(static_cast<size_t>(entry_count_));
  } catch (const std::bad_alloc&) {
    return;
  }
  for (int32_t b = 0; b < size; ++b)
    for (int32_t i = bucket_array_[static_cast<size_t>(b)]; i >= 0; i = nodes_[static_cast<size_t>(i)].next) order.push_back(i);
  max_depth_ = entry_count_ = 0;
  for (int32_t index : order) link_node(fresh, index);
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
  if (is_binary_ || !keys.empty() || !values.empty()) return 0;
  keys = this->keys();
  values = this->values();
  return static_cast<int32_t>(keys.size());
}

const std::string* hash_table::find_key(std::string_view key, bool nocase) const {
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
    if (k <= 0 || ++matches == k) return &node.key;
  }
  return nullptr;
}

void hash_table::trim_values(std::string_view set, int mode) {
  if (set.empty()) set = "\t ";
  for (HashNode& node : nodes_) trim_text(node.value, set, mode);  // free slots hold empty texts
}
