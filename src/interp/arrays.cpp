// The array layer: element store, read and removal on a variable's hash table.
#include "interp/arrays.h"

#include <memory>

#include "interp/interp.h"
#include "support/hash_table.h"

namespace {
// A store needs an array whose record is not constant and that owns a table.
int store_element(Interp* interp, Var* array, std::string_view key, std::string_view value) {
  // The constant check comes before the table check, so a constant array is reported even when it
  // has a table.
  if (array->is_const) {
    quarnError(interp, "Can't assign to const array '%s'\r\n", array->name.c_str());
    return 1;
  }
  // A record without a table fails with 1 and reports nothing.
  if (!array->array_store) return 1;
  if (!array->array_store->set(key, value)) {
    quarnError(interp, "array set: Failed to update element\r\n");
    return 1;
  }
  // The array is marked modified only after the table accepted the value, so a failed store leaves
  // the flag as it was.
  array->modified = true;
  return 0;
}

// Only an auto-typed variable without a table counts as plain. A table-less variable of another
// type is not converted, and the store then fails in store_element without a message.
bool is_plain(const Var* var) { return var->type == VT_AUTO && !var->array_store; }
}  // namespace

void quarnMakeArray(Var* var, int32_t size, bool nocase) {
  // The old value is replaced by the "<array>" marker, which is what reading the array as a plain
  // value yields.
  var->value.assign(kArrayMarker);
  var->type = VT_ARRAY;
  var->array_store = std::make_shared<hash_table>(size);
  var->nocase = nocase;
  var->modified = true;
}

int quarnArraySet(Interp* interp, std::string_view name, std::string_view key, std::string_view value, bool,
                  bool nocase) {
  QUARN_MARK();
  // An empty name or key fails with 1 and no message.
  if (name.empty() || key.empty()) return 1;
  Var* var = quarnGetVar(interp, name);
  if (!var) {
    // A missing variable is first created with the marker value and then looked up again for its
    // record. If either step fails, the result is 1; otherwise the record gets a fresh table of
    // 250 buckets.
    if (set_var(interp, name, kArrayMarker) != 0 || !(var = quarnGetVar(interp, name))) return 1;
    quarnMakeArray(var, kArrayTableSize, nocase);
  } else if (is_plain(var)) {
    // A constant plain variable is reported and left as it was, keeping its value.
    if (var->is_const) {  // a constant keeps its value
      quarnError(interp, "Unexpected error setting array %s(%s)\r\n", std::string(name).c_str(),
                 std::string(key).c_str());
      return 1;
    }
    quarnMakeArray(var, kArrayTableSize, nocase);
  }
  // An existing array keeps its own table and flag here, so the nocase argument only matters when
  // a new array is made.
  return store_element(interp, var, key, value);
}

int quarnArraySetVar(Interp* interp, Var* array, std::string_view key, std::string_view value) {
  if (!array || key.empty()) return 1;
  return store_element(interp, array, key, value);
}

int quarnArraySetWord(Interp* interp, std::string_view word, std::string_view value) {
  ArrayWord parts = split_array_word(word);
  // Both a plain word and a malformed word are refused with the same report.
  if (parts.form != ArrayWord::kElement) {
    quarnError(interp, "array: Error in set array\r\n");
    return 1;
  }
  return quarnArraySet(interp, parts.name, parts.key, value);
}

std::optional<std::string> quarnArrayGet(Interp*, Var* array, std::string_view key) {
  if (!array || !array->array_store) return std::nullopt;
  const std::string* value = array->array_store->get(key);
  if (!value) return std::nullopt;
  return *value;
}

int quarnArrayUnsetElement(Interp*, Var* array, std::string_view key) {
  // A missing table and a missing key both give 1 without a message. Only an actual removal marks
  // the array modified.
  if (!array || !array->array_store || !array->array_store->remove(key)) return 1;
  array->modified = true;
  return 0;
}

ArrayWord split_array_word(std::string_view word) {
  const size_t open = word.find('(');
  if (open == std::string_view::npos) return {ArrayWord::kPlain, word, {}};
  int depth = 0;
  // For "a(b(c))", depth reaches 0 at the last ")", which ends the word, so name is "a" and key is
  // "b(c)". For "(x)" (open is 0) or "a(b)c" (text after ")"), the loop breaks and the word is
  // malformed.
  for (size_t i = open; i < word.size(); ++i) {
    if (word[i] == '(') ++depth;
    if (word[i] == ')' && --depth == 0) {
      if (open == 0 || i + 1 != word.size()) break;
      return {ArrayWord::kElement, word.substr(0, open), word.substr(open + 1, i - open - 1)};
    }
  }
  // Unbalanced words such as "a(b" also land here, with the name taken as the text before "(".
  return {ArrayWord::kMalformed, word.substr(0, open), {}};
}

const hash_table* quarnArrayTable(const Var* var) { return var ? var->array_store.get() : nullptr; }

std::vector<std::pair<std::string, std::string>> quarnArrayElements(const Var* var) {
  std::vector<std::pair<std::string, std::string>> out;
  if (const hash_table* table = quarnArrayTable(var)) {
    // The pairs are copies, so changing the array during a loop over the snapshot leaves the
    // snapshot unchanged.
    out.reserve(static_cast<size_t>(table->entry_count()));
    for (const HashNode& node : *table) out.emplace_back(node.key, node.value);
  }
  return out;
}
