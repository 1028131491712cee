// Start-up variables: the program path, the command line as argv/argc, the environment
// as env, and the language constants, all in the global frame.
#include "interp/startup.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "interp/arrays.h"
#include "interp/interp.h"
#include "interp/vars_internal.h"
#include "console/platform.h"

// POSIX process environment: a null-terminated array of "NAME=value" strings.
extern char** environ;

namespace {
struct Constant {
  const char* name;
  const char* value;
};
// Published after the command line and the environment, in this order.
const Constant kConstantsBeforeDate[] = {
    {"tcl_precision", "2"},
    {"tcl_version", "1.26"},
    {"tcl_threaded", "0"},
};
const Constant kConstantsAfterDate[] = {
    {"win64", "False"},  // only a 32-bit program on 64-bit Windows says "True"
    {"NAN", "-1.#IND00000000000"},
    {"pi", "3.14159265358979323"},
    {"qbf", "The quick brown fox jumps over the lazy dog"},
    {"eof", "-1"},
    {"true", "1"},
    {"false", "0"},
};

void publish(Interp* interp, const char* name, std::string_view value, bool nocomplain = false) {
  quarnMakeConst(interp, name, value, true, nocomplain);
}

void mark_const_array(Interp* interp, const char* name) {
  // The array is filled element by element, then the variable itself is marked constant; a name
  // never set is left alone.
  if (Var* var = interp->frame->find(name)) var->is_const = true;
}

std::string program_path() {
  return PlatformProgramPath();
}

void publish_command_line(Interp* interp, const std::vector<std::string>& vector) {
  // vector[0] is skipped. {"quarn","s.tcl","x"} gives argv0 "s.tcl", argc "2", argv(0) "s.tcl" and
  // argv(1) "x"; with only vector[0], no argv array is made.
  if (vector.size() <= 1) {
    publish(interp, "argv0", "");
    publish(interp, "argc", "0");
    return;
  }
  publish(interp, "argv0", vector[1]);
  publish(interp, "argc", std::to_string(vector.size() - 1));
  for (size_t i = 1; i < vector.size(); ++i)
    quarnArraySet(interp, "argv", std::to_string(i - 1), escape_script_text(vector[i]));
  mark_const_array(interp, "argv");
}

void publish_environment(Interp* interp) {
  for (char** entry = environ; entry && *entry; ++entry) {
    std::string_view text = *entry;
    size_t eq = text.find('=');
    // Entries with no '=' or an empty name are skipped. Only the first '=' splits, so "A=b=c"
    // gives env(A) "b=c".
    if (eq == 0 || eq == std::string_view::npos) continue;
    quarnArraySet(interp, "env", text.substr(0, eq), escape_script_text(text.substr(eq + 1)));
  }
  mark_const_array(interp, "env");
}
}  // namespace

std::string escape_script_text(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 8);
  for (char c : text) {
    // Prefixes each substitution or grouping character with a backslash so the value reads back
    // literally: "a$b" becomes "a\$b".
    if (c == '\\' || c == '$' || c == '[' || c == ']' || c == '{' || c == '}') out += '\\';
    out += c;
  }
  return out;
}

std::string format_build_date(const char* date, const char* time) {
  char stamp[40];
  // __DATE__ is "Mmm dd yyyy": the year starts at offset 7, the month is the first three
  // characters, and the day at offset 4 may start with a blank, which atoi skips. The result is
  // year/month/two-digit day@time.
  std::snprintf(stamp, sizeof stamp, "%.4s/%.3s/%02d@%s", date + 7, date, std::atoi(date + 4), time);
  return stamp;
}

void quarnSetStartupVars(Interp* interp, const std::vector<std::string>& vector) {
  QUARN_MARK();
  // Switches to the global frame so every variable below is created there, whatever frame the
  // caller is in.
  FrameSwitch global(interp, interp->global_frame());
  publish(interp, "exe_name", escape_script_text(program_path()));
  publish_command_line(interp, vector);
  publish_environment(interp);
  for (const Constant& c : kConstantsBeforeDate) publish(interp, c.name, c.value);
  publish(interp, "tcl_cli", "0", true);
  publish(interp, "tcl_date", format_build_date(__DATE__, __TIME__));
  for (const Constant& c : kConstantsAfterDate) publish(interp, c.name, c.value);
  // These two are set as ordinary variables rather than constants.
  set_var(interp, "autoexec_ran", "0");
  set_var(interp, "tcl_cgi", "0");
}

std::string quarnProgramPath() { return program_path(); }
