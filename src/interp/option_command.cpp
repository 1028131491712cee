// The option command: lists, reads and changes the process-wide switches, with one saved
// copy per switch for push/pop and "reset" from the configuration file.
#include <string>

#include "console/console.h"
#include "interp/commands.h"
#include "interp/config_file.h"
#include "interp/interp.h"
#include "interp/options.h"
#include "support/ascii.h"

namespace {
using Flag = bool QuarnOptions::*;

// One [Config] key and the flag its value is loaded into.
struct ConfigKey {
  const char* key;  // key of the [Config] section
  Flag field;
};

// A switch reads as on only when every flag in `fields` is on; a null first config key means
// "reset" turns the switch on instead of reading the file.
struct Switch {
  const char* name;
  Flag fields[2];        // the flags the switch sets together (second may be null)
  ConfigKey config[2];   // keys read by "reset"
  void (*turned_on)();   // what else turning the switch on does
};

// Turning escapes on also turns autoexec off; turning it off leaves autoexec alone.
void escapes_on() { quarn_options.autoexec = false; }
// Turning breakpoints on also turns on console echo and stack traces, so a stop is seen and
// traced.
void breakpoints_on() {
  quarn_options.console_echo = true;
  quarn_options.stacktrace = true;
}

// The order matters: list_switches reads these by position, 0 for autoexec through 6 for
// breakpoint.
const Switch kSwitches[] = {
    {"autoexec", {&QuarnOptions::autoexec}, {{"AutoExec", &QuarnOptions::autoexec}}, nullptr},
    {"echo",
     {&QuarnOptions::console_echo, &QuarnOptions::error_display},
     {{"ConsoleEcho", &QuarnOptions::console_echo}, {"Verbose", &QuarnOptions::verbose}},
     nullptr},
    {"escape", {&QuarnOptions::escapes}, {{"BackslashEscapes", &QuarnOptions::escapes}}, escapes_on},
    {"expression",
     {&QuarnOptions::expression_mode},
     {{"FlowControlUsesExpression", &QuarnOptions::expression_mode}},
     nullptr},
    {"preprocessor", {&QuarnOptions::preprocessor}, {{"EnablePreprocessor", &QuarnOptions::preprocessor}}, nullptr},
    {"stacktrace", {&QuarnOptions::stacktrace}, {{"StackTrace", &QuarnOptions::stacktrace}}, nullptr},
    {"breakpoint", {&QuarnOptions::breakpoints}, {}, breakpoints_on},  // "reset" turns it on
};

// One slot per flag: a second push overwrites the first, and a pop before any push restores the
// QuarnOptions defaults.
QuarnOptions saved_options;  // what "push" stored, per switch

// Null entries are skipped; for echo, console_echo on with error_display off still reads as off.
bool is_on(const Switch& s) {
  for (Flag f : s.fields)
    if (f && !(quarn_options.*f)) return false;
  return true;
}

void set_switch(const Switch& s, bool on) {
  for (Flag f : s.fields)
    if (f) quarn_options.*f = on;
  if (on && s.turned_on) s.turned_on();
}

void copy_fields(const Switch& s, QuarnOptions& to, const QuarnOptions& from) {
  for (Flag f : s.fields)
    if (f) to.*f = from.*f;
}

// Each key the file lacks leaves its flag as it is; echo's reset loads verbose, which is not one
// of its fields, and reset never runs turned_on.
void reset_switch(const Switch& s) {
  if (!s.config[0].key) {
    set_switch(s, true);
    return;
  }
  std::string path = quarnConfigPath();
  for (const ConfigKey& k : s.config)
    if (k.key)
      if (std::optional<bool> value = read_config_flag(path, "Config", k.key)) quarn_options.*k.field = *value;
}

const char* on_off(const Switch& s) { return is_on(s) ? "on" : "off"; }

void list_switches() {
  ConsolePrintf("Option Settings:\r\n\r\n");
  ConsolePrintf("Subcommand    Arg  Comment\r\n");
  ConsolePrintf("%s\n", std::string(75, '-').c_str());
  ConsolePrintf("autoexec      %3s: Autoexec unknown (disables CLI C-like escapes if ON)\r\n", on_off(kSwitches[0]));
  ConsolePrintf("echo          %3s: Echo command and error results\r\n", on_off(kSwitches[1]));
  ConsolePrintf("escape        %3s: C-like escapes. (Disabled in CLI by autoexec ON)\r\n", on_off(kSwitches[2]));
  // Also names which command flow control uses, from expression_mode directly.
  ConsolePrintf("expression    %3s: Flow control uses %s\r\n", on_off(kSwitches[3]),
                quarn_options.expression_mode ? "[expr]" : "[eval]");
  ConsolePrintf("preprocessor  %3s: Macro preprocessor\r\n", on_off(kSwitches[4]));
  ConsolePrintf("stacktrace    %3s: Debug stack trace\r\n", on_off(kSwitches[5]));
  ConsolePrintf("breakpoint    %3s: Debugging Breakpoints\r\n", on_off(kSwitches[6]));
}

// Applies the words after the name: push, pop and reset first, then on/off (the last one wins).
void apply_words(const Switch& s, int count, const Value* words) {
  // Unknown words are ignored; since push runs before pop, "push pop" changes nothing, and "push
  // off" saves the old state and then turns the switch off.
  bool push = false, pop = false, reset = false;
  std::optional<bool> value;
  for (int i = 0; i < count; ++i) {
    const std::string& w = words[i];
    if (ascii_iequals(w, "push")) push = true;
    else if (ascii_iequals(w, "pop")) pop = true;
    else if (ascii_iequals(w, "reset")) reset = true;
    else if (ascii_iequals(w, "on")) value = true;
    else if (ascii_iequals(w, "off")) value = false;
  }
  if (push) copy_fields(s, saved_options, quarn_options);
  if (pop) copy_fields(s, quarn_options, saved_options);
  if (reset) reset_switch(s);
  if (value) set_switch(s, *value);
}
}  // namespace

// With no name it lists every switch; with a name alone it returns ON or OFF; names match
// case-insensitively.
ReturnCode quarnCommandOption(Interp* interp, int argc, Value* argv, void*) {
  QUARN_MARK();
  ConsoleOpen();
  if (argc < 2) {
    list_switches();
    return RC_OK;
  }
  for (const Switch& s : kSwitches) {
    if (!ascii_iequals(argv[1], s.name)) continue;
    if (argc == 2) return quarnSetResult(interp, is_on(s) ? "ON" : "OFF");
    apply_words(s, argc - 2, argv + 2);
    return RC_OK;
  }
  // The message, such as "option: Unknown option 'foo'", is both reported and set as the result.
  std::string message = argv[0] + ": Unknown option '" + argv[1] + "'\r\n";
  quarnError(interp, "%s", message.c_str());
  quarnSetResult(interp, std::move(message));
  return RC_ERROR;
}
