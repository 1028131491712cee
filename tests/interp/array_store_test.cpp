// The array layer's element store, read and removal, and name(key) words.
#include <gtest/gtest.h>

#include "console/console.h"
#include "interp/arrays.h"
#include "interp/interp.h"
#include "interp/options.h"
#include "support/hash_table.h"

namespace {
// A fresh interpreter for each test, on the headless console and with default options; output is
// drained after creation so every ConsoleTakeOutput check sees only what the test itself caused.
class ArrayStore : public ::testing::Test {
 protected:
  void SetUp() override {
    ConsoleSelectBackend(ConsoleBackend::Headless, 80, 30);
    quarn_options = QuarnOptions{};
    interp = quarnCreateInterp();
    ConsoleTakeOutput();
  }
  // Returns nullptr when no variable of that name exists, which the refusal test relies on to show
  // that nothing was created.
  Var* var(const char* name) { return quarnGetVar(interp.get(), name); }
  std::unique_ptr<Interp> interp;
};

// A store under an unknown name creates the array: its value text is the marker "<array>", it is
// flagged nocase and modified, and its table has 250 slots. An empty value is kept and read back
// as "", unlike a missing key, which reads as std::nullopt.
TEST_F(ArrayStore, StoreCreatesArrayWithDefaultTable) {
  ASSERT_EQ(quarnArraySet(interp.get(), "a", "k", "v", false, true), 0);
  Var* a = var("a");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->type, VT_ARRAY);
  EXPECT_EQ(a->value, "<array>");
  EXPECT_TRUE(a->nocase);
  EXPECT_TRUE(a->modified);
  ASSERT_NE(quarnArrayTable(a), nullptr);
  EXPECT_EQ(quarnArrayTable(a)->table_size(), 250);
  EXPECT_EQ(quarnArrayGet(interp.get(), a, "k"), "v");
  EXPECT_EQ(quarnArrayGet(interp.get(), a, "missing"), std::nullopt);
  ASSERT_EQ(quarnArraySet(interp.get(), "a", "e", ""), 0);
  EXPECT_EQ(quarnArrayGet(interp.get(), a, "e"), "");
}

// The plain value "old" is dropped entirely: the element snapshot holds only the one pair that was
// stored.
TEST_F(ArrayStore, StoreTurnsPlainVariableIntoArray) {
  set_var(interp.get(), "x", "old");
  ASSERT_EQ(quarnArraySet(interp.get(), "x", "a", "1"), 0);
  EXPECT_EQ(var("x")->type, VT_ARRAY);
  EXPECT_EQ(var("x")->value, "<array>");
  EXPECT_EQ(quarnArrayElements(var("x")), (std::vector<std::pair<std::string, std::string>>{{"a", "1"}}));
}

// Each refusal returns 1. An empty name or key is refused before anything is created. A constant
// array keeps its old element and reports one message; a constant scalar stays a scalar and
// reports a different one. Each ConsoleTakeOutput also empties the buffer, so the second message
// check sees only the second message.
TEST_F(ArrayStore, StoreRefusals) {
  EXPECT_EQ(quarnArraySet(interp.get(), "", "k", "v"), 1);
  EXPECT_EQ(quarnArraySet(interp.get(), "a", "", "v"), 1);
  EXPECT_EQ(var("a"), nullptr) << "a refused store creates nothing";
  quarnArraySet(interp.get(), "c", "k", "v");
  var("c")->is_const = true;
  EXPECT_EQ(quarnArraySet(interp.get(), "c", "k", "new"), 1);
  EXPECT_EQ(ConsoleTakeOutput(), "Can't assign to const array 'c' \r\n");
  EXPECT_EQ(quarnArrayGet(interp.get(), var("c"), "k"), "v");
  set_var(interp.get(), "pi", "3.14");
  var("pi")->is_const = true;
  EXPECT_EQ(quarnArraySet(interp.get(), "pi", "k", "v"), 1);
  EXPECT_EQ(var("pi")->value, "3.14") << "a constant scalar is not turned into an array";
  EXPECT_EQ(ConsoleTakeOutput(), "Unexpected error setting array pi(k) \r\n");
}

// A key may hold nested parentheses ("f(x)") and may be empty. The word is malformed when the
// closing parenthesis is missing or not last, or when the name is empty; the name before "(" is
// still filled in. "a(b(c)" counts as unclosed because the inner "(" needs its own ")".
TEST_F(ArrayStore, WordForm) {
  struct Case {
    const char* word;
    ArrayWord::Form form;
    const char* name;
    const char* key;
  };
  const Case cases[] = {
      {"a(1)", ArrayWord::kElement, "a", "1"},      {"a(f(x))", ArrayWord::kElement, "a", "f(x)"},
      {"a()", ArrayWord::kElement, "a", ""},        {"plain", ArrayWord::kPlain, "plain", ""},
      {"a(1", ArrayWord::kMalformed, "a", ""},      {"a(1)x", ArrayWord::kMalformed, "a", ""},
      {"(1)", ArrayWord::kMalformed, "", ""},       {"a(b(c)", ArrayWord::kMalformed, "a", ""},
  };
  for (const Case& c : cases) {
    ArrayWord w = split_array_word(c.word);
    EXPECT_EQ(w.form, c.form) << c.word;
    EXPECT_EQ(w.name, c.name) << c.word;
    EXPECT_EQ(w.key, c.key) << c.word;
  }
  // The word form stores through a name(key) word. A plain word is refused with 1 and the "Error
  // in set array" message.
  EXPECT_EQ(quarnArraySetWord(interp.get(), "w(k)", "v"), 0);
  EXPECT_EQ(quarnArrayGet(interp.get(), var("w"), "k"), "v");
  EXPECT_EQ(quarnArraySetWord(interp.get(), "w", "v"), 1);
  EXPECT_EQ(ConsoleTakeOutput(), "array: Error in set array \r\n");
}

// The snapshot follows the table's slot order, not the insertion order: keys stored 0 to 9 come
// back as 0 8 2 9 4 5 6 3 7 1. A second unset of the same key returns 1, the count drops from 10
// to 9, and an unset on a scalar returns 1.
TEST_F(ArrayStore, UnsetElementAndSnapshotOrder) {
  for (const char* k : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}) quarnArraySet(interp.get(), "d", k, k);
  Var* d = var("d");
  std::vector<std::string> keys;
  for (const auto& [k, v] : quarnArrayElements(d)) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{"0", "8", "2", "9", "4", "5", "6", "3", "7", "1"}));
  EXPECT_EQ(quarnArrayUnsetElement(interp.get(), d, "8"), 0);
  EXPECT_EQ(quarnArrayUnsetElement(interp.get(), d, "8"), 1);
  EXPECT_EQ(quarnArrayTable(d)->entry_count(), 9);
  set_var(interp.get(), "s", "x");
  EXPECT_EQ(quarnArrayUnsetElement(interp.get(), var("s"), "x"), 1);
}
}  // namespace
