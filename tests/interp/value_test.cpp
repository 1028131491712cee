// Value: shared texts, copy on write, and the forms kept with a text.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "interp/plain_assign.h"
#include "interp/value.h"

namespace {
struct Marker final : ValueForm {};

TEST(Value, CopiesShareUntilOneChanges) {
  Value a = std::string(100, 'a');
  Value b = a;
  EXPECT_TRUE(a.same_text(b));
  EXPECT_TRUE(a.shared());
  b.append("!");
  EXPECT_EQ(a.size(), 100u);
  EXPECT_EQ(b.size(), 101u);
  EXPECT_FALSE(a.shared());
  a.assign(a.view().substr(90));  // from its own text
  EXPECT_EQ(a, std::string(10, 'a'));
  Value c = a;
  c.erase(0, 5);
  c.edit()[0] = 'x';
  EXPECT_EQ(c, "xaaaa");
  EXPECT_EQ(a, "aaaaaaaaaa");
  EXPECT_EQ(Value().c_str(), std::string());
  EXPECT_EQ(c.release_text(), "xaaaa");
  EXPECT_TRUE(c.empty());
}

TEST(Value, FormsFollowTheText) {
  Value a = std::string(300, 'x');
  a.keep_form(FormKind::Data, std::make_unique<Marker>());
  Value b = a;
  EXPECT_NE(b.form(FormKind::Data), nullptr);
  EXPECT_EQ(b.form(FormKind::Script), nullptr);
  b.append("y");  // b's own text: no form; a keeps its own
  EXPECT_EQ(b.form(FormKind::Data), nullptr);
  EXPECT_NE(a.form(FormKind::Data), nullptr);
  a.assign("other");
  EXPECT_EQ(a.form(FormKind::Data), nullptr);
}

TEST(Value, AdoptCopiesShortTextsAndSharesLongOnes) {
  struct Case {
    size_t length;
    bool with_form;
    bool shared;
  } cases[] = {{10, false, false}, {Value::kShortText, false, false}, {Value::kShortText + 1, false, true},
               {10, true, true}};
  for (const Case& c : cases) {
    Value source = std::string(c.length, 's');
    if (c.with_form) source.keep_form(FormKind::Script, std::make_unique<Marker>());
    Value word = "old";
    word.adopt(source);
    EXPECT_EQ(word, source.view());
    EXPECT_EQ(word.same_text(source), c.shared) << c.length;
  }
  Value empty;  // no storage of its own to reuse: shared
  const Value source = "short";
  empty.adopt(source);
  EXPECT_TRUE(empty.same_text(source));
}

TEST(Value, AssignedOrAdoptedToItself) {
  Value shared = "text";
  const Value other = shared;
  shared = *&shared;
  EXPECT_EQ(shared, "text");
  shared.adopt(shared);
  EXPECT_EQ(shared, "text");
  Value own = "mine";
  own.adopt(own);
  EXPECT_EQ(own, "mine");
}

TEST(Value, KeptIntegerGoesWithAnyChangeOfText) {
  const std::function<void(Value&)> changes[] = {
      [](Value& v) { v.assign("8"); },  [](Value& v) { v.append("0"); }, [](Value& v) { v.edit() += "1"; },
      [](Value& v) { v = std::string("9"); }, [](Value& v) { v.clear(); },
  };
  for (const auto& change : changes) {
    Value number = "7";
    number.keep_integer(7);
    Value copy;
    copy.adopt(number);  // shares or copies: the integer comes along either way
    int64_t n = 0;
    EXPECT_TRUE(copy.kept_integer(n));
    EXPECT_EQ(n, 7);
    change(number);
    EXPECT_FALSE(number.kept_integer(n));
    EXPECT_TRUE(copy.kept_integer(n));
  }
  Value word = "old";  // a copy into storage of its own carries the integer too
  Value seven = "7";
  seven.keep_integer(7);
  word.adopt(seven);
  int64_t n = 0;
  EXPECT_FALSE(word.same_text(seven));
  EXPECT_TRUE(word.kept_integer(n));
}

// A value set from an integer reads as its decimal text, written once on the first read,
// and every way of reading or changing it sees that text.
TEST(Value, IntegerTextWrittenOnFirstRead) {
  const int64_t numbers[] = {0, 7, -7, 999999999999999999, -999999999999999999, INT64_MAX, INT64_MIN};
  for (const int64_t number : numbers) {
    const std::string text = std::to_string(number);
    Value v = "old";
    v.set_integer(number);
    int64_t n = 0;
    const bool plain = number > -Value::kKeptIntegerLimit && number < Value::kKeptIntegerLimit;
    EXPECT_TRUE(v.text_due()) << text;
    EXPECT_EQ(v.kept_integer(n), plain) << text;  // only a plain one for plain readers
    EXPECT_TRUE(v.kept_any_integer(n) && n == number) << text;
    EXPECT_FALSE(v.empty());
    Value copy;
    copy.adopt(v);  // a number not yet written is taken as the number
    EXPECT_TRUE(copy.text_due());
    EXPECT_EQ(v.view(), text);
    EXPECT_FALSE(v.text_due());
    EXPECT_EQ(copy.str(), text);
    Value edited;
    edited.set_integer(number);
    edited.edit() += "x";
    EXPECT_EQ(edited.view(), text + "x");
    EXPECT_FALSE(edited.kept_integer(n));
    EXPECT_FALSE(edited.kept_any_integer(n));
    Value released;
    released.set_integer(number);
    EXPECT_EQ(released.release_text(), text);
    Value shared;
    shared.set_integer(number);
    const Value other = shared;
    shared.set_integer(5);  // the other holder keeps the first number
    EXPECT_EQ(other.view(), text);
    EXPECT_EQ(shared.view(), "5");
  }
}
}  // namespace

// The length noted for an assigned integer is its text's, without the text being written.
TEST(Value, TextLengthOfAnIntegerNotYetWritten) {
  const int64_t numbers[] = {0, 9, 10, -1, -10, 99, 100, 999999, 1000000, 4294967295, 4294967296,
                             999999999999999999, -999999999999999999, 100000000000000000};
  for (const int64_t number : numbers) {
    Value v;
    v.set_integer(number);
    EXPECT_EQ(text_length(v), static_cast<int32_t>(std::to_string(number).size())) << number;
  }
  for (uint64_t power = 1, digits = 1; digits <= 20; ++digits, power *= 10) {
    EXPECT_EQ(decimal_digits(power), static_cast<int32_t>(digits)) << power;
    EXPECT_EQ(decimal_digits(power - 1), static_cast<int32_t>(digits == 1 ? 1 : digits - 1)) << power - 1;
    if (digits == 20) break;
  }
  EXPECT_EQ(decimal_digits(UINT64_MAX), 20);
}
