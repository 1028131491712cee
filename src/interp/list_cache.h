// Elements of long list texts read once and kept with the value that holds the text, one
// reading per list reader (the readers differ on unusual text, so a text read by one never
// answers for another). Any change to the value's text drops its readings.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "support/list.h"
#include "interp/value.h"

enum class ListReader { Main, Depth, Fields };

// A list's elements as one reader gave them; the views point into the value's text.
struct ReadList {
  ListItems items;
  bool quote_break = false;  // Depth reader: a closing quote was followed by CR or LF
  mutable bool same_as_fields = false;  // Depth reader: known to give the Fields reader's elements

  // Element i's plain integer (read_plain_integer), read on the first request and kept;
  // false when it has none.
  bool integer(size_t i, int64_t& out) const;
  // Element i where it lies now (see replace_in_place).
  std::string_view item(size_t i) const {
    const std::string_view view = items[i];
    return i >= pending_from_ && !view.empty() ? std::string_view(view.data() + pending_by_, view.size()) : view;
  }
  // Element `index` replaced by `placed` where the text lies, `shift` bytes longer than it was:
  // the views after it are moved lazily, so a run of such changes moves each view once. Every
  // reader but the one making such changes sees the views moved (settle).
  void replace_in_place(size_t index, std::string_view placed, std::ptrdiff_t shift);
  // Moves the views still to be moved.
  void settle();
  // Elements were added at the end: their integers are read on request.
  void grew() const {
    if (integer_kinds_.empty()) return;
    integer_kinds_.resize(items.size(), Integer::Unread);
    integers_.resize(items.size());
  }
  // Element i changed: its integer is read again on the next request.
  void forget_integer(size_t i) const {
    if (i < integer_kinds_.size()) integer_kinds_[i] = Integer::Unread;
  }
  // Takes what another reading of the same elements has read of their integers: element i
  // here is element order[i] there.
  void take_integers(const ReadList& from, std::span<const size_t> order);
  // Whether `text` (the one read) is exactly these elements as write_list_element writes
  // them, joined by single blanks, each element a view of its place there: checked on the
  // first request and kept.
  bool written_out(std::string_view text) const;
  // Marks a reading made for a text so written.
  void mark_written_out() const { written_out_ = Written::Yes; }
  // Whether the text is written out as above and every element is bare (is_bare_element):
  // every reader gives such a text these same elements, so this reading answers for all of
  // them. Checked on the first request and kept.
  bool plain(std::string_view text) const;
  void mark_plain() const { written_out_ = plain_ = Written::Yes; }

 private:
  enum class Written : uint8_t { Unknown, No, Yes };
  mutable Written written_out_ = Written::Unknown;
  mutable Written plain_ = Written::Unknown;
  mutable std::vector<int64_t> integers_;
  enum class Integer : uint8_t { Unread, None, Plain };
  mutable std::vector<Integer> integer_kinds_;
  // Views from pending_from_ on lie pending_by_ bytes further on than they say.
  size_t pending_from_ = SIZE_MAX;
  std::ptrdiff_t pending_by_ = 0;
};

// Texts shorter than this are simply read again: reading them costs less than keeping them.
constexpr size_t kMinCachedList = 256;
// A list a command meets again and again as the same word (a literal list, a loop's list, a
// nested literal) is kept from this size on: only shorter ones cost less to read again.
constexpr size_t kMinKeptWordList = 16;

// The elements of `value` as `reader` reads it (the Depth reader keeping empty elements), or
// null for an empty text or one shorter than `min_size`. Valid while the value's text is unchanged.
// A plain reading kept for another reader answers instead of a new one.
const ReadList* kept_list(const Value& value, ListReader reader, size_t min_size = kMinCachedList);
// The reading kept for `reader` itself, its views not yet moved (see ReadList::replace_in_place),
// for the one that changes the text where it lies; null when none is kept.
const ReadList* own_unsettled_list(const Value& value, ListReader reader);
// The reading kept already, if any: null rather than reading the text now.
const ReadList* existing_list(const Value& value, ListReader reader);
// `reading`, kept with `value`, taken out of it when no more than `holders` values hold the text
// (its next owner changes it to fit a new text); null otherwise.
std::unique_ptr<ReadList> take_list(const Value& value, const ReadList* reading, uint32_t holders);
// Appends one bare word to a list text that `value` alone holds, as lappend writes it, the plain
// reading kept with it growing by the element (any other reading is dropped with the change), so
// a list built by lappend and read as it grows is not read again each time; false, with nothing
// changed, when the value keeps no plain reading or the word is not bare.
bool append_to_plain_reading(Value& value, const Value& word);
// Keeps a reading made by whoever wrote the text, which must be exactly what `reader` gives
// for it; a reading already kept stays.
void keep_list(const Value& value, ListReader reader, std::unique_ptr<ReadList> list);

// Indices below this are read from a list's text without keeping its elements, so a list
// asked once for its first elements is not read to the end.
constexpr int64_t kFirstFewIndices = 8;

// The reading lindex takes element `index` from: kept for a long text (read now unless the
// index is one of the first few), null when there is none to take.
inline const ReadList* index_reading(const Value& list, int64_t index) {
  return index < kFirstFewIndices ? existing_list(list, ListReader::Depth) : kept_list(list, ListReader::Depth);
}
// How many elements the brace-depth reader finds in a list (llength): a kept reading counts them.
int64_t list_length(const Value& list);
// Element `index` of a reading of more than one element as lindex gives it, into `out`: ""
// past either end; an integer written as its own decimal ("12", not "012" or "-0") handed on
// as the number, any other element as its text (its integer kept with it).
void put_list_element(const ReadList& list, int64_t index, Value& out);

// A further reading kept beside the list readings (a dictionary's key index): null until
// kept, dropped with them when the text changes.
ValueForm* kept_extra(const Value& value);
void keep_extra(const Value& value, std::unique_ptr<ValueForm> form);
// The further reading taken out of `value` when it is of type `Form` and no more than
// `holders` values hold the text; null otherwise.
std::unique_ptr<ValueForm> take_extra(const Value& value, const std::type_info& form, uint32_t holders);
