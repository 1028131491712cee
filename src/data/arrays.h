// Array variables: the element store and element read used by `set`, $name(key) and the array commands.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct Interp;
struct Var;

// Stores name(key) = value, turning a missing or plain variable into an array; 0 on success.
int quarnArraySet(Interp* interp, std::string_view name, std::string_view key, std::string_view value,
                  bool is_const = false, bool nocase = false);
// Reads one element; nullopt when `array` has no table or no such key.
std::optional<std::string> quarnArrayGet(Interp* interp, Var* array, std::string_view key);
// Removes one element; 0 on success, 1 when `array` has no table or no such key.
int quarnArrayUnsetElement(Interp* interp, Var* array, std::string_view key);
