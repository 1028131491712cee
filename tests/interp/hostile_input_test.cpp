// Hostile scripts: deep nesting of every bracket kind, long indirection chains, huge words
// and huge sizes must each end with an error or a result, in bounded time, memory and
// message length, never with a crash.
#include <gtest/gtest.h>
#include <sys/mman.h>

#include <chrono>
#include <string>
#include <vector>

#include "common/script_harness.h"
#include "interp/nesting_message.h"
#include "interp/interp.h"
#include "launcher/big_stack.h"

namespace {
// Far above what these inputs need now; the faults they guard against took minutes.
constexpr double kSecondsAllowed = 20;
// Messages quote bounded excerpts, so no report comes near this.
constexpr size_t kOutputAllowed = 64 * 1024;

std::string repeat(std::string_view unit, size_t times) {
  std::string out;
  out.reserve(unit.size() * times);
  for (size_t i = 0; i < times; ++i) out += unit;
  return out;
}

// `depth` openings, the core, `depth` closings.
std::string nest(std::string_view open, std::string_view core, std::string_view close, size_t depth) {
  return repeat(open, depth) + std::string(core) + repeat(close, depth);
}

struct HostileCase {
  const char* what;
  std::string script;
  int code;
  std::string output_starts;  // the output begins with this
  std::string result;         // "*": not compared
  double seconds = kSecondsAllowed;
};

ScriptOutcome run_on_large_stack(const std::string& script) {
  ScriptOutcome out;
  RunWithLargeStack([&] {
    out = RunScript(script);
    return 0;
  });
  return out;
}

void ExpectHostileCases(const std::vector<HostileCase>& cases) {
  for (const HostileCase& c : cases) {
    const auto started = std::chrono::steady_clock::now();
    ScriptOutcome got = run_on_large_stack(c.script);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
    EXPECT_EQ(got.code, c.code) << c.what;
    EXPECT_EQ(got.output.substr(0, c.output_starts.size()), c.output_starts) << c.what;
    EXPECT_LT(got.output.size(), kOutputAllowed) << c.what;
    if (c.result != "*") {
      EXPECT_EQ(got.result, c.result) << c.what;
    }
    EXPECT_LT(took.count(), c.seconds) << c.what;
  }
}

// The four faults first reported: each used to crash, exhaust memory or run for minutes.
TEST(HostileInput, ReportedReproducers) {
  ExpectHostileCases({
      {"a reference of 2^20 dollar signs", "set s $\nloop 20 {set s $s$s}\neval \"set x ${s}a\"", RC_ERROR, kTooDeep,
       ""},
      {"dim asking for 300 million buckets", "dim d 300000000", RC_ERROR,
       "dim: Size 300000000 is beyond the limit of 16777216 \r\n", ""},
      {"dim asking for the largest 32-bit size", "dim d 2147483647", RC_ERROR,
       "dim: Size 2147483647 is beyond the limit of 16777216 \r\n", ""},
      {"2^15 nested subscripts", "set a(x) x\nset y " + nest("$a(", "x", ")", 1 << 15), RC_ERROR, kTooDeep, ""},
      {"2^17 nested braces in a variable name", "set a 1\nset y ${" + nest("{", "a", "}", 1 << 17) + "}", RC_ERROR,
       kTooDeep, ""},
      {"a 2 MB braced variable name", "set a 1\nset y ${" + nest("{", "a", "}", 1 << 20) + "}", RC_ERROR, kTooDeep,
       ""},
  });
}

// Below the bound the same shapes still resolve, in time linear in the text.
TEST(HostileInput, DeepButAllowedNestingResolves) {
  ExpectHostileCases({
      {"19000 dollar signs", "set a a\nset y " + repeat("$", 19000) + "a", RC_OK, "", "a"},
      {"15000 nested subscripts", "set a(x) x\nset y " + nest("$a(", "x", ")", 15000), RC_OK, "", "x"},
      {"15000 nested braces in a name", "set a 1\nset y ${" + nest("{", "a", "}", 15000) + "}", RC_OK, "", "1"},
      {"15000 nested brackets", "set y " + nest("[", "set a 5", "]", 15000), RC_OK, "", "5"},
      {"braced names nested in braced names", "set a b\nset b 7\nset y ${${a}}", RC_OK, "", "7"},
      {"an element named through indirection", "set k 2\nset a(2) z\nset z 9\nset y $$a($k)", RC_OK, "", "9"},
  });
}

// A million levels of each bracket kind, a 10 MB word in every role, extreme sizes and
// integers for every command that takes a size or a count.
TEST(HostileInput, EachEndsCleanly) {
  const size_t kMillion = 1000000;
  const std::string word(10u << 20, 'w');
  ExpectHostileCases({
      {"a million nested brackets", nest("[", "list", "]", kMillion), RC_ERROR, kTooDeep, ""},
      {"a million nested brace words", "set y " + nest("{", "", "}", kMillion) + "\nstring_length_is_fine", RC_ERROR,
       "eval: Command or proc 'string_length_is_fine'", "*"},
      {"a million nested braces in a name", "set y ${" + nest("{", "a", "}", kMillion) + "}", RC_ERROR, kTooDeep, ""},
      {"a million nested subscripts", "set a(x) x\nset y " + nest("$a(", "x", ")", kMillion), RC_ERROR, kTooDeep, ""},
      {"a million dollar signs", "set a 1\nset y " + repeat("$", kMillion) + "a", RC_ERROR, kTooDeep, ""},
      {"a million parentheses in a plain word", "set y " + nest("(", "", ")", kMillion) + "\nset z 1", RC_OK, "",
       "1"},
      {"a million nested quoted brackets", "set y \"" + nest("[", "list", "]", kMillion) + "\"", RC_ERROR, kTooDeep,
       ""},
      {"a 10 MB word as a value", "set y " + word + "\nset z 1", RC_OK, "", "1"},
      {"a 10 MB word as a command", word, RC_ERROR, "eval: Command or proc '" + std::string(50, 'w') + "' was not",
       ""},
      {"a 10 MB word as a variable name", "set y $" + word, RC_ERROR, "", ""},
      {"a 10 MB word as a braced variable name", "set y ${" + word + "}", RC_ERROR, "", ""},
      {"a 10 MB word as a subscript", "set a(x) 1\nset y $a(" + word + ")", RC_ERROR, "", ""},
      {"a 10 MB word through indirection", "set y $$" + word, RC_ERROR, "", ""},
      {"dim with the largest integer", "dim d 9223372036854775807", RC_ERROR,
       "dim: Size 9223372036854775807 is beyond the limit of 16777216 \r\n", ""},
      {"dim with the smallest integer gets one bucket", "dim d -9223372036854775808\nset d(1) x", RC_OK, "", "x"},
      {"array create with the largest integer", "array create a 9223372036854775807", RC_ERROR,
       "array create: Size 9223372036854775807 is beyond the limit of 16777216 \r\n", ""},
      {"array setint with the largest integer", "array setint a 9223372036854775807", RC_OK, "", "*"},
      {"a format width from the largest integer", "set y [format %*s 9223372036854775807 x]\nset z 1", RC_OK, "",
       "1"},
      {"a format precision from the largest integer", "set y [format %.*f 9223372036854775807 1.5]\nset z 1", RC_OK,
       "", "1"},
      {"format widths adding up past the text ceiling",
       "format " + repeat("%1000000s", 300) + " " + repeat("x ", 300), RC_ERROR,
       "format: Size 269000000 is beyond the limit of 268435456 \r\n", "",
       kSecondsAllowed * 6},  // writes the whole 256 MiB first
      {"list indices at both integer extremes",
       "lindex {a b} 9223372036854775807\nlindex {a b} -9223372036854775808\n"
       "lreplace {a b} 9223372036854775807 9223372036854775807 x",
       RC_OK, "", "a b x"},
      {"lset far past the end", "set l {a b}\nlset l 9223372036854775807 x", RC_ERROR, "lset: ", "*"},
      {"fib of the integer extremes", "fib -9223372036854775808\nfib 9223372036854775807", RC_ERROR,
       "fib: 2147483647 Overflow \r\n", "*"},
  });
}
// A script past the tokenizer's 32-bit range (zero pages, mapped but never touched) is refused
// before anything runs, instead of running nothing and reporting success.
TEST(HostileInput, ScriptBeyondTheTokenizerRangeIsRefused) {
  const size_t size = (size_t{1} << 31) + 1;
  void* pages = mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (pages == MAP_FAILED) GTEST_SKIP() << "no room for a 2 GiB mapping";
  ScriptOutcome got = RunScript(std::string_view(static_cast<const char*>(pages), size));
  munmap(pages, size);
  EXPECT_EQ(got.code, RC_ERROR);
  EXPECT_EQ(got.output, "eval: Size 2147483649 is beyond the limit of 2147483647 \r\n");
}
}  // namespace
