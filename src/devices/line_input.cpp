// input: a one-line editor in a coloured field at the cursor, with an optional password echo.
#include <algorithm>
#include <optional>
#include <string>

#include "console/console.h"
#include "devices/device_commands.h"
#include "support/numbers.h"
#include "support/ascii.h"

namespace {
constexpr int64_t kDefaultField = 30;
constexpr int64_t kMaxInputField = 1024;
constexpr size_t kMaxText = 255;  // characters the editor keeps
constexpr char kRubOut[] = "\b \b";

// Key codes that matter to the editor.
enum : int {
  kCtrlC = 3,
  kBackspace = 8,
  kTab = 9,
  kLineFeed = 10,
  kEnter = 13,
  kCtrlZ = 26,
  kEscape = 27,
  kFunctionPrefix = 0,
  kCursorPrefix = 224,
  kScanF1 = 59,
  kScanF10 = 68,
  kEndF1 = 0x3B00,  // the ending code F1 gives
};

struct InputOptions {
  int64_t field = kDefaultField;
  std::string text;  // the default, replaced by what was entered
  int foreground = 7;
  int background = 0;
  std::string var;
  bool password = false;
  bool crlf = false;
};

// Reads the words; false when an option lacks its value.
bool read_options(int argc, const Value* argv, InputOptions& o) {
  int positional = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string& w = argv[i];
    const bool takes_value = ascii_iequals(w, "-f") || ascii_iequals(w, "-b") || ascii_iequals(w, "-var");
    if (takes_value && i + 1 >= argc) return false;
    if (ascii_iequals(w, "-f")) o.foreground = ColourFromName(argv[++i]) & 0x0F;
    else if (ascii_iequals(w, "-b")) o.background = ColourFromName(argv[++i]) & 0x0F;
    else if (ascii_iequals(w, "-var")) o.var = argv[++i];
    else if (ascii_iequals(w, "-password")) o.password = true;
    else if (ascii_iequals(w, "-crlf")) o.crlf = true;
    else if (positional++ == 0) o.field = std::clamp<int64_t>(dec_to_int64(w), 1, kMaxInputField);
    else if (positional == 2) o.text = w;
  }
  return true;
}

// Echo of typed text: itself, or one "*" per character for a password.
std::string echo(const InputOptions& o, std::string_view text) {
  return o.password ? std::string(text.size(), '*') : std::string(text);
}

// Edits `entry` until an ending key; returns the ending code.
int edit(const InputOptions& o, std::string& entry) {
  const size_t room = std::min(static_cast<size_t>(o.field), kMaxText);
  for (;;) {
    const int key = ReadKey();
    switch (key) {
      case kFunctionPrefix: {
        const int scan = ReadKey();
        if (scan == kScanF1) return kEndF1;
        if (scan == kScanF10) return kEscape;
        break;
      }
      case kCursorPrefix:
        ReadKey();  // cursor and editing keys are not used
        break;
      case kEnter:
      case kTab:
      case kEscape:
      case kCtrlC:
      case kCtrlZ:
        return key;
      case kBackspace:
        if (entry.empty()) {
          SafeWriteFile(kBell);
        } else {
          entry.pop_back();
          SafeWriteFile(kRubOut);
        }
        break;
      default:
        if (key > 31 && entry.size() < room) {
          entry += static_cast<char>(key);
          SafeWriteFile(echo(o, std::string(1, static_cast<char>(key))));
        } else if (key > 31) {
          SafeWriteFile(kBell);  // the field is full
        }
        break;
    }
  }
}
}  // namespace

// input ?length? ?default? ?-f colour? ?-b colour? ?-var name? ?-password? ?-crlf?
// The text entered (after Enter, TAB, or an empty entry), else the empty text.
QUARN_HANDLER(quarnCommandInput) {
  QUARN_MARK();
  InputOptions o;
  if (!read_options(argc, argv, o)) return quarnArgError(interp, argc, argv, argv[0].c_str());
  const size_t field = static_cast<size_t>(o.field);
  std::string entry = o.text.substr(0, std::min(field, kMaxText));
  entry.erase(entry.find_last_not_of(' ') + 1);
  SetTextAttribute(o.foreground | o.background << 4);
  // The field with the default and its padding, then the cursor back after the default.
  SafeWriteFile(echo(o, entry) + std::string(field - entry.size(), ' ') + std::string(field - entry.size(), '\b'));
  int code = edit(o, entry);
  if (code != kEscape && code != kCtrlC) {
    if (entry.empty()) code = kLineFeed;
    o.text = entry;
  }
  if (!o.var.empty()) set_var(interp, o.var, format_int64(code).view());
  ResetTextAttribute();
  if (o.crlf) SafeWriteFile("\r\n");
  const bool gives_text = code == kTab || code == kLineFeed || code == kEnter;
  return quarnSetResult(interp, gives_text ? o.text : std::string());
}
