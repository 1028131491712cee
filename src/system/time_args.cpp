/*
 * Turns command words into integers, reals, booleans and time options, and turns numbers back into
 * result text. Each reader reports its own error through quarnError and returns false, so callers
 * only return RC_ERROR.
 */
#include "system/time_args.h"

#include "support/numbers.h"
#include "support/ascii.h"
#include "system/date_text.h"

bool read_whole(Interp* interp, std::string_view command, const Value& word, int64_t& out) {
  if (read_plain_integer(word, out)) return true;
  quarnError(interp, "%.*s: expected integer but got '%s'\r\n", static_cast<int>(command.size()), command.data(),
             word.c_str());
  return false;
}

bool read_real(Interp* interp, std::string_view command, const Value& word, double& out) {
  const std::string_view text = word;
  // Empty text and a leading blank are rejected here, before the two character checks, and only
  // text that passes all of them reaches read_float.
  if (!text.empty() && !is_blank(text.front()) && is_decimal_number(text) && is_number_chars(text)) {
    out = read_float(text);
    return true;
  }
  quarnError(interp, "%.*s: expected number but got '%s'\r\n", static_cast<int>(command.size()), command.data(),
             word.c_str());
  return false;
}

bool read_boolean(Interp* interp, std::string_view command, const Value& word, bool& out) {
  for (const char* yes : {"1", "true", "yes", "on"})
    if (ascii_iequals(word, yes)) return out = true;
  for (const char* no : {"0", "false", "no", "off"})
    if (ascii_iequals(word, no)) return !(out = false);
  quarnError(interp, "%.*s: expected boolean value but got '%s'\r\n", static_cast<int>(command.size()),
             command.data(), word.c_str());
  return false;
}

bool read_time_options(Interp* interp, int argc, Value* argv, int from, TimeOption allowed, TimeOptions& out) {
  const std::string_view command = argv[0];
  const bool with_format = allowed == TimeOption::FormatAndGmt;
  // Options come in name/value pairs, and a later pair overrides an earlier one, so "-gmt 0 -gmt
  // 1" leaves gmt true.
  for (int i = from; i < argc; i += 2) {
    const std::string_view name = argv[i];
    const bool known = name == "-gmt" || (with_format && name == "-format");
    // A name without its value, such as a trailing "-gmt", fails here. When only -gmt is allowed,
    // "-format" counts as unknown.
    if (!known || i + 1 >= argc) {
      quarnError(interp, "%s: bad option '%s': must be %s\r\n", argv[0].c_str(), argv[i].c_str(),
                 with_format ? "-format FORMAT or -gmt BOOLEAN" : "-gmt BOOLEAN");
      return false;
    }
    if (name == "-gmt") {
      if (!read_boolean(interp, command, argv[i + 1], out.gmt)) return false;
    } else if (argv[i + 1].size() > kMaxFormatBytes) {
      quarnError(interp, "%s: format longer than %zu bytes\r\n", argv[0].c_str(), kMaxFormatBytes);
      return false;
    } else {
      out.format = std::string(argv[i + 1]);
    }
  }
  return true;
}

ReturnCode set_integer_result(Interp* interp, int64_t value) { return quarnSetResult(interp, format_int64(value).view()); }

ReturnCode set_real_result(Interp* interp, double value) { return quarnSetResult(interp, format_float(value).view()); }
