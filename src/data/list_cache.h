// Elements of long list texts read once and kept, one cache per list reader (the readers
// differ on unusual text, so a text read by one never answers for another). A kept reading is
// found by the text's address and length and used only while its bytes are still the same.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "data/list.h"

enum class ListReader { Main, Depth, Fields };

// A list text with its elements as one reader gave them.
struct ReadList {
  std::string text;  // the copy the element views point into (or into `items`' own copies)
  ListItems items;
  bool quote_break = false;  // Depth reader: a closing quote was followed by CR or LF
};

// Texts shorter than this are simply read again: reading them costs less than keeping them.
constexpr size_t kMinCachedList = 256;

// The elements of `text` as `reader` reads it (the Depth reader keeping empty elements), or
// null for a text shorter than kMinCachedList. Valid until the next call.
const ReadList* kept_list(std::string_view text, ListReader reader);
