// Placeholder variable layer (replaced by the full scalar-variable layer).
#include "interp/commands.h"
#include "interp/interp.h"

namespace {
CallFrame* frame_for(Interp* interp, std::string_view& name, int mode) {
  if (name.size() >= 2 && name[0] == ':' && name[1] == ':') {
    name.remove_prefix(2);
    return interp->global_frame();
  }
  return mode == -1 ? interp->frame : interp->global_frame();
}
}  // namespace

Var* quarnGetVar(Interp* interp, std::string_view name, int mode) {
  CallFrame* f = frame_for(interp, name, mode);
  return f->find(name);
}

Var* getVarGlob(Interp*, std::string_view, bool, int) { return nullptr; }

int set_var(Interp* interp, std::string_view name, std::string_view value, int mode) {
  if (name.empty()) return 1;
  CallFrame* f = frame_for(interp, name, mode);
  if (Var* v = f->find(name)) {
    v->value.assign(value);
    v->modified = true;
    return 0;
  }
  auto v = std::make_shared<Var>();
  v->name.assign(name);
  v->value.assign(value);
  v->level = f->level;
  v->modified = true;
  f->vars.push_back(std::move(v));
  return 0;
}

ReturnCode quarnSetVar(Interp* interp, std::string_view name, std::optional<std::string_view> value, bool) {
  if (value) {
    set_var(interp, name, *value);
    return quarnSetResult(interp, *value);
  }
  Var* v = quarnGetVar(interp, name);
  if (!v) return RC_ERROR;
  return quarnSetResult(interp, v->value);
}

std::optional<std::string> quarnResolveVarRef(Interp*, std::string_view) { return std::nullopt; }
int quarnMakeConst(Interp*, std::string_view, std::string_view, bool, bool, const char*) { return 1; }

QUARN_HANDLER(quarnCommandSet) { return RC_OK; }
QUARN_HANDLER(quarnCommandGlobal) { return RC_OK; }
QUARN_HANDLER(quarnCommandUpvar) { return RC_OK; }
QUARN_HANDLER(quarnCommandUplevel) { return RC_OK; }
QUARN_HANDLER(quarnCommandUnset) { return RC_OK; }
QUARN_HANDLER(quarnCommandConst) { return RC_OK; }
QUARN_HANDLER(quarnCommandSetResult) { return RC_OK; }
