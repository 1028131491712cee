// Scalar variables: lookup by scope, glob lookup, assignment through links, and the
// `set` worker with its array(key) form.
#include <exception>
#include <string>

#include "console/console.h"
#include "interp/arrays.h"
#include "interp/interp.h"
#include "interp/locals.h"
#include "interp/vars_internal.h"
#include "support/wildcard.h"

namespace {
const char* const kSetCommand = "set";


constexpr size_t kStaleIndex = SIZE_MAX;  // indexed_size of an index that no longer matches

// The frame's name index is in use and matches its variables: changes keep it so.
bool index_current(const CallFrame* frame) {
  return frame->vars.size() > kLinearFrameSearch && frame->indexed_size == frame->vars.size();
}

// Current value a link stands for: the element of an element link, else the value of the
// last live variable along the chain; nullopt when nothing can be read.
std::optional<std::string> chain_value(Interp* interp, const Var* link) {
  const Var* at = link;
  while (at->subscript.empty()) {
    std::shared_ptr<Var> next = at->link.lock();
    if (!next) break;  // the target was removed: the link behaves as a plain variable
    at = next.get();
    if (!at->linked) return at->value;
  }
  if (!at->subscript.empty()) return linked_element(interp, at);
  return at == link ? std::nullopt : std::optional<std::string>(at->value);
}

// Brings a link's copy of the value up to date ("{}" stands for an empty value).
void refresh_link(Interp* interp, Var* link) {
  std::optional<std::string> fresh = chain_value(interp, link);
  if (fresh) link->value = fresh->empty() ? "{}" : std::move(*fresh);
}

Var* get_var(Interp* interp, std::string_view name, int mode) {
  QUARN_MARK();
  if (!interp->frame) {
    quarnError(nullptr, "getvar: NULL callframe\r\n");
    return nullptr;
  }
  CallFrame* frame = var_frame(interp, name, mode);
  Var* var = frame->find(name);
  if (var && var->linked && var->level != interp->frame->level) refresh_link(interp, var);
  return var;
}

Var* glob_var(Interp* interp, std::string_view pattern, bool fold_case, int mode) {
  if (!interp->frame) {
    quarnError(nullptr, "getVarGlob: NULL callframe\r\n");
    return nullptr;
  }
  const CallFrame* frame = var_frame(interp, pattern, mode);
  for (auto it = frame->vars.rbegin(); it != frame->vars.rend(); ++it)
    if (wildcard_match((*it)->name, pattern, fold_case)) return it->get();
  return nullptr;
}

// Value `set` gives for a variable that is read.
std::string read_value(const Var* var) {
  switch (var->type) {
    case VT_AUTO:  // members and dictionaries have no layer of their own: plain value
    case VT_FIELD:
    case VT_DICTIONARY:
      return var->value;
    case VT_STRUCT:
      return "<struct>";
    default:
      return {};
  }
}

ReturnCode fail(Interp* interp, bool report, const char* format, std::string_view a, std::string_view b = {},
                std::string_view c = {}) {
  if (report)
    quarnError(interp, format, kSetCommand, std::string(a).c_str(), std::string(b).c_str(), std::string(c).c_str());
  interp->result.clear();
  return RC_ERROR;
}

ReturnCode set_element(Interp* interp, const Subscript& sub, std::optional<std::string_view> value, bool report) {
  std::string key = clean_key(sub.key);
  Var* array = quarnGetVar(interp, sub.array);
  if (array && array->type != VT_ARRAY && array->type != VT_AUTO)
    return fail(interp, report, "%s: Variable '%s' can't store an array\r\n", sub.array);
  if (value) {
    int rc = quarnArraySet(interp, sub.array, key, *value);
    quarnSetResult(interp, rc == 0 ? *value : std::string_view());
    return rc;
  }
  std::optional<std::string> element = array ? quarnArrayGet(interp, array, key) : std::nullopt;
  if (!element) return fail(interp, report, "%s: No such array element %s(%s)\r\n", sub.array, key);
  return quarnSetResult(interp, std::move(*element));
}

ReturnCode write_var(Interp* interp, Var* var, std::string_view name, std::string_view value, bool report,
                     const Value* source) {
  if (var->type == VT_AUTO && var->linked && !var->subscript.empty()) {
    assign_through(interp, var, value);  // the element changes; the result stays as it is
    return RC_OK;
  }
  if (var->type == VT_DICTIONARY) {  // a dictionary becomes a plain variable first
    var->array_store.reset();
    var->type = VT_AUTO;
  }
  if (var->type != VT_AUTO || var->is_member || var->is_const)
    return fail(interp, report, "%s: Variable '%s', object type '%s' not handled\r\n", name,
                var->is_const ? "const" : quarnVarTypeName(var->type));
  assign_through(interp, var, value, source);
  var->length = static_cast<int32_t>(value.size());
  return quarnSetResult(interp, var->value);
}
}  // namespace

// ---------------------------------------------------------------- shared helpers

CallFrame* var_frame(Interp* interp, std::string_view& name, int mode) {
  if (has_global_prefix(name)) {
    name.remove_prefix(2);
    return interp->global_frame();
  }
  return mode == -1 ? interp->frame : interp->global_frame();
}

std::shared_ptr<Var> find_shared(const CallFrame* frame, std::string_view name) {
  for (auto it = frame->vars.rbegin(); it != frame->vars.rend(); ++it)
    if ((*it)->name == name) return *it;
  return nullptr;
}

CallFrame* frame_holding(const Interp* interp, const Var* var) {
  for (auto f = interp->frame_store.rbegin(); f != interp->frame_store.rend(); ++f)
    for (const auto& v : (*f)->vars)
      if (v.get() == var) return f->get();
  return nullptr;
}

namespace {
// Stores a variable's own copy of a value: the source's text shared, or the text copied.
void store_value(Var* var, std::string_view value, const Value* source) {
  if (source) var->value.adopt(*source);
  else var->value.assign(value);
}

// Variable records a frame keeps for its next variables.
constexpr size_t kSpareVars = 16;

std::shared_ptr<Var> new_var(CallFrame* frame) {
  if (frame->spare_vars.empty()) return std::make_shared<Var>();
  std::shared_ptr<Var> var = std::move(frame->spare_vars.back());
  frame->spare_vars.pop_back();
  return var;
}
}  // namespace

namespace {
// Every field of a record back to its start (as Var{} has them), the texts' storage kept;
// cheaper than assigning a fresh record on every procedure return. Keep in step with Var
// (and with quarnLocalReusable).
// The name stays: add_var gives it anew, and a call of the same procedure again finds it
// already there.
void reset_var(Var& var) {
  var.value = Value();
  var.type = VT_AUTO;
  var.length = 0;
  var.is_member = var.is_const = var.is_protected = var.nocase = false;
  var.level = 0;
  var.link.reset();
  var.linked = var.link_target = false;
  if (var.stack_store) var.stack_store.reset();
  if (var.array_store) var.array_store.reset();
  var.modified = false;
  var.subscript.clear();
}
}  // namespace

void drop_vars(CallFrame* frame, size_t first) {
  // newest first, so the frame's next first variable takes its first record
  const auto end = frame->vars.rend() - static_cast<std::ptrdiff_t>(first);
  for (auto it = frame->vars.rbegin(); it != end; ++it) {
    std::shared_ptr<Var>& var = *it;
    if (var.use_count() != 1 || var->link_target || frame->spare_vars.size() >= kSpareVars) continue;
    reset_var(*var);
    frame->spare_vars.push_back(std::move(var));
  }
  frame->vars.resize(first);
  frame->version = quarnNextGeneration();
  if (!frame->index.empty()) frame->index.clear();
  frame->indexed_size = 0;
}

namespace {
// Most version steps a frame remembers.
constexpr size_t kVersionSteps = 8;

// The version a frame takes on adding `name` (see CallFrame::version_steps).
uint64_t version_after_adding(CallFrame* frame, std::string_view name) {
  for (const CallFrame::VersionStep& step : frame->version_steps)
    if (step.from == frame->version && step.name == name) return step.to;
  const uint64_t to = quarnNextGeneration();
  if (frame->version_steps.size() < kVersionSteps)
    frame->version_steps.push_back({frame->version, to, std::string(name)});
  return to;
}
}  // namespace

Var* add_var(CallFrame* frame, std::string_view name, std::string_view value, const Value* source) {
  std::shared_ptr<Var> var = new_var(frame);
  if (var->name != name) var->name.assign(name);
  store_value(var.get(), value, source);
  var->level = frame->level;
  var->modified = true;
  const bool indexed = index_current(frame);
  Var* const added = var.get();
  frame->vars.push_back(std::move(var));
  frame->version = version_after_adding(frame, added->name);
  if (indexed) {  // keep a current index current; any other is rebuilt when next searched
    frame->index[added->name] = added;
    frame->indexed_size = frame->vars.size();
  } else {
    frame->indexed_size = kStaleIndex;
  }
  return added;
}

void remove_var(CallFrame* frame, const Var* var) {
  const bool indexed = index_current(frame);
  for (auto it = frame->vars.begin(); it != frame->vars.end(); ++it)
    if (it->get() == var) {
      std::shared_ptr<Var> keep = *it;  // its name is the index key until the key goes
      frame->vars.erase(it);
      frame->version = quarnNextGeneration();
      frame->removed = true;
      if (!indexed) {
        frame->indexed_size = kStaleIndex;
        return;
      }
      frame->indexed_size = frame->vars.size();
      auto entry = frame->index.find(keep->name);
      if (entry == frame->index.end() || entry->second != var) return;
      frame->index.erase(entry);
      for (auto older = frame->vars.rbegin(); older != frame->vars.rend(); ++older)
        if ((*older)->name == keep->name) {  // an older record of the name shows through
          frame->index[(*older)->name] = older->get();
          break;
        }
      return;
    }
}

std::optional<std::string> linked_element(Interp* interp, const Var* link) {
  std::shared_ptr<Var> array = link->link.lock();
  if (!array) return std::nullopt;
  return quarnArrayGet(interp, array.get(), link->subscript);
}

int assign_through(Interp* interp, Var* var, std::string_view value, const Value* source) {
  var->modified = true;
  if (!var->linked) {
    store_value(var, value, source);
    return 0;
  }
  std::shared_ptr<Var> target = var->link.lock();
  if (!var->subscript.empty()) {
    if (!target) return 1;
    CallFrame* home = frame_holding(interp, target.get());
    if (!home) return 1;
    FrameSwitch in_home(interp, home);
    std::string_view stored = value.empty() ? std::string_view("{}") : value;
    if (quarnArraySet(interp, target->name, var->subscript, stored) != 0) return 1;
    var->value.assign(stored);  // the link's own copy, read from its own level
    return 0;
  }
  int rc = target ? assign_through(interp, target.get(), value, source) : 0;
  store_value(var, value, source);
  return rc;
}

SubscriptKind parse_subscript(std::string_view word, Subscript& out) {
  size_t open = word.size() > 1 ? word.find('(', 1) : std::string_view::npos;
  if (open == std::string_view::npos) return SubscriptKind::None;
  size_t close = word.find(')', open + 1);
  if (close == std::string_view::npos || close == open + 1) return SubscriptKind::Malformed;
  out.array = word.substr(0, open);
  out.key = word.substr(open + 1, close - open - 1);
  return SubscriptKind::Element;
}

std::string unescape_blanks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == ' ') ++i;
    out += text[i];
  }
  return out;
}

std::string clean_key(std::string_view key) {
  if (!key.empty() && key.front() == '"') key.remove_prefix(1);
  if (!key.empty() && key.back() == '"') key.remove_suffix(1);
  return unescape_blanks(key);
}

// ---------------------------------------------------------------- public entry points

Var* quarnGetVar(Interp* interp, std::string_view name, int mode) {
  QuarnLineGuard guard;
  try {
    return get_var(interp, name, mode);
  } catch (const std::exception&) {
    quarnCrashReport("quarnGetVar");
  }
  return nullptr;
}

Var* getVarGlob(Interp* interp, std::string_view pattern, bool fold_case, int mode) {
  QuarnLineGuard guard;
  QUARN_MARK();
  try {
    return glob_var(interp, pattern, fold_case, mode);
  } catch (const std::exception&) {
    ConsolePrintf("Exception in vornGetVarGlob: i->callframe=0x%x\r\n",
                  static_cast<unsigned>(reinterpret_cast<uintptr_t>(interp->frame)));
    quarnCrashReport("quarnGetVarGlob");
  }
  return nullptr;
}

namespace {
// set_var, sharing the text of `source` when given (`value` then views it, or is empty while
// its number's text is still to be written: only a link chain reads the text).
// A slot, when given, answers the lookup while it matches the frame and is filled in afresh.
int store_var(Interp* interp, std::string_view name, std::string_view value, int mode, const Value* source,
              VarSlot* slot = nullptr) {
  QUARN_MARK();
  if (name.empty() || !interp->frame) return 1;
  CallFrame* frame = var_frame(interp, name, mode);
  Var* var = slot && slot->frame == frame && slot->version == frame->version ? slot->var : frame->find(name);
  if (slot) *slot = {frame, frame->version, var};
  if (!var) {
    add_var(frame, name, value, source);
    return 0;
  }
  if (var->type == VT_AUTO) {
    assign_through(interp, var, source && var->linked ? source->view() : value, source);
    return 0;
  }
  // The report stores itself in ::errorMsg through set_var: never report from inside it.
  static bool reporting = false;
  if (!reporting) {
    reporting = true;
    quarnError(interp,
               var->type == VT_DICTIONARY ? "set_var: Can't assign to '%s' (type %s)\r\n"
                                          : "set_var: Bad variable type '%s' (type %s)\r\n",
               var->name.c_str(), quarnVarTypeName(var->type));
    reporting = false;
  }
  return 1;
}

}  // namespace

int set_var(Interp* interp, std::string_view name, std::string_view value, int mode) {
  return store_var(interp, name, value, mode, nullptr);
}

int set_var_slot(Interp* interp, std::string_view name, std::string_view value, VarSlot& slot) {
  return store_var(interp, name, value, -1, nullptr, &slot);
}

int set_var_slot(Interp* interp, std::string_view name, const Value& value, VarSlot& slot) {
  return store_var(interp, name, value.text_due() ? std::string_view() : value.view(), -1, &value, &slot);
}

int set_var_value(Interp* interp, std::string_view name, const Value& value, int mode) {
  // a plain variable takes the value itself: the text of a kept number is not written for it
  return store_var(interp, name, value.text_due() ? std::string_view() : value.view(), mode, &value);
}

void quarnDropLocals(CallFrame* frame, size_t first) { drop_vars(frame, first); }

void quarnAddLocal(Interp* interp, std::string_view name, const Value& value) {
  add_var(interp->frame, name, value.text_due() ? std::string_view() : value.view(), &value);
}

ReturnCode quarnSetVar(Interp* interp, std::string_view name, std::optional<std::string_view> value, bool report,
                       const Value* source) {
  QUARN_MARK();
  Subscript sub;
  switch (parse_subscript(name, sub)) {
    case SubscriptKind::Element:
      return set_element(interp, sub, value, report);
    case SubscriptKind::Malformed:
      return fail(interp, report, "%s: Syntax error '%s'\r\n", name);
    case SubscriptKind::None:
      break;
  }
  Var* var = quarnGetVar(interp, name);
  if (!value) {
    if (!var) return fail(interp, report, "%s: Variable '%s' not found\r\n", name);
    if (var->type != VT_AUTO && var->type != VT_FIELD && var->type != VT_DICTIONARY)
      return quarnSetResult(interp, read_value(var));
    interp->result = var->value;  // shared, with what is kept with it
    return RC_OK;
  }
  if (var) return write_var(interp, var, name, *value, report, source);
  if (!name.empty()) {  // missing: made in the frame the name selects, without a second search
    std::string_view local = name;
    add_var(var_frame(interp, local, -1), local, *value, source);
  }
  return source ? quarnSetResult(interp, *source) : quarnSetResult(interp, *value);
}

int quarnMakeConst(Interp* interp, std::string_view name, std::string_view value, bool is_protected,
                   bool nocomplain, const char* command) {
  QUARN_MARK();
  if (name.empty()) return 1;
  CallFrame* frame = var_frame(interp, name, -1);
  Var* var = frame->find(name);
  if (var && !nocomplain) {
    quarnError(interp, "%s: Variable '%s' already exists\r\n", command, var->name.c_str());
    return 1;
  }
  if (var)
    var->value.assign(value);
  else
    var = add_var(frame, name, value);
  var->is_const = true;
  var->is_protected = var->is_protected || is_protected;
  return 0;
}
