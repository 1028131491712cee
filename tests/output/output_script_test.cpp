// The output commands as scripts use them.
#include <gtest/gtest.h>

#include "common/script_harness.h"

// An error stops the script, so "puts after" never writes and the code is 1. printf's result 8
// counts the bytes of "7- 3.14|".
TEST(OutputScriptTest, PutsEchoPrintfNewline) {
  ExpectScriptCases({
      {"puts hello", "hello\r\n", "", 0},
      {"puts -nonewline hello; puts { world} -nonewline", "hello world", "", 0},
      {"puts {a\\tb}", "a\tb\r\n", "", 0},
      {"puts stderr {to stderr}", "", "", 0},
      {"puts x y; puts after", "puts: Invalid stream handle '0' \r\n", "", 1},
      {"echo {a\\tb}", "a\\tb\r\n", "a\\tb", 0},
      {"set v 42; echo v -var -nonewline", "42", "42", 0},
      {"printf word", "word", "4", 0},
      {"printf {%d-%5.2f|} 7 3.14159", "7- 3.14|", "8", 0},
      {"puts [format {%b %s} 10 [format {50% done}]]", "1010 50\r\n", "", 0},
      {"newline -2", "\r\n\r\n", "", 0},
  });
}
