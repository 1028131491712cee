// Helpers of the array commands: option scanning, verbose-only reports, element forms.
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "data/array_internal.h"
#include "data/arrays.h"
#include "interp/options.h"
#include "support/ascii.h"

// The table belongs to the variable that var() gives.
const hash_table* ArrayCall::table() const { return quarnArrayTable(var()); }

// The search starts at the third word, so the first two words are never taken as options. Any
// later word matching the option in any ASCII case counts, even one meant as a value.
bool ArrayCall::has(const char* option) const { return find_option(argc, argv, 2, option) >= 0; }

bool is_option(std::string_view word, std::string_view option) { return ascii_iequals(word, option); }

// Gives the first index from `from` on whose word matches, or -1 when there is none, including
// when from is not below argc.
int find_option(int argc, const std::string* argv, int from, std::string_view option) {
  for (int i = from; i < argc; ++i)
    if (is_option(argv[i], option)) return i;
  return -1;
}

// Nothing is reported unless verbose or single-step is on. The formatted text is cut to 1023
// characters and passed on through "%s", so a percent sign it contains is not read as a format
// again.
void verbose_error(Interp* interp, const char* format, ...) {
  if (!quarn_options.verbose && !quarn_options.single_step) return;
  char buffer[1024];
  va_list args;
  va_start(args, format);
  vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  quarnError(interp, "%s", buffer);
}

// Sets the result and hands back the code, so a caller can do both in one return statement.
ReturnCode fail_with(Interp* interp, std::string_view result, ReturnCode code) {
  quarnSetResult(interp, result);
  return code;
}

// Goes through the command table, so whatever is registered as "unset" is run. It gives false when
// there is none, and true only when it returns RC_OK with the result "1".
bool unset_variable(Interp* interp, std::string_view word) {
  CommandEntry* unset = quarnGetCommand(interp, "unset");
  if (!unset) return false;
  std::string words[2] = {"unset", std::string(word)};
  return quarnCallHandler(interp, *unset, 2, words) == RC_OK && interp->result == "1";
}

// ---------------------------------------------------------------- stand-ins for the list layer
// Standard element form: empty as {}, braces around an element holding a blank or tab.
void append_standard(std::string& out, std::string_view element) {
  // "" becomes {}, "a b" becomes {a b}, and "ab" is appended as it is.
  if (element.empty()) {
    out += "{}";
  } else if (element.find_first_of(" \t") != std::string_view::npos) {
    out += '{';
    out += element;
    out += '}';
  } else {
    out += element;
  }
}

namespace {
bool is_blank_char(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Words separated by blanks; a braced word runs to its matching brace.
std::vector<std::string> split_words(std::string_view text) {
  std::vector<std::string> out;
  size_t i = 0;
  while (i < text.size()) {
    if (is_blank_char(text[i])) {
      ++i;
      continue;
    }
    size_t start = i;
    // Braces nest and the outer pair is dropped: "a {b {c}} d" gives a, "b {c}" and d.
    if (text[i] == '{') {
      int depth = 0;
      for (; i < text.size(); ++i) {
        if (text[i] == '{') ++depth;
        if (text[i] == '}' && --depth == 0) break;
      }
      out.emplace_back(text.substr(start + 1, i - start - 1));
      // This steps past the closing brace, so "{a}b" gives two words, "a" and "b".
      ++i;
    } else {
      while (i < text.size() && !is_blank_char(text[i])) ++i;
      out.emplace_back(text.substr(start, i - start));
    }
  }
  return out;
}
}  // namespace

std::vector<std::string> array_read_list(std::string_view text) { return split_words(text); }
std::vector<std::string> array_read_fields(std::string_view text) { return split_words(text); }

// The copy supplies the terminating nul that strtoll needs and a string_view lacks. Leading
// decimal digits are read, and a text without them gives 0.
int64_t array_integer(std::string_view text) {
  std::string digits(text);
  return std::strtoll(digits.c_str(), nullptr, 10);
}
