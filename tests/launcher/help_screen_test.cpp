// The help screen's table: its length and the lines whose layout is fixed.
#include <gtest/gtest.h>

#include "launcher/help_screen.h"

TEST(HelpScreenTest, HasTheFixedLayout) {
  const std::vector<std::string>& lines = help_lines();
  // The count is exact, so adding or removing a help line means updating every index below.
  ASSERT_EQ(lines.size(), 54u);
  EXPECT_TRUE(lines[0].starts_with(std::string(11, ' ') + "Fennick v1.04")) << lines[0];
  EXPECT_LE(lines[0].size(), 79u);  // fits the title bar
  EXPECT_EQ(lines[2], " Simulation of a working British Railways signalbox based on Fennick Street");
  EXPECT_EQ(lines[21], " The display is \"sped-up\" compared to actual historical track traversal times");
  EXPECT_EQ(lines[31], " Syntax:  fennick.exe </switches>");
  EXPECT_EQ(lines[40], std::string(13, ' ') + "This can be used to run public-facing console demonstrations");
  EXPECT_EQ(lines[48], " /ECHO       Extract and echo the internal Tcl code to the console");
  EXPECT_EQ(lines[50], " ");
  EXPECT_TRUE(lines[52].starts_with(" Website: ")) << lines[52];
  EXPECT_TRUE(lines[14].starts_with(" For a video history see: ")) << lines[14];
  // Indexes are zero-based, while the message prints i + 1 as a one-based line number. Index 50
  // holds a single space rather than nothing, which is why it is checked separately and left out
  // of this list.
  for (size_t i : {1, 4, 8, 10, 13, 15, 17, 25, 30, 32, 36, 49, 51, 53}) EXPECT_EQ(lines[i], "") << "line " << i + 1;
}
