// Helpers of the array commands: option scanning, verbose-only reports, number words.
#include <cstdarg>
#include <cstdio>

#include "arrays/array_internal.h"
#include "interp/arrays.h"
#include "support/numbers.h"
#include "interp/options.h"

const hash_table* ArrayCall::table() const { return quarnArrayTable(var()); }

// The search starts at argv[2], so the array name itself is checked as well and can match an
// option word.
bool ArrayCall::has(const char* option) const { return find_option(argc, argv, 2, option) >= 0; }

int find_option(int argc, const Value* argv, int from, std::string_view option) {
  for (int i = from; i < argc; ++i)
    if (is_option(argv[i], option)) return i;
  return -1;
}

void verbose_error(Interp* interp, const char* format, ...) {
  // Outside verbose and single-step mode nothing is reported, but the caller's return code is
  // unchanged.
  if (!quarn_options.verbose && !quarn_options.single_step) return;
  // vsnprintf truncates a longer message to 1023 characters.
  char buffer[1024];
  va_list args;
  va_start(args, format);
  vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  quarnError(interp, "%s", buffer);
}

ReturnCode fail_with(Interp* interp, std::string_view result, ReturnCode code) {
  quarnSetResult(interp, result);
  return code;
}

bool unset_variable(Interp* interp, std::string_view word) {
  CommandEntry* unset = quarnGetCommand(interp, "unset");
  if (!unset) return false;
  Value words[2] = {"unset", std::string(word)};
  // True only when the unset handler returns RC_OK and sets its result to "1".
  return quarnCallHandler(interp, *unset, 2, words) == RC_OK && interp->result == "1";
}

int64_t array_integer(std::string_view text) { return dec_to_int64(text); }
