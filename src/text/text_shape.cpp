// Building and reshaping text: random texts, character ranges, tab expansion, the text
// between two markers, and joining wrapped lines.
#include <algorithm>
#include <string>
#include <string_view>

#include "console/random.h"
#include "strings/text_args.h"
#include "support/numbers.h"
#include "text/number_words.h"
#include "text/text_commands.h"

namespace {
// Appends the bytes "a-e" stands for (a descending range runs downwards); a "-" at either
// end of the set is itself.
void expand_ranges(std::string_view set, std::string& out) {
  for (size_t i = 0; i < set.size(); ++i) {
    if (i + 2 < set.size() && set[i + 1] == '-') {
      const int from = static_cast<unsigned char>(set[i]), to = static_cast<unsigned char>(set[i + 2]);
      const int step = from <= to ? 1 : -1;
      for (int c = from; c != to + step; c += step) out += static_cast<char>(c);
      i += 2;
    } else {
      out += set[i];
    }
  }
}

bool is_line_break(char c) { return c == '\r' || c == '\n'; }
bool is_space_tab(char c) { return c == ' ' || c == '\t'; }
}  // namespace

// expand set: the characters of the set with every range "x-y" written out.
QUARN_HANDLER(quarnCommandExpand) {
  if (argc != 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  std::string out;
  expand_ranges(argv[1], out);
  return quarnSetResult(interp, std::move(out));
}

// randomstr length ?charset?: length characters drawn from the set (ranges as for expand;
// default A-Za-z0-9) by the generator `srand` seeds.
QUARN_HANDLER(quarnCommandRandomStr) {
  if (argc < 2 || argc > 3) return quarnArgError(interp, argc, argv, argv[0].c_str());
  const int64_t length = dec_to_int64(argv[1]);
  std::string set;
  expand_ranges(argc > 2 ? argv[2].view() : "A-Za-z0-9", set);
  if (set.empty()) {
    quarnError(interp, "%s: Empty character set\r\n", argv[0].c_str());
    return text_failed(interp);
  }
  if (length < 0 || !is_integer_word(argv[1])) {
    quarnError(interp, "%s: Invalid length '%s'\r\n", argv[0].c_str(), argv[1].c_str());
    return text_failed(interp);
  }
  if (!check_text_size(interp, argv[0], length)) return text_failed(interp);
  std::string out(static_cast<size_t>(length), '\0');
  for (char& c : out) c = set[static_cast<size_t>(quarnCRand()) % set.size()];
  return quarnSetResult(interp, std::move(out));
}

// tab text ?width?: each tab replaced by the blanks up to the next multiple of width
// (default 8, below 1 counts as 1); CR and LF start a new column count.
QUARN_HANDLER(quarnCommandTab) {
  if (argc < 2 || argc > 3) return quarnArgError(interp, argc, argv, argv[0].c_str());
  const int64_t width = argc > 2 ? std::max<int64_t>(dec_to_int64(argv[2]), 1) : 8;
  const std::string_view text = argv[1];
  const auto tabs = static_cast<int64_t>(std::count(text.begin(), text.end(), '\t'));
  if (tabs > 0 && !check_text_size(interp, argv[0], width, tabs)) return text_failed(interp);
  std::string out;
  int64_t column = 0;
  for (char c : text) {
    if (c == '\t') {
      const int64_t blanks = width - column % width;
      out.append(static_cast<size_t>(blanks), ' ');
      column += blanks;
    } else {
      out += c;
      column = is_line_break(c) ? 0 : column + 1;
    }
  }
  return quarnSetResult(interp, std::move(out));
}

// extract text left right: the text between the first left and the next right after it;
// empty when either is missing. An empty left starts at the beginning, an empty right runs
// to the end.
QUARN_HANDLER(quarnCommandExtract) {
  if (argc != 4) return quarnArgError(interp, argc, argv, argv[0].c_str());
  const std::string_view text = argv[1], left = argv[2], right = argv[3];
  const size_t from = text.find(left);
  if (from == text.npos) return quarnSetResult(interp, "");
  const size_t start = from + left.size();
  const size_t end = right.empty() ? text.size() : text.find(right, start);
  if (end == text.npos) return quarnSetResult(interp, "");
  return quarnSetResult(interp, text.substr(start, end - start));
}

// unwrap text: wrapped lines joined again. A single line break (CR LF, LF or CR) with the
// blanks around it becomes one blank; a run of two or more breaks (a paragraph end) and a
// break that ends the text stay as they are.
QUARN_HANDLER(quarnCommandUnwrap) {
  if (argc != 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  const std::string_view s = argv[1];
  std::string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    if (!is_line_break(s[i])) {
      out += s[i++];
      continue;
    }
    size_t j = i;
    int breaks = 0;
    while (j < s.size() && is_line_break(s[j])) {
      j += s[j] == '\r' && j + 1 < s.size() && s[j + 1] == '\n' ? 2 : 1;
      ++breaks;
    }
    if (breaks > 1 || j == s.size()) {
      out.append(s.substr(i, j - i));
    } else {
      while (!out.empty() && is_space_tab(out.back())) out.pop_back();
      while (j < s.size() && is_space_tab(s[j])) ++j;
      out += ' ';
    }
    i = j;
  }
  return quarnSetResult(interp, std::move(out));
}
