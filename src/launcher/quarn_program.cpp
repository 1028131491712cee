// The script interpreter program: `quarn FILE ?arg ...?`, `quarn -` (standard input),
// `quarn -e SCRIPT`, `--help`, `--version`, and the interactive shell when standard input
// is a terminal and no script is named. Scripts are prepared like the embedded one.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/random.h"
#include "control/exit.h"
#include "interp/error_place.h"
#include "interp/eval.h"
#include "interp/interp.h"
#include "interp/startup.h"
#include "launcher/condition_warning.h"
#include "launcher/interactive.h"
#include "launcher/launcher.h"
#include "preprocess/prepare.h"
#include "interp/script_error.h"
#include "preprocess/preprocess.h"

namespace {
constexpr const char* kStandardInput = "-";
constexpr const char* kVersion = "quarn 1.26\n";
constexpr const char* kUsage =
    "usage: quarn [FILE [ARG ...]]\n"
    "       quarn - [ARG ...]\n"
    "       quarn -e SCRIPT [ARG ...]\n"
    "       quarn --help | --version\n"
    "\n"
    "Runs a Quarn script: from FILE, from standard input (\"-\"), or the text given with -e.\n"
    "With no FILE and a terminal on standard input, starts an interactive shell\n"
    "(history in ~/.quarn_history; Ctrl-C gives up the line or stops the command running;\n"
    "`exit`, Ctrl-D or Ctrl-C twice at an empty prompt leaves it).\n"
    "\n"
    "An error that ends a script is named on standard error with its file and line, and\n"
    "the procedure calls that led there.\n"
    "\n"
    "Exit status: 0 after a normal end, the value given to `exit`, 1 when the script ends\n"
    "with an error or cannot be prepared, 2 when it cannot be read or the options are wrong.\n";

// What the command line asks for.
struct Request {
  enum Kind { File, Inline, Shell, Help, Version, Misuse } kind = File;
  const char* source = kStandardInput;  // path, "-", or the -e text
  int first_arg = 2;                    // index of the script's first argument in argv
};

Request read_request(int argc, char** argv) {
  if (argc < 2) return {isatty(0) ? Request::Shell : Request::File, kStandardInput, argc};
  std::string_view first = argv[1];
  if (first == "--help" || first == "-h") return {Request::Help};
  if (first == "--version") return {Request::Version};
  if (first == "-e") {
    if (argc < 3) return {Request::Misuse, argv[1]};
    return {Request::Inline, argv[2], 3};
  }
  if (first.size() > 1 && first[0] == '-' && first != "--") return {Request::Misuse, argv[1]};
  if (first == "--") {
    if (argc < 3) return {Request::Misuse, argv[1]};
    return {Request::File, argv[2], 3};
  }
  return {Request::File, argv[1], 2};
}

// Reads a whole file ("-" is standard input); returns 0 or the error number.
int read_script(const char* path, std::string& text) {
  bool from_stdin = std::strcmp(path, kStandardInput) == 0;
  std::FILE* file = from_stdin ? stdin : std::fopen(path, "rb");
  if (!file) return errno;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> owner(from_stdin ? nullptr : file, std::fclose);
  char buffer[65536];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
  return std::ferror(file) ? (errno ? errno : EIO) : 0;
}

std::unique_ptr<Interp> start_interpreter() {
  ConsoleOpen();
  quarnSeedRandom();
  quarn_exit_code.reset();
  auto interp = quarnCreateInterp();
  quarn_interactive_shell = RunInteractiveShell;  // for `cli`
  InstallConditionWarning();
  quarnRegisterBuiltins(interp.get(), false);
  return interp;
}

// "quarn: PLACE: MESSAGE" on standard error, the message's further lines indented below it.
void report_error(const std::string& place, const std::string& message) {
  size_t end = message.find('\n');
  std::fprintf(stderr, "quarn: %s: %.*s\n", place.c_str(), static_cast<int>(std::min(end, message.size())),
               message.c_str());
  while (end != std::string::npos) {
    const size_t start = end + 1;
    end = message.find('\n', start);
    std::fprintf(stderr, "  %.*s\n", static_cast<int>(std::min(end, message.size()) - start), message.c_str() + start);
  }
}

// One line per procedure call (or sourced file), innermost first; a deep recursion shows its two ends.
void report_calls(const std::vector<ErrorCall>& calls) {
  constexpr size_t kInner = 20, kOuter = 5;
  for (size_t i = 0; i < calls.size(); ++i) {
    if (calls.size() > kInner + kOuter + 1 && i == kInner) {
      std::fprintf(stderr, "    ... %zu more calls ...\n", calls.size() - kInner - kOuter);
      i = calls.size() - kOuter;
    }
    const ErrorCall& call = calls[i];
    std::fprintf(stderr, call.sourced ? "    in file '%s' sourced from %s\n" : "    in proc '%s' called from %s\n",
                 call.proc.c_str(), call.call ? call.call->text().c_str() : "?");
  }
}

// Evaluates a prepared script; an uncaught error is named on standard error with the line
// where it happened (`source_lines` maps the prepared text's lines back to the file's) and
// the procedure calls that led there, one line each, innermost first.
int run_script(Interp* interp, const std::string& script, const char* name, const std::vector<long>& source_lines) {
  quarn_top_command_offset = 0;
  quarn_error_places = true;
  quarnForgetErrorPlaces();
  const uint64_t sites_before = quarn_eval_site_count;
  ReturnCode code;
  {
    RunningSource running(script, std::make_shared<SourceFile>(SourceFile{name, source_lines}));
    code = quarnEval(interp, script);
  }
  int exit_code = QuarnExitCode(code);
  if (code == RC_ERROR || code == RC_STOP) {
    ConsoleFlush();
    const ErrorPlaces& places = quarnLastErrorPlaces();
    const bool placed = places.where && !places.sites.empty() && places.sites.front().first > sites_before;
    std::string place;
    if (placed) {
      place = places.where->text();
    } else {
      long line = line_of_offset(script, quarn_top_command_offset);
      if (line >= 1 && static_cast<size_t>(line) <= source_lines.size())
        line = source_lines[static_cast<size_t>(line) - 1];
      place = std::string(name) + ":" + std::to_string(line);
    }
    report_error(place, script_error_text(interp, code));
    if (placed) report_calls(places.calls);
  }
  return exit_code;
}

// The preprocessor's refusal, on standard error.
void report_preprocess_failure(const char* name) {
  const PreprocessFailure& failure = quarn_preprocess_failure;
  if (failure.message.empty()) return;
  report_error(failure.line > 0 ? std::string(name) + ":" + std::to_string(failure.line) : std::string(name),
               failure.message);
}
}  // namespace

int QuarnExitCode(int code) {
  switch (code) {
    case RC_EXIT:
      return quarn_exit_code.value_or(0) & 0xFF;  // a process keeps the low byte
    case RC_ERROR:
    case RC_STOP:
      return 1;
    default:
      return 0;
  }
}

int QuarnMain(int argc, char** argv) {
  Request request = read_request(argc, argv);
  switch (request.kind) {
    case Request::Help:
      std::fputs(kUsage, stdout);
      return 0;
    case Request::Version:
      std::fputs(kVersion, stdout);
      return 0;
    case Request::Misuse:
      if (std::strcmp(request.source, "-e") == 0 || std::strcmp(request.source, "--") == 0)
        std::fprintf(stderr, "quarn: %s needs a value\n%s", request.source, kUsage);
      else
        std::fprintf(stderr, "quarn: unknown option '%s'\n%s", request.source, kUsage);
      return 2;
    case Request::Shell: {
      auto interp = start_interpreter();
      quarnSetStartupVars(interp.get(), build_argument_vector("quarn", "", argc, argv, argc));
      return RunInteractiveShell(interp.get());
    }
    case Request::File:
    case Request::Inline:
      break;
  }
  std::string script;
  const char* name = request.source;
  if (request.kind == Request::Inline) {
    script = request.source;
    name = "-e";
  } else if (int error = read_script(request.source, script)) {
    std::fprintf(stderr, "quarn: cannot read '%s': %s\n", request.source, std::strerror(error));
    return 2;
  }
  auto interp = start_interpreter();
  auto vector = build_argument_vector("quarn", name, argc, argv, request.first_arg);
  const Prepared prepared = prepare_script(interp.get(), script, vector, name);
  if (prepared == Prepared::Nothing) return 0;  // only comments or nothing: a normal end
  if (prepared == Prepared::Refused) {
    ConsoleFlush();
    report_preprocess_failure(name);
    return 1;
  }
  const std::vector<long> source_lines = quarn_source_lines;  // the script may preprocess others
  return run_script(interp.get(), script, name, source_lines);
}
