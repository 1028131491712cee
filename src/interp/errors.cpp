// Error reporting: quarnError, the syntax-error reporter, code names, the crash report,
// the wrong-number-of-arguments report, and the error variables they keep.
#include <cstdarg>
#include <cstdio>
#include <exception>
#include <string>

#include "console/console.h"
#include "interp/interp.h"
#include "interp/options.h"
#include "interp/script_error.h"
#include "support/ascii.h"

namespace {
// Indexed by syntax-error number; quarnSyntaxError accepts only 0 to 7, so a new entry needs that
// bound raised too.
const char* const kErrorTexts[] = {"No error",
                                   "Syntax error",
                                   "Expected integer",
                                   "Stack overflow",
                                   "Error calling Velement",
                                   "Memory allocation",
                                   "Can't unset a struct member",
                                   "Error"};
// Indexed by return code; quarnCodeName accepts only 0 to 8.
const char* const kCodeNames[] = {"ok", "error", "return", "break", "continue", "exit", "stop", "goto", "defined"};

bool reporting() { return quarn_options.error_display || quarn_options.verbose; }

// With a null interpreter nothing is written, so the reporters below can run without one.
void set_global(Interp* interp, const char* name, std::string_view value) {
  if (interp) set_var(interp, name, value, 0);
}
}  // namespace

// Recorded outermost first; write_call_stack walks it from the back.
std::vector<std::string> quarn_call_stack;
bool quarn_error_shown = false;

namespace {
// Writes the recorded call stack, innermost first.
void write_call_stack() {
  ConsolePrintf("\r\n");
  // Counts down from size-1 to 0 without wrapping the unsigned index; an empty stack prints only
  // the leading line break.
  for (size_t i = quarn_call_stack.size(); i-- > 0;) {
    std::string rec = quarn_call_stack[i];
    while (!rec.empty() && (rec.back() == '\r' || rec.back() == '\n' || rec.back() == '\t' || rec.back() == ' '))
      rec.pop_back();
    bool innermost = i + 1 == quarn_call_stack.size();
    SetTextAttribute(innermost ? 0x0E : 0x06);
    ConsolePrintf("%s %s", innermost ? "   At:" : "   In:", rec.empty() ? "[???]" : rec.c_str());
    ClearToEol(0);
    ConsolePrintf("\r\n");
  }
}
}  // namespace

int quarnError(Interp* interp, const char* format, ...) {
  QuarnLineGuard guard;
  // An empty format returns before errorMsg is touched.
  if (!format || !*format) return 0;
  char buffer[1024];
  va_list args;
  va_start(args, format);
  // A message longer than the buffer is cut off; errorMsg is still written even when the display
  // below is suppressed.
  vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  std::string message(buffer);
  set_global(interp, "::errorMsg", message);
  quarn_error_shown = false;
  // One quiet request swallows exactly one report and is used up by it.
  if (quarn_options.suppress_once) {
    quarn_options.suppress_once = false;
    return 0;
  }
  if (!(quarn_options.single_step || quarn_options.verbose || quarn_options.error_display)) return 0;
  int saved = GetTextAttribute();
  if (quarn_options.single_step) {
    SetTextAttribute(0xE0);
    ConsolePrintf("Breakpoint ");
  } else if (quarn_options.stacktrace) {
    SetTextAttribute(0x4F);
    ConsolePrintf("Error: ");
  }
  // Only the label uses the highlight attribute; the message is printed in the attribute that was
  // in effect before.
  SetTextAttribute(saved);
  if (quarn_options.error_display) {
    quarn_error_shown = true;
    // When the message ends with a line feed, its trailing CR and LF are dropped and one CRLF is
    // printed after the attribute is reset; otherwise no line break follows.
    if (!message.empty() && message.back() == '\n') {
      while (!message.empty() && (message.back() == '\r' || message.back() == '\n')) message.pop_back();
      ConsolePrintf("%s ", message.c_str());
      ResetTextAttribute();
      ConsolePrintf("\r\n");
    } else {
      ConsolePrintf("%s ", message.c_str());
      ResetTextAttribute();
    }
  }
  if (quarn_options.stacktrace) write_call_stack();
  ResetTextAttribute();
  return 0;
}

void quarnSyntaxError(Interp* interp, int number, const char* text) {
  // errorCode is written for any number, but the display, errorMsg and the kept error text happen
  // only when the number is in the table's range.
  quarn_error_shown = reporting() && number >= 0 && number <= 7;
  if (quarn_error_shown) ConsolePrintf("%s: %s\r\n", text, kErrorTexts[number]);
  set_global(interp, "::errorCode", std::to_string(number));
  if (number >= 0 && number <= 7) {
    set_global(interp, "::errorMsg", kErrorTexts[number]);
    quarnKeepErrorText(interp, std::string(kErrorTexts[number]) + ": " + text);
  }
}

const char* quarnCodeName(Interp* interp, int code) {
  // A code outside the table gets a fixed name and leaves errorCode alone.
  if (code < 0 || code > 8) return "Unhandled error";
  set_global(interp, "::errorCode", std::to_string(code));
  return kCodeNames[code];
}

void quarnCrashReport(const char* place, const char* text) {
  if (!reporting()) return;
  SetTextAttribute(0x0C);
  ConsolePrintf("\r\nException in '%s' at line %li", place, static_cast<long>(quarn_line));
  if (text) ConsolePrintf(" (%s)", text);
  ResetTextAttribute();
  ConsolePrintf("\r\n");
}

ReturnCode quarnArgError(Interp* interp, int argc, Value* argv, const char* name) {
  ResetTextAttribute();
  // A final "/?" or "--help" in any case hands over to the help command for this name when one is
  // registered; otherwise the usage report below is printed.
  if (argc >= 2 && (argv[argc - 1] == "/?" || ascii_iequals(argv[argc - 1], "--help"))) {
    if (CommandEntry* help = quarnGetCommand(interp, "help")) {
      Value words[2] = {"help", name};
      return quarnCallHandler(interp, *help, 2, words);
    }
  }
  if (argc <= 0) return RC_ERROR;
  ConsolePrintf("Wrong number of args (%i) for '%.50s'\r\n\r\n", argc, name);
  ConsolePrintf("Arg\tValue\r\n");
  for (int i = 0; i < argc; ++i)
    ConsolePrintf(argv[i].size() >= 30 ? "%li:\t%-.50s...\r\n" : "%li:\t%-.50s\r\n", static_cast<long>(i),
                  argv[i].c_str());
  ConsolePrintf("\r\nArguments may need enclosing [] {} or \"\". Try: help %s\r\n", name);
  set_global(interp, "::errorCode", "6");
  set_global(interp, "::errorMsg", "Wrong number of arguments");
  quarn_error_shown = true;
  // RC_STOP is among the codes catch and try treat as a failure.
  return RC_STOP;
}

ReturnCode quarnHandlerEscaped() {
  try {
    // The bare throw rethrows the exception being handled, so this must be called from inside a
    // catch block; called outside one, it ends the program through std::terminate.
    throw;
  } catch (const std::exception& e) {
    quarnCrashReport("quarnEval", e.what());
  } catch (...) {
    quarnCrashReport("quarnEval");
  }
  return RC_ERROR;
}
