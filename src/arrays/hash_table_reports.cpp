// hash_table's console reports: chain-length statistics, the bucket dump and the field report.
#include <algorithm>

#include "console/console.h"
#include "arrays/hash_table_reports.h"
#include "support/hash_table.h"

namespace {
constexpr int kYellow = 14;
constexpr int kLightCyan = 11;
// The last cell collects every chain of 10 or more nodes.
constexpr int kHistogramCells = 11;

void write_rule() { ConsolePrintf("%s\n", std::string(70, '-').c_str()); }

// A key waiting and being ESC stops a listing; any other key is consumed.
bool escape_pressed() { return KeyWaiting() && ReadKey() == kKeyEscape; }
}  // namespace

void print_hash_statistics(const hash_table& t) {
  ConsoleOpen();
  long cells[kHistogramCells] = {};
  long used = 0, sum = 0;
  for (int32_t b = 0; b < t.table_size(); ++b) {
    const long length = t.chain_length(b);
    // A chain of 14 nodes is counted in cell 10.
    ++cells[std::min<long>(length, kHistogramCells - 1)];
    used += length > 0;
    sum += length;
  }
  const int32_t size = t.table_size();
  ConsolePrintf("%li entries in table, %li bucket(s) (%.2f%% use)\n", static_cast<long>(t.entry_count()),
                static_cast<long>(size), used ? used * 100.0 / size : 0.0);
  long printed = 0;
  for (long j = 0; j < kHistogramCells; ++j) {
    ConsolePrintf("Buckets with %2li or more entries: %li\t", j, cells[j]);
    // Below the last cell, j times its count is exact; the last cell's chains can be longer than
    // 10, so it takes whatever remains of sum, e.g. a sum of 40 with 28 already printed gives 12.
    const long total = j < kHistogramCells - 1 ? j * cells[j] : sum - printed;
    printed += total;
    ConsolePrintf("(Total: %li)\n", total);
  }
  // The mean chain length over buckets in use only.
  ConsolePrintf("Mean search distance per entry: %.2f\n", used ? static_cast<double>(sum) / used : 0.0);
}

void dump_hash_table(const hash_table& t, int32_t limit, bool html, bool brief) {
  ConsoleOpen();
  if (html) ConsolePrintf("<pre>\n");
  if (!(t.table_size() == 0)) {
    const int32_t size = t.table_size();
    // A limit of 0 or less dumps every bucket.
    const int32_t range = limit > 0 ? std::min(limit, size) : size;
    const int saved = GetTextAttribute();
    if (!brief) {
      SetTextAttribute(kYellow);
      write_rule();
      ConsolePrintf("hash_table object:0x%x size:%li\n", t.array_id(), static_cast<long>(size));
      write_rule();
      SetTextAttribute(saved);
    }
    long found = 0;
    for (int32_t b = 0; b < range; ++b) {
      // ESC is checked once per bucket, so a long chain is printed in full before the listing
      // stops.
      if (escape_pressed()) break;
      const HashNode* first = t.head(b);
      if (!first) continue;
      ++found;
      if (!brief) {
        SetTextAttribute(kLightCyan);
        ConsolePrintf("Bucket(%li) Node: 0x%x chained nodes:%li\n", static_cast<long>(b), hash_table::node_id(first),
                      static_cast<long>(t.chain_length(b)));
        SetTextAttribute(saved);
      }
      long number = 1;
      // The head is node 1; each step asks chain_node for the node at the current number and then
      // increments it, so the printed numbers run 1, 2, 3 and so on.
      for (const HashNode* node = first; node; node = t.chain_node(b, static_cast<int32_t>(number++))) {
        if (brief) {
          ConsolePrintf("%.30s %.40s\n", node->key.c_str(), node->value.c_str());
          continue;
        }
        ConsolePrintf("   %li: 0x%x key:'%s' => '", number, hash_table::node_id(node), node->key.c_str());
        // Binary tables print only the value's length.
        if (t.is_binary())
          ConsolePrintf("%li\n", static_cast<long>(node->value.size()));
        else
          ConsolePrintf(node->value.size() > 20 ? "%-.30s..." : "%-.30s", node->value.c_str());
        ConsolePrintf("'\n");
      }
    }
    if (!brief) {
      SetTextAttribute(kYellow);
      ConsolePrintf("\nHash Table Statistics:\n");
      // found counts the non-empty buckets visited, which may cover only limit buckets or stop
      // early at ESC, while the percentage is taken against the full table size.
      ConsolePrintf("Root size:%li Found:%li (%.2f%%) Max depth:%li Nodes:%li\n", static_cast<long>(size), found,
                    found * 100.0 / size, static_cast<long>(t.max_depth()), static_cast<long>(t.entry_count()));
      write_rule();
      SetTextAttribute(saved);
    }
  }
  if (html) ConsolePrintf("</pre>\n");
}

void print_hash_info(const hash_table& t, int32_t limit) {
  ConsoleOpen();
  const long size = t.table_size();
  // A table without buckets prints NULL and its size only.
  if ((t.table_size() == 0)) {
    ConsolePrintf("table:\t\tNULL\n");
    ConsolePrintf("table size:\t%li\n", size);
    return;
  }
  ConsolePrintf("table array:\t0x%x\n", t.array_id());
  ConsolePrintf("table size:\t%li\n", size);
  ConsolePrintf("bucket_count:\t%li\n", static_cast<long>(t.entry_count()));
  ConsolePrintf("total nodes:\t%li\n", static_cast<long>(t.entry_count()));
  ConsolePrintf("max_depth:\t%li\n", static_cast<long>(t.max_depth()));
  ConsolePrintf("is_binary:\t%s\n", t.is_binary() ? "True" : "False");
  ConsolePrintf("ignore_case:\t%s\n", t.ignore_case() ? "True" : "False");
  // At most limit root buckets are listed, so a limit of 0 or less lists none.
  const int32_t rows = std::min(t.table_size(), limit);
  for (int32_t i = 0; i < rows; ++i) {
    const HashNode* first = t.head(i);
    // An empty bucket shows an empty key.
    ConsolePrintf("root node: %i->0x%x '%.40s'\n", i, hash_table::node_id(first), first ? first->key.c_str() : "");
  }
}
