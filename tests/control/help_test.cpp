// `help`: every registered command has a usage line, the listing names every command,
// and a procedure's usage comes from its argument list.
#include <gtest/gtest.h>

#include "control/control_fixture.h"
#include "interp/interp.h"
#include "interp/usage.h"

TEST(HelpTest, EveryRegisteredCommandHasAUsageLine) {
  auto interp = quarnCreateInterp();
  quarnRegisterBuiltins(interp.get(), false);
  for (const CommandEntry& entry : interp->commands) {
    const char* usage = quarnCommandUsage(entry.name);
    ASSERT_NE(usage, nullptr) << "no usage line for '" << entry.name << "'";
    std::string_view line = usage;
    EXPECT_TRUE(line == entry.name || line.starts_with(entry.name + " "))
        << "usage of '" << entry.name << "' does not start with its name: " << usage;
  }
}

TEST(HelpTest, ListingNamesEveryCommand) {
  ScriptOutcome run = RunScript("help");
  auto interp = quarnCreateInterp();
  quarnRegisterBuiltins(interp.get(), false);
  for (const CommandEntry& entry : interp->commands) {
    const std::string& name = entry.name;
    size_t at = 0;
    bool found = false;
    // a whole word of the listing: bounded by blanks or line ends
    while (!found && (at = run.output.find(name, at)) != std::string::npos) {
      bool starts = at == 0 || run.output[at - 1] == ' ' || run.output[at - 1] == '\n';
      size_t end = at + name.size();
      bool ends = end == run.output.size() || run.output[end] == ' ' || run.output[end] == '\r';
      found = starts && ends;
      ++at;
    }
    EXPECT_TRUE(found) << "'" << name << "' missing from the listing";
  }
  for (size_t start = 0, end; (end = run.output.find("\r\n", start)) != std::string::npos; start = end + 2)
    EXPECT_LT(end - start, 80u) << "listing line wider than the screen";
}

TEST(HelpTest, UsageOfOneCommand) {
  ExpectScriptCases({
      {"help set", "Usage: set name ?value?\r\n", "", 0},
      {"help while",
       "Usage: while condition body\r\n"
       "The condition is a script whose result is tested (if {< $i 3} ...), unless\r\n"
       "`option expression on` makes it an expression (if {$i < 3} ...).\r\n",
       "", 0},
      {"help ::set", "Usage: set name ?value?\r\n", "", 0},
      {"proc p {a {b 2} args} {}; help p", "Usage: p a ?b? ?arg ...?\r\n", "", 0},
      {"help nosuch", "help: No command 'nosuch' \r\n", "", 1},
  });
  ExpectArgErrors({"help a b"});
}
