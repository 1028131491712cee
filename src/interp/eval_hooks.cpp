// Debugging aids the evaluator runs around a known command while one is switched on:
// the command trace, the error-report call stack, the single-step prompt and profiling.
#include <chrono>
#include <cstdio>
#include <memory>

#include "console/console.h"
#include "interp/eval.h"
#include "support/ascii.h"

// Entries are keyed by command name and created by eval_hooks_after. They accumulate across calls,
// since nothing here clears them.
std::unordered_map<std::string, QuarnProfile> quarn_profile;

namespace {
// A relative path, so the log is opened in the current working directory.
const char* const kTraceLog = "trace.log";
constexpr size_t kRecordArgument = 80;  // call-stack records cut each argument here

// Lets the unique_ptr close the log on every return path.
struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// A "*" entry traces every command; otherwise the name must match exactly, case included.
bool is_traced(const Interp* interp, std::string_view name) {
  if (!interp->trace_on) return false;
  for (const std::string& traced : interp->trace_names)
    if (traced == "*" || traced == name) return true;
  return false;
}

void append_trace_log(std::string_view line) {
  // The log is reopened in append mode for each line. If it cannot be opened, the line is silently
  // dropped.
  std::unique_ptr<std::FILE, FileCloser> log(std::fopen(kTraceLog, "ab"));
  if (!log) return;
  std::fwrite(line.data(), 1, line.size(), log.get());
  std::fwrite("\r\n", 1, 2, log.get());
}

// Shows an empty text as "{}" so that the empty value is still visible.
const char* or_braces(const std::string& text) { return text.empty() ? "{}" : text.c_str(); }

void end_trace_line() {
  ClearToEol(0);
  ResetTextAttribute();
  ConsolePrintf("\r\n");
}

void trace_exec(Interp* interp, int argc, const Value* argv) {
  // The joined words are kept on the interpreter even when tracing to file. They are cleared by
  // eval_hooks_after, or by eval_hooks_before when the step prompt skips the command.
  interp->trace_text = quarnJoinWords(argc, argv);
  // Only the "Exec" line is written to the file. eval_hooks_after writes no "Retn" line in that
  // mode.
  if (quarn_options.trace_to_file) return append_trace_log(interp->trace_text);
  SetTextAttribute(0x0B);
  ConsolePrintf("Exec %li (%d)> '%s'", static_cast<long>(interp->command_serial), interp->level,
                or_braces(interp->trace_text));
  end_trace_line();
}

void trace_return(Interp* interp, std::string_view name) {
  SetTextAttribute(0x0D);
  ConsolePrintf("Retn %li (%d)> '%s' -> '%s'", static_cast<long>(interp->command_serial), interp->level,
                std::string(name).c_str(), or_braces(interp->result));
  end_trace_line();
}

// "name {arg} {arg}" with each argument cut to 80 characters ("..." when longer than 79).
std::string call_record(int argc, const Value* argv) {
  // The command name is written without braces.
  std::string record = argv[0];
  record += ' ';
  for (int i = 1; i < argc; ++i) {
    if (i > 1) record += ' ';
    record += '{';
    record.append(argv[i], 0, kRecordArgument);
    if (argv[i].size() > kRecordArgument - 1) record += "...";
    record += '}';
  }
  return record;
}

void show_call_stack() {
  // The loop counts down an unsigned index. It prints newest first, labelling the last record
  // pushed (the command about to run) "At:" and the older ones "In:".
  for (size_t i = quarn_call_stack.size(); i-- > 0;)
    ConsolePrintf("%s %s\r\n", i + 1 == quarn_call_stack.size() ? "   At:" : "   In:", quarn_call_stack[i].c_str());
}

void show_watches(Interp* interp) {
  for (const std::string& name : interp->watch_names) {
    ConsolePrintf("Watch:");
    Var* var = quarnGetVar(interp, name);
    if (!var) {
      ConsolePrintf("'%s' is out of scope \r\n", name.c_str());
      continue;
    }
    ConsolePrintf("'%-.30s'->", name.c_str());
    // Names are cut to 30 characters. A value shorter than 39 is shown whole; a longer one is cut
    // to 34 characters followed by "...".
    ConsolePrintf(var->value.size() < 39 ? "'%-.38s'\r\n" : "'%-.34s'...\r\n", var->value.c_str());
  }
}

// Runs the "vars" command through its handler only if it is registered, and ignores its return
// code.
void run_vars_command(Interp* interp) {
  if (CommandEntry* vars = quarnGetCommand(interp, "vars")) {
    Value words[1] = {"vars"};
    quarnCallHandler(interp, *vars, 1, words);
  }
}

// One key of the step prompt, case-folded; extended keys read as 0.
int read_step_key() {
  int key = ReadKey();
  // A 0 or 224 prefixes an extended key. The second read consumes that key's code, so it is not
  // left behind for the next prompt.
  if (key == 0 || key == 224) {
    ReadKey();
    return 0;
  }
  return ascii_lower(static_cast<unsigned char>(key));
}

// The single-step prompt; false when the user quits (the command is not run).
bool single_step(Interp* interp, std::string_view name) {
  // Keys that only show information, or unknown keys, redraw the prompt. Only the keys that return
  // leave the loop.
  for (;;) {
    if (interp->watch_on) show_watches(interp);
    SetTextAttribute(0xE0);
    ConsolePrintf("(%lu): Next ", static_cast<unsigned long>(interp->command_serial));
    SetTextAttribute(0x1F);
    ConsolePrintf("[%s]", std::string(name).c_str());
    ResetTextAttribute();
    ConsolePrintf("  Info Next Trace Resume Vars Watch%s Quit ", interp->watch_on ? "(ON) " : "(OFF)");
    KeyWaiting();    // takes the terminal for keys (which redraws it) before the prompt is shown
    ConsoleFlush();
    const int key = read_step_key();
    ConsolePrintf("\r\n");
    switch (key) {
      case 'i': show_call_stack(); break;
      // "t" prints the stack and then runs the command. "r" turns stepping off and runs it. "q",
      // Esc (27) and Ctrl-C (3) turn stepping off and skip the command.
      case 'n': case ' ': return true;
      case 't': show_call_stack(); return true;
      case 'r': quarn_options.single_step = false; return true;
      case 'v': run_vars_command(interp); break;
      case 'w': interp->watch_on = !interp->watch_on; break;
      case 'q': case 27: case 3: quarn_options.single_step = false; return false;
      default: break;
    }
  }
}

// Raw tick count; eval_hooks_after turns the difference back into a steady_clock duration.
int64_t now_ticks() { return std::chrono::steady_clock::now().time_since_epoch().count(); }
}  // namespace

// Profiling starts only after the step prompt, so time spent waiting at the prompt is not counted.
bool eval_hooks_before(Interp* interp, std::string_view name, int argc, Value* argv, HookRun& run) {
  if (is_traced(interp, name)) {
    run.traced = true;
    trace_exec(interp, argc, argv);
  }
  if (quarn_options.stacktrace) {
    quarn_call_stack.push_back(call_record(argc, argv));
    run.recorded = true;
  }
  if (quarn_options.single_step && !single_step(interp, name)) {
    // The caller gets false and runs no handler, so the call-stack push and trace text from this
    // call are undone here.
    if (run.recorded && !quarn_call_stack.empty()) quarn_call_stack.pop_back();
    if (run.traced) interp->trace_text.clear();
    return false;
  }
  if (quarn_options.profiling) {
    run.profiled = true;
    run.started = now_ticks();
  }
  return true;
}

void eval_hooks_after(Interp* interp, std::string_view name, const HookRun& run) {
  if (run.profiled) {
    // operator[] creates a zeroed record the first time a name is profiled.
    QuarnProfile& record = quarn_profile[std::string(name)];
    ++record.calls;
    record.seconds += std::chrono::duration<double>(std::chrono::steady_clock::duration(now_ticks() - run.started)).count();
  }
  // Pops only when this call pushed a record, and never from an empty stack.
  if (run.recorded && !quarn_call_stack.empty()) quarn_call_stack.pop_back();
  if (run.traced) {
    // Prints the "Retn" line only on the console, matching trace_exec, which writes just the
    // "Exec" line to the file.
    if (!quarn_options.trace_to_file) trace_return(interp, name);
    interp->trace_text.clear();
  }
}
