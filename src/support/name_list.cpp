// NameList: linear searches over a short list; nodes keep their place until removed.
#include "support/name_list.h"

#include <algorithm>

#include "support/ascii.h"

// Compares like strncmp over n characters (n == 0: whole names), folding case on request.
bool NameList::matches(const NameNode& node, std::string_view name, size_t n) const {
  // Object-named nodes never match a text name.
  if (node.name_kind != kNameText) return false;
  std::string_view a = node.name;
  // With n == 0 the whole names are compared.
  if (n == 0) return ignore_case ? ascii_iequals(a, name) : a == name;
  for (size_t i = 0; i < n; ++i) {
    const unsigned char x = i < a.size() ? a[i] : 0;
    const unsigned char y = i < name.size() ? name[i] : 0;
    if (ignore_case ? ascii_lower(x) != ascii_lower(y) : x != y) return false;
    // Reaching here with x == 0 means y was 0 too, so both names ended together and are equal. A
    // shorter name reads as ending in 0, so node "ab" fails against "abc" at n = 3.
    if (x == 0) return true;
  }
  return true;
}

NameNode* NameList::find(std::string_view name, long n) {
  if (name.empty()) return nullptr;
  // The width is cut to the name's length, so n = 5 with "ab" compares two characters and matches
  // a node "abc".
  const size_t width = n < 1 ? 0 : std::min(static_cast<size_t>(n), name.size());
  for (NameNode& node : nodes_)
    if (matches(node, name, width)) return &node;
  return nullptr;
}

const NameNode* NameList::find(std::string_view name, long n) const { return const_cast<NameList*>(this)->find(name, n); }

NameNode* NameList::add(std::string_view name) {
  if (name.empty()) return nullptr;
  // Returning the existing node keeps names unique.
  if (NameNode* node = find(name)) return node;
  NameNode& node = nodes_.emplace_back();
  node.name.assign(name);
  return &node;
}

NameNode* NameList::add_object(const void* object) {
  // Unlike add, an object that is already present gives null, not its node.
  if (!object || find_object(object)) return nullptr;
  NameNode& node = nodes_.emplace_back();
  node.name_kind = kNameObject;
  node.object = object;
  return &node;
}

NameNode* NameList::set_text(std::string_view name, std::string_view value) {
  NameNode* node = add(name);
  // add has already created the node, so an empty value still leaves a new node behind.
  if (!node || value.empty()) return nullptr;
  node->value_kind = kValueText;
  node->text.assign(value);
  return node;
}

NameNode* NameList::set_number(std::string_view name, int32_t n) {
  NameNode* node = add(name);
  if (!node) return nullptr;
  node->value_kind = kValueNumber;
  // Drops any earlier text value so it does not linger beside the number.
  node->text.clear();
  node->number = n;
  return node;
}

const std::string* NameList::get_text(std::string_view name) const {
  const NameNode* node = find(name);
  return node && node->value_kind == kValueText ? &node->text : nullptr;
}

NameNode* NameList::find_object(const void* object) {
  auto it = std::find_if(nodes_.begin(), nodes_.end(),
                         [object](const NameNode& n) { return n.name_kind == kNameObject && n.object == object; });
  return it == nodes_.end() ? nullptr : &*it;
}

int NameList::remove(std::string_view name, long n) {
  if (name.empty()) return 0;
  // n is not cut here: with n = 5 and "ab", a node "abc" stays, because 'c' meets the 0 past the
  // name.
  const size_t width = n < 1 ? 0 : static_cast<size_t>(n);
  auto it = std::find_if(nodes_.begin(), nodes_.end(), [&](const NameNode& node) { return matches(node, name, width); });
  if (it == nodes_.end()) return 0;
  nodes_.erase(it);
  return 1;
}

NameNode* NameList::node_at(long i) {
  if (i < 0 || i >= count()) return nullptr;
  // Walking the list takes i steps.
  return &*std::next(nodes_.begin(), i);
}

void NameList::release_all() {
  nodes_.clear();
  // Pointers to nodes kept by callers are no longer valid, and released() stays true afterwards.
  released_ = true;
}
