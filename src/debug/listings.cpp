// Listings for a person at the console: vars, functions, inspect and walk; and dump, which
// gives a script that makes the current frame's variables again.
#include <string>
#include <vector>

#include "console/console.h"
#include "control/proc.h"
#include "interp/arrays.h"
#include "support/list.h"
#include "debug/commands.h"
#include "support/stack.h"
#include "support/wildcard.h"

namespace {
constexpr size_t kShownValue = 50;  // listings cut values here

std::string shown_value(std::string_view value) {
  if (value.size() <= kShownValue) return std::string(value);
  return std::string(value.substr(0, kShownValue)) + "...";
}

// What a listing shows for a variable: its value, or a summary of its storage.
std::string value_summary(const Var& var) {
  if (var.linked) {
    std::shared_ptr<Var> target = var.link.lock();
    if (!target) return "-> (gone)";
    std::string shown = "-> " + target->name;
    if (!var.subscript.empty()) shown += "(" + var.subscript + ")";
    return shown;
  }
  if (var.type == VT_ARRAY) return "(" + std::to_string(quarnArrayElements(&var).size()) + " elements)";
  if (var.type == VT_STACK && var.stack_store)
    return "(" + std::to_string(var.stack_store->size()) + " of " + std::to_string(var.stack_store->capacity()) + " items)";
  return "'" + shown_value(var.value) + "'";
}

std::string listing_line(const Var& var) {
  char head[96];
  std::snprintf(head, sizeof head, "%-24s %-10s ", var.name.c_str(), quarnVarTypeName(var.type));
  return head + value_summary(var) + "\r\n";
}

bool braces_balance(std::string_view text) {
  int depth = 0;
  for (char c : text) {
    if (c == '{') ++depth;
    if (c == '}' && --depth < 0) return false;
  }
  return depth == 0 && (text.empty() || text.back() != '\\');
}

// A word that reads back as the text when evaluated: braced when it holds anything the
// evaluator would act on, escaped with backslashes when braces cannot hold it.
std::string script_word(std::string_view text) {
  if (text.empty()) return "{}";
  if (text.find_first_of(" \t\r\n$[]{}\";\\") == std::string_view::npos) return std::string(text);
  if (braces_balance(text)) return "{" + std::string(text) + "}";
  std::string out;
  for (char c : text) {
    if (std::string_view(" \t$[]{}\";\\").find(c) != std::string_view::npos) out += '\\';
    if (c == '\n') out += "\\n";
    else if (c == '\r') out += "\\r";
    else out += c;
  }
  return out;
}

std::string flags_of(const Var& var) {
  std::string flags;
  for (auto [on, name] : {std::pair{var.is_const, "const"}, std::pair{var.is_protected, "protected"},
                          std::pair{var.linked, "linked"}, std::pair{var.is_member, "member"},
                          std::pair{var.nocase, "nocase"}})
    if (on) flags += flags.empty() ? name : std::string(" ") + name;
  return flags.empty() ? "-" : flags;
}
}  // namespace

// vars ?pattern?: the current frame's variables, newest first.
ReturnCode quarnCommandVars(Interp* interp, int argc, Value* argv, void*) {
  if (argc > 2) return quarnArgError(interp, argc, argv, "vars");
  std::string out = "Variables at level " + std::to_string(interp->frame->level) + ":\r\n";
  size_t shown = 0;
  for (auto it = interp->frame->vars.rbegin(); it != interp->frame->vars.rend(); ++it) {
    if (argc == 2 && !wildcard_match((*it)->name, argv[1], false)) continue;
    out += listing_line(**it);
    ++shown;
  }
  if (shown == 0) out += "(none)\r\n";
  SafeWriteFile(out);
  interp->result.clear();
  return RC_OK;
}

// functions ?pattern?: the procedures with their argument lists.
ReturnCode quarnCommandFunctions(Interp* interp, int argc, Value* argv, void*) {
  if (argc > 2) return quarnArgError(interp, argc, argv, "functions");
  std::string out;
  for (const CommandEntry& entry : interp->commands) {
    const ProcDef* def = procedure_of(interp, entry.name);
    if (!def || (argc == 2 && !wildcard_match(entry.name, argv[1], false))) continue;
    out += entry.name + " {" + def->arg_text + "}\r\n";
  }
  if (out.empty()) out = "(none)\r\n";
  SafeWriteFile(out);
  interp->result.clear();
  return RC_OK;
}

// inspect name: the variable's record, one field a line; the result is its type.
ReturnCode quarnCommandInspect(Interp* interp, int argc, Value* argv, void*) {
  if (argc != 2) return quarnArgError(interp, argc, argv, "inspect");
  const Var* var = quarnGetVar(interp, argv[1]);
  if (!var) {
    quarnError(interp, "%s: Variable '%s' not found\r\n", "inspect", argv[1].c_str());
    return RC_ERROR;
  }
  std::string out = "Name:   " + var->name + "\r\nType:   " + quarnVarTypeName(var->type) +
                    "\r\nLevel:  " + std::to_string(var->level) + "\r\nFlags:  " + flags_of(*var) +
                    "\r\nLength: " + std::to_string(var->value.size()) + "\r\nValue:  " + value_summary(*var) +
                    "\r\n";
  SafeWriteFile(out);
  return quarnSetResult(interp, quarnVarTypeName(var->type));
}

// walk: the frames from the current one out to the global frame; the result is the level.
ReturnCode quarnCommandWalk(Interp* interp, int argc, Value* argv, void*) {
  if (argc != 1) return quarnArgError(interp, argc, argv, "walk");
  std::string out;
  for (const CallFrame* frame = interp->frame; frame; frame = frame->parent) {
    out += "Level " + std::to_string(frame->level) + ": " + (frame->level == 0 ? "(global)" : frame->proc_name) +
           ", " + std::to_string(frame->vars.size()) + " variables";
    if (frame->argc > 0) out += ", running '" + shown_value(quarnJoinWords(frame->argc, frame->argv)) + "'";
    out += "\r\n";
  }
  SafeWriteFile(out);
  return quarnSetResult(interp, std::to_string(interp->frame->level));
}

// dump ?pattern?: `set` and `array set` commands that make the current frame's plain
// variables and arrays again (links, constants and stacks are left out).
ReturnCode quarnCommandDump(Interp* interp, int argc, Value* argv, void*) {
  if (argc > 2) return quarnArgError(interp, argc, argv, "dump");
  std::string out;
  for (const std::shared_ptr<Var>& var : interp->frame->vars) {
    if (var->linked || var->is_const || (argc == 2 && !wildcard_match(var->name, argv[1], false))) continue;
    std::vector<std::string> words;
    if (var->type == VT_AUTO) {
      words = {"set", var->name, var->value};
    } else if (var->type == VT_ARRAY) {
      std::vector<std::string> pairs;
      for (auto& [key, value] : quarnArrayElements(var.get())) {
        pairs.push_back(key);
        pairs.push_back(value);
      }
      words = {"array", "set", var->name, build_list(pairs)};
    } else {
      continue;
    }
    for (size_t i = 0; i < words.size(); ++i) out += (i ? " " : "") + script_word(words[i]);
    out += "\n";
  }
  return quarnSetResult(interp, std::move(out));
}
