// NameList: an insertion-ordered list of uniquely named entries, each with an optional
// text or number value. Names are texts, or object pointers (borrowed, never followed).
#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <string_view>

enum NameKind : int { kNameObject = 3, kNameText = 30 };
enum ValueKind : int { kValueNone = 0, kValueNumber = 3, kValueText = 30 };

struct NameNode {
  int name_kind = kNameText;
  std::string name;              // text names
  const void* object = nullptr;  // object names
  int value_kind = kValueNone;
  std::string text;    // kValueText
  int32_t number = 0;  // kValueNumber
};

class NameList {
 public:
  // The node named name, appended when new; null for an empty name.
  NameNode* add(std::string_view name);
  // A new node for the object; null when the object (or null) is already present.
  NameNode* add_object(const void* object);
  // add(name), then the text value; an empty value leaves the node's value alone and gives null.
  NameNode* set_text(std::string_view name, std::string_view value);
  NameNode* set_number(std::string_view name, int32_t n);
  // The node's text value; null when absent or when the value is not a text.
  const std::string* get_text(std::string_view name) const;
  // First text-named node equal to name (n < 1) or sharing its first n characters
  // (n cut to name's length); ASCII case ignored when ignore_case.
  NameNode* find(std::string_view name, long n = 0);
  const NameNode* find(std::string_view name, long n = 0) const;
  NameNode* find_object(const void* object);
  // Removes the first text-named node equal to name (n < 1) or matching it in the first n
  // characters; 1 when one was removed.
  int remove(std::string_view name, long n = 0);
  NameNode* node_at(long i);
  void release_all();

  long count() const { return static_cast<long>(nodes_.size()); }
  bool released() const { return released_; }
  bool ignore_case = false;

  auto begin() const { return nodes_.begin(); }
  auto end() const { return nodes_.end(); }

 private:
  bool matches(const NameNode& node, std::string_view name, size_t n) const;

  std::list<NameNode> nodes_;  // stable addresses: callers keep node pointers
  bool released_ = false;
};
