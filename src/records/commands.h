// Handlers of the record commands (stacks kept in variables).
#pragma once

#include "interp/interp.h"

ReturnCode quarnCommandStack(Interp* interp, int argc, Value* argv, void* private_data);
