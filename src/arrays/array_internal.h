// Shared by the array command files: the call record of `array` subcommands, option
// scanning, the reporting helpers and the message texts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "interp/command_args.h"  // is_option: option words compare ignoring ASCII case
#include "interp/interp.h"

class hash_table;

// Messages used by more than one command.
inline constexpr const char* kMsgConstArray = "%s: Can't assign to const '%s'\r\n";
inline constexpr const char* kMsgNoSuchArrayVariable = "%s %s: No such array variable '%s'\r\n";
inline constexpr const char* kMsgNoSuchArray = "%s %s: No such array '%s'\r\n";
inline constexpr const char* kMsgFailedToWrite = "%s: Failed to write %s(%li)\r\n";
inline constexpr const char* kMsgUnknownOption = "%s: Unknown option '%s'\r\n";

// One `array` subcommand call: argv[1] is the subcommand, argv[2] the array name.
struct ArrayCall {
  Interp* interp;
  int argc;
  Value* argv;
  bool nocomplain = false;
  bool pair = false;
  bool nocase = false;

  const std::string& name() const { return argv[2]; }
  Var* var() const { return quarnGetVar(interp, argv[2]); }
  const hash_table* table() const;  // the named array's table, or null
  bool has(const char* option) const;  // the option anywhere after the subcommand
};
using ArraySubcommandFn = ReturnCode (*)(ArrayCall& call);

// Index of the first word at or after `from` equal to option, or -1.
int find_option(int argc, const Value* argv, int from, std::string_view option);

// Reports only in verbose or debug mode; callers return the same code in every mode.
void verbose_error(Interp* interp, const char* format, ...) QUARN_PRINTF(2, 3);
ReturnCode fail_with(Interp* interp, std::string_view result, ReturnCode code = RC_ERROR);

// Number words (counts, sizes, starts, keys sorted by value): read as decimal (dec_to_int64).
int64_t array_integer(std::string_view text);

// Removes a variable or one element through the `unset` command; true when removed.
bool unset_variable(Interp* interp, std::string_view word);

// Subcommands implemented outside array_command.cpp.
ReturnCode array_get(ArrayCall& call);
ReturnCode array_names(ArrayCall& call);
ReturnCode array_list(ArrayCall& call);
ReturnCode array_set(ArrayCall& call);
ReturnCode array_setint(ArrayCall& call);
ReturnCode array_append(ArrayCall& call);
ReturnCode array_blank(ArrayCall& call);
ReturnCode array_create(ArrayCall& call);
ReturnCode array_unset(ArrayCall& call);
