// Stack: a bounded stack, fixed capacity, bottom at index 0. It holds either owned texts
// (pushstr/popstr) or borrowed pointers (push/pop), chosen at creation.
// Misuse is reported through return values, never by message.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class Stack {
 public:
  static constexpr int kDefaultCapacity = 100;

  // capacity <= 0 means the default capacity.
  explicit Stack(int capacity = 0, bool owns_text = false);

  bool is_valid() const { return capacity_ > 0; }
  // The new item's index; -1 when full, -2 when the stack holds texts.
  int push(void* pointer);
  // The new item's index; -1 when text is empty, the stack holds pointers, or it is full.
  int pushstr(std::string_view text);
  // The top pointer, removed; null when empty (or when the stack holds texts).
  void* pop();
  // The top text, removed; empty when there is none (stored texts are never empty).
  std::string popstr();
  // Item i (0 = bottom) or null / empty when i is outside 0 .. size()-1.
  void* item_at(int i) const;
  std::string_view text_at(int i) const;
  void* peek() const { return item_at(size() - 1); }
  std::string_view peek_text() const { return text_at(size() - 1); }

  // Forgets every item; the capacity stays.
  void clear_items();
  int capacity() const { return capacity_; }
  int size() const;  // number of items (the next free index)
  bool is_empty() const { return size() <= 0; }
  bool owns_text() const { return owns_text_; }
  bool default_sized() const { return default_sized_; }
  bool verbose = false;  // nothing sets it

 private:
  std::vector<void*> pointers_;
  std::vector<std::string> texts_;
  int capacity_;
  bool default_sized_;
  bool owns_text_;
};
