// Array variables: the element store and element read used by `set`, $name(key) and the
// array commands, name(key) words, and iteration over an array's elements.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct Interp;
struct Var;
class hash_table;

inline constexpr std::string_view kArrayMarker = "<array>";  // value of every array variable
inline constexpr int32_t kArrayTableSize = 250;              // table of an array made by a store

// Stores name(key) = value, turning a missing or plain variable into an array (nocase
// sets the new array's flag; callers make an array constant themselves); 0 on success.
int quarnArraySet(Interp* interp, std::string_view name, std::string_view key, std::string_view value,
                  bool is_const = false, bool nocase = false);
// Stores key = value into the table of an existing array record; 0 on success.
int quarnArraySetVar(Interp* interp, Var* array, std::string_view key, std::string_view value);
// Stores through a name(key) word; reports a word without a proper subscript.
int quarnArraySetWord(Interp* interp, std::string_view word, std::string_view value);
// Reads one element; nullopt when `array` has no table or no such key.
std::optional<std::string> quarnArrayGet(Interp* interp, Var* array, std::string_view key);
// Removes one element; 0 on success, 1 when `array` has no table or no such key.
int quarnArrayUnsetElement(Interp* interp, Var* array, std::string_view key);

// Makes `var` an array holding a new empty table of `size` buckets; its old value is lost.
void quarnMakeArray(Var* var, int32_t size, bool nocase);

// A word name(key): the key is the text between the first "(" and its matching ")"
// (nested parentheses counted), which must end the word.
struct ArrayWord {
  enum Form { kPlain, kElement, kMalformed } form = kPlain;
  std::string_view name;
  std::string_view key;
};
ArrayWord split_array_word(std::string_view word);

// Iteration, in the table's bucket order. The table of an array (null for none) can be
// walked with a range-for; a snapshot suits loops whose body may change the array.
const hash_table* quarnArrayTable(const Var* var);
std::vector<std::pair<std::string, std::string>> quarnArrayElements(const Var* var);
