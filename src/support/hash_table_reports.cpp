// hash_table's console reports: chain-length statistics, the bucket dump and the field report.
#include <algorithm>

#include "console/console.h"
#include "support/hash_table.h"

namespace {
constexpr int kYellow = 14;
constexpr int kLightCyan = 11;
constexpr int kEsc = 27;
// Chain lengths 0 through 9 each get their own cell; the last cell (index 10) gathers every chain
// of 10 or more entries.
constexpr int kHistogramCells = 11;

void write_rule() { ConsolePrintf("%s\n", std::string(70, '-').c_str()); }

// Counts nodes by following next from the given node until it yields null, so an empty bucket's
// null head counts 0.
int32_t chain_length(const hash_table& table, const HashNode* node) {
  int32_t n = 0;
  for (; node; node = table.next(*node)) ++n;
  return n;
}

// A key waiting and being ESC stops a listing; any other key is consumed.
bool escape_pressed() { return KeyWaiting() && ReadKey() == kEsc; }
}  // namespace

// One pass over all buckets fills the histogram and counts used buckets and total entries. Use is
// used buckets over table size, and the mean search distance is entries per used bucket: 300
// entries in 100 used buckets of 250 gives 40.00% use and 3.00.
void hash_table::print_statistics() const {
  ConsoleOpen();
  long cells[kHistogramCells] = {};
  long used = 0, sum = 0;
  for (int32_t b = 0; b < table_size(); ++b) {
    const long length = chain_length(*this, head(b));
    ++cells[std::min<long>(length, kHistogramCells - 1)];
    used += length > 0;
    sum += length;
  }
  const int32_t size = table_size();
  ConsolePrintf("%li entries in table, %li bucket(s) (%.2f%% use)\n", static_cast<long>(entry_count_),
                static_cast<long>(size), used ? used * 100.0 / size : 0.0);
  long printed = 0;
  for (long j = 0; j < kHistogramCells; ++j) {
    ConsolePrintf("Buckets with %2li or more entries: %li\t", j, cells[j]);
    // Each cell below the last holds chains of exactly j entries, so its total is j times its
    // count. The last cell's chains vary in length, so it gets whatever part of sum the earlier
    // cells left: sum 300 with 250 already printed gives 50.
    const long total = j < kHistogramCells - 1 ? j * cells[j] : sum - printed;
    printed += total;
    ConsolePrintf("(Total: %li)\n", total);
  }
  ConsolePrintf("Mean search distance per entry: %.2f\n", used ? static_cast<double>(sum) / used : 0.0);
}

// A positive limit caps how many buckets are listed, and empty buckets are skipped. Brief mode
// prints only up to 30 characters of key and 40 of value per node, with no headers, colours or
// statistics.
void hash_table::dump(int32_t limit, bool html, bool brief) const {
  ConsoleOpen();
  if (html) ConsolePrintf("<pre>\n");
  if (!bucket_array_.empty()) {
    const int32_t size = table_size();
    const int32_t range = limit > 0 ? std::min(limit, size) : size;
    // Each coloured header is followed by restoring this attribute, so node lines and later output
    // keep the caller's colours.
    const int saved = GetTextAttribute();
    if (!brief) {
      SetTextAttribute(kYellow);
      write_rule();
      ConsolePrintf("hash_table object:0x%x size:%li\n", array_id(), static_cast<long>(size));
      write_rule();
      SetTextAttribute(saved);
    }
    long found = 0;
    for (int32_t b = 0; b < range; ++b) {
      // ESC is polled once per bucket, so a bucket's whole chain is printed before the listing
      // stops.
      if (escape_pressed()) break;
      const HashNode* first = head(b);
      if (!first) continue;
      ++found;
      if (!brief) {
        SetTextAttribute(kLightCyan);
        ConsolePrintf("Bucket(%li) Node: 0x%x chained nodes:%li\n", static_cast<long>(b), node_id(first),
                      static_cast<long>(first->chain_count));
        SetTextAttribute(saved);
      }
      long number = 1;
      for (const HashNode* node = first; node; node = next(*node), ++number) {
        if (brief) {
          ConsolePrintf("%.30s %.40s\n", node->key.c_str(), node->value.c_str());
          continue;
        }
        ConsolePrintf("   %li: 0x%x key:'%s' => '", number, node_id(node), node->key.c_str());
        // A binary table's values are opaque, so only their byte length is printed.
        if (is_binary_)
          ConsolePrintf("%li\n", static_cast<long>(node->value.size()));
        else
          ConsolePrintf(node->value.size() > 20 ? "%-.30s..." : "%-.30s", node->value.c_str());
        ConsolePrintf("'\n");
      }
    }
    if (!brief) {
      SetTextAttribute(kYellow);
      ConsolePrintf("\nHash Table Statistics:\n");
      ConsolePrintf("Root size:%li Found:%li (%.2f%%) Max depth:%li Nodes:%li\n", static_cast<long>(size), found,
                    found * 100.0 / size, static_cast<long>(max_depth_), static_cast<long>(entry_count_));
      write_rule();
      SetTextAttribute(saved);
    }
  }
  if (html) ConsolePrintf("</pre>\n");
}

// The summary fields are followed by one root-node line for each of the first min(size, limit)
// buckets. A limit of 0 or less lists none, and an empty bucket shows an empty key.
void hash_table::print_info(int32_t limit) const {
  ConsoleOpen();
  const long size = table_size();
  if (bucket_array_.empty()) {
    ConsolePrintf("table:\t\tNULL\n");
    ConsolePrintf("table size:\t%li\n", size);
    return;
  }
  ConsolePrintf("table array:\t0x%x\n", array_id());
  ConsolePrintf("table size:\t%li\n", size);
  ConsolePrintf("bucket_count:\t%li\n", static_cast<long>(entry_count_));
  ConsolePrintf("total nodes:\t%li\n", static_cast<long>(entry_count_));
  ConsolePrintf("max_depth:\t%li\n", static_cast<long>(max_depth_));
  ConsolePrintf("is_binary:\t%s\n", is_binary_ ? "True" : "False");
  ConsolePrintf("ignore_case:\t%s\n", ignore_case_ ? "True" : "False");
  const int32_t rows = std::min(table_size(), limit);
  for (int32_t i = 0; i < rows; ++i) {
    const HashNode* first = head(i);
    ConsolePrintf("root node: %i->0x%x '%.40s'\n", i, node_id(first), first ? first->key.c_str() : "");
  }
}
