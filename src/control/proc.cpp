// proc and sub define procedures; the call handler runs them in a frame of their own.
#include "control/proc.h"

#include <algorithm>

#include "control/commands.h"
#include "interp/error_place.h"
#include "interp/locals.h"
#include "support/list.h"

namespace {
// Frames a procedure keeps for its next calls at first, and at most: a recursion takes one
// per level, and the room grows with the deepest recursion met.
constexpr size_t kSpareProcFrames = 32;
constexpr size_t kMostSpareProcFrames = 4096;

// Pushes a procedure frame and drops it on every way out (errors, die, exceptions). A
// procedure whose parameters bind fresh takes a frame its finished calls left, its
// variables already made, and gives the frame back when they are still just the parameters.
class FrameScope {
 public:
  FrameScope(Interp* interp, ProcDef& def, std::string_view proc_name) : interp_(interp), def_(def) {
    if (def.spare_frames.empty()) {
      const size_t room = def.spare_frames.capacity(), depth = static_cast<size_t>(def.running);
      if (def.fresh_binding && depth > room && room < kMostSpareProcFrames)
        def.spare_frames.reserve(std::min(std::max(2 * room, depth), kMostSpareProcFrames));
      frame_ = quarnPushCallFrame(interp, proc_name);
      return;
    }
    frame_ = quarnPushKeptFrame(interp, proc_name, def.spare_frames);
    reused_ = true;
  }
  ~FrameScope() {
    interp_->frame = frame_;  // in case a body left another frame current
    if (!give_back()) quarnDropCallFrame(interp_);
  }
  FrameScope(const FrameScope&) = delete;
  FrameScope& operator=(const FrameScope&) = delete;
  // The frame holds the parameters' variables already, in order.
  bool reused() const { return reused_; }
  CallFrame* frame() const { return frame_; }

 private:
  bool give_back() {
    // The version stays the bound one while no variable is added or removed; with variables
    // only added, the parameters are still the first records and the rest go.
    const size_t bound = static_cast<size_t>(def_.bound_count);
    std::vector<std::shared_ptr<Var>>& vars = frame_->vars;
    const bool only_bound = frame_->version == def_.bound_version;
    if (def_.spare_frames.size() >= def_.spare_frames.capacity() || vars.size() < bound ||
        (only_bound ? vars.size() != bound : !def_.fresh_binding || frame_->removed))
      return false;
    for (size_t i = 0; i < bound; ++i) {
      Var& var = *vars[i];
      if (!quarnLocalReusable(vars[i])) return false;
      var.value = Value();  // let go now either way: a dropped frame lets go of it too
    }
    if (!quarnPopKeptFrame(interp_, def_.spare_frames)) return false;  // room reserved with the definition
    if (!only_bound) {
      quarnDropLocals(frame_, bound);
      frame_->version = def_.bound_version;
    }
    return true;
  }

  Interp* interp_;
  ProcDef& def_;
  CallFrame* frame_;
  bool reused_ = false;
};

// Removes one pair of enclosing double quotes from a text longer than one character.
std::string_view unquote(std::string_view text) {
  if (text.size() > 1 && text.front() == '"' && text.back() == '"') return text.substr(1, text.size() - 2);
  return text;
}

// A default other than empty, "{}" or "" has its commands substituted now, once.
std::string compute_default(Interp* interp, std::string_view text) {
  text = unquote(text);
  if (text.empty() || text == "{}" || text == "\"\"") return {};
  CommandEntry* subst = quarnGetCommand(interp, "subst");
  if (!subst) return std::string(text);
  Value words[3] = {"subst", "-novariables", std::string(text)};
  quarnCallHandler(interp, *subst, 3, words);
  return interp->result.release_text();
}

// One element of an argument list: a name, or a name and its default.
bool parse_param(Interp* interp, std::string_view name, std::string_view element, ProcParam& param) {
  while (!element.empty() && (element.back() == ' ' || element.back() == '\t')) element.remove_suffix(1);
  ListItems parts;
  read_list(element, parts);
  if (parts.size() > 2) {
    quarnError(interp, "%s: Invalid argument '%.*s'\r\n", "proc", static_cast<int>(name.size()), name.data());
    return false;
  }
  param.parts = static_cast<int>(parts.size());
  if (parts.size() >= 1) param.name = unquote(parts[0]);
  if (parts.size() == 2) param.default_value = compute_default(interp, parts[1]);
  return true;
}

// The words of a last "args" parameter, as a list; words with a blank or tab are braced.
std::string join_rest(int first, int argc, const Value* argv) {
  std::string out;
  for (int i = first; i < argc; ++i) {
    if (i > first) out += ' ';
    const std::string& word = argv[i];
    if (word.empty())
      out += "{}";  // keeps an empty word as an element
    else if (word.find_first_of(" \t") != std::string::npos)
      out.append("{").append(word).append("}");
    else
      out += word;
  }
  return out;
}

// No parameter name repeats another or names a global variable.
bool distinct_local_names(const std::vector<ProcParam>& params) {
  for (size_t i = 0; i < params.size(); ++i) {
    if (has_global_prefix(params[i].name)) return false;
    for (size_t j = 0; j < i; ++j)
      if (!params[i].name.empty() && params[j].name == params[i].name) return false;
  }
  return true;
}

// Binds the call's words to the parameters in the current (new) frame; reports failures.
bool bind_params(Interp* interp, const ProcDef& def, int argc, Value* argv) {
  const int count = static_cast<int>(def.params.size());
  int k = 1;  // the word the next bound parameter takes
  for (int i = 0; i < count; ++i) {
    const ProcParam& param = def.params[i];
    if (param.name.empty()) continue;
    const Value* value = &param.default_value;
    Value rest;
    if (k < argc) {
      value = &argv[k];
      if (i == count - 1 && argc - k > 1 && param.name == "args") {
        rest = join_rest(k, argc, argv);
        value = &rest;
      }
    }
    ++k;
    if (def.fresh_binding) {
      quarnAddLocal(interp, param.name, *value);
    } else if (set_var_value(interp, param.name, *value) != 0) {
      quarnError(interp, "proc '%s' Failed to set variable '%s'\r\n", argv[0].c_str(), param.name.c_str());
      quarnError(interp, "proc: Exception calling '%s'\r\n", argv[0].c_str());
      interp->result.clear();
      return false;
    }
  }
  return true;
}

// Binds the words into the variables a reused frame holds, one per named parameter in order,
// as bind_params would have made them.
void rebind_params(const ProcDef& def, CallFrame* frame, int argc, const Value* argv) {
  const std::shared_ptr<Var>* vars = frame->vars.data();
  const int32_t level = frame->level;
  if (def.plain_params) {  // parameter i takes word i + 1 or its default
    const int count = def.bound_count;
    const int given = std::min(argc - 1, count);
    for (int i = 0; i < given; ++i) quarnRebindLocal(vars[i].get(), argv[i + 1], level);
    for (int i = given; i < count; ++i) quarnRebindLocal(vars[i].get(), def.params[i].default_value, level);
    return;
  }
  const int count = static_cast<int>(def.params.size());
  for (int i = 0, k = 1, bound = 0; i < count; ++i) {
    const ProcParam& param = def.params[i];
    if (param.name.empty()) continue;
    if (k >= argc) {
      quarnRebindLocal(vars[bound++].get(), param.default_value, level);
    } else if (i == count - 1 && argc - k > 1 && param.name == "args") {
      quarnRebindLocal(vars[bound++].get(), Value(join_rest(k, argc, argv)), level);
    } else {
      quarnRebindLocal(vars[bound++].get(), argv[k], level);
    }
    ++k;
  }
}

// Counts a call under way; the last call of a definition whose holders all let go while it
// ran (`clearprocs` in its body, say) ends it.
class RunningCall {
 public:
  explicit RunningCall(ProcDef& def) : def_(def) { ++def.running; }
  ~RunningCall() {
    if (--def_.running == 0 && def_.orphan) [[unlikely]] {
      std::unique_ptr<ProcDef> gone = std::move(def_.orphan);
    }
  }
  RunningCall(const RunningCall&) = delete;
  RunningCall& operator=(const RunningCall&) = delete;

 private:
  ProcDef& def_;
};

// The deleter of every shared definition: one with calls under way waits for the last of them.
void release_def(ProcDef* def) {
  std::unique_ptr<ProcDef> owned(def);
  if (def->running > 0) def->orphan = std::move(owned);
}

ReturnCode run_proc(Interp* interp, ProcDef& def, int argc, Value* argv) {
  const RunningCall running(def);  // the body outlives a removal (and ends after the frame goes)
  FrameScope scope(interp, def, argv[0].str());
  if (scope.reused()) rebind_params(def, scope.frame(), argc, argv);
  else if (!bind_params(interp, def, argc, argv)) return RC_ERROR;
  if (def.fresh_binding) scope.frame()->version = def.bound_version;
  ReturnCode code;
  if (def.return_body && quarnRunReturnBody(interp, def, *def.return_body, code)) return code;
  if (def.guard_body && quarnRunGuardBody(interp, def, *def.guard_body, code)) return code;
  if (def.body_run && def.body_run->interp() == interp) return def.body_run->run();
  return quarnEval(interp, def.body);
}
}  // namespace

ProcDef::~ProcDef() {
  if (placed) quarnForgetTextPlace(body.data());
}

std::shared_ptr<ProcDef> quarnMakeProcDef(Interp* interp, std::string_view name, std::string_view arg_text,
                                          std::string_view body) {
  std::shared_ptr<ProcDef> def(new ProcDef(), release_def);
  def->arg_text.assign(arg_text);
  def->body.assign(body);
  def->body_run.emplace(interp, def->body);
  quarnFindBodyShortcut(interp, *def);
  ListItems elements;
  read_list(def->arg_text, elements);
  def->params.resize(elements.size());
  for (size_t i = 0; i < elements.size(); ++i)
    if (!parse_param(interp, name, elements[i], def->params[i])) return nullptr;
  def->fresh_binding = distinct_local_names(def->params);
  def->bound_version = quarnNextGeneration();
  for (const ProcParam& param : def->params) def->bound_count += param.name.empty() ? 0 : 1;
  def->plain_params = def->fresh_binding && def->bound_count == static_cast<int>(def->params.size()) &&
                      (def->params.empty() || def->params.back().name != "args");
  if (def->fresh_binding) def->spare_frames.reserve(kSpareProcFrames);
  return def;
}

ReturnCode quarnCommandCallProc(Interp* interp, int argc, Value* argv, void* private_data) {
  QUARN_MARK();
  auto* def = static_cast<ProcDef*>(private_data);
  if (!def) {
    quarnError(interp, "proc: NULL pointer in pd\r\n");
    return RC_ERROR;
  }
  const int32_t level = interp->frame->level;
  if (level >= kMaxProcLevel) {
    quarnError(interp, "Stack overflow in proc '%s' at level %li (check recursion)\r\n", argv[0].c_str(),
               static_cast<long>(level));
    return RC_ERROR;
  }
  try {
    return run_proc(interp, *def, argc, argv);
  } catch (...) {
    quarnCrashReport("proc", "Unhandled exception");
    return RC_ERROR;
  }
}

QUARN_HANDLER(quarnCommandProc) {
  QUARN_MARK();
  if (argc < 4) return quarnArgError(interp, argc, argv, argv[0].c_str());
  std::shared_ptr<ProcDef> def = quarnMakeProcDef(interp, argv[1], argv[2], argv[3]);
  if (!def) return RC_ERROR;
  if (quarn_error_places && !def->body.empty()) {
    if (std::optional<SourcePlace> place = quarnPlaceOfWord(argv[3])) {
      quarnKeepTextPlace(def->body.data(), *place);
      def->placed = true;
    }
  }
  if (quarnRegisterCommand(interp, argv[1], quarnCommandCallProc, std::move(def), 1) != 0) {
    quarnError(interp, "%s: '%s' is already defined\r\n", "proc", argv[1].c_str());
    return RC_ERROR;
  }
  return quarnSetResult(interp, "");
}

QUARN_HANDLER(quarnCommandSub) {
  QUARN_MARK();
  if (argc < 3) return quarnArgError(interp, argc, argv, argv[0].c_str());
  if (argv[1].empty()) {
    quarnError(interp, "sub: Name may not be empty\r\n");
    return RC_ERROR;
  }
  Value words[4] = {"sub", argv[1], "", argv[2]};
  return quarnCommandProc(interp, 4, words, private_data) == RC_OK ? RC_OK : RC_ERROR;
}
