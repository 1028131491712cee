// Variable commands: set (also = and variable), const, setresult, upvar, global and uplevel.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "interp/arrays.h"
#include "support/numbers.h"
#include "interp/commands.h"
#include "interp/interp.h"
#include "interp/plain_assign.h"
#include "interp/vars_internal.h"
#include "support/ascii.h"

namespace {
// Drops the two characters of the global prefix, so the rest is the name as the global frame holds
// it; names without the prefix pass through unchanged.
std::string_view without_prefix(std::string_view name) { return has_global_prefix(name) ? name.substr(2) : name; }

// "@n" is level n; a plain number n is n levels above `current`.
int64_t level_from_word(std::string_view word, int current) {
  // For example, at current level 3 the word "1" gives 2, "@1" gives 1 and "0" gives 3.
  const bool absolute = !word.empty() && word[0] == '@';
  const int64_t n = dec_to_int32(word.substr(absolute ? 1 : 0));
  return absolute ? n : current - n;
}

// The level a word names, never below 0.
int parse_level(std::string_view word, int current) {
  // A relative count larger than the current level goes negative and becomes 0: at level 2, "5"
  // gives -3, then 0. The upper clamp keeps the int64 result within int.
  return static_cast<int>(std::clamp<int64_t>(level_from_word(word, current), 0, INT32_MAX));
}

// Searches only the chain from the current frame through its parents, so a level that no frame on
// that chain has gives nullptr.
CallFrame* frame_with_level(Interp* interp, int level) {
  for (CallFrame* f = interp->frame; f; f = f->parent)
    if (f->level == level) return f;
  return nullptr;
}

// A link record in the current frame standing for `target`.
Var* add_link(Interp* interp, std::string_view local, const std::shared_ptr<Var>& target) {
  // The link gets its own copy of the target's value and flags, so a read from the link's frame
  // sees the target's state without following the chain.
  Var* link = add_var(interp->frame, local, target->value);
  link->type = target->type;
  link->is_member = target->is_member;
  link->is_const = target->is_const;
  link->is_protected = target->is_protected;
  link->nocase = target->nocase;
  link->array_store = target->array_store;
  link->stack_store = target->stack_store;
  // The link field is read elsewhere through lock(), so the link does not keep its target alive;
  // once the target is gone, the link acts as a plain variable.
  link->link = target;
  link->linked = true;
  // drop_vars skips records marked as link targets, so a linked record is not reset and reused
  // while a link may still reach it.
  target->link_target = true;
  interp->frame->version = quarnNextGeneration();  // a link is never found through a remembered place
  return link;
}

// Only an array that already exists in `home` can be linked; unlike a scalar target, a missing
// array is never created here.
ReturnCode link_element(Interp* interp, const char* cmd, CallFrame* home, std::string_view name,
                        std::string_view local) {
  Subscript sub;
  // The Malformed kind also lands here and is reported as an invalid subscript.
  if (parse_subscript(name, sub) != SubscriptKind::Element) {
    quarnError(interp, "%s: Invalid array subscript '%s'\r\n", cmd, std::string(name).c_str());
    return RC_ERROR;
  }
  std::shared_ptr<Var> array = find_shared(home, sub.array);
  if (!array) {
    quarnError(interp, "%s: Variable '%s' not found (could not be created)\r\n", cmd, std::string(sub.array).c_str());
    return RC_ERROR;
  }
  std::string key = clean_key(sub.key);
  Var* link = add_link(interp, local, array);
  link->type = VT_AUTO;
  // A missing element starts the link's copy as empty; the stored subscript makes later writes go
  // through to the element.
  link->value = quarnArrayGet(interp, array.get(), key).value_or("");
  link->subscript = std::move(key);
  return RC_OK;
}

// Links `local` in the current frame to `name` at `level` (see upvar).
ReturnCode make_link(Interp* interp, const char* cmd, int level, std::string_view name, std::string_view local,
                     bool nocomplain) {
  int current = interp->frame->level;
  // Checked first, so -nocomplain never hides a name that is already taken in the current frame.
  if (interp->frame->find(local)) {
    quarnError(interp, "%s: '%s' already exists at level %i\r\n", cmd, std::string(local).c_str(), current);
    return RC_ERROR;
  }
  // A global-prefixed name can be linked only at level 0.
  if (has_global_prefix(name) && level != 0) {
    quarnError(interp, "%s: Conflict between requested level %i and global var prefix '%s'\r\n", cmd, level,
               std::string(name).c_str());
    return RC_ERROR;
  }
  CallFrame* home = frame_with_level(interp, level);
  if (!home) {
    // -nocomplain only silences a level with no frame; every other failure still reports.
    if (nocomplain) return RC_OK;
    quarnError(interp, "%s: Variable '%s' not found at uplevel %i \r\n", cmd, std::string(name).c_str(), level);
    return RC_ERROR;
  }
  std::string_view target_name = without_prefix(name);
  Subscript sub;
  if (parse_subscript(target_name, sub) != SubscriptKind::None) return link_element(interp, cmd, home, target_name, local);
  if (home == interp->frame && target_name == local) {  // a variable cannot stand for itself
    quarnError(interp, "%s: '%s' already exists at level %i\r\n", cmd, std::string(local).c_str(), current);
    return RC_ERROR;
  }
  std::shared_ptr<Var> target = find_shared(home, target_name);
  if (!target) {
    // A missing scalar is created empty in its home frame so that the link has a record to point
    // at.
    add_var(home, target_name, "");
    target = find_shared(home, target_name);
  }
  add_link(interp, local, target);
  return RC_OK;
}

// Any word starting with a digit is read as a level, so upvar never treats such a word as a
// variable name.
bool is_level_word(std::string_view word) {
  return !word.empty() && (word[0] == '@' || std::isdigit(static_cast<unsigned char>(word[0])));
}
}  // namespace

ReturnCode quarnCommandSet(Interp* interp, int argc, Value* argv, void*) {
  QUARN_MARK();
  if (argc < 2 || argc > 3) return quarnArgError(interp, argc, argv, argv[0].c_str());
  // The name "-" does nothing, and the previous result is left as it was.
  if (argv[1] == "-") return RC_OK;
  if (argv[1].empty()) {
    quarnError(interp, "%s: Variable name is empty\r\n", "set");
    return RC_ERROR;
  }
  // A value after a dictionary-producing command would make a dictionary; without a
  // dictionary layer it is assigned as plain text.
  std::optional<std::string_view> value;
  if (argc == 3) value = argv[2];
  // Passing argv[2] as the source lets the stored value share its text instead of copying it.
  return quarnSetVar(interp, argv[1], value, true, argc == 3 ? &argv[2] : nullptr);
}

// A plain variable that exists, read or given a new value.
QUARN_QUICK(quarnQuickSet) {
  // Returning false hands the call to the full command; this path handles only an existing,
  // plainly assignable variable.
  if (argc < 2 || argc > 3) return false;
  if (!is_plain_set_name(argv[1])) return false;
  Var* var = argv.variable(interp, 1);
  if (!var || !is_plain_assignable(var)) return false;
  if (argc == 3) assign_plain(var, argv[2]);
  interp->result = var->value;  // shared: the next result lets it go
  code = RC_OK;
  return true;
}

// The evaluator's own instruction for the same case, on a literal name.
DirectOp quarnDirectSet(std::string_view, int argc, std::string_view) {
  return argc == 3 ? DirectOp::Set : argc == 2 ? DirectOp::Read : DirectOp::None;
}

ReturnCode quarnCommandConst(Interp* interp, int argc, Value* argv, void*) {
  QUARN_MARK();
  bool nocomplain = false;
  std::vector<const Value*> words;
  for (int i = 1; i < argc; ++i) {
    if (ascii_iequals(argv[i], "-nocomplain"))
      nocomplain = true;
    else
      words.push_back(&argv[i]);
  }
  // With exactly two name words, argc above 4 means -nocomplain was given more than once.
  if (words.size() != 2 || argc > 4) return quarnArgError(interp, argc, argv, argv[0].c_str());
  // quarnMakeConst returns nonzero on failure; with -nocomplain, an existing variable takes the
  // new value and becomes const.
  return quarnMakeConst(interp, *words[0], *words[1], false, nocomplain, argv[0].c_str()) ? RC_ERROR : RC_OK;
}

ReturnCode quarnCommandSetResult(Interp* interp, int argc, Value* argv, void*) {
  if (argc != 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  return quarnSetResult(interp, argv[1]);
}

ReturnCode quarnCommandUpvar(Interp* interp, int argc, Value* argv, void*) {
  QUARN_MARK();
  bool nocomplain = false;
  std::string_view words[3];  // more is an error
  size_t count = 0;
  for (int i = 1; i < argc; ++i) {
    // Every dash word is dropped as an option; only -nocomplain (in any letter case) has an
    // effect, and others are ignored.
    if (!argv[i].empty() && argv[i][0] == '-') {
      nocomplain = nocomplain || ascii_iequals(argv[i], "-nocomplain");
      continue;
    }
    if (count == std::size(words)) return quarnArgError(interp, argc, argv, argv[0].c_str());
    words[count++] = argv[i];
  }
  int current = interp->frame->level;
  // At the top level, "one up" stays at level 0.
  int one_up = current > 0 ? current - 1 : 0;
  std::string_view name, local;
  int level = 0;
  // For example, at level 3 "upvar x" links x to level 2's x, "upvar ::x" links x to the global x,
  // and "upvar @0 x y" links local y to global x.
  if (count == 1 || (count == 2 && !is_level_word(words[0]))) {
    name = words[0];
    local = count == 2 ? words[1] : without_prefix(name);
    level = has_global_prefix(name) ? 0 : one_up;
  } else if (count == 2 || count == 3) {
    level = parse_level(words[0], current);
    name = words[1];
    local = count == 3 ? words[2] : without_prefix(name);
  } else {
    return quarnArgError(interp, argc, argv, argv[0].c_str());
  }
  interp->result.clear();
  return make_link(interp, argv[0].c_str(), level, name, local, nocomplain);
}

ReturnCode quarnCommandGlobal(Interp* interp, int argc, Value* argv, void*) {
  QUARN_MARK();
  if (argc < 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  // A -value with no word after it is taken as a variable name, not as an option.
  const auto is_value_option = [&](int i) { return ascii_iequals(argv[i], "-value") && i + 1 < argc; };
  const Value* initial = nullptr;  // the last -value given serves every name
  for (int i = 1; i < argc; ++i)
    if (is_value_option(i)) initial = &argv[++i];
  const Value* first_name = nullptr;
  for (int i = 1; i < argc; ++i) {
    if (is_value_option(i)) {
      ++i;
      continue;
    }
    const Value* name = &argv[i];
    if (!first_name) first_name = name;
    std::string_view plain = without_prefix(*name);
    // Checked before linking, because make_link creates a missing global, which would hide that it
    // was new.
    bool existed = interp->global_frame()->find(plain) != nullptr;
    size_t cut = name->rfind("::");
    // The local name is the text after the last "::", so "::a::b" is linked as b.
    const std::string_view local = cut == std::string::npos ? name->view() : name->view().substr(cut + 2);
    // At the top level the name already is the global variable: nothing to link.
    if (interp->frame != interp->global_frame()) {
      ReturnCode rc;
      // upvar drops words starting with '-' as options, so the link made is whatever upvar's
      // handling of the remaining words produces.
      if (name->starts_with('-')) {  // upvar would take it for an option: its way, exactly
        Value words[4] = {"upvar", "@0", *name, local};
        rc = quarnCommandUpvar(interp, 4, words, nullptr);
      } else {  // `upvar @0 name local`
        interp->result.clear();
        rc = make_link(interp, "upvar", 0, *name, local, false);
      }
      if (rc != RC_OK) {
        // The message always names the first name, even when a later name failed; the result then
        // becomes "0".
        quarnError(interp, "%s: %s setting variable '%s'\r\n", argv[0].c_str(), "Error", first_name->c_str());
        quarnSetResult(interp, "0");
        return rc;
      }
    }
    // -value sets only globals that did not exist before this command.
    if (initial && !existed) {
      // At the top level there is no link, so the global is set directly by its unprefixed name
      // with mode 0.
      if (interp->frame == interp->global_frame())
        set_var(interp, plain, *initial, 0);
      else
        set_var(interp, local, *initial);  // through the link, so both copies agree
    }
  }
  return quarnSetResult(interp, "1");
}

ReturnCode quarnCommandUplevel(Interp* interp, int argc, Value* argv, void*) {
  QUARN_MARK();
  if (argc < 2 || argc > 3) return quarnArgError(interp, argc, argv, argv[0].c_str());
  int level = 0;
  if (argc == 3)
    level = static_cast<int>(std::clamp<int64_t>(level_from_word(argv[1], interp->frame->level), INT32_MIN, INT32_MAX));
  CallFrame* target = frame_with_level(interp, level);
  if (!target) {
    quarnError(interp, "%s: Callframe %i not found\r\n", argv[0].c_str(), level);
    return RC_ERROR;
  }
  std::string script = argv[argc - 1];  // the words may change while the script runs
  // The frame switch lasts while at_level is in scope, which covers the whole evaluation of the
  // script.
  FrameSwitch at_level(interp, target);
  return quarnEval(interp, script);
}
