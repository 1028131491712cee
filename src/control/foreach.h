// Iteration over the elements of an array with foreach's body rules, for the array layer.
#pragma once

#include <string_view>

#include "interp/interp.h"

// Runs body once per element of array (bucket order, over a snapshot taken first, so the
// body may change the array), with key_var set to the key and value_var, when not empty,
// to the value. RC_OK and RC_CONTINUE go on, RC_BREAK ends with RC_OK, any other code
// is returned; a failed assignment gives RC_ERROR. An array without a table runs nothing.
ReturnCode quarnForeachArray(Interp* interp, const Var* array, std::string_view key_var, std::string_view value_var,
                             std::string_view body);
