// Conversions between arrays and texts or lists: string_to_array, array_to_string,
// list_to_array and array_to_list.
#include <algorithm>
#include <string>

#include "arrays/array_commands.h"
#include "arrays/array_internal.h"
#include "interp/arrays.h"
#include "support/list.h"
#include "support/ascii.h"
#include "support/buffer.h"
#include "support/hash_table.h"

namespace {
// Options of string_to_array: chars splits the text into single bytes, asc stores each byte as its
// decimal code, append continues an existing array, and start is the first key when not appending.
struct TextToArray {
  bool chars = false, asc = false, append = false;
  int stopchar = -1;  // byte that ends -chars, -1 for none
  int64_t start = 0;
};

// Reads the options after text and name (spelled exactly); false after reporting.
bool read_text_options(Interp* interp, int argc, Value* argv, TextToArray& out) {
  // Options begin at argv[3] because argv[1] is the text and argv[2] the array name; they compare
  // exactly, so "-CHARS" is unknown here, and a valued option given as the last word also falls
  // through to the unknown-option report.
  for (int i = 3; i < argc; ++i) {
    const std::string& word = argv[i];
    const bool has_value = i + 1 < argc;
    if (word == "-chars") {
      out.chars = true;
    } else if (word == "-asc") {
      out.asc = true;
    } else if (word == "-append") {
      out.append = true;
    } else if (word == "-stopchar" && has_value) {
      const std::string& c = argv[++i];
      // Only the first byte of the value counts, and an empty value gives -1 so no byte stops the
      // split; the unsigned char cast keeps bytes above 127 equal to the unsigned bytes compared
      // at 93.
      out.stopchar = c.empty() ? -1 : static_cast<unsigned char>(c[0]);
    } else if (word == "-start" && has_value) {
      // A negative start is clamped, so "-start -5" stores from key 0.
      out.start = std::max<int64_t>(0, array_integer(argv[++i]));
    } else {
      quarnError(interp, kMsgUnknownOption, argv[0].c_str(), word.c_str());
      return false;
    }
  }
  return true;
}

bool is_line_break(char c) { return c == '\r' || c == '\n'; }
}  // namespace

QUARN_HANDLER(quarnCommandStringToArray) {
  QUARN_MARK();
  if (argc < 3) return quarnArgError(interp, argc, argv, argv[0].c_str());
  TextToArray opt;
  // The option reader has already reported, so this only sets an empty result and returns
  // RC_ERROR.
  if (!read_text_options(interp, argc, argv, opt)) return fail_with(interp, "");
  const std::string& text = argv[1];
  const std::string& name = argv[2];
  const Var* var = quarnGetVar(interp, name);
  // Without -append the variable must not exist yet; with -append (checked next) it must already
  // exist.
  if (!opt.append && var) {
    quarnError(interp, "%s: Array variable '%s' exists\r\n", argv[0].c_str(), name.c_str());
    return fail_with(interp, "");
  }
  if (opt.append && !var) {
    quarnError(interp, "%s: Array variable '%s' does not exist with -append\r\n", argv[0].c_str(), name.c_str());
    return fail_with(interp, "");
  }
  const hash_table* table = quarnArrayTable(var);
  // When appending, the first new key is the current entry count and -start is ignored; an array
  // of 5 entries gets its new items at keys 5, 6 and so on.
  const int64_t first = opt.append ? (table ? table->entry_count() : 0) : opt.start;
  int64_t stored = 0;
  // store writes key first+stored and advances stored only on success, so a failure reports
  // exactly the key that could not be written.
  auto store = [&](std::string_view value) {
    if (quarnArraySet(interp, name, std::to_string(first + stored), value) == 0) return ++stored, true;
    quarnError(interp, kMsgFailedToWrite, argv[0].c_str(), name.c_str(), static_cast<long>(first + stored));
    return false;
  };
  if (opt.chars) {
    for (unsigned char byte : text) {
      // The stop byte ends the split and is itself not stored.
      if (static_cast<int>(byte) == opt.stopchar) break;
      // With -asc the text "Hi" stores 72 and 105; without it, "H" and "i".
      const std::string value = opt.asc ? std::to_string(byte) : std::string(1, static_cast<char>(byte));
      // A failed write here leaves the result "0", while the line mode below leaves it empty.
      if (!store(value)) return fail_with(interp, "0");
    }
  } else {
    // Line mode: runs of CR and LF are skipped before each line, so blank lines store nothing;
    // "a\r\n\r\nb" stores "a" at first and "b" at first+1.
    for (size_t at = 0; at < text.size();) {
      while (at < text.size() && is_line_break(text[at])) ++at;
      // find_first_of gives npos when no break follows, and min turns that into the text's end.
      const size_t end = std::min(text.find_first_of("\r\n", at), text.size());
      if (end > at && !store(std::string_view(text).substr(at, end - at))) return fail_with(interp, "");
      at = end;
    }
  }
  // The result is the number of entries written.
  return quarnSetResult(interp, std::to_string(stored));
}

// ---------------------------------------------------------------- array_to_string
namespace {
// Options of array_to_string; a stop of 0 means up to the entry count, and an unset stopstr means
// no value ends the join.
struct ArrayToText {
  int64_t start = 0, stop = 0;
  const Value* stopstr = nullptr;
  std::string_view join;
  bool nocase = false;
};

bool read_join_options(Interp* interp, int argc, Value* argv, ArrayToText& out) {
  // Options begin after the array name and match through is_option, so their case does not matter.
  for (int i = 2; i < argc; ++i) {
    const std::string& word = argv[i];
    const bool has_value = i + 1 < argc;
    if (is_option(word, "-nocase")) {
      out.nocase = true;
    } else if (is_option(word, "-start") && has_value) {
      out.start = array_integer(argv[++i]);
    } else if (is_option(word, "-stop") && has_value) {
      out.stop = array_integer(argv[++i]);
    } else if (is_option(word, "-stopstr") && has_value) {
      out.stopstr = &argv[++i];
    } else if (is_option(word, "-join") && has_value) {
      out.join = argv[++i];
    } else {
      quarnError(interp, kMsgUnknownOption, argv[0].c_str(), word.c_str());
      return false;
    }
  }
  return true;
}
}  // namespace

QUARN_HANDLER(quarnCommandArrayToString) {
  QUARN_MARK();
  if (argc < 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  ArrayToText opt;
  if (!read_join_options(interp, argc, argv, opt)) return fail_with(interp, "");
  const Var* var = quarnGetVar(interp, argv[1]);
  const hash_table* table = var && var->type == VT_ARRAY ? quarnArrayTable(var) : nullptr;
  if (!table) {
    quarnError(interp, "%s: Error accessing array '%s'\r\n", argv[0].c_str(), argv[1].c_str());
    return fail_with(interp, "");
  }
  const int64_t count = table->entry_count();
  // A start past the end is pulled back to the last index: with 5 entries, "-start 9" joins only
  // key 4.
  const int64_t start = std::min(opt.start, count - 1);
  // stop is exclusive and used only when it lies in 1..count; "-stop 3" joins keys start to 2,
  // while 0 or a value above count joins to the end.
  const int64_t end = opt.stop > 0 && opt.stop <= count ? opt.stop : count;
  Buffer out;
  for (int64_t j = start; j < end; ++j) {
    // Decimal keys have no letters, so the bucket lookup finds exactly the equal key.
    const std::string* value = table->get(std::to_string(j));
    // Indexes without an entry are skipped.
    if (!value) continue;
    // The first value equal to stopstr (ignoring ASCII case with -nocase) ends the join and is not
    // included.
    if (opt.stopstr && (opt.nocase ? ascii_iequals(*value, *opt.stopstr) : *value == *opt.stopstr)) break;
    if (j > start) out.addstr(opt.join);
    out.addstr(*value);
  }
  return quarnSetResult(interp, out.detach());
}

// ---------------------------------------------------------------- lists
QUARN_HANDLER(quarnCommandListToArray) {
  QUARN_MARK();
  if (argc < 3 || argc > 4) return quarnArgError(interp, argc, argv, argv[0].c_str());
  // The optional fourth word is the first key, clamped to 0 when negative.
  const int64_t start = argc > 3 ? std::max<int64_t>(0, array_integer(argv[3])) : 0;
  ListItems elements;
  read_list_fields(argv[1], elements);
  for (size_t i = 0; i < elements.size(); ++i) {
    const int64_t key = start + static_cast<int64_t>(i);
    // Element i goes to key start+i: the list "a b c" with start 2 fills keys 2, 3 and 4, and the
    // result is 3.
    if (quarnArraySet(interp, argv[2], std::to_string(key), elements[i]) != 0) {
      quarnError(interp, kMsgFailedToWrite, argv[0].c_str(), argv[2].c_str(), static_cast<long>(key));
      return fail_with(interp, "");
    }
  }
  return quarnSetResult(interp, std::to_string(elements.size()));
}

QUARN_HANDLER(quarnCommandArrayToList) {
  QUARN_MARK();
  if (argc < 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  const char* command = argv[0].c_str();
  const std::string& name = argv[1];
  const Var* var = quarnGetVar(interp, name);
  // Checked in order: no variable, a variable that is not an array, then an array without a table.
  const char* problem = !var                        ? "%s: Array '%s' does not exist\r\n"
                        : var->type != VT_ARRAY     ? "%s: %s is not an array\r\n"
                        : !quarnArrayTable(var)     ? "%s: Array '%s' is empty\r\n"
                                                    : nullptr;
  if (problem) {
    quarnError(interp, problem, command, name.c_str());
    return fail_with(interp, "");
  }
  // -values may appear anywhere after the name, in any case.
  const bool values_only = find_option(argc, argv, 2, "-values") >= 0;
  std::string text;
  // Each entry becomes "{key value}", or only the value with -values, in the table's iteration
  // order and separated by single spaces.
  for (const HashNode& node : *quarnArrayTable(var)) {
    if (!text.empty()) text += ' ';
    if (values_only) {
      write_list_element(text, node.value, ListForm::Standard);
      continue;
    }
    text += '{';
    write_list_element(text, node.key, ListForm::Standard);
    text += ' ';
    write_list_element(text, node.value, ListForm::Standard);
    text += '}';
  }
  // An array with no entries still yields "{}".
  if (text.empty()) text = "{}";
  // Only the first word after the name not starting with '-' receives the text; the text is also
  // the command's result.
  for (int i = 2; i < argc; ++i) {
    if (!argv[i].empty() && argv[i][0] == '-') continue;
    if (set_var(interp, argv[i], text) != 0) {
      quarnError(interp, "%s: Failed to set variable '%s'\r\n", command, argv[i].c_str());
      return fail_with(interp, "");
    }
    break;
  }
  return quarnSetResult(interp, std::move(text));
}
