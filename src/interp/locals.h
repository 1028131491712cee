// Filling a procedure's new frame with its parameters.
#pragma once

#include <string_view>

#include "interp/interp.h"

// Adds a new plain variable to the current frame without looking for one of the same name:
// for a procedure's fresh frame, whose parameter names are distinct and local.
void quarnAddLocal(Interp* interp, std::string_view name, const Value& value);
