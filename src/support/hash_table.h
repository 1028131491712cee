// The chained string-to-string hash table behind arrays and dictionaries. Keys go to
// buckets by an MD5-based hash; the bucket order (and the head-then-after-head order
// inside a bucket) is the order in which scripts see array elements. Each bucket keeps
// its chain as a small array of slots, so a chain walk reads contiguous memory and only
// visits the nodes whose case-folded key hash matches.
#pragma once

#include <cstdint>
#include <deque>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

// One entry. Nodes live in the table's node store, which never moves them, so a
// value handed out by get stays put until its entry is replaced or removed.
struct HashNode {
  std::string key;
  std::string value;
  uint32_t hash = 0;  // the key's bucket hash
};

class hash_table {
 public:
  static constexpr int32_t kDefaultSize = 250;
  static constexpr int32_t kGrowStep = 100;
  static constexpr double kLoadLimit = 2.5;
  static constexpr int32_t kMinResizeSize = 200;  // smaller tables never grow or shrink

  // A size of 0 or less means kDefaultSize.
  explicit hash_table(int32_t size = kDefaultSize, bool is_binary = false);

  // Stores a copy of key and value (replacing the value of an existing key); 1 on success.
  int set(std::string_view key, std::string_view value, bool check_load = true);
  // The stored value for key (first byte exact, the rest ignoring ASCII case, own bucket
  // only), or null. Valid until that entry is replaced or removed.
  const std::string* get(std::string_view key) const;
  int remove(std::string_view key);  // 1 when an entry was removed
  int clear();                       // empties every bucket, keeps the size

  int32_t entry_count() const { return entry_count_; }
  int32_t table_size() const { return static_cast<int32_t>(bucket_array_.size()); }
  int32_t used_buckets() const { return used_buckets_; }
  int32_t max_depth() const { return max_depth_; }
  bool is_binary() const { return is_binary_; }
  bool ignore_case() const { return ignore_case_; }

  // Bucket of a key: the folded hex digest modulo the table size.
  static uint32_t hash_key(std::string_view key);
  uint32_t bucket_of(std::string_view key) const { return hash_key(key) % bucket_array_.size(); }

  // Raw walk: the i-th node of a bucket's chain (0 is the head), null past its end.
  const HashNode* chain_node(int32_t bucket, int32_t i) const;
  const HashNode* head(int32_t bucket) const { return chain_node(bucket, 0); }
  int32_t chain_length(int32_t bucket) const;  // the head's chain count
  // Identifier printed for the bucket array and for a node in the reports.
  uint32_t array_id() const;
  static uint32_t node_id(const HashNode* node);

  // Entries in iteration order: buckets ascending, each chain from its head.
  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = HashNode;
    using difference_type = std::ptrdiff_t;
    using pointer = const HashNode*;
    using reference = const HashNode&;
    const_iterator() = default;
    const_iterator(const hash_table* table, int32_t bucket);
    reference operator*() const { return *table_->chain_node(bucket_, position_); }
    pointer operator->() const { return table_->chain_node(bucket_, position_); }
    const_iterator& operator++();
    const_iterator operator++(int) {
      const_iterator old = *this;
      ++*this;
      return old;
    }
    bool operator==(const const_iterator& other) const {
      return bucket_ == other.bucket_ && position_ == other.position_;
    }

   private:
    void skip_empty_buckets();
    const hash_table* table_ = nullptr;
    int32_t bucket_ = -1;  // -1 at the end
    int32_t position_ = 0;
  };
  const_iterator begin() const { return const_iterator(this, 0); }
  const_iterator end() const { return const_iterator(); }

  // Copies in iteration order (empty for a binary table).
  std::vector<std::string> values() const;
  std::vector<std::string> keys() const;
  int32_t pairs(std::vector<std::string>& keys, std::vector<std::string>& values) const;

  // Linear scan in iteration order: the value of the first entry whose key equals key.
  const std::string* find_key(std::string_view key, bool nocase) const;
  // Key of the k-th entry (k <= 0: the first) whose value equals value, comparing only
  // the first n characters when n > 0; null when none.
  const std::string* find_by_value(std::string_view value, bool nocase, int32_t n, int32_t k) const;
  // Trims characters of set (empty: tab and space) from every value: mode 0 both ends,
  // 1 start, 2 end.
  void trim_values(std::string_view set, int mode);

  // Resizing: +1 grow, -1 shrink, 0 keep.
  int load_check() const;
  void rehash(int direction, int32_t requested = 0);

 private:
  // One chain link: the key's bucket hash, its case-folded hash and its node.
  struct Slot {
    uint32_t hash;
    uint32_t folded;
    int32_t node;
  };
  using Chain = std::vector<Slot>;  // chain order: head first

  // Every node by its case-folded hash (open addressing, at most half full): finds a key, or
  // shows that no key equals it ignoring case, without the bucket hash's digest.
  struct IndexEntry {
    uint32_t folded;
    int32_t node;  // kEmpty, kGone or a node
  };
  static constexpr int32_t kEmpty = -1, kGone = -2;
  // The node whose key is exactly key, or -1; `variant` is set when another node's key
  // equals it ignoring case.
  int32_t find_indexed(std::string_view key, uint32_t folded, bool& variant) const;
  void index_node(uint32_t folded, int32_t node);
  void unindex_node(uint32_t folded, int32_t node);
  void grow_index();

  static uint32_t folded_hash(std::string_view key);
  int32_t new_node(std::string_view key, std::string_view value);
  void release_node(int32_t index);
  void link_slot(std::vector<Chain>& buckets, const Slot& slot);
  int find_slot(const Chain& chain, std::string_view key, uint32_t folded, bool exact) const;
  int set_entry(std::string_view key, std::string_view value, bool check_load);

  std::vector<Chain> bucket_array_;
  std::deque<HashNode> nodes_;  // stable addresses; freed entries are reused
  std::vector<int32_t> free_nodes_;
  std::vector<IndexEntry> index_;  // a power of two long, or empty
  size_t index_used_ = 0;          // entries that are nodes or gone
  int32_t used_buckets_ = 0;
  int32_t entry_count_ = 0;
  int32_t max_depth_ = 0;
  int32_t grow_step_ = kGrowStep;
  double load_limit_ = kLoadLimit;
  bool ignore_case_ = true;  // remove compares keys ignoring ASCII case
  bool is_binary_ = false;   // values are opaque: value listings refuse
};
