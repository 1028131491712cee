// Console reports of a hash table: chain-length statistics, the bucket dump and the field
// report.
#pragma once

#include <cstdint>

class hash_table;

void print_hash_statistics(const hash_table& table);
// Buckets up to limit (0: all), as HTML <pre> text when html is set, key/value lines only
// when brief; ESC stops it.
void dump_hash_table(const hash_table& table, int32_t limit, bool html, bool brief);
void print_hash_info(const hash_table& table, int32_t limit);
