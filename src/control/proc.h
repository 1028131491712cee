// Script procedures: the definition kept as a registry entry's private data, and the
// handler every procedure runs through.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "control/proc_body.h"
#include "interp/interp.h"

// Deepest frame level a procedure may be called from.
constexpr int32_t kMaxProcLevel = 1000;

struct ProcParam {
  int parts = 0;  // 1: bare name, 2: name and default, 0: empty element
  std::string name;
  Value default_value;  // computed once, when the procedure is defined
};

// Shared by a procedure's entry and its aliases; a running call keeps it alive (see
// `running`), so quarnMakeProcDef makes the only kind of holder that honours that.
struct ProcDef {
  std::string arg_text;
  Value body;
  std::vector<ProcParam> params;
  // Runs the body in the interpreter that defined the procedure, its compiled form found once.
  std::optional<RepeatedScript> body_run;
  std::unique_ptr<ReturnBody> return_body;  // a body `return [command]`: its shortcut
  std::unique_ptr<GuardBody> guard_body;    // a body that starts with a guard: its shortcut
  bool placed = false;  // the body's place in its file is kept (errors inside name their line)
  // The parameter names are distinct and local (no "::"): binding them to a fresh frame
  // needs no lookup of names already there.
  bool fresh_binding = false;
  // The version of a frame just filled by a fresh binding: every such frame holds the same
  // names in the same places, so lookups remembered in the body hold from call to call.
  uint64_t bound_version = 0;
  int bound_count = 0;  // parameters with a name: the variables a fresh binding makes
  // Binding fresh, every parameter has a name and the last is not `args`: parameter i takes
  // word i + 1 or its default.
  bool plain_params = false;
  // Frames of finished calls whose variables are still just the bound parameters (their values
  // let go): later calls bind into them instead of making frame and variables anew.
  std::vector<std::unique_ptr<CallFrame>> spare_frames;
  int running = 0;  // calls under way
  // Itself, once its last holder let go while calls were under way: the last call lets go.
  std::unique_ptr<ProcDef> orphan;

  ProcDef() = default;
  ~ProcDef();
  ProcDef(const ProcDef&) = delete;
  ProcDef& operator=(const ProcDef&) = delete;
};

// Parses an argument list into a definition; reports a bad element and returns null.
std::shared_ptr<ProcDef> quarnMakeProcDef(Interp* interp, std::string_view name, std::string_view arg_text,
                                          std::string_view body);
// Runs a procedure: pushes a frame, binds the words, evaluates the body, drops the frame.
ReturnCode quarnCommandCallProc(Interp* interp, int argc, Value* argv, void* private_data);
