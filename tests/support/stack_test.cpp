// Stack: capacity bounds, the two kinds of items, and misuse codes.
#include <gtest/gtest.h>

#include "support/stack.h"

namespace {
TEST(Stack, TextStackBoundsAndOrder) {
  // Capacity 2, and the second argument makes this a text stack; a pointer push is refused with -2
  // here, while the pointer stack below refuses text with -1.
  Stack s(2, true);
  EXPECT_EQ(s.pushstr(""), -1);  // refused, nothing stored
  EXPECT_TRUE(s.is_empty());
  // A successful push returns the new item's zero-based index.
  EXPECT_EQ(s.pushstr("a"), 0);
  EXPECT_EQ(s.pushstr("b"), 1);
  EXPECT_EQ(s.pushstr("c"), -1);  // full
  EXPECT_EQ(s.size(), 2);
  EXPECT_EQ(s.push(nullptr), -2);  // wrong kind
  EXPECT_EQ(s.text_at(0), "a");
  // Out-of-range indexes on either side give the empty text; popping or peeking an empty stack
  // does the same, and the pointer stack gives nullptr instead.
  EXPECT_EQ(s.text_at(2), "");
  EXPECT_EQ(s.text_at(-1), "");
  EXPECT_EQ(s.peek_text(), "b");
  EXPECT_EQ(s.popstr(), "b");
  EXPECT_EQ(s.popstr(), "a");
  EXPECT_EQ(s.popstr(), "");
  EXPECT_EQ(s.peek_text(), "");
}

TEST(Stack, PointerStack) {
  int a = 1, b = 2;
  Stack s(2);
  EXPECT_FALSE(s.owns_text());
  EXPECT_EQ(s.pushstr("x"), -1);
  EXPECT_EQ(s.push(&a), 0);
  EXPECT_EQ(s.push(&b), 1);
  EXPECT_EQ(s.push(&a), -1);
  EXPECT_EQ(s.item_at(0), &a);
  EXPECT_EQ(s.item_at(2), nullptr);
  EXPECT_EQ(s.peek(), &b);
  EXPECT_EQ(s.pop(), &b);
  // clear_items empties the stack but keeps its capacity.
  s.clear_items();
  EXPECT_TRUE(s.is_empty());
  EXPECT_EQ(s.pop(), nullptr);
  EXPECT_EQ(s.capacity(), 2);
}

TEST(Stack, NonPositiveCapacityDefaults) {
  // A zero or negative capacity falls back to 100 and marks the stack default_sized.
  for (int n : {0, -3}) {
    Stack s(n, true);
    EXPECT_EQ(s.capacity(), 100);
    EXPECT_TRUE(s.default_sized());
    EXPECT_TRUE(s.is_valid());
  }
  EXPECT_FALSE(Stack(5).default_sized());
}
}  // namespace
