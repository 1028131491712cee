// Small flow commands: chain (scripts in turn), on (a script when a value is true), pipe (a
// value through commands) and <=> (three-way comparison).
#include <string>
#include <vector>

#include "support/list.h"
#include "support/numbers.h"
#include "misc/misc_commands.h"
#include "records/records_commands.h"

// chain SCRIPT ?SCRIPT ...?: evaluates the scripts in turn, stopping at the first that does
// not end normally; the result is the last script's.
QUARN_HANDLER(quarnCommandChain) {
  QUARN_MARK();
  if (argc < 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  for (int i = 1; i < argc; ++i) {
    const ReturnCode code = quarnEval(interp, argv[i]);
    if (code != RC_OK) return code;
  }
  return RC_OK;
}

// on VALUE SCRIPT ?else SCRIPT?: evaluates SCRIPT when VALUE is true (a non-zero number,
// true, yes or on), else the else script; the result is the script's, or empty.
QUARN_HANDLER(quarnCommandOn) {
  QUARN_MARK();
  if (argc != 3 && !(argc == 5 && argv[3] == "else")) return quarnArgError(interp, argc, argv, argv[0].c_str());
  if (is_true_text(argv[1].view())) return quarnEval(interp, argv[2]);
  if (argc == 5) return quarnEval(interp, argv[4]);
  return quarnSetResult(interp, "");
}

// pipe VALUE COMMAND ?COMMAND ...?: each COMMAND (a list: a command and its first words) is
// called with the value so far as its last word; the result is the last command's.
QUARN_HANDLER(quarnCommandPipe) {
  QUARN_MARK();
  if (argc < 3) return quarnArgError(interp, argc, argv, argv[0].c_str());
  std::string value = argv[1].str();
  for (int i = 2; i < argc; ++i) {
    ListItems words;
    read_list(argv[i].view(), words);
    if (words.empty()) {
      quarnError(interp, "%s: Empty command\r\n", argv[0].c_str());
      return RC_ERROR;
    }
    std::vector<Value> call;
    for (std::string_view w : words) call.emplace_back(w);
    call.emplace_back(value);
    CommandEntry* entry = quarnGetCommand(interp, call[0].view());
    if (!entry) {
      quarnError(interp, "%s: Command '%s' not found\r\n", argv[0].c_str(), call[0].c_str());
      return RC_ERROR;
    }
    const CommandEntry held = *entry;  // the command may change the registry
    const ReturnCode code = quarnInvoke(interp, held, static_cast<int>(call.size()), call.data());
    if (code != RC_OK) return code;
    value = interp->result.str();
  }
  return quarnSetResult(interp, std::move(value));
}

// <=> A B: -1, 0 or 1 as A is below, equal to or above B; numbers compare as numbers, other
// texts byte by byte.
QUARN_HANDLER(quarnCommandCompare3) {
  QUARN_MARK();
  if (argc != 3) return quarnArgError(interp, argc, argv, argv[0].c_str());
  const std::string_view a = argv[1].view(), b = argv[2].view();
  int order;
  if (number_kind(a) == NK_INTEGER && number_kind(b) == NK_INTEGER) {
    const int64_t x = read_integer(a), y = read_integer(b);
    order = (x > y) - (x < y);
  } else if (number_kind(a) != NK_NONE && number_kind(b) != NK_NONE) {
    const double x = read_float(a), y = read_float(b);
    order = (x > y) - (x < y);
  } else {
    const int c = a.compare(b);
    order = (c > 0) - (c < 0);
  }
  return quarnSetResult(interp, order < 0 ? "-1" : order > 0 ? "1" : "0");
}
