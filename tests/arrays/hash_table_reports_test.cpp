// The hash table's console reports: the field report, chain statistics and bucket dumps.
#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <string>

#include "arrays/hash_table_reports.h"
#include "console/console.h"
#include "support/hash_table.h"

namespace {
// printf-style formatting into a fixed 512-byte buffer. vsnprintf cuts longer text short, so each
// expected fragment built with it must stay below that size.
std::string format(const char* f, ...) {
  char buffer[512];
  va_list args;
  va_start(args, f);
  vsnprintf(buffer, sizeof buffer, f, args);
  va_end(args);
  return buffer;
}

// A 5-bucket table holding four keys. Setting "one" a second time replaces its value instead of
// adding a node, so 4 nodes remain, and the long value exercises the dump's cut-off.
class HashTableReport : public ::testing::Test {
 protected:
  void SetUp() override {
    ConsoleSelectBackend(ConsoleBackend::Headless, 80, 30);
    ConsoleTakeOutput();
    // Buckets of a 5-bucket table: abc 0, one 3, two 4, four 4.
    for (const char* k : {"abc", "one", "two", "four"}) table.set(k, std::string("value of ") + k);
    table.set("one", "a value longer than twenty characters");
  }
  hash_table table{5};
};

TEST_F(HashTableReport, InfoReport) {
  // A limit of 3 lists the root nodes of buckets 0 to 2 only; buckets 1 and 2 are empty, so their
  // lines show 0x0 and ''. A limit of 0 lists none.
  print_hash_info(table, 3);
  std::string want = format("table array:\t0x%x\n", table.array_id()) +
                     "table size:\t5\nbucket_count:\t4\ntotal nodes:\t4\nmax_depth:\t2\n"
                     "is_binary:\tFalse\nignore_case:\tTrue\n" +
                     format("root node: 0->0x%x 'abc'\n", hash_table::node_id(table.head(0))) +
                     "root node: 1->0x0 ''\nroot node: 2->0x0 ''\n";
  EXPECT_EQ(ConsoleTakeOutput(), want);
  print_hash_info(table, 0);
  EXPECT_EQ(ConsoleTakeOutput().find("root node"), std::string::npos);
}

TEST_F(HashTableReport, StatisticsReport) {
  print_hash_statistics(table);
  // 4 entries occupy buckets 0, 3 and 4, which is 3 of 5 buckets, or 60.00%.
  std::string want = "4 entries in table, 5 bucket(s) (60.00% use)\n";
  // Cell j counts the buckets whose chain has exactly j entries: buckets 1 and 2 have 0, buckets 0
  // and 3 have 1, and bucket 4 has 2. The totals 0+2+2 add up to the 4 entries, and the mean 1.33
  // is 4 entries over 3 used buckets.
  const long cells[11] = {2, 2, 1};
  for (long j = 0; j < 11; ++j)
    want += format("Buckets with %2li or more entries: %li\t(Total: %li)\n", j, cells[j], j < 10 ? j * cells[j] : 0L);
  want += "Mean search distance per entry: 1.33\n";
  EXPECT_EQ(ConsoleTakeOutput(), want);
  table.clear();
  print_hash_statistics(table);
  const std::string cleared = ConsoleTakeOutput();
  EXPECT_NE(cleared.find("0 entries in table, 5 bucket(s) (0.00% use)\n"), std::string::npos);
  EXPECT_NE(cleared.find("Buckets with  0 or more entries: 5\t(Total: 0)\n"), std::string::npos);
  EXPECT_NE(cleared.find("Mean search distance per entry: 0.00\n"), std::string::npos);
}

TEST_F(HashTableReport, StatisticsPutsLongChainsInTheLastCell) {
  // All 12 keys chain in the one bucket. Chains of 10 or more entries land in the last cell, whose
  // total is the chain length, 12, and the mean is 12/1.
  hash_table one(1);
  for (int i = 0; i < 12; ++i) one.set(std::to_string(i), "x");
  ConsoleTakeOutput();
  print_hash_statistics(one);
  const std::string out = ConsoleTakeOutput();
  EXPECT_NE(out.find("Buckets with 10 or more entries: 1\t(Total: 12)\n"), std::string::npos);
  EXPECT_NE(out.find("Mean search distance per entry: 12.00\n"), std::string::npos);
}

TEST_F(HashTableReport, BriefDumpListsKeysAndValues) {
  // Limit 0 lists every bucket as "key value" lines. With limit 4, the true third argument wraps
  // the list in <pre> tags, and bucket 4 (two, four) is left out.
  dump_hash_table(table, 0, false, true);
  EXPECT_EQ(ConsoleTakeOutput(),
            "abc value of abc\none a value longer than twenty characters\ntwo value of two\nfour value of four\n");
  dump_hash_table(table, 4, true, true);  // a limit stops before bucket 4
  EXPECT_EQ(ConsoleTakeOutput(), "<pre>\nabc value of abc\none a value longer than twenty characters\n</pre>\n");
}

// The full dump skips empty buckets and cuts values after 30 characters, adding "...". The footer
// counts 3 used buckets of 5 (60.00%), a deepest chain of 2 and 4 nodes.
TEST_F(HashTableReport, FullDump) {
  dump_hash_table(table, 99, false, false);
  const std::string rule(70, '-');
  const HashNode* abc = table.head(0);
  const HashNode* one = table.head(3);
  const HashNode* two = table.head(4);
  const HashNode* four = table.chain_node(4, 1);
  std::string want = rule + "\n" + format("hash_table object:0x%x size:5\n", table.array_id()) + rule + "\n" +
                     format("Bucket(0) Node: 0x%x chained nodes:1\n", hash_table::node_id(abc)) +
                     format("   1: 0x%x key:'abc' => 'value of abc'\n", hash_table::node_id(abc)) +
                     format("Bucket(3) Node: 0x%x chained nodes:1\n", hash_table::node_id(one)) +
                     format("   1: 0x%x key:'one' => 'a value longer than twenty cha...'\n", hash_table::node_id(one)) +
                     format("Bucket(4) Node: 0x%x chained nodes:2\n", hash_table::node_id(two)) +
                     format("   1: 0x%x key:'two' => 'value of two'\n", hash_table::node_id(two)) +
                     format("   2: 0x%x key:'four' => 'value of four'\n", hash_table::node_id(four)) +
                     "\nHash Table Statistics:\nRoot size:5 Found:3 (60.00%) Max depth:2 Nodes:4\n" + rule + "\n";
  EXPECT_EQ(ConsoleTakeOutput(), want);
}
// Each bucket reads one queued key; any key but ESC continues. Found counts only the listed
// bucket, 1 of 5 (20.00%), while Max depth and Nodes still describe the whole table.
TEST_F(HashTableReport, EscapeStopsTheDumpAndTheFooterCountsWhatWasListed) {
  ConsoleFeedKeys("x\x1b");  // bucket 0 consumes the x, bucket 1 meets ESC
  dump_hash_table(table, 0, false, false);
  const std::string out = ConsoleTakeOutput();
  EXPECT_NE(out.find("key:'abc'"), std::string::npos);
  EXPECT_EQ(out.find("key:'one'"), std::string::npos);
  EXPECT_NE(out.find("Root size:5 Found:1 (20.00%) Max depth:2 Nodes:4\n"), std::string::npos);
}
}  // namespace
