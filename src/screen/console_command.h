// The `console` command's subcommands, shared by the files that implement them.
#pragma once

#include <string>

#include "interp/interp.h"

struct ConsoleCall {
  Interp* interp;
  int argc;  // words including "console" and the subcommand
  Value* argv;
  ReturnCode set(int64_t number) const;  // a decimal result, RC_OK
};

ReturnCode console_get_text(const ConsoleCall& c);
ReturnCode console_get_attributes(const ConsoleCall& c);
ReturnCode console_set_attributes(const ConsoleCall& c);
