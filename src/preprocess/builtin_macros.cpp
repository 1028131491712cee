// The built-in macros: line, source file, local date and time, login and host names.
#include "preprocess/builtin_macros.h"

#include <climits>
#include <cstdlib>
#include <ctime>
#include <memory>

#include "interp/startup.h"
#include "support/ascii.h"
#include "console/platform.h"
#include "support/posix_compat.h"

namespace {
constexpr const char* kUnknown = "<unknown>";
// A login name longer than this is cut to its first 25 characters.
constexpr size_t kMaxUserName = 25;

enum class Builtin { Line, File, Date, Time, User, Host };
struct BuiltinName {
  std::string_view name;
  Builtin which;
};
constexpr BuiltinName kBuiltins[] = {
    {"#__LINE__", Builtin::Line}, {"#__FILE__", Builtin::File}, {"#__DATE__", Builtin::Date},
    {"#__TIME__", Builtin::Time}, {"#__USER__", Builtin::User}, {"#__HOST__", Builtin::Host},
};

// Matches by prefix and ignores case, so "#__line__x" still matches #__LINE__. Callers that need
// the exact name compare the lengths themselves.
const BuiltinName* match(std::string_view text) {
  for (const BuiltinName& b : kBuiltins)
    if (ascii_iequals(text.substr(0, b.name.size()), b.name)) return &b;
  return nullptr;
}

// strftime returns 0 when the text does not fit in the 32-byte buffer, and an empty string is then
// returned.
std::string local_time(const char* format) {
  std::time_t now = std::time(nullptr);
  std::tm parts{};
  localtime_r(&now, &parts);
  char text[32];
  return std::strftime(text, sizeof text, format, &parts) ? text : "";
}

std::string source_path(std::string_view source_name) {
  if (source_name.empty()) return kUnknown;
  // With a null buffer, realpath allocates the resolved path, and the unique_ptr releases it with
  // free. A path that cannot be resolved gives "<unknown>".
  std::unique_ptr<char, decltype(&std::free)> full(realpath(std::string(source_name).c_str(), nullptr), &std::free);
  return full ? escape_script_text(full.get()) : kUnknown;
}

std::string login_name() {
  std::string name;
  if (PlatformUserName(name) && !name.empty()) return name.substr(0, kMaxUserName);
  return kUnknown;
}

std::string host_name() {
  std::string name;
  return PlatformHostName(name) && !name.empty() ? name : kUnknown;
}
}  // namespace

size_t builtin_macro_length(std::string_view text) {
  const BuiltinName* b = match(text);
  return b ? b->name.size() : 0;
}

std::optional<std::string> builtin_macro_value(std::string_view name, long line, std::string_view source_name) {
  const BuiltinName* b = match(name);
  // Rejects a name that only starts with a built-in one. For example, "#__LINE__x" has 10
  // characters against the 9 of the match, so nothing is returned.
  if (!b || name.size() != b->name.size()) return std::nullopt;
  switch (b->which) {
    case Builtin::Line:
      return std::to_string(line);
    case Builtin::File:
      return source_path(source_name);
    case Builtin::Date:
      return local_time("%Y%m%d");
    case Builtin::Time:
      return local_time("%H:%M:%S");
    case Builtin::User:
      return login_name();
    case Builtin::Host:
      return host_name();
  }
  // Reached only for a Builtin value outside the six handled cases.
  return std::nullopt;
}
