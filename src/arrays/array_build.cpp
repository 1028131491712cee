// Building and removing arrays: array set / array_set, setint, append, blank, create / dim
// and unset.
#include <algorithm>
#include <climits>
#include <string>

#include "arrays/array_commands.h"
#include "arrays/array_internal.h"
#include "interp/arrays.h"
#include "support/list.h"
#include "support/hash_table.h"
#include "interp/size_limit.h"
#include "support/limits.h"

namespace {
// Bucket count given to an array that `array setint` has to create.
constexpr int32_t kSetintTableSize = 100;

// Counts zero when quarnArrayTable gives no table, which includes a null variable.
int32_t entry_count(const Var* var) {
  const hash_table* table = quarnArrayTable(var);
  return table ? table->entry_count() : 0;
}

// Creates `name` as an empty array of `size` buckets in the current frame; null on failure.
Var* create_array(Interp* interp, std::string_view name, int32_t size) {
  // The variable is first set to the array marker and then converted. A nonzero return from
  // set_var, or a failed lookup afterwards, gives null.
  if (set_var(interp, name, kArrayMarker) != 0) return nullptr;
  Var* var = quarnGetVar(interp, name);
  if (var) quarnMakeArray(var, size, false);
  return var;
}
}  // namespace

// ---------------------------------------------------------------- set
namespace {
// `array set` and `array_set`: words after the name are one list or the elements themselves.
ReturnCode array_set_words(Interp* interp, std::string_view name, int count, const Value* words) {
  // Options are taken only from the end of the words: trailing -const and -nocase are peeled off,
  // and the scan stops at the first other word. An option placed among the pairs is therefore
  // stored as an element.
  bool make_const = false, nocase = false;
  for (; count > 0; --count) {
    const std::string& last = words[count - 1];
    if (is_option(last, "-const"))
      make_const = true;
    else if (is_option(last, "-nocase"))
      nocase = true;
    else
      break;
  }
  const std::string label(name);
  Var* var = quarnGetVar(interp, name);
  // Checked before anything is stored, so a const array is left untouched.
  if (var && var->is_const) {
    quarnError(interp, kMsgConstArray, "array set", label.c_str());
    return fail_with(interp, "");
  }
  ListItems read;
  // With exactly one word left, that word is parsed as a list. Otherwise the words are the
  // elements. For example, "array set a {k1 v1}" gives two elements, and "array_set a k1 v1" gives
  // two words.
  if (count == 1) read_list(words[0], read);
  // The views point either into `words` or into `read`. Both outlive `elements`.
  std::vector<std::string_view> elements(words, words + (count == 1 ? 0 : count));
  if (count == 1) elements.assign(read.begin(), read.end());
  const size_t size = elements.size();
  // An empty or odd count is refused before any store; three elements report "Bad list pair count
  // (3)".
  if (size == 0 || size % 2 != 0) {
    quarnError(interp, "array set: Bad list pair count (%i) for '%s'\r\n", static_cast<int>(size), label.c_str());
    return fail_with(interp, "");
  }
  int stored = 0;
  // `stored` counts pairs. On a failed store the result is the number of pairs already stored, and
  // those pairs remain set.
  for (size_t i = 0; i < size; i += 2, ++stored)
    if (quarnArraySet(interp, name, elements[i], elements[i + 1], make_const, nocase) != 0)
      return fail_with(interp, std::to_string(stored));
  // Const is set only after all the stores, so the flag cannot block the stores made in this call.
  if (make_const)
    if (Var* made = quarnGetVar(interp, name)) made->is_const = true;
  return quarnSetResult(interp, std::to_string(stored));
}
}  // namespace

// The array name is argv[2] and the elements start at argv[3].
ReturnCode array_set(ArrayCall& c) { return array_set_words(c.interp, c.name(), c.argc - 3, c.argv + 3); }

QUARN_HANDLER(quarnCommandArraySet) {
  QUARN_MARK();
  // In the `array_set` form the name is argv[1], so at least one word must follow it.
  if (argc < 3) return quarnArgError(interp, argc, argv, argv[0].c_str());
  return array_set_words(interp, argv[1], argc - 2, argv + 2);
}

// ---------------------------------------------------------------- setint
namespace {
// The array setint stores into: created with 100 buckets when missing; null after a report.
Var* setint_target(const ArrayCall& c) {
  // A missing variable becomes a new array of 100 buckets. An existing variable that is not an
  // array is refused, and so is a const one. Each refusal is reported before null is returned.
  Var* var = c.var();
  if (!var) {
    var = create_array(c.interp, c.name(), kSetintTableSize);
    if (!var) quarnError(c.interp, "array setint: Failed to create array variable '%s'\r\n", c.name().c_str());
  } else if (var->type != VT_ARRAY) {
    quarnError(c.interp, "array setint: '%s' exists and is not an array\r\n", c.name().c_str());
    return nullptr;
  }
  if (var && var->is_const) {
    quarnError(c.interp, kMsgConstArray, "array setint", c.name().c_str());
    return nullptr;
  }
  return var;
}
}  // namespace

// Keys are consecutive integers that run on across all the list words. For example, "-base 5 {a b}
// {c}" stores keys 5, 6 and 7. Options may appear anywhere after the name.
ReturnCode array_setint(ArrayCall& c) {
  std::vector<int> lists;
  int64_t base = 0;
  for (int i = 3; i < c.argc; ++i) {
    if (is_option(c.argv[i], "-base") && i + 1 < c.argc)
      base = array_integer(c.argv[++i]);
    else if (!is_option(c.argv[i], "-const") && !is_option(c.argv[i], "-nocase"))
      lists.push_back(i);
  }
  // Only the first list word is checked for emptiness.
  if (lists.empty() || c.argv[lists[0]].empty()) {
    quarnError(c.interp, "%s %s: Requires at least 1 list item\r\n", c.argv[0].c_str(), c.argv[1].c_str());
    return RC_ERROR;
  }
  Var* var = nullptr;
  int64_t stored = 0;
  for (int at : lists) {
    // The target is looked up again for each list, so an array created for the first list is found
    // for the next.
    if (!(var = setint_target(c))) return RC_ERROR;
    ListItems elements;
    read_list(c.argv[at], elements);
    for (size_t i = 0; i < elements.size(); ++i) {
      if (quarnArraySetVar(c.interp, var, std::to_string(base + stored + static_cast<int64_t>(i)), elements[i]) != 0) {
        quarnError(c.interp, "array setint: Failed to create set array element for '%s'\r\n", c.name().c_str());
        quarnError(c.interp, "%s %s: Error setting '%s' using '%.40s'... (arg %li)\r\n", c.argv[0].c_str(),
                   c.argv[1].c_str(), c.name().c_str(), c.argv[at].c_str(), static_cast<long>(at));
        return RC_ERROR;
      }
    }
    stored += static_cast<int64_t>(elements.size());
  }
  // Flags are applied after all stores: -const via has(), and -nocase via the flag the dispatcher
  // set.
  var->is_const = var->is_const || c.has("-const");
  var->nocase = var->nocase || c.nocase;
  return RC_OK;
}

// ---------------------------------------------------------------- append, blank
ReturnCode array_append(ArrayCall& c) {
  // Copies the source's elements keyed "0", "1" and so on, placing them after the target's current
  // count. If the target holds 3 and the source holds 2, the new keys are "3" and "4" and the
  // result is "5".
  const std::string& target = c.name();
  const int64_t offset = entry_count(c.var());
  const Var* source = quarnGetVar(c.interp, c.argv[3]);
  const int64_t available = entry_count(source);
  int64_t count = c.argc > 4 ? array_integer(c.argv[4]) : 0;
  // A count below 1, or at or beyond the source's size, means the whole source.
  if (count < 1 || count >= available) count = available;
  int64_t copied = 0;
  for (; copied < count; ++copied) {
    const hash_table* table = quarnArrayTable(source);
    const std::string* found = table ? table->get(std::to_string(copied)) : nullptr;
    // A missing source key is copied as an empty value.
    const std::string value = found ? *found : std::string();
    if (quarnArraySet(c.interp, target, std::to_string(offset + copied), value) != 0) break;
  }
  return quarnSetResult(c.interp, std::to_string(offset + copied));
}

// Fills `count` elements with argv[4] unless that word is -start, in which case the fill is empty.
// "array blank a 3 x -start 10" sets a(10), a(11) and a(12) to "x", and the result is 3. Filling
// stops at the first failed set, and the result counts what was stored.
ReturnCode array_blank(ArrayCall& c) {
  const int64_t count = std::max<int64_t>(0, array_integer(c.argv[3]));
  if (!check_size_limit(c.interp, "array blank", count, 1, kMaxElements)) return RC_ERROR;
  const bool has_fill = c.argc > 4 && !is_option(c.argv[4], "-start");
  const std::string fill = has_fill ? c.argv[4].str() : std::string();
  const int at = find_option(c.argc, c.argv, 4, "-start");
  const int64_t start = at >= 0 && at + 1 < c.argc ? std::max<int64_t>(0, array_integer(c.argv[at + 1])) : 0;
  int64_t stored = 0;
  while (stored < count && quarnArraySet(c.interp, c.name(), std::to_string(start + stored), fill) == 0) ++stored;
  return quarnSetResult(c.interp, std::to_string(stored));
}

// ---------------------------------------------------------------- create, dim
namespace {
ReturnCode array_dim(Interp* interp, const char* command, std::string_view name, int64_t size) {
  // Any existing variable is refused, but a message is given only when it is already an array.
  if (Var* var = quarnGetVar(interp, name)) {
    if (var->type == VT_ARRAY) quarnError(interp, "%s: Array '%s' already exists\r\n", command, std::string(name).c_str());
    return RC_ERROR;
  }
  if (size > kMaxElements) {  // the table is allocated at once: refuse before, not after
    quarnError(interp, kMsgSizeLimit, command, static_cast<long long>(size), static_cast<long long>(kMaxElements));
    return RC_ERROR;
  }
  // At least one bucket: a size of 0 or below from `dim` becomes 1.
  const int32_t buckets = static_cast<int32_t>(std::max<int64_t>(size, 1));
  return create_array(interp, name, buckets) ? RC_OK : RC_ERROR;
}
}  // namespace

ReturnCode array_create(ArrayCall& c) {
  // With no size word the default table size is used; below 1 is refused, unlike `dim`.
  const int64_t size = c.argc > 3 ? array_integer(c.argv[3]) : kArrayTableSize;
  if (size < 1) {
    quarnError(c.interp, "%s create: size <=0 (try: array set)\r\n", c.argv[0].c_str());
    return RC_ERROR;
  }
  return array_dim(c.interp, "array create", c.name(), size);
}

QUARN_HANDLER(quarnCommandDim) {
  QUARN_MARK();
  if (argc != 3) return quarnArgError(interp, argc, argv, argv[0].c_str());
  // Cleared first, so a failure leaves an empty result.
  quarnSetResult(interp, "");
  return array_dim(interp, argv[0].c_str(), argv[1], array_integer(argv[2]));
}

// ---------------------------------------------------------------- unset
namespace {
// Empties an array (a link only lets go of the shared table) and leaves a plain variable.
void make_plain(Var* var) {
  // A linked variable only releases its pointer to the shared table. An unlinked one empties its
  // own table first.
  if (var->array_store && !var->linked) var->array_store->clear();
  var->array_store.reset();
  var->type = VT_AUTO;
  var->is_const = false;
  var->nocase = false;
  var->value.clear();
}

bool is_unset_option(std::string_view word) {
  return is_option(word, "-const") || is_option(word, "-nocomplain") || is_option(word, "-nocase") ||
         is_option(word, "-pair");
}
}  // namespace

// Every word from argv[2] on that is not an option is unset in turn, so more names can follow the
// first. The result is how many variables unset_variable reports removed.
ReturnCode array_unset(ArrayCall& c) {
  const bool allow_const = c.has("-const");
  int removed = 0;
  for (int i = 2; i < c.argc; ++i) {
    const std::string& word = c.argv[i];
    if (is_unset_option(word)) continue;
    const size_t open = word.find('(');
    if (open != std::string::npos) {
      const size_t close = word.find(')', open);
      // An element word needs a ')' after the '(' with at least one character between them: "a()"
      // and "a(k" are refused, while "a(k)" goes straight to unset_variable.
      if (close == std::string::npos || close < open + 2) {
        quarnError(c.interp, "%s %s: %s Syntax error\r\n", c.argv[0].c_str(), c.argv[1].c_str(), word.c_str());
        return fail_with(c.interp, std::to_string(removed));
      }
    } else if (Var* var = quarnGetVar(c.interp, word); !var) {
      verbose_error(c.interp, kMsgNoSuchArray, c.argv[0].c_str(), c.argv[1].c_str(), word.c_str());
      return fail_with(c.interp, "0");
    } else if (var->is_const && !allow_const) {
      verbose_error(c.interp, "%s: Can't unset a const '%s'\r\n", c.argv[0].c_str(), word.c_str());
      return fail_with(c.interp, std::to_string(removed));
    } else {
      make_plain(var);
    }
    removed += unset_variable(c.interp, word);
  }
  return quarnSetResult(c.interp, std::to_string(removed));
}
