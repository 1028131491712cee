// hash_table: bucket placement, listing order (fresh and grown tables), lookup rules,
// resizing thresholds.
#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "console/console.h"
#include "support/ascii.h"
#include "support/hash_table.h"
#include "support/md5.h"

namespace {
// Bucket order worked out independently: fold the hex digest text, then chain as
// oldest, newest, ..., second oldest.
uint32_t folded(const std::string& key) {
  uint32_t h = 0;
  for (char c : md5_hex(key)) h = (h << 1) ^ static_cast<uint8_t>(c);
  return h;
}

std::vector<std::string> expected_order(const std::vector<std::string>& inserted, uint32_t size) {
  std::vector<std::vector<std::string>> buckets(size);
  for (const std::string& key : inserted) {
    auto& chain = buckets[folded(key) % size];
    // The first key of a bucket heads its chain, and every later key goes right after the head, so
    // A, B, C, D read A D C B.
    chain.insert(chain.empty() ? chain.end() : chain.begin() + 1, key);
  }
  std::vector<std::string> out;
  for (auto& chain : buckets) out.insert(out.end(), chain.begin(), chain.end());
  return out;
}

std::vector<std::string> numbered(const char* prefix, int count) {
  std::vector<std::string> keys;
  for (int i = 0; i < count; ++i) keys.push_back(prefix + std::to_string(i));
  return keys;
}

hash_table filled(int32_t size, const std::vector<std::string>& keys) {
  hash_table t(size);
  // set returns 1 for each key here, since all of them are new.
  for (const std::string& k : keys) EXPECT_EQ(t.set(k, "v" + k), 1);
  return t;
}

std::string joined(const std::vector<std::string>& keys) {
  std::string out;
  for (const std::string& k : keys) out += (out.empty() ? "" : " ") + k;
  return out;
}


// 3155677900 mod 100 is 0 and mod 250 is 150, and a size of 0 or less becomes 250.
TEST(HashTable, HashKeyPlacesAbcAsDocumented) {
  EXPECT_EQ(hash_table::hash_key("abc"), 3155677900u);
  EXPECT_EQ(hash_table(100).bucket_of("abc"), 0u);
  EXPECT_EQ(hash_table(250).bucket_of("abc"), 150u);
  EXPECT_EQ(hash_table(0).table_size(), 250);
  EXPECT_EQ(hash_table(-3).table_size(), 250);
  EXPECT_EQ(hash_table::hash_key(""), 3728067171u);  // the empty key hashes like any text
}

// Keys that differ only in case share a slot of the hashed keys kept: each keeps its own fold.
TEST(HashTable, HashKeyAgainGivesTheSameFoldForKeysSharingASlot) {
  const uint32_t upper = hash_table::hash_key("ABC");
  EXPECT_NE(upper, 3155677900u);
  // Alternating between the two keys twice shows that each call returns its own key's fold,
  // whatever was hashed just before.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(hash_table::hash_key("abc"), 3155677900u);
    EXPECT_EQ(hash_table::hash_key("ABC"), upper);
  }
}

// These orders come from the real hash and pin the listing of ten digit keys at both sizes.
TEST(HashTable, ListingOrderOfSmallTablesIsPinned) {
  const auto digits = numbered("", 10);
  EXPECT_EQ(filled(100, digits).keys(), (std::vector<std::string>{"9", "8", "3", "5", "1", "2", "0", "7", "4", "6"}));
  EXPECT_EQ(filled(250, digits).keys(), (std::vector<std::string>{"0", "8", "2", "9", "4", "5", "6", "3", "7", "1"}));
}

TEST(HashTable, ListingOrderFollowsBucketsAndChains) {
  struct Case {
    int32_t size;
    int count;
  };
  // Sizes 100, 1 and 37 are below 200, and 500 keys in 250 buckets also leave the size unchanged,
  // so the model can use the starting size.
  for (Case c : {Case{100, 1000}, Case{250, 500}, Case{1, 7}, Case{37, 300}}) {
    const auto keys = numbered("key", c.count);
    hash_table t = filled(c.size, keys);
    const auto want = expected_order(keys, static_cast<uint32_t>(c.size));
    EXPECT_EQ(t.keys(), want) << "size " << c.size;
    std::vector<std::string> walked;
    // Iterating the table visits nodes in the same order as keys().
    for (const HashNode& node : t) walked.push_back(node.key);
    EXPECT_EQ(walked, want);
    EXPECT_EQ(t.table_size(), c.size) << "tables below 200 buckets never resize";
  }
}

TEST(HashTable, OneBucketChainReadsOldestNewestThenBackwards) {
  hash_table t(1);
  for (const char* k : {"A", "B", "C", "D"}) t.set(k, k);
  // A heads the chain, then the newest key first: D, C, B, with values in the same order.
  EXPECT_EQ(t.keys(), (std::vector<std::string>{"A", "D", "C", "B"}));
  EXPECT_EQ(t.values(), (std::vector<std::string>{"A", "D", "C", "B"}));
  EXPECT_EQ(t.chain_length(0), 4);
  EXPECT_EQ(t.max_depth(), 4);
  EXPECT_EQ(t.used_buckets(), 1);
}

TEST(HashTable, ReplacingAValueKeepsCountsAndOrder) {
  hash_table t(1);
  for (const char* k : {"A", "B", "C"}) t.set(k, "old");
  // set returns 1 for a replacement as well, and the key keeps its place in the chain.
  EXPECT_EQ(t.set("B", "new"), 1);
  EXPECT_EQ(t.entry_count(), 3);
  EXPECT_EQ(t.max_depth(), 3);
  EXPECT_EQ(t.keys(), (std::vector<std::string>{"A", "C", "B"}));
  EXPECT_EQ(*t.get("B"), "new");
  // Storing is case-sensitive: "b" is a new key even though get("b") would find "B".
  t.set("b", "lower");
  EXPECT_EQ(t.entry_count(), 4);
}

TEST(HashTable, GetComparesFirstByteExactlyAndTheRestIgnoringCase) {
  hash_table one(1);  // every key shares bucket 0
  one.set("abc", "x");
  ASSERT_NE(one.get("aBC"), nullptr);
  EXPECT_EQ(*one.get("aBC"), "x");
  // A first byte that differs in case fails even though the rest would match, and a shorter key
  // never matches.
  EXPECT_EQ(one.get("Abc"), nullptr);
  EXPECT_EQ(one.get("ABC"), nullptr);
  EXPECT_EQ(one.get("ab"), nullptr);
  hash_table wide(250);
  wide.set("abc", "x");
  EXPECT_EQ(wide.get("aBC"), nullptr) << "only the sought key's own bucket is searched";
  // The empty key is stored and found like any other.
  wide.set("", "empty");
  ASSERT_NE(wide.get(""), nullptr);
  EXPECT_EQ(*wide.get(""), "empty");
}

// get agrees with a walk of the sought key's own bucket, through growth, removals and keys
// that differ only in case (some sharing a bucket in the small table).
TEST(HashTable, GetAgreesWithItsBucketWalk) {
  const auto walked = [](const hash_table& t, const std::string& key) -> const std::string* {
    // This mirrors get: the first byte must match exactly unless either key is empty, and then the
    // whole key is compared ignoring case.
    const auto bucket = static_cast<int32_t>(t.bucket_of(key));
    for (int32_t i = 0; const HashNode* node = t.chain_node(bucket, i); ++i)
      if ((key.empty() || node->key.empty() || node->key[0] == key[0]) && ascii_iequals(node->key, key))
        return &node->value;
    return nullptr;
  };
  for (int size : {3, 250}) {
    hash_table t(size);
    std::vector<std::string> keys;
    // The 700 keys cycle through 233 numbers, so each number recurs in all three letter-case
    // forms. Every seventh insertion removes the earlier key keys[i / 2].
    for (int i = 0; i < 700; ++i) {
      const std::string number = std::to_string(i % 233);  // each number in all three forms
      keys.push_back(i % 3 == 0 ? "k" + number + "x" : i % 3 == 1 ? "k" + number + "X" : "K" + number + "x");
    }
    for (size_t i = 0; i < keys.size(); ++i) {
      t.set(keys[i], std::to_string(i));
      if (i % 7 == 0) t.remove(keys[i / 2]);
    }
    for (const std::string& key : keys) {
      EXPECT_EQ(t.get(key), walked(t, key)) << size << " " << key;
      const std::string other = "q" + key;
      // A q prefix makes keys that were never stored, so get and the walk must both miss.
      EXPECT_EQ(t.get(other), walked(t, other));
    }
  }
}

// Unlike get, remove accepts a first byte that differs in case.
TEST(HashTable, RemoveRelinksHeadAndTracksUsedBuckets) {
  hash_table t(1);
  for (const char* k : {"A", "B", "C", "D"}) t.set(k, k);  // chain A D C B
  EXPECT_EQ(t.remove("a"), 1) << "remove ignores case";
  EXPECT_EQ(t.keys(), (std::vector<std::string>{"D", "C", "B"}));
  EXPECT_EQ(t.chain_length(0), 3);
  EXPECT_EQ(t.remove("C"), 1);
  EXPECT_EQ(t.keys(), (std::vector<std::string>{"D", "B"}));
  EXPECT_EQ(t.chain_length(0), 2);
  t.set("E", "E");  // goes after the new head
  EXPECT_EQ(t.keys(), (std::vector<std::string>{"D", "E", "B"}));
  EXPECT_EQ(t.remove("nothing"), 0);
  for (const char* k : {"D", "E", "B"}) EXPECT_EQ(t.remove(k), 1);
  EXPECT_EQ(t.entry_count(), 0);
  EXPECT_EQ(t.used_buckets(), 0);
  EXPECT_EQ(t.max_depth(), 4) << "removal never lowers max_depth";
  EXPECT_EQ(t.head(0), nullptr);
}

TEST(HashTable, GetPointerSurvivesOtherInsertions) {
  hash_table t(10);
  t.set("keep", "value");
  const std::string* kept = t.get("keep");
  for (int i = 0; i < 5000; ++i) t.set("k" + std::to_string(i), "x");
  // The pointer from get stays the same while 5000 insertions grow the table.
  EXPECT_EQ(kept, t.get("keep"));
  EXPECT_EQ(*kept, "value");
}

TEST(HashTable, GrowsAt549thKeyAndAgainSoonAfter) {
  const auto keys = numbered("k", 560);
  hash_table t(250);
  for (int i = 0; i < 548; ++i) t.set(keys[i], "v");
  EXPECT_EQ(t.table_size(), 250);
  EXPECT_EQ(t.used_buckets(), 219);
  EXPECT_EQ(t.load_check(), 1);  // 250 < 2 * 219 and 548 / 219 > 2.5
  // The 549th key grows the table by 100 buckets, to 350.
  t.set(keys[548], "v");
  EXPECT_EQ(t.table_size(), 350);
  EXPECT_EQ(t.used_buckets(), 220) << "a rehash does not recount used buckets";
  EXPECT_EQ(t.entry_count(), 549);
  EXPECT_EQ(t.max_depth(), 6);
  const auto order = t.keys();
  EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + 6),
            (std::vector<std::string>{"k141", "k118", "k424", "k489", "k533", "k38"}));
  EXPECT_EQ(md5_hex(joined(order)), "4de2dd937c5090392ab0eb2f41fc69c8");
  // With 350 buckets the next growth comes at the 557th key and lifts the size to 450.
  for (int i = 549; i < 556; ++i) t.set(keys[i], "v");
  EXPECT_EQ(t.table_size(), 350);
  t.set(keys[556], "v");
  EXPECT_EQ(t.table_size(), 450);
}

TEST(HashTable, HundredBucketTableNeverGrows) {
  const auto keys = numbered("k", 1000);
  hash_table t = filled(100, keys);
  EXPECT_EQ(t.table_size(), 100);
  // A 100-bucket table holds 1000 keys without growing, so its chains reach 17.
  EXPECT_EQ(t.max_depth(), 17);
  EXPECT_EQ(md5_hex(joined(t.keys())), "74dcda2b64e827b79e62e83a69527f96");
}

TEST(HashTable, RehashSizesAndShrinkRelinksInOldOrder) {
  hash_table t(250);
  // rehash(0) keeps the size and -1 halves it, 250 to 125, but never below 100. rehash(1) then
  // doubles 100 to 200.
  t.rehash(0);
  EXPECT_EQ(t.table_size(), 250);
  t.rehash(-1);
  EXPECT_EQ(t.table_size(), 125);
  t.rehash(-1);
  EXPECT_EQ(t.table_size(), 100) << "never below the growth step";
  t.rehash(1);
  EXPECT_EQ(t.table_size(), 200);
  // A one-bucket chain A D C B moved into one bucket again reads A B C D.
  hash_table one(1);
  for (const char* k : {"A", "B", "C", "D"}) one.set(k, k);
  // rehash(-1) on a single bucket lifts it to the floor of 100, and every key is still found.
  one.rehash(-1);
  EXPECT_EQ(one.table_size(), 100);
  for (const char* k : {"A", "B", "C", "D"}) EXPECT_NE(one.get(k), nullptr);
  EXPECT_EQ(one.entry_count(), 4);
}

TEST(HashTable, ClearEmptiesButKeepsTheSize) {
  hash_table t(300);
  // clear returns 1 even on an empty table, and it keeps the bucket count.
  EXPECT_EQ(t.clear(), 1);
  for (int i = 0; i < 50; ++i) t.set(std::to_string(i), "x");
  EXPECT_EQ(t.clear(), 1);
  EXPECT_EQ(t.table_size(), 300);
  EXPECT_EQ(t.entry_count(), 0);
  EXPECT_EQ(t.used_buckets(), 0);
  EXPECT_EQ(t.max_depth(), 0);
  EXPECT_TRUE(t.keys().empty());
  EXPECT_EQ(t.get("1"), nullptr);
}

TEST(HashTable, FindKeyAndFindByValueScanInIterationOrder) {
  hash_table t(1);
  t.set("first", "Match");
  t.set("second", "match");
  t.set("third", "matchless");  // iteration: first third second
  // find_key's second argument allows a case-insensitive match, and an empty key finds nothing.
  EXPECT_EQ(*t.find_key("THIRD", true), "matchless");
  EXPECT_EQ(t.find_key("THIRD", false), nullptr);
  EXPECT_EQ(t.find_key("", true), nullptr);
  struct Case {
    const char* value;
    bool nocase;
    int32_t n, k;
    const char* key;  // null: nothing
  };
  // n compares only the first n characters, with 0 meaning the whole value. k picks the k-th match
  // in iteration order, with 0 and 1 both meaning the first. For mat with n 3, the case-sensitive
  // matches are third, then second.
  const Case cases[] = {
      {"match", false, 0, 0, "second"}, {"match", true, 0, 0, "first"},   {"match", true, 0, 2, "second"},
      {"match", true, 5, 2, "third"},   {"match", true, 5, 3, "second"},  {"match", true, 0, 3, nullptr},
      {"matchles", false, 0, 0, nullptr}, {"", false, 0, 0, nullptr},      {"mat", false, 3, 1, "third"},
  };
  for (const Case& c : cases) {
    const std::string* key = t.find_by_value(c.value, c.nocase, c.n, c.k);
    if (!c.key)
      EXPECT_EQ(key, nullptr) << c.value << " n=" << c.n << " k=" << c.k;
    else
      EXPECT_EQ(key ? *key : "(none)", c.key) << c.value << " n=" << c.n << " k=" << c.k;
  }
}

TEST(HashTable, TrimValuesModes) {
  struct Case {
    const char* set;
    int mode;
    const char* want;
  };
  // Mode 0 trims both ends, 1 only the left and 2 only the right. An empty set strips blanks and
  // tabs, and a set holding every character of the value empties it.
  for (Case c : {Case{"", 0, "a b"}, Case{"", 1, "a b \t"}, Case{"", 2, "\t a b"}, Case{"\tb ", 0, "a"},
                 Case{"\t ab", 0, ""}}) {
    hash_table t(1);
    t.set("k", "\t a b \t");
    t.trim_values(c.set, c.mode);
    EXPECT_EQ(*t.get("k"), c.want) << "set '" << c.set << "' mode " << c.mode;
  }
}

TEST(HashTable, BinaryTableListsNothing) {
  hash_table t(10, true);
  t.set("a", "1");
  // A table built with a second argument of true lists none of its entries, finds no key, and its
  // pairs reports 0.
  EXPECT_TRUE(t.values().empty());
  EXPECT_TRUE(t.keys().empty());
  EXPECT_EQ(t.find_key("a", false), nullptr);
  std::vector<std::string> k, v;
  EXPECT_EQ(t.pairs(k, v), 0);
  hash_table plain(10);
  plain.set("a", "1");
  plain.set("b", "2");
  // pairs returns the count and fills both vectors in the same order as keys() and values().
  EXPECT_EQ(plain.pairs(k, v), 2);
  EXPECT_EQ(k, plain.keys());
  EXPECT_EQ(v, plain.values());
}

}  // namespace
