// Interpreter creation, the result text, and the call-frame stack.
#include "interp/interp.h"

#include <cstring>

#include "interp/locals.h"
#include "interp/options.h"
#include "interp/vars_internal.h"

int (*quarn_interactive_shell)(Interp* interp) = nullptr;

namespace {
// At most this many dropped frames are kept for reuse; any beyond that are freed.
constexpr size_t kSpareFrames = 64;
}  // namespace

int32_t quarn_nesting = 0;
Interp* quarn_current = nullptr;
QuarnOptions quarn_options;

const char* quarnVarTypeName(int type) {
  static const char* const names[] = {"auto",    "const",      "array", "struct",  "field", "pointer",
                                      "variant", "dictionary", "stack", "unknown", "list"};
  // Types 0 through VT_LIST pick from the table; any other value gives "error".
  return type >= 0 && type <= VT_LIST ? names[type] : "error";
}

Var* CallFrame::find(std::string_view name) const {
  if (name.empty()) return nullptr;
  // Frames with more than kLinearFrameSearch variables use the hash index. The index is rebuilt
  // lazily whenever the variable count differs from the count at the last indexing.
  if (vars.size() > kLinearFrameSearch) {
    if (indexed_size != vars.size()) quarnIndexFrame(*this);
    auto it = index.find(name);
    return it != index.end() ? it->second : nullptr;
  }
  // Small frames are scanned newest first, so the latest record with a name wins, as in the index.
  // Size and first-character checks come before memcmp.
  for (auto it = vars.rbegin(); it != vars.rend(); ++it) {
    const std::string& n = (*it)->name;
    if (n.size() == name.size() && n[0] == name[0] && std::memcmp(n.data(), name.data(), n.size()) == 0)
      return it->get();
  }
  return nullptr;
}

void quarnIndexFrame(const CallFrame& frame) {
  frame.index.clear();
  // Later records overwrite earlier ones with the same name.
  for (const auto& var : frame.vars) frame.index[var->name] = var.get();  // newer records win
  frame.indexed_size = frame.vars.size();
}

std::unique_ptr<Interp> quarnCreateInterp() {
  QUARN_MARK();
  auto interp = std::make_unique<Interp>();
  // The first frame is the global frame. It has no parent and stays first in frame_store.
  interp->frame_store.push_back(std::make_unique<CallFrame>());
  interp->frame = interp->frame_store.back().get();
  interp->frame->version = quarnNextGeneration();
  // The most recently created interpreter becomes quarn_current.
  quarn_current = interp.get();
  return interp;
}

ReturnCode quarnSetResult(Interp* interp, std::string_view text) {
  interp->result.assign(text.data(), text.size());
  return RC_OK;
}

CallFrame* quarnFrameAtLevel(Interp* interp, int level) {
  // Walks parents until reaching a frame at or below `level`, or the global frame. Negative levels
  // are clamped to 0, so a request for level 1 from level 3 returns the level-1 ancestor.
  if (level < 0) level = 0;
  CallFrame* f = interp->frame;
  while (f->parent && f->level > level) f = f->parent;
  return f;
}

CallFrame* quarnPushCallFrame(Interp* interp, std::string_view proc_name) {
  std::unique_ptr<CallFrame> frame;
  // A spare frame is reused when one is available. Either way it gets a fresh version generation.
  if (interp->spare_frames.empty()) {
    frame = std::make_unique<CallFrame>();
  } else {
    frame = std::move(interp->spare_frames.back());
    interp->spare_frames.pop_back();
  }
  frame->version = quarnNextGeneration();
  return quarnPushCallFrame(interp, proc_name, std::move(frame));
}

CallFrame* quarnPushCallFrame(Interp* interp, std::string_view proc_name, std::unique_ptr<CallFrame> frame) {
  quarnEnterFrame(interp, frame.get(), proc_name);
  interp->frame_store.push_back(std::move(frame));
  interp->frame = interp->frame_store.back().get();
  return interp->frame;
}

// Drops the current frame; its variables go with it (links never free shared storage,
// since array and stack storage are shared pointers).
void quarnDropCallFrame(Interp* interp) {
  QuarnLineGuard guard;
  QUARN_MARK();
  CallFrame* dropping = interp->frame;
  // The global frame is never dropped.
  if (!dropping->parent) return;  // the global frame stays
  interp->frame = dropping->parent;
  // The search runs from the end, where the current frame normally sits.
  for (auto it = interp->frame_store.end(); it != interp->frame_store.begin();) {
    --it;
    if (it->get() == dropping) {
      std::unique_ptr<CallFrame> frame = std::move(*it);
      interp->frame_store.erase(it);
      // Variables are dropped before the frame is kept as a spare, so a reused frame starts empty
      // of them.
      drop_vars(frame.get());  // the variables go now, as they would with the frame
      if (interp->spare_frames.size() < kSpareFrames) interp->spare_frames.push_back(std::move(frame));
      break;
    }
  }
}
