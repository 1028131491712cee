// inputbox (keys fed to the headless console) and input_csv (RFC 4180 quoting).
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "common/script_harness.h"
#include "console/console.h"
#include "interp/interp.h"

namespace {
// Each script reads the keys given as console input. A carriage return ends the input, \x08 erases
// the y before z, and a third argument is starting text that typed keys add to. ESC, or having no
// keys at all, gives an empty result; every case ends with RC_OK.
TEST(InputBoxScripts, KeysTyped) {
  const struct {
    const char* keys;
    const char* script;
    const char* result;
  } cases[] = {
      {"abc\r", "inputbox Name", "abc"},
      {"xy\x08z\r", "inputbox Name Title", "xz"},
      {"!\r", "inputbox Name Title start", "start!"},
      {"abc\x1b", "inputbox Name", ""},
      {"", "inputbox Name Title kept", ""},  // no key can come: closed as with ESC
  };
  for (const auto& c : cases) {
    const ScriptOutcome seen = RunScript(c.script, c.keys);
    EXPECT_EQ(seen.result, c.result) << c.script;
    EXPECT_EQ(seen.code, RC_OK) << c.script;
  }
}

// While open the box shows the prompt and the text typed; afterwards the cells under it are back.
TEST(InputBoxScripts, ScreenPutBack) {
  // The X written at column 20 lands at string index 19, so the row check assumes 1-based screen
  // columns.
  const ScriptOutcome seen = RunScript("gotoxy 20 15; puts -nonewline X; inputbox Prompt", "q\r");
  EXPECT_EQ(seen.result, "q");
  // Rows 15 and 14 read back exactly as they were before the box opened, so every cell the box
  // covered was restored.
  EXPECT_EQ(ScreenRowText(15), std::string(19, ' ') + "X" + std::string(60, ' '));
  EXPECT_EQ(ScreenRowText(14), std::string(80, ' '));
  EXPECT_EQ(ScreenCellAt(20, 15).attr, 7);
}

// Cells are keyed row,column from 1, and a 2 by 3 file gives an array size of 6. Doubled quotes
// inside quotes become one quote. A quoted CR LF stays in the field: "two" plus CR LF plus "lines"
// is 3 + 2 + 5 = 10. The blank line yields no record, so b is record 2, and empty text gives a
// count of 0.
TEST(InputCsvScripts, QuotedFields) {
  ExpectScriptCases({
      {"input_csv {a,b,c\r\n1,2,3\r\n} t -text; list [array size t] $t(1,1) $t(2,3)", "", "6 a 3", RC_OK},
      {"input_csv {\"x, y\",\"say \"\"hi\"\"\"\n} t -text; list $t(1,1) $t(1,2)", "", "{x, y} {say \"hi\"}", RC_OK},
      {"input_csv {\"two\r\nlines\",z\n} t -text; list [string length $t(1,1)] $t(1,2)", "", "10 z", RC_OK},
      {"input_csv {a,,\n\nb} t -text; list [array size t] $t(1,2) $t(2,1)", "", "4 {} b", RC_OK},
      {"input_csv {a;b} t -text -sep {;}; set t(1,2)", "", "b", RC_OK},
      {"input_csv {} t -text", "", "0", RC_OK},
      {"input_csv a[chr 10][chr 34]open t -text", "input_csv: Quoted field not closed in record 2 \r\n", "", RC_ERROR},
      {"input_csv /nonexistent/x.csv t", "input_csv: Can't open file '/nonexistent/x.csv' \r\n", "", RC_ERROR},
  });
}

TEST(InputCsvScripts, FromAFile) {
  const std::string path = testing::TempDir() + "input_csv_test.csv";
  // Binary mode keeps the CR LF pairs as written. The quoted note "line one" + CR LF + "line two"
  // is 8 + 2 + 8 = 18 characters.
  std::ofstream(path, std::ios::binary) << "name,note\r\n\"Smith, J\",\"line one\r\nline two\"\r\n";
  const std::string script = "input_csv " + path + " t; list $t(2,1) [string length $t(2,2)]";
  ScriptCase row{script.c_str(), "", "{Smith, J} 18", RC_OK};
  ExpectScriptCases({row});
  std::remove(path.c_str());
}
}  // namespace
