// Condition evaluation as the flow-control commands do it: a script by default, an
// expression when the expression option is on. The condition's value is left in the result.
#pragma once

#include <string_view>

#include "interp/interp.h"

ReturnCode eval_condition(Interp* interp, std::string_view condition);
