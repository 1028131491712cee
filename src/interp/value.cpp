// Copy on write for shared texts.
#include "interp/value.h"

#include "support/thread_caches.h"

#include <charconv>
#include <ostream>
#include <vector>

// view() writes any text still due before it is printed.
std::ostream& operator<<(std::ostream& out, const Value& value) { return out << value.view(); }

const std::string& Value::empty_text() {
  // Static, so str() on a null record can return a reference that stays valid.
  static const std::string empty;
  return empty;
}

std::string Value::concat(std::string_view a, std::string_view b) {
  std::string out;
  out.reserve(a.size() + b.size());
  out.append(a);
  out.append(b);
  return out;
}

void Value::write_text() const {
  // Cleared first: the data-form case returns early.
  rep_->text_due = false;
  if (rep_->text_by_form) {
    rep_->text_by_form = false;
    rep_->forms[static_cast<int>(FormKind::Data)]->write_text(rep_->text);
    return;
  }
  // 24 bytes hold any int64_t; the longest, -9223372036854775808, has 20 characters.
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, rep_->integer).ptr;
  rep_->text.assign(digits, end);
}

void Value::assign_integer_text(int64_t value) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  assign(std::string_view(digits, static_cast<size_t>(end - digits)));
}

std::string& Value::edit() {
  // A due text is written first, so both the copy and the text handed out are complete.
  if (rep_ && rep_->text_due) write_text();
  if (!rep_) {
    // A null value gets a record of its own, so the returned reference is always valid.
    rep_ = make_rep(std::string_view());
  } else if (rep_->refs > 1) {
    Rep* own = make_rep(std::string_view(rep_->text));
    --rep_->refs;
    rep_ = own;
  } else {
    // The sole holder keeps its record; forms and the kept integer go, because the caller will
    // change the text.
    rep_->drop_forms();
  }
  return rep_->text;
}

void Value::assign_shared(std::string_view text) {
  if (std::string* own = own_text()) own->assign(text);  // aliasing its own text is fine here
  else if (!text.empty()) rep_ = make_rep(text);          // a shared text outlives this release
}

Value& Value::operator=(std::string&& text) {
  if (std::string* own = own_text()) *own = std::move(text);
  else if (!text.empty()) rep_ = make_rep(std::move(text));
  return *this;
}

std::string Value::release_text() {
  if (rep_ && rep_->text_due) write_text();
  std::string out;
  // Moved only when this is the sole holder; otherwise it is copied, and the other holders keep
  // theirs.
  if (rep_ && rep_->refs == 1) out = std::move(rep_->text);
  else out = str();
  release();
  return out;
}

namespace {
// Records kept for reuse; those holding a large text are let go instead.
constexpr size_t kStockSize = 64;
// A record whose text capacity exceeds this many bytes is freed, not kept.
constexpr size_t kStockedCapacity = 256;
// Set once the thread's stock is gone: values destroyed after it free their records directly.
thread_local bool stock_gone = false;
}  // namespace

struct Value::Stock {
  // After the thread's stock is destroyed, make_rep and destroy bypass it.
  ~Stock() { stock_gone = true; }
  std::vector<std::unique_ptr<Rep>> reps;
  Rep* take() {
    if (reps.empty()) return nullptr;
    Rep* rep = reps.back().release();
    reps.pop_back();
    // Stocked records come back from destroy with their text cleared and forms dropped; only the
    // count needs resetting.
    rep->refs = 1;
    return rep;
  }
};

Value::Stock& Value::stock() {
  thread_local Stock kept;
  return kept;
}

Value::Rep* Value::make_rep(std::string_view text) {
  // The stock is skipped once it is gone or when kThreadCaches is off.
  if (Rep* rep = stock_gone || !kThreadCaches ? nullptr : stock().take()) {
    rep->text.assign(text);
    return rep;
  }
  return new Rep(std::string(text));
}

Value::Rep* Value::make_empty_rep() {
  if (Rep* rep = stock_gone || !kThreadCaches ? nullptr : stock().take()) return rep;  // stocked empty
  return new Rep(std::string());
}

Value::Rep* Value::make_rep(std::string&& text) {
  if (Rep* rep = stock_gone || !kThreadCaches ? nullptr : stock().take()) {
    rep->text = std::move(text);
    return rep;
  }
  return new Rep(std::move(text));
}

void Value::destroy(Rep* rep) {
  // The record is freed on every return path unless it is moved into the stock.
  std::unique_ptr<Rep> owned(rep);
  if (stock_gone || !kThreadCaches) return;
  Stock& kept = stock();
  // For example, with 64 records kept, or a text capacity of 300, the record is freed.
  if (kept.reps.size() >= kStockSize || owned->text.capacity() > kStockedCapacity) return;
  owned->drop_forms();
  owned->text.clear();
  kept.reps.push_back(std::move(owned));
}
