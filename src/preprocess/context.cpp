// One preprocessor run's shared state: switches saved and restored, the directive
// interpreter, and the diagnostics channel.
#include "preprocess/context.h"

#include <cstdarg>
#include <cstdio>

#include "console/console.h"
#include "interp/options.h"
#include "interp/startup.h"

namespace {
constexpr const char* kHtmlHead = "Content-type: text/html\r\n\r\n<font color=\"grey\"><pre>";
constexpr const char* kHtmlTail = "</pre>\r\n";
}  // namespace

// Autoexec is switched off for the whole run once its old value is saved.
RunSwitches::RunSwitches() : saved_current_(quarn_current), saved_autoexec_(quarn_options.autoexec) {
  quarn_options.autoexec = false;
}

// Because the restore happens in the destructor, both switches come back even when a run ends
// early by an exception, such as the std::bad_alloc that quarnPreprocess catches.
RunSwitches::~RunSwitches() {
  quarn_current = saved_current_;
  quarn_options.autoexec = saved_autoexec_;
}

Interp* DirectiveInterp::get() {
  // The interpreter is created and set up on the first call only. Later directives of the run
  // reuse it, so state set by one #exec is seen by later ones.
  if (!interp_) {
    interp_ = quarnCreateInterp();
    quarnRegisterBuiltins(interp_.get(), false);
    quarnSetStartupVars(interp_.get(), {});
  }
  return interp_.get();
}

ReturnCode DirectiveInterp::eval(std::string_view script, std::string& result) {
  Interp* interp = get();
  ReturnCode code = quarnEval(interp, script);
  // The interpreter's result is copied whatever the return code is.
  result = interp->result;
  return code;
}

MppContext::MppContext(std::string_view source, bool evaluate_directives)
    : source_name(source), evaluate(evaluate_directives) {}

MppContext::~MppContext() {
  // Closes the HTML wrapper only if report opened it.
  if (html_open_) ConsolePrintf("%s", kHtmlTail);
}

void MppContext::report(const char* format, ...) {
  // The HTML header goes out before the first diagnostic only, so a run with no diagnostics prints
  // no wrapper.
  if (quarn_options.html && !html_open_) {
    ConsolePrintf("%s", kHtmlHead);
    html_open_ = true;
  }
  char buffer[4096];
  va_list args;
  va_start(args, format);
  int n = std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  if (n <= 0) return;
  // vsnprintf returns the length the text would have, so longer output is cut to the 4095
  // characters that fit in the buffer.
  const std::string_view text(buffer, std::min<size_t>(static_cast<size_t>(n), sizeof buffer - 1));
  SafeWriteFile(text);
  // Only the first diagnostic is kept, for failure to fall back on.
  if (first_report_.empty()) first_report_ = text;
}

PreprocessFailure MppContext::failure() const {
  if (!failure_.message.empty()) return failure_;
  std::string message = first_report_;
  if (message.starts_with("Error: ")) message.erase(0, 7);
  while (!message.empty() && (message.back() == '\n' || message.back() == '\r')) message.pop_back();
  for (char& c : message)
    if (c == '\r' || c == '\n') c = ' ';
  return {message, failure_.line};
}
