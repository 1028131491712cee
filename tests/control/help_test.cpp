// `help`: every registered command has a usage line, the listing names every command,
// a procedure's usage comes from its argument list and an ensemble lists its subcommands.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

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

// An ensemble's help lists its subcommands, so `help string` shows what `string` can do.
TEST(HelpTest, EnsembleListsItsSubcommands) {
  struct Case {
    const char* command;
    std::vector<const char*> subcommands;  // some of them, each a word of the listing
  };
  const Case cases[] = {
      {"string", {"length", "toupper", "trimleft", "map"}},
      {"array", {"names", "exists", "foreach"}},
      {"file", {"exists", "dirname", "normalize"}},
      {"console", {"set_title", "width", "get_attributes"}},
  };
  for (const Case& c : cases) {
    ScriptOutcome run = RunScript(std::string("help ") + c.command);
    const std::string& out = run.output;
    EXPECT_EQ(out.rfind(std::string("Usage: ") + c.command + " subcommand", 0), 0u) << out;
    const size_t list = out.find("\r\nSubcommands:\r\n");
    ASSERT_NE(list, std::string::npos) << out;
    std::set<std::string> words;
    std::istringstream listing(out.substr(list));
    for (std::string word; listing >> word;) words.insert(word);
    for (const char* name : c.subcommands)
      EXPECT_TRUE(words.count(name)) << c.command << ": '" << name << "' missing\n" << out;
  }
  // a command that is not an ensemble has no list
  EXPECT_EQ(RunScript("help set").output.find("Subcommands"), std::string::npos);
}
