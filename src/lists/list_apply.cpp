// apply and lmap: a lambda runs as a temporary procedure with a unique name.
#include <cstdio>
#include <random>
#include <vector>

#include "support/list.h"
#include "interp/command_args.h"
#include "lists/list_commands.h"

namespace {
// A fresh GUID text; its own generator, so scripts' random sequences are untouched.
std::string new_guid() {
  static std::mt19937_64 generator{std::random_device{}()};
  const uint64_t hi = generator(), lo = generator();
  char text[40];
  std::snprintf(text, sizeof text, "%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X", static_cast<unsigned>(hi >> 32),
                static_cast<unsigned>((hi >> 16) & 0xFFFF), static_cast<unsigned>(hi & 0xFFFF),
                static_cast<unsigned>(lo >> 56), static_cast<unsigned>((lo >> 48) & 0xFF),
                static_cast<unsigned>((lo >> 40) & 0xFF), static_cast<unsigned>((lo >> 32) & 0xFF),
                static_cast<unsigned>((lo >> 24) & 0xFF), static_cast<unsigned>((lo >> 16) & 0xFF),
                static_cast<unsigned>((lo >> 8) & 0xFF), static_cast<unsigned>(lo & 0xFF));
  return text;
}

// Calls a registered command as the evaluator would: counted as running, its words
// recorded in the current frame.
ReturnCode call_command(Interp* interp, std::string_view name, int argc, Value* argv) {
  const CommandEntry* found = quarnGetCommand(interp, name);
  if (!found) return RC_ERROR;
  const CommandEntry entry = *found;  // the table may change during the call
  return quarnInvoke(interp, entry, argc, argv);
}
}  // namespace

// apply lambda ?arg ...?: lambda is {params body ?namespace?}.
QUARN_HANDLER(quarnCommandApply) {
  QUARN_NEED_ARGS(2);
  ListItems lambda;
  read_list_depth(argv[1], lambda);
  if (lambda.size() < 2 || lambda.size() > 3) {
    quarnError(interp, "apply: 1st argument must be a list pair ?namespace?\r\n");
    return RC_ERROR;
  }
  std::string name = new_guid();
  if (lambda.size() == 3 && !lambda[2].empty()) name = std::string(lambda[2]) + "::" + name;
  Value definition[] = {"proc", name, std::string(lambda[0]), std::string(lambda[1])};
  ReturnCode code = call_command(interp, "proc", 4, definition);
  if (code != RC_OK) return code;
  std::vector<Value> call(argv + 1, argv + argc);
  call[0] = name;
  code = call_command(interp, name, static_cast<int>(call.size()), call.data());
  if (code == RC_RETURN) code = RC_OK;  // a return ends the lambda, not the caller's script
  if (!quarnRemoveCommand(interp, name)) {
    quarnError(interp, "apply: Failed to undefine temporary proc %s\r\n", name.c_str());
    return RC_ERROR;
  }
  return code;
}

// lmap lambda list: the lambda's results for each element, in standard form.
QUARN_HANDLER(quarnCommandLMap) {
  QUARN_NEED_ARGS(3);
  ListItems items;
  read_list(argv[2], items);
  if (items.empty()) return quarnSetResult(interp, "{}");
  std::string out;
  Value words[3] = {"apply", argv[1], {}};
  for (size_t i = 0; i < items.size(); ++i) {
    words[1] = argv[1];  // a handler may change its words
    words[2].assign(items[i]);
    const ReturnCode code = quarnCommandApply(interp, 3, words, nullptr);
    if (code != RC_OK) return code;
    if (i) out += ' ';
    write_list_element(out, interp->result, ListForm::Standard);
  }
  return quarnSetResult(interp, std::move(out));
}
