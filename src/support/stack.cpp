// Stack: one vector per kind of item; the capacity bound is checked on every push.
#include "support/stack.h"

#include <utility>

// capacity <= 0 becomes kDefaultCapacity, and default_sized_ records that it did, so capacity_
// ends positive and is_valid holds for every stack built here.
Stack::Stack(int capacity, bool owns_text)
    : capacity_(capacity > 0 ? capacity : kDefaultCapacity), default_sized_(capacity <= 0), owns_text_(owns_text) {}

// Only the vector matching owns_text_ is ever filled, since push and pushstr refuse the other
// kind, so the size is read from that one.
int Stack::size() const { return static_cast<int>(owns_text_ ? texts_.size() : pointers_.size()); }

int Stack::push(void* pointer) {
  if (owns_text_) return -2;
  if (size() >= capacity_) return -1;
  pointers_.push_back(pointer);
  // The index is size() - 1 after the append: the first push into an empty stack returns 0.
  return size() - 1;
}

int Stack::pushstr(std::string_view text) {
  if (text.empty() || !owns_text_ || size() >= capacity_) return -1;
  texts_.emplace_back(text);
  return size() - 1;
}

// owns_text_ is not checked: on a text stack pointers_ stays empty, so this returns null.
void* Stack::pop() {
  if (pointers_.empty()) return nullptr;
  void* top = pointers_.back();
  pointers_.pop_back();
  return top;
}

std::string Stack::popstr() {
  if (texts_.empty()) return {};
  // Moving the top out avoids copying the string before pop_back destroys the emptied element.
  std::string top = std::move(texts_.back());
  texts_.pop_back();
  return top;
}

void* Stack::item_at(int i) const {
  return i >= 0 && i < static_cast<int>(pointers_.size()) ? pointers_[static_cast<size_t>(i)] : nullptr;
}

std::string_view Stack::text_at(int i) const {
  return i >= 0 && i < static_cast<int>(texts_.size()) ? std::string_view(texts_[static_cast<size_t>(i)])
                                                       : std::string_view();
}

void Stack::clear_items() {
  // Both vectors are cleared whatever the kind; capacity_ and default_sized_ are untouched.
  pointers_.clear();
  texts_.clear();
}
