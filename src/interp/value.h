// Value: a text shared by variables, command words and results. Copying a Value copies a
// reference; changing one changes only its own text (copied first when it is shared). A text
// may carry internal forms (a list's elements) worked out once and dropped when it changes.
// A value made from an integer (set_integer) holds the number and writes its decimal text
// only when something first reads the text; a value whose data form took over its text
// (defer_text_to_form) has the form write it on the first read.
// Values belong to the interpreter's thread: the reference count is not atomic.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

class Value;
std::ostream& operator<<(std::ostream& out, const Value& value);

// Something worked out from a value's text and kept with it (a subclass per kind).
struct ValueForm {
  virtual ~ValueForm() = default;
  // For a data form that took over its value's text: writes the text into `text` (which holds
  // what the form last saw there), and tells its length without writing it.
  virtual void write_text(std::string& text) { (void)text; }
  virtual size_t text_size() const { return 0; }
};
// A value keeps at most one form of each kind: what its text reads as (a list's elements), and
// its compiled form as a script. A form is never replaced while the text is unchanged, so a
// holder of the value may use its forms for as long as it holds it.
enum class FormKind { Data, Script };

class Value {
 public:
  using size_type = std::string::size_type;
  static constexpr size_type npos = std::string::npos;

  Value() = default;
  Value(std::string_view text) : rep_(text.empty() ? nullptr : make_rep(text)) {}
  Value(const char* text) : Value(std::string_view(text)) {}
  Value(const std::string& text) : Value(std::string_view(text)) {}
  Value(std::string&& text) : rep_(text.empty() ? nullptr : make_rep(std::move(text))) {}
  Value(const Value& other) noexcept : rep_(other.rep_) {
    if (rep_) ++rep_->refs;
  }
  Value(Value&& other) noexcept : rep_(std::exchange(other.rep_, nullptr)) {}
  [[gnu::always_inline]] ~Value() { release(); }

  [[gnu::always_inline]] Value& operator=(const Value& other) noexcept {
    Rep* const rep = other.rep_;  // read first: `other` may be this value
    if (rep) ++rep->refs;
    release();
    rep_ = rep;
    return *this;
  }
  Value& operator=(Value&& other) noexcept {
    if (this != &other) {
      release();
      rep_ = std::exchange(other.rep_, nullptr);
    }
    return *this;
  }
  Value& operator=(std::string_view text) {
    assign(text);
    return *this;
  }
  Value& operator=(const char* text) { return *this = std::string_view(text); }
  Value& operator=(const std::string& text) { return *this = std::string_view(text); }
  Value& operator=(std::string&& text);
  Value& operator=(char c) { return *this = std::string_view(&c, 1); }

  // Reading: the text, as std::string and std::string_view (kept inline: every reader uses it).
  [[gnu::always_inline]] const std::string& str() const {
    if (!rep_) return empty_text();
    if (rep_->text_due) [[unlikely]] write_text();
    return rep_->text;
  }
  operator const std::string&() const { return str(); }
  operator std::string_view() const { return str(); }
  std::string_view view() const { return str(); }
  const char* c_str() const { return str().c_str(); }
  const char* data() const { return str().data(); }
  size_type size() const { return str().size(); }
  size_type length() const { return str().size(); }
  bool empty() const { return !rep_ || (!rep_->text_due && rep_->text.empty()); }
  char operator[](size_type i) const { return str()[i]; }
  char front() const { return str().front(); }
  char back() const { return str().back(); }
  std::string::const_iterator begin() const { return str().begin(); }
  std::string::const_iterator end() const { return str().end(); }
  std::string substr(size_type pos = 0, size_type n = npos) const { return str().substr(pos, n); }
  size_type find(std::string_view s, size_type pos = 0) const { return view().find(s, pos); }
  size_type find(char c, size_type pos = 0) const { return view().find(c, pos); }
  size_type rfind(std::string_view s, size_type pos = npos) const { return view().rfind(s, pos); }
  size_type rfind(char c, size_type pos = npos) const { return view().rfind(c, pos); }
  size_type find_first_of(std::string_view s, size_type pos = 0) const { return view().find_first_of(s, pos); }
  size_type find_first_not_of(std::string_view s, size_type pos = 0) const {
    return view().find_first_not_of(s, pos);
  }
  size_type find_last_of(std::string_view s, size_type pos = npos) const { return view().find_last_of(s, pos); }
  size_type find_last_not_of(std::string_view s, size_type pos = npos) const {
    return view().find_last_not_of(s, pos);
  }
  int compare(std::string_view s) const { return view().compare(s); }
  bool starts_with(std::string_view s) const { return view().starts_with(s); }
  bool starts_with(char c) const { return view().starts_with(c); }
  bool ends_with(std::string_view s) const { return view().ends_with(s); }
  bool ends_with(char c) const { return view().ends_with(c); }

  friend bool operator==(const Value& a, const Value& b) { return a.rep_ == b.rep_ || a.view() == b.view(); }
  friend bool operator==(const Value& a, std::string_view b) { return a.view() == b; }
  friend bool operator==(const Value& a, const std::string& b) { return a.view() == std::string_view(b); }
  friend bool operator==(const Value& a, const char* b) { return a.view() == std::string_view(b); }
  friend auto operator<=>(const Value& a, const Value& b) { return a.view() <=> b.view(); }
  friend auto operator<=>(const Value& a, std::string_view b) { return a.view() <=> b; }
  friend auto operator<=>(const Value& a, const std::string& b) { return a.view() <=> std::string_view(b); }
  friend auto operator<=>(const Value& a, const char* b) { return a.view() <=> std::string_view(b); }
  friend std::string operator+(const Value& a, std::string_view b) { return concat(a.view(), b); }
  friend std::string operator+(std::string_view a, const Value& b) { return concat(a, b.view()); }
  friend std::string operator+(const Value& a, const Value& b) { return concat(a.view(), b.view()); }
  friend std::string operator+(const Value& a, const std::string& b) { return concat(a.view(), b); }
  friend std::string operator+(const std::string& a, const Value& b) { return concat(a, b.view()); }
  friend std::string operator+(const Value& a, const char* b) { return concat(a.view(), b); }
  friend std::string operator+(const char* a, const Value& b) { return concat(a, b.view()); }
  friend std::string operator+(const Value& a, char b) { return concat(a.view(), std::string_view(&b, 1)); }
  friend std::string operator+(char a, const Value& b) { return concat(std::string_view(&a, 1), b.view()); }

  // Changing: this value's own text, copied first when shared; kept forms are dropped.
  std::string& edit();
  void assign(std::string_view text) {
    if (rep_ && rep_->refs == 1 && !rep_->forms[0] && !rep_->forms[1] && !rep_->holds(text)) {
      rep_->has_integer = false;
      rep_->wide_integer = false;
      rep_->text_due = false;
      rep_->text.clear();  // the commonest change: a new text in storage of its own
      rep_->text.append(text);
    } else {
      assign_shared(text);
    }
  }
  void assign(const char* text, size_type n) { assign(std::string_view(text, n)); }
  [[gnu::always_inline]] void clear() {
    if (!rep_) return;
    if (std::string* text = own_text()) text->clear();
  }
  Value& append(std::string_view text) {
    if (!text.empty()) edit().append(text);
    return *this;
  }
  Value& append(size_type n, char c) {
    if (n) edit().append(n, c);
    return *this;
  }
  Value& operator+=(std::string_view text) { return append(text); }
  Value& operator+=(const std::string& text) { return append(text); }
  Value& operator+=(const Value& text) { return append(text.view()); }
  Value& operator+=(const char* text) { return append(std::string_view(text)); }
  Value& operator+=(char c) { return append(1, c); }
  void push_back(char c) { append(1, c); }
  void resize(size_type n) { edit().resize(n); }
  void erase(size_type pos, size_type n = npos) { edit().erase(pos, n); }
  // Takes the text out (leaving this empty); moves when not shared.
  std::string release_text();

  // Takes other's text: a short one is copied into this value's own storage (no count
  // traffic, and the owner keeps its text unshared, free to change in place); a long one, or
  // any when this value has no storage to reuse, is shared.
  void adopt(const Value& other) {
    if (other.rep_ && other.rep_->text_due) {  // a number not yet written: taken as the number
      if (rep_ && rep_->refs == 1 && !other.rep_->text_by_form) set_integer(other.rep_->integer);
      else *this = other;
    } else if (rep_ && rep_->refs == 1 && !other.has_forms() && other.size() <= kShortText) {
      assign(other.view());
      if (other.rep_ && other.rep_->has_integer) keep_integer(other.rep_->integer);
    } else {
      *this = other;
    }
  }
  static constexpr size_type kShortText = 64;

  // Whether another Value refers to the same text.
  bool shared() const { return rep_ && rep_->refs > 1; }
  // How many values hold this text (0 for none).
  uint32_t holders() const { return rep_ ? rep_->refs : 0; }
  bool same_text(const Value& other) const { return rep_ && rep_ == other.rep_; }
  // The kept form of a kind (null when none), and keeping one (dropped by any change of the text).
  ValueForm* form(FormKind kind) const { return rep_ ? rep_->forms[static_cast<int>(kind)].get() : nullptr; }
  void keep_form(FormKind kind, std::unique_ptr<ValueForm> form) const {
    if (!rep_) return;
    if (rep_->text_by_form) write_text();  // the form that holds the text goes: written first
    rep_->forms[static_cast<int>(kind)] = std::move(form);
  }
  bool has_forms() const { return rep_ && (rep_->forms[0] || rep_->forms[1]); }
  // The integer a plain decimal text stands for, when kept with it (by whoever read it first).
  bool kept_integer(int64_t& out) const {
    if (!rep_ || !rep_->has_integer) return false;
    out = rep_->integer;
    return true;
  }
  void keep_integer(int64_t value) const {
    if (!rep_) return;
    rep_->integer = value;
    rep_->has_integer = true;
  }
  // The same for any integer the text is the decimal of, plain or not (19 digits): for
  // readers that treat every 64-bit integer alike.
  bool kept_any_integer(int64_t& out) const {
    if (!rep_ || !(rep_->has_integer || rep_->wide_integer)) return false;
    out = rep_->integer;
    return true;
  }
  // Becomes the decimal text of `value` ("%lld"), kept as the number and its text written on
  // the first read.
  [[gnu::always_inline]] void set_integer(int64_t value) {
    if (!defer_integer_text) [[unlikely]] {
      assign_integer_text(value);
      return;
    }
    if (rep_ && rep_->refs == 1) [[likely]] {
      rep_->drop_forms();
    } else {
      release();
      rep_ = make_empty_rep();
    }
    rep_->integer = value;
    const bool plain = value > -kKeptIntegerLimit && value < kKeptIntegerLimit;
    rep_->has_integer = plain;
    rep_->wide_integer = !plain;
    rep_->text_due = true;
  }
  // Whether the text is still to be written (from the kept integer or by the data form).
  bool text_due() const { return rep_ && rep_->text_due; }
  // The data form takes over the text, which it writes on the next read: for a value no other
  // holds, whose data form holds everything the text says. Kept integers and the script form go.
  void defer_text_to_form() {
    drop_all_but_data_form();
    rep_->text_due = true;
    rep_->text_by_form = true;
  }
  // This value's own text for the data form's owner to change, the form kept (its owner makes it
  // fit the change): for a value no other holds, its text written. The script form goes.
  std::string& edit_keeping_data_form() {
    if (rep_->text_due) write_text();
    drop_all_but_data_form();
    return rep_->text;
  }
  // The text's length, without writing a text still due from the data form.
  size_type unwritten_size() const {
    return rep_ && rep_->text_by_form ? rep_->forms[static_cast<int>(FormKind::Data)]->text_size() : size();
  }
  static constexpr int64_t kKeptIntegerLimit = 1000000000000000000;  // plain integers lie within
  // Off: set_integer writes the text at once (the tests compare scripts run both ways).
  static inline bool defer_integer_text = true;

 private:
  struct Rep {
    explicit Rep(std::string&& t) : text(std::move(t)) {}
    std::string text;
    uint32_t refs = 1;
    mutable std::unique_ptr<ValueForm> forms[2];
    mutable int64_t integer = 0;
    mutable bool has_integer = false;  // `integer` is the text's plain integer (kept_integer)
    bool wide_integer = false;         // `integer` is the text's integer, beyond plain
    bool text_due = false;  // the text is not yet written: the decimal of `integer`, or by the form
    bool text_by_form = false;  // the data form writes the text (defer_text_to_form)
    // Whether `t` lies in this record's storage.
    bool holds(std::string_view t) const {
      const auto at = reinterpret_cast<uintptr_t>(t.data()), from = reinterpret_cast<uintptr_t>(text.data());
      return at >= from && at <= from + text.capacity();
    }
    [[gnu::always_inline]] void drop_forms() {
      has_integer = false;
      wide_integer = false;
      text_due = false;
      text_by_form = false;
      if (forms[0] || forms[1]) [[unlikely]] drop_kept_forms();
    }
    [[gnu::noinline]] void drop_kept_forms() {
      forms[0].reset();
      forms[1].reset();
    }
  };
  // This value's text, forms dropped, when no other value holds it (its storage can be
  // reused); otherwise null, and this value has let go of the shared text.
  [[gnu::always_inline]] std::string* own_text() {
    if (rep_ && rep_->refs == 1) {
      rep_->drop_forms();
      return &rep_->text;
    }
    release();
    return nullptr;
  }
  // What goes when the data form's owner changes the text: the kept integer and the script form.
  void drop_all_but_data_form() {
    rep_->has_integer = false;
    rep_->wide_integer = false;
    rep_->forms[static_cast<int>(FormKind::Script)].reset();
  }
  // Writes the text of a kept integer or has the form write it (its first read); out of line,
  // off the readers' path.
  [[gnu::cold, gnu::noinline]] void write_text() const;
  void assign_integer_text(int64_t value);
  // assign for a text shared or with forms, or one viewing its own storage.
  void assign_shared(std::string_view text);
  static const std::string& empty_text();
  static std::string concat(std::string_view a, std::string_view b);
  [[gnu::always_inline]] void release() {
    if (rep_ && --rep_->refs == 0) destroy(rep_);
    rep_ = nullptr;
  }
  // Records come from and go back to a small per-thread stock, so words and results that
  // change hands on every command do not call the allocator.
  static Rep* make_rep(std::string_view text);
  static Rep* make_rep(std::string&& text);
  static Rep* make_empty_rep();
  static void destroy(Rep* rep);
  struct Stock;
  static Stock& stock();

  Rep* rep_ = nullptr;  // null: the empty text
};
