// The table of expression functions: each name with its declared argument count and the
// computations for one and for two arguments (null when it takes no such number).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "interp/interp.h"

using FunctionValue = std::optional<std::string>;  // nothing: reported, no value

struct FunctionSpec {
  const char* name;
  int arity;  // declared count, as `arity` reports it
  FunctionValue (*one)(Interp* interp, const char* name, std::string_view t);
  FunctionValue (*two)(Interp* interp, std::string_view a, std::string_view b);
};

// The entry for a name, compared exactly or ignoring case; null when none.
const FunctionSpec* find_function(std::string_view name, bool exact);
// rand(): a draw from the twister scaled to 0 ... 1.
FunctionValue random_fraction();
