// The `string` command: subcommand dispatch, -var handling, and the subcommands that test,
// measure, fold, trim or reverse a whole text.
#include "strings/string_ensemble.h"

#include <algorithm>
#include <string>

#include "strings/string_commands.h"
#include "strings/string_reads.h"
#include "strings/text_args.h"
#include "support/ascii.h"
#include "support/text_edit.h"
#include "support/name_index.h"

namespace {
bool is_letter(unsigned char c) { return ascii_lower(c) >= 'a' && ascii_lower(c) <= 'z'; }
bool is_letter_or_digit(unsigned char c) { return is_letter(c) || (c >= '0' && c <= '9'); }

ReturnCode string_length(StringCall& c) {
  const size_t size = c.not_plain ? c.argv[2].size() : c.text().size();
  return quarnSetResultInteger(c.interp, static_cast<int64_t>(size));
}

ReturnCode string_tolower(StringCall& c) { return c.transformed(ascii_lowered(c.text())); }
ReturnCode string_toupper(StringCall& c) { return c.transformed(ascii_uppered(c.text())); }

// Lower case, then the first byte that is not white space in upper case.
ReturnCode string_totitle(StringCall& c) {
  std::string out = ascii_lowered(c.text());
  auto first = std::find_if(out.begin(), out.end(), [](char ch) { return !is_blank(ch); });
  if (first != out.end()) *first = upper_char(*first);
  return c.transformed(std::move(out));
}

// Lower case, then upper case at the start and after every byte that is not a letter or digit.
ReturnCode string_initcaps(StringCall& c) {
  std::string out = ascii_lowered(c.text());
  bool word_start = true;
  for (char& ch : out) {
    if (word_start) ch = upper_char(ch);
    word_start = !is_letter_or_digit(static_cast<unsigned char>(ch));
  }
  return c.transformed(std::move(out));
}

// trim, trimleft, trimright: chars is the word after the text (default one space).
template <std::string_view (*Trim)(std::string_view, std::string_view)>
ReturnCode string_trim(StringCall& c) {
  const std::string_view chars = c.argc > 3 ? std::string_view(c.argv[3]) : std::string_view(" ");
  return c.transformed(std::string(Trim(c.text(), chars)));
}

ReturnCode string_isempty(StringCall& c) { return quarnSetResult(c.interp, c.text().empty() ? "1" : "0"); }

template <bool (*Test)(unsigned char)>
ReturnCode string_all_of(StringCall& c) {
  const std::string_view text = c.text();
  const bool all = std::all_of(text.begin(), text.end(), [](char ch) { return Test(static_cast<unsigned char>(ch)); });
  return quarnSetResult(c.interp, all ? "1" : "0");
}

ReturnCode string_reverse(StringCall& c) {
  const std::string_view text = c.text();
  return c.transformed(std::string(text.rbegin(), text.rend()));
}

ReturnCode string_equal(StringCall& c) {
  if (c.argc < 4) return quarnArgError(c.interp, c.argc, c.argv, c.argv[0].c_str());
  return string_equal_of(c.interp, c.argv);
}

// Subcommands that are the standalone command of the same name, called with the words
// after "string".
template <CommandHandler Handler>
ReturnCode forwarded(StringCall& c) {
  const int argc = c.argc + (c.use_var ? 1 : 0);  // the standalone command reads -var itself
  return Handler(c.interp, argc - 1, c.argv + 1, nullptr);
}

struct Subcommand {
  const char* name;
  StringSubcommandFn run;
  bool takes_var;  // a trailing -var names the variable holding the text
};

const Subcommand kSubcommands[] = {
    {"length", string_length, true},
    {"repeat", string_repeat, false},
    {"left", forwarded<quarnCommandLeft>, true},
    {"right", forwarded<quarnCommandRight>, true},
    {"mids", forwarded<quarnCommandMids>, true},
    {"replace", string_replace, false},
    {"range", string_range, false},
    {"index", string_index, true},
    {"tolower", string_tolower, true},
    {"toupper", string_toupper, true},
    {"totitle", string_totitle, true},
    {"initcaps", string_initcaps, true},
    {"trim", string_trim<trimmed>, true},
    {"trimleft", string_trim<trimmed_left>, true},
    {"trimright", string_trim<trimmed_right>, true},
    {"isempty", string_isempty, true},
    {"is_alpha", string_all_of<is_letter>, true},
    {"is_alnum", string_all_of<is_letter_or_digit>, true},
    {"reverse", string_reverse, true},
    {"equal", string_equal, false},
    {"match", forwarded<quarnCommandMatch>, false},
    {"map", forwarded<quarnCommandMap>, false},
    {"toarray", string_toarray, false},
};

const Subcommand* find_subcommand(std::string_view word) {
  static const NameIndex index(kSubcommands);
  const int row = index.find(word);
  return row >= 0 ? &kSubcommands[row] : nullptr;
}
}  // namespace

ReturnCode StringCall::transformed(std::string text) {
  if (var) {
    store_text(interp, argv[2], var, text);
    var = nullptr;  // the record's value now holds the result
  }
  return quarnSetResult(interp, std::move(text));
}

QUARN_HANDLER(quarnCommandString) {
  QUARN_MARK();
  if (argc < 3) return quarnArgError(interp, argc, argv, argv[0].c_str());
  const Subcommand* sub = find_subcommand(argv[1]);
  if (!sub) {
    quarnError(interp, "%s %s: Unhandled command\r\n", argv[0].c_str(), argv[1].c_str());
    return text_failed(interp);
  }
  StringCall call{interp, argc, argv};
  if (sub->takes_var && argc > 3 && ends_with_var_option(argc, argv)) {
    call.use_var = true;
    --call.argc;
    if (Var* var = quarnGetVar(interp, argv[2])) {
      call.not_plain = var->type != VT_AUTO;
      call.var = call.not_plain ? nullptr : var;
    }
    if (call.not_plain && sub->run != string_length) {
      quarnError(interp, kMsgInvalidArgument, argv[0].c_str(), argv[1].c_str());
      return text_failed(interp);
    }
  }
  return sub->run(call);
}

std::vector<std::string_view> quarnStringSubcommands() { return row_names(kSubcommands); }

// The evaluator takes `string length text`, `string index text index`, `string range text
// first last` and `string equal a b` itself, as the quick form does.
DirectOp quarnDirectString(std::string_view, int argc, std::string_view first_word) {
  if (argc == 3 && first_word == "length") return DirectOp::TextLength;
  if (argc == 5 && first_word == "range") return DirectOp::TextRange;
  if (argc != 4) return DirectOp::None;
  if (first_word == "index") return DirectOp::TextIndex;
  return first_word == "equal" ? DirectOp::TextEqual : DirectOp::None;
}

// length, index, range and equal, spelled so, with the words they need and no -var: the
// handler's own reading, on the words where they are held.
QUARN_QUICK(quarnQuickString) {
  if (argc < 3 || argc > 5) return false;
  const std::string_view word = argv[1];
  if (word == "length") {
    if (argc > 3 && is_var_option(argv[argc - 1])) return false;
    code = quarnSetResultInteger(interp, static_cast<int64_t>(argv[2].size()));
  } else if (word.size() != 5 || argc < 4) {
    return false;
  } else if (word == "index") {
    if (is_var_option(argv[argc - 1])) return false;
    code = string_index_of(interp, argv, argv[2]);
  } else if (word == "range") {
    if (argc < 5) return false;
    code = string_range_of(interp, argv, argv[2]);
  } else if (word == "equal") {
    code = string_equal_of(interp, argv);
  } else {
    return false;
  }
  return true;
}
