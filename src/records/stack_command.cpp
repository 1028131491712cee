// The stack command: a bounded stack of texts kept in a variable of type stack.
#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "support/list.h"
#include "support/numbers.h"
#include "interp/interp.h"
#include "records/records_commands.h"
#include "support/ascii.h"
#include "support/stack.h"

namespace {
// Text stored in a newly created stack variable; the items themselves live in the variable's
// stack_store, not in its value.
const char* const kStackMarker = "<stack>";
constexpr int kMaxLinkHops = 1000;  // a chain of links longer than this is taken as broken

// Bundles one call's words with the stack it works on, so each subcommand helper takes a single
// argument; `stack` is borrowed from the variable's stack_store.
struct StackRun {
  Interp* interp;
  int argc;
  Value* argv;
  Stack* stack;
};

// The record a name stands for, through upvar/global links.
Var* stack_record(Interp* interp, const std::string& name) {
  // Follows linked variables to the one holding the data; returns null when a link's target has
  // expired or the chain goes on past kMaxLinkHops links.
  Var* var = quarnGetVar(interp, name);
  for (int hops = 0; var && var->linked; ++hops) {
    std::shared_ptr<Var> target = var->link.lock();
    if (!target || hops > kMaxLinkHops) return nullptr;
    var = target.get();
  }
  return var;
}

// Sets the result text and reports failure in one step, so error paths can leave "0" or a message
// as the result.
ReturnCode fail(Interp* interp, const char* result) {
  quarnSetResult(interp, result);
  return RC_ERROR;
}

// Looks for `word` anywhere from index `from` on, so a flag such as -nocomplain may follow any
// number of other words.
bool has_word(int argc, const Value* argv, int from, std::string_view word) {
  for (int i = from; i < argc; ++i)
    if (argv[i] == word) return true;
  return false;
}

// stack create NAME SIZE: refuses a name that already resolves to a variable, and reports failure
// with a result of "0".
ReturnCode stack_create(Interp* interp, int argc, Value* argv) {
  if (argc < 4) return quarnArgError(interp, argc, argv, "stack");
  const std::string& name = argv[2];
  if (quarnGetVar(interp, name)) {
    quarnError(interp, "%s %s: Variable '%s' already exists\r\n", "stack", "create", name.c_str());
    return fail(interp, "0");
  }
  if (set_var(interp, name, kStackMarker) != 0 || !quarnGetVar(interp, name)) {
    quarnError(interp, "%s create: '%s' failed\r\n", "stack", name.c_str());
    return fail(interp, "0");
  }
  Var* var = quarnGetVar(interp, name);
  // The capacity is kept within 1 and the int maximum, so "0" or "-5" gives a one-item stack.
  const int64_t size = std::clamp<int64_t>(read_integer(argv[3]), 1, std::numeric_limits<int>::max());
  auto store = std::make_shared<Stack>(static_cast<int>(size), true);
  if (!store->is_valid()) {
    quarnError(interp, "%s create failed\r\n", "stack");
    return fail(interp, "0");
  }
  // The type and store are set only once the store is valid; on failure the variable keeps the
  // marker text and its previous type.
  var->type = VT_STACK;
  var->stack_store = std::move(store);
  return quarnSetResult(interp, "1");
}

ReturnCode stack_push(StackRun& run) {
  for (int i = 3; i < run.argc; ++i) {
    // Capacity is checked before each word, so words pushed before an overflow stay on the stack:
    // with capacity 2, one item held and "push a b", "a" is pushed and then "Stack overflow" is
    // reported.
    if (run.stack->size() >= run.stack->capacity()) return fail(run.interp, "Stack overflow");
    run.stack->pushstr(run.argv[i]);  // an empty text is not stored
  }
  return quarnSetResult(run.interp, std::to_string(run.stack->size()));
}

// item name index ?default? ?-end?: "-end" as the last word selects the top item.
ReturnCode stack_item(StackRun& run) {
  // Index size-1 is the top. An empty stack with -end gives -1, and that falls through to the
  // default. A negative index is treated as 0, the bottom.
  const bool from_end = run.argc > 3 && run.argv[run.argc - 1] == "-end";
  const int words = from_end ? run.argc - 1 : run.argc;  // without the "-end"
  const int64_t index = from_end ? run.stack->size() - 1 : std::max<int64_t>(0, read_integer(run.argv[3]));
  if (index >= 0 && index < run.stack->size()) return quarnSetResult(run.interp, run.stack->text_at(static_cast<int>(index)));
  // The default is only used when a fifth word is given; otherwise the result is the literal "{}".
  if (words > 4) return quarnSetResult(run.interp, run.argv[4]);
  return quarnSetResult(run.interp, "{}");
}

// The items in list form, top to bottom (or bottom to top).
ReturnCode stack_list(StackRun& run, bool reversed) {
  std::vector<std::string_view> items;
  for (int i = 0; i < run.stack->size(); ++i) {
    // Without `reversed` the walk runs from size-1 down to 0, so "list" starts at the top; empty
    // items are left out of the list.
    std::string_view item = run.stack->text_at(reversed ? i : run.stack->size() - 1 - i);
    if (!item.empty()) items.push_back(item);
  }
  return quarnSetResult(run.interp, build_list(items));
}

ReturnCode stack_foreach(StackRun& run) {
  // Items are copied bottom to top; a sixth word starting with "-r" reverses them so the top comes
  // first.
  const bool reversed = run.argc > 5 && run.argv[5].view().starts_with("-r");
  // copies: the body may change the stack
  std::vector<std::string> items;
  for (int i = 0; i < run.stack->size(); ++i) items.emplace_back(run.stack->text_at(i));
  if (reversed) std::reverse(items.begin(), items.end());
  const Value body = run.argv[4];
  for (const std::string& item : items) {
    set_var(run.interp, run.argv[3], item);
    ReturnCode code = quarnEval(run.interp, body);
    // A return from the body ends the loop as success, keeping the body's result; any code other
    // than OK or return is passed up unchanged.
    if (code == RC_RETURN) return RC_OK;
    if (code != RC_OK) return code;
  }
  run.interp->result.clear();
  return RC_OK;
}

ReturnCode stack_unset(StackRun& run, Var* var) {
  // The store is dropped and the type reset before the unset command runs, so it removes a plain
  // variable; the store stays dropped even if that command is missing or fails.
  var->stack_store.reset();
  var->type = VT_AUTO;
  CommandEntry* found = quarnGetCommand(run.interp, "unset");
  if (!found) return fail(run.interp, "0");
  CommandEntry entry = *found;
  std::vector<Value> words = {"unset", run.argv[2]};
  if (has_word(run.argc, run.argv, 3, "-nocomplain")) words.emplace_back("-nocomplain");
  const bool removed = quarnCallHandler(run.interp, entry, static_cast<int>(words.size()), words.data()) == RC_OK;
  return quarnSetResult(run.interp, removed ? "1" : "0");
}

// The three-word subcommands.
ReturnCode stack_simple(StackRun& run, std::string_view sub) {
  // Reached only with exactly three words; any name that is not matched here falls through to
  // "listr".
  Stack& s = *run.stack;
  if (sub == "pop") return quarnSetResult(run.interp, s.popstr());
  if (sub == "peek") return quarnSetResult(run.interp, s.peek_text());
  if (sub == "count") return quarnSetResult(run.interp, std::to_string(s.size()));
  if (sub == "size") return quarnSetResult(run.interp, std::to_string(s.capacity()));
  if (sub == "is_empty") return quarnSetResultFlag(run.interp, s.is_empty());
  if (sub == "clear") {
    s.clear_items();
    return quarnSetResult(run.interp, "1");
  }
  if (sub == "list") return stack_list(run, false);
  return stack_list(run, true);  // listr
}

// Must list exactly the names stack_simple handles, or an unmatched name would be answered as
// "listr".
bool is_simple(std::string_view sub) {
  for (std::string_view name : {"pop", "peek", "count", "size", "is_empty", "clear", "list", "listr"})
    if (sub == name) return true;
  return false;
}

// Finds the stack variable a subcommand works on; reports and returns null when there is none.
Var* checked_stack(Interp* interp, int argc, Value* argv, const std::string& sub, ReturnCode& code) {
  const std::string& name = argv[2];
  Var* var = stack_record(interp, name);
  // Starts from an error with an empty result. A missing variable with -nocomplain instead returns
  // null with RC_OK and a result of "1", so the caller returns that success as it stands.
  code = RC_ERROR;
  interp->result.clear();
  if (!var) {
    if (has_word(argc, argv, 3, "-nocomplain")) {
      code = RC_OK;
      quarnSetResult(interp, "1");
      return nullptr;
    }
    quarnError(interp, "%s %s: '%s' not found\r\n", "stack", sub.c_str(), name.c_str());
    quarnSetResult(interp, "0");
    return nullptr;
  }
  if (var->type != VT_STACK) {
    quarnError(interp, "%s %s: '%s' exists and is not a stack variable\r\n", "stack", sub.c_str(), name.c_str());
    return nullptr;
  }
  if (!var->stack_store) {
    quarnError(interp, "%s %s: Stack '%s' not initialised\r\n", "stack", sub.c_str(), name.c_str());
    quarnSetResult(interp, "0");
    return nullptr;
  }
  return var;
}
}  // namespace

ReturnCode quarnCommandStack(Interp* interp, int argc, Value* argv, void*) {
  if (argc < 3) return quarnArgError(interp, argc, argv, "stack");
  std::string sub(argv[1]);
  // Subcommand names are matched in lower case, so "PUSH" works as "push".
  for (char& c : sub) c = lower_char(c);
  if (sub == "create") return stack_create(interp, argc, argv);
  ReturnCode code;
  Var* var = checked_stack(interp, argc, argv, sub, code);
  if (!var) return code;
  StackRun run{interp, argc, argv, var->stack_store.get()};
  std::shared_ptr<Stack> keep = var->stack_store;  // the body of foreach may unset the variable
  // A known subcommand with the wrong word count, such as "stack pop s extra", falls through to
  // the unknown-argument error.
  if (is_simple(sub) && argc == 3) return stack_simple(run, sub);
  if (sub == "push" && argc >= 4) return stack_push(run);
  if (sub == "item" && argc >= 4) return stack_item(run);
  if (sub == "foreach" && argc >= 5) return stack_foreach(run);
  if (sub == "unset" && argc <= 4) return stack_unset(run, var);
  quarnError(interp, "%s: Unknown argument '%s'\r\n", "stack", argv[1].c_str());
  return RC_ERROR;
}
