// Shared by the files of the `string` command: the call record of a subcommand and the
// subcommands implemented outside the dispatch file.
#pragma once

#include <string>
#include <string_view>

#include "interp/interp.h"

// One `string` call: argv[1] is the subcommand, argv[2] the text. A trailing -var is taken
// off argc: argv[2] then names a variable whose value is the text.
struct StringCall {
  Interp* interp;
  int argc;
  Value* argv;
  bool use_var = false;
  Var* var = nullptr;      // the plain variable named with -var
  bool not_plain = false;  // -var named a variable of another kind

  std::string_view text() const { return var ? std::string_view(var->value) : std::string_view(argv[2]); }
  // "string <subcommand>", the name messages begin with.
  std::string name() const { return argv[0] + " " + argv[1]; }
  // Sets the result, and with -var on an existing variable stores it there too.
  ReturnCode transformed(std::string text);
};
using StringSubcommandFn = ReturnCode (*)(StringCall& call);

ReturnCode string_range(StringCall& call);
ReturnCode string_index(StringCall& call);
ReturnCode string_repeat(StringCall& call);
ReturnCode string_replace(StringCall& call);
ReturnCode string_toarray(StringCall& call);
