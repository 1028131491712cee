// Copy on write for shared texts.
#include "interp/value.h"

#include <ostream>

std::ostream& operator<<(std::ostream& out, const Value& value) { return out << value.view(); }

const std::string& Value::empty_text() {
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

std::string& Value::edit() {
  if (!rep_) {
    rep_ = new Rep(std::string());
  } else if (rep_->refs > 1) {
    Rep* own = new Rep(std::string(rep_->text));
    --rep_->refs;
    rep_ = own;
  } else {
    rep_->drop_forms();
  }
  return rep_->text;
}

void Value::assign(std::string_view text) {
  if (rep_ && rep_->refs == 1) {  // reuses the storage
    rep_->drop_forms();
    rep_->text.assign(text);
  } else {
    release();
    if (!text.empty()) rep_ = new Rep(std::string(text));
  }
}

Value& Value::operator=(std::string&& text) {
  if (rep_ && rep_->refs == 1) {
    rep_->drop_forms();
    rep_->text = std::move(text);
  } else {
    release();
    if (!text.empty()) rep_ = new Rep(std::move(text));
  }
  return *this;
}

std::string Value::release_text() {
  std::string out;
  if (rep_ && rep_->refs == 1) out = std::move(rep_->text);
  else out = str();
  release();
  return out;
}

void Value::destroy(Rep* rep) { delete rep; }
