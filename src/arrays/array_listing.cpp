// The listing subcommands of `array`: get, names, list and sort.
#include <algorithm>
#include <string>

#include "arrays/array_internal.h"
#include "interp/arrays.h"
#include "support/list.h"
#include "support/ascii.h"
#include "support/hash_table.h"
#include "support/wildcard.h"

namespace {
// Key selection of get and names: the first plain word after the name is a wildcard
// pattern (ignoring case for a nocase array), or with -exact a text the key must equal.
struct KeySelector {
  // Set to the first plain word after the name; while null, every key is selected.
  const Value* pattern = nullptr;
  bool exact = false;
  bool nocase = false;

  // Words from argv[3] are scanned, and an empty word counts as plain, so it becomes the pattern.
  KeySelector(const ArrayCall& c, const Var& var) : exact(c.has("-exact")), nocase(var.nocase) {
    for (int i = 3; i < c.argc && !pattern; ++i)
      if (c.argv[i].empty() || c.argv[i][0] != '-') pattern = &c.argv[i];
  }
  bool operator()(const std::string& key) const {
    if (!pattern) return true;
    if (exact) return nocase ? ascii_iequals(key, *pattern) : key == *pattern;
    return wildcard_match(key, *pattern, nocase);
  }
};

// Compares by lowered ASCII bytes; when one key is a prefix of the other, the shorter sorts first,
// so "ab" precedes "ABC".
bool less_nocase(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return ascii_lower(static_cast<unsigned char>(x)) < ascii_lower(static_cast<unsigned char>(y));
  });
}

// -numeric: by integer value ascending; else ignoring case, descending when the first of
// -reverse and -normal after the name is -reverse.
void sort_items(const ArrayCall& c, std::vector<std::string>& items) {
  // -numeric wins over -reverse and always sorts ascending by the decimal value of each item; the
  // stable sort keeps equal values in table order.
  if (c.has("-numeric")) {
    std::stable_sort(items.begin(), items.end(),
                     [](const std::string& a, const std::string& b) { return array_integer(a) < array_integer(b); });
    return;
  }
  bool reverse = false;
  // Whichever of -normal and -reverse comes first decides, so "-reverse -normal" sorts descending.
  for (int i = 3; i < c.argc; ++i) {
    if (is_option(c.argv[i], "-normal")) break;
    if (is_option(c.argv[i], "-reverse")) {
      reverse = true;
      break;
    }
  }
  if (reverse)
    std::stable_sort(items.begin(), items.end(), [](const std::string& a, const std::string& b) { return less_nocase(b, a); });
  else
    std::stable_sort(items.begin(), items.end(), less_nocase);
}

ReturnCode store_items(const ArrayCall& c, const std::string& target, const std::vector<std::string>& items) {
  for (size_t i = 0; i < items.size(); ++i) {
    // Items land at keys 0 to n-1 of the target array, and the result is their count.
    if (quarnArraySet(c.interp, target, std::to_string(i), items[i]) != 0) {
      quarnError(c.interp, "array sort: Failed to write %s(%li)\r\n", target.c_str(), static_cast<long>(i));
      return RC_ERROR;
    }
  }
  return quarnSetResult(c.interp, std::to_string(items.size()));
}
}  // namespace

ReturnCode array_get(ArrayCall& c) {
  const Var* var = c.var();
  const hash_table* table = quarnArrayTable(var);
  if (!table) {
    if (!c.nocomplain)
      quarnError(c.interp, "%s %s: No array variable '%s'\r\n", c.argv[0].c_str(), c.argv[1].c_str(), c.name().c_str());
    return RC_ERROR;
  }
  // An array with no entries also fails, without any message.
  if (table->entry_count() == 0) return RC_ERROR;
  const KeySelector selected(c, *var);
  std::string out;
  for (const HashNode& node : *table) {
    if (!selected(node.key)) continue;
    // With the pair flag each entry is written as "{key value} " with a trailing space; without
    // it, key and value follow each other separated by spaces.
    if (c.pair) {
      out += '{';
    } else if (!out.empty()) {
      out += ' ';
    }
    write_list_element(out, node.key, ListForm::Standard);
    out += ' ';
    write_list_element(out, node.value, ListForm::Standard);
    if (c.pair) out += "} ";
  }
  return quarnSetResult(c.interp, std::move(out));
}

ReturnCode array_names(ArrayCall& c) {
  const Var* var = c.var();
  const hash_table* table = quarnArrayTable(var);
  if (!table) {
    verbose_error(c.interp, kMsgNoSuchArrayVariable, c.argv[0].c_str(), c.argv[1].c_str(), c.name().c_str());
    return RC_ERROR;
  }
  // As in get, an array with no entries fails silently.
  if (table->entry_count() == 0) return RC_ERROR;
  const KeySelector selected(c, *var);
  std::string out;
  for (const HashNode& node : *table) {
    if (!selected(node.key)) continue;
    if (!out.empty()) out += ' ';
    if (c.pair) out += '{';
    write_list_element(out, node.key, ListForm::Standard);
    // With the pair flag each name is written as "{key } "; otherwise names are separated by
    // single spaces.
    out += c.pair ? " } " : " ";
  }
  return quarnSetResult(c.interp, std::move(out));
}

ReturnCode array_list(ArrayCall& c) {
  const hash_table* table = c.table();
  if (!table) {
    verbose_error(c.interp, kMsgNoSuchArrayVariable, c.argv[0].c_str(), c.argv[1].c_str(), c.name().c_str());
    return RC_ERROR;
  }
  // -names lists the keys, otherwise the values are listed.
  std::vector<std::string> items = c.has("-names") ? table->keys() : table->values();
  // Only the sort subcommand orders the items; list keeps the table's order.
  if (is_option(c.argv[1], "sort")) sort_items(c, items);
  const int target = find_option(c.argc, c.argv, 3, "-array");
  // With "-array target", the items are stored into that array instead of being returned as text.
  if (target >= 0 && target + 1 < c.argc) return store_items(c, c.argv[target + 1], items);
  std::string text;
  for (const std::string& item : items) {
    if (!text.empty()) text += ' ';
    write_list_element(text, item, ListForm::Standard);
  }
  // A plain word at argv[3] is taken as a variable that receives the text, and the result becomes
  // the item count; the return of set_var is not checked.
  if (c.argc > 3 && (c.argv[3].empty() || c.argv[3][0] != '-')) {
    set_var(c.interp, c.argv[3], text);
    return quarnSetResult(c.interp, std::to_string(items.size()));
  }
  return quarnSetResult(c.interp, std::move(text));
}
