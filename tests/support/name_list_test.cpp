// NameList: insertion order, unique names, values, prefix search and removal.
#include <gtest/gtest.h>

#include "support/name_list.h"

namespace {
// Lists node names in iteration order, each followed by a space, with object nodes printed as
// <obj>.
std::string names(const NameList& list) {
  std::string out;
  for (const NameNode& n : list) out += (n.name_kind == kNameText ? n.name : std::string("<obj>")) + " ";
  return out;
}

TEST(NameList, AddKeepsOrderAndUniqueness) {
  NameList list;
  NameNode* a = list.add("alpha");
  list.add("beta");
  // Adding a name that is already present returns the existing node rather than creating a second
  // one, and an empty name is refused with nullptr.
  EXPECT_EQ(list.add("alpha"), a);
  EXPECT_EQ(list.add(""), nullptr);
  EXPECT_EQ(list.count(), 2);
  int object = 0;
  // Objects are keyed by address, so a second add of the same pointer is refused.
  EXPECT_NE(list.add_object(&object), nullptr);
  EXPECT_EQ(list.add_object(&object), nullptr);
  EXPECT_NE(list.find_object(&object), nullptr);
  EXPECT_EQ(names(list), "alpha beta <obj> ");
  EXPECT_EQ(list.node_at(1)->name, "beta");
  // node_at is zero-based, so with three nodes index 3 is past the end.
  EXPECT_EQ(list.node_at(3), nullptr);
}

TEST(NameList, TextAndNumberValues) {
  NameList list;
  EXPECT_NE(list.set_text("k", "v1"), nullptr);
  EXPECT_EQ(list.set_text("k", ""), nullptr);  // keeps v1
  ASSERT_NE(list.get_text("k"), nullptr);
  EXPECT_EQ(*list.get_text("k"), "v1");
  // Setting a number on the same name replaces its text value: get_text then returns nullptr while
  // the count stays at one.
  list.set_number("k", 7);
  EXPECT_EQ(list.get_text("k"), nullptr);
  EXPECT_EQ(list.find("k")->number, 7);
  EXPECT_EQ(list.get_text("missing"), nullptr);
  EXPECT_EQ(list.count(), 1);
}

TEST(NameList, FindByPrefixAndCase) {
  NameList list;
  list.add("print");
  list.add("Proc");
  // The second argument limits how many characters are compared. The search is case-sensitive
  // until ignore_case is set, so "proc" misses "Proc".
  EXPECT_EQ(list.find("pr", 2)->name, "print");
  EXPECT_EQ(list.find("proc"), nullptr);
  EXPECT_EQ(list.find("printer", 5)->name, "print");
  EXPECT_EQ(list.find("pri", 9)->name, "print");  // n is cut to the name's length
  // "prints" is longer than "print", so even with n larger than both it finds nothing.
  EXPECT_EQ(list.find("prints", 9), nullptr);
  list.ignore_case = true;
  EXPECT_EQ(list.find("PROC")->name, "Proc");
}

TEST(NameList, RemoveAndRelease) {
  NameList list;
  for (const char* n : {"a1", "b1", "a2"}) list.add(n);
  // With a length, remove takes one node whose name starts with that prefix (a1) and returns how
  // many it removed; a2 stays.
  EXPECT_EQ(list.remove("a", 1), 1);
  EXPECT_EQ(names(list), "b1 a2 ");
  EXPECT_EQ(list.remove("zz"), 0);
  EXPECT_EQ(list.remove("a2"), 1);
  list.add("c");  // appended after the remaining node
  EXPECT_EQ(names(list), "b1 c ");
  // After release_all the list counts zero nodes and released() reports true.
  list.release_all();
  EXPECT_EQ(list.count(), 0);
  EXPECT_TRUE(list.released());
}
}  // namespace
