// The `string` subcommands the quick form also runs (length, index, range, equal), written
// once over any list of words: the handler's array, or the quick form's words where they
// are held. argv[0] is "string", argv[1] the subcommand, `text` the text they read; the
// caller has checked that the words they read are there.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "interp/command_args.h"
#include "strings/text_args.h"
#include "support/numbers.h"

inline constexpr const char* kMsgInvalidWord = "%s: Invalid argument '%s'\r\n";

// dec_to_int64 of a word, through the integer kept with it (its text need not be written).
inline int64_t decimal_word(const Value& word) {
  int64_t v;
  return plain_integer(word, v) ? v : dec_to_int64(word);
}

// Whether a word is the -var option; a word holding a number not yet written is not.
inline bool is_var_option(const Value& word) { return !word.text_due() && is_option(word, "-var"); }

template <class Words>
ReturnCode text_invalid_word(Interp* interp, const Words& argv, int at) {
  quarnError(interp, kMsgInvalidWord, (argv[0] + " " + argv[1]).c_str(), argv[at].c_str());
  return text_failed(interp);
}

// string index text position: the byte at a 0-based position.
template <class Words>
ReturnCode string_index_of(Interp* interp, const Words& argv, std::string_view text) {
  const int64_t at = decimal_word(argv[3]);
  if (at < 0 || at >= static_cast<int64_t>(text.size())) {
    quarnError(interp, kMsgInvalidArgument, argv[0].c_str(), argv[1].c_str());
    return text_failed(interp);
  }
  return quarnSetResultByte(interp, text[static_cast<size_t>(at)]);
}

// string range text first last: bytes first..last, 0-based; last may be end or end-N.
template <class Words>
ReturnCode string_range_of(Interp* interp, const Words& argv, std::string_view text) {
  const auto size = static_cast<int64_t>(text.size());
  const int64_t first = decimal_word(argv[3]);
  if (first < 0) return text_invalid_word(interp, argv, 3);
  int64_t last = 0;
  if (!argv[4].kept_integer(last)) {
    const EndIndex end = read_end_index(argv[4], false);
    if (end.form == EndIndex::End || end.form == EndIndex::EndMinus)
      last = index_before_end(size, end.n);
    else
      last = dec_to_int64(argv[4]);
    if (last < 0 && end.form == EndIndex::EndMinus) return text_invalid_word(interp, argv, 4);
  }
  last = std::min(last, size - 1);
  if (last < first || first >= size) return quarnSetResult(interp, "");
  return quarnSetResult(interp, text.substr(static_cast<size_t>(first), static_cast<size_t>(last - first + 1)));
}

// string equal a b: 1 when the two texts are the same.
template <class Words>
ReturnCode string_equal_of(Interp* interp, const Words& argv) {
  return quarnSetResultFlag(interp, argv[2] == argv[3]);
}
