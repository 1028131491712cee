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
  // The same for the text of `value`, read only when not known yet.
  bool plain(const Value& value) const {
    return plain_ == Written::Unknown ? plain(value.view()) : plain_ == Written::Yes;
  }
  void mark_plain() const { written_out_ = plain_ = Written::Yes; }

 private:
  enum class Written : uint8_t { Unknown, No, Yes };
  mutable Written written_out_ = Written::Unknown;
  mutable Written plain_ = Written::Unknown;
  mutable std::vector<int64_t> integers_;
  enum class Integer : uint8_t { Unread, None, Plain };
  mutable std::vector<Integer> integer_kinds_;
};

// Texts shorter than this are simply read again: reading them costs less than keeping them.
constexpr size_t kMinCachedList = 256;
// A list a command meets again and again as the same word (a literal list, a loop's list, a
// nested literal) is kept from this size on: only shorter ones cost less to read again.
constexpr size_t kMinKeptWordList = 16;

// Where a kept reading's elements lie: in the value's text (for whoever reckons with their places
// there), or anywhere (for readers of the elements alone: a text not yet written, see
// replace_in_plain_reading, is not written for them).
enum class ListPlaces { InText, Anywhere };

// The elements of `value` as `reader` reads it (the Depth reader keeping empty elements), or
// null for an empty text or one shorter than `min_size`. Valid while the value's text is unchanged.
// A plain reading kept for another reader answers instead of a new one.
const ReadList* kept_list(const Value& value, ListReader reader, size_t min_size = kMinCachedList,
                          ListPlaces places = ListPlaces::InText);
// The kept reading that answers for every reader (ReadList::plain), else null.
const ReadList* plain_reading(const Value& value);
// The reading kept already, if any: null rather than reading the text now.
const ReadList* existing_list(const Value& value, ListReader reader, ListPlaces places = ListPlaces::InText);
// `reading`, kept with `value`, taken out of it when no more than `holders` values hold the text
// (its next owner changes it to fit a new text); null otherwise.
std::unique_ptr<ReadList> take_list(const Value& value, const ReadList* reading, uint32_t holders);
// A list that `value` alone holds, with a plain reading kept, changed by one bare word: appended
// as lappend writes it, or put in place of element `index`. The reading is changed to fit (any
// other reading is dropped), so a list changed and read in a loop is not read again each time;
// where the text's length changes but at its end, the text is written again only when next read.
// False, with nothing changed, when the value is shared, keeps no plain reading or the word is
// not bare.
bool append_to_plain_reading(Value& value, const Value& word);
bool replace_in_plain_reading(Value& value, size_t index, const Value& word);
// Keeps a reading made by whoever wrote the text, which must be exactly what `reader` gives
// for it; a reading already kept stays.
void keep_list(const Value& value, ListReader reader, std::unique_ptr<ReadList> list);

// Indices below this are read from a list's text without keeping its elements, so a list
// asked once for its first elements is not read to the end.
constexpr int64_t kFirstFewIndices = 8;

// The reading lindex takes element `index` from: kept for a long text (read now unless the
// index is one of the first few), null when there is none to take.
inline const ReadList* index_reading(const Value& list, int64_t index) {
  return index < kFirstFewIndices ? existing_list(list, ListReader::Depth, ListPlaces::Anywhere)
                                  : kept_list(list, ListReader::Depth, kMinCachedList, ListPlaces::Anywhere);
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
// A change the further reading makes to the text of a value no other holds, at least
// kMinCachedList long (a shorter one is simply written again), in its elements alone: the
// list readings go first, and the text is written (ValueForm::write_text of the further
// reading, into an empty text) when next read, or at once when the `placed` bytes the reading
// keeps beside the text outgrow it. `shift`: how much longer the text became.
void start_extra_change(Value& value);
void finish_extra_change(Value& value, std::ptrdiff_t shift, size_t placed);
// The further reading taken out of `value` when it is of type `Form` and no more than
// `holders` values hold the text; null otherwise.
std::unique_ptr<ValueForm> take_extra(const Value& value, const std::type_info& form, uint32_t holders);
