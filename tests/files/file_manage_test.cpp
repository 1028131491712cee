// copyfile, movefile, ren and unlink through scripts, in a scratch directory, and the file
// subcommands that hand over to them.
#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "common/script_harness.h"
#include "files/temp_dir.h"
#include "interp/interp.h"

namespace {
// Adds a.txt, a name with a space, a file with no extension and an empty directory "sub" to the
// scratch directory that TempDirTest makes current.
class FileManage : public TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    write_file("a.txt", "alpha");
    write_file("b c.txt", "beta");
    write_file("noext", "plain");
    std::filesystem::create_directory("sub");
  }
};

TEST_F(FileManage, CopyfileCopiesOneFileOrAWildcardIntoADirectory) {
  // Rows run in order and build on each other; the result is the number of files copied. The first
  // row copies a.txt and "b c.txt" into sub, giving 2. The third row gives 0 because sub/a.txt now
  // exists, and with -y it is replaced, giving 1. A target that is an existing plain file or sits
  // in a missing directory is refused.
  ExpectScriptCases({
      {"copyfile *.txt sub", "", "2", RC_OK},
      {"lsort [glob sub/*]", "", "sub/a.txt {sub/b c.txt}", RC_OK},
      {"copyfile a.txt sub", "", "0", RC_OK},  // there already: left as it is
      {"copyfile a.txt sub/ -y", "", "1", RC_OK},
      {"copyfile a.txt copy.txt", "", "1", RC_OK},
      {"copyfile *.none sub", "", "0", RC_OK},
      {"copyfile *.txt noext", "copyfile: Invalid target filespec 'noext' \r\n", "", RC_ERROR},
      {"copyfile a.txt nosuch/x", "copyfile: Invalid target filespec 'nosuch/x' \r\n", "", RC_ERROR},
      {"copyfile nosuch x", "copyfile: Source file nosuch not found \r\n", "", RC_ERROR},
      {"copyfile a.txt a.txt -y", "", "0", RC_OK},  // a file is never copied onto itself
  });
  EXPECT_EQ(read_file("copy.txt"), "alpha");
  EXPECT_EQ(read_file("sub/b c.txt"), "beta");
  EXPECT_EQ(read_file("a.txt"), "alpha");
  // copyfile without a target and unlink without a name end with RC_STOP rather than RC_ERROR.
  EXPECT_EQ(RunScript("copyfile a.txt").code, RC_STOP);
  EXPECT_EQ(RunScript("unlink").code, RC_STOP);
}

TEST_F(FileManage, MovefileAndRen) {
  // Without -overwrite, an existing target stops the move. ren gives 1 for noext to r.txt, then 0
  // for moved.txt because r.txt now exists, then 0 for a missing source. So r.txt ends up holding
  // a.txt's text, which was moved onto noext earlier.
  ExpectScriptCases({
      {"movefile nosuch x", "movefile: Source file nosuch not found \r\n", "", RC_ERROR},
      {"movefile a.txt noext", "movefile: noext already exists. User -overwrite \r\n", "", RC_ERROR},
      {"movefile a.txt sub", "movefile: sub already exists. User -overwrite \r\n", "", RC_ERROR},
      {"movefile a.txt sub -overwrite", "", "0", RC_OK},  // a directory is never replaced by a file
      {"movefile {b c.txt} moved.txt", "", "1", RC_OK},
      {"movefile a.txt noext -overwrite", "", "1", RC_OK},
      {"list [ren noext r.txt] [ren moved.txt r.txt] [ren nosuch y]", "", "1 0 0", RC_OK},
  });
  EXPECT_EQ(read_file("r.txt"), "alpha");
  EXPECT_EQ(read_file("moved.txt"), "beta");
  EXPECT_FALSE(exists("a.txt"));
}

TEST_F(FileManage, UnlinkDeletesMatchingFilesOnly) {
  struct stat info {};
  // The message for a directory carries its st_mode in hex, so the expected text is built from a
  // real stat of sub.
  ASSERT_EQ(::stat("sub", &info), 0);
  char is_directory[80];
  std::snprintf(is_directory, sizeof is_directory, "unlink: sub is a directory (0x%x) \r\n", unsigned(info.st_mode));
  // A wildcard that matches everything is refused, even under a directory. "su?" matches only the
  // directory, which is reported but still gives RC_OK with 0 deleted.
  ExpectScriptCases({
      {"unlink *.*", "unlink: Wildcard *.* or * is not allowed \r\n", "", RC_ERROR},
      {"unlink *", "unlink: Wildcard *.* or * is not allowed \r\n", "", RC_ERROR},
      {"unlink sub/*", "unlink: Wildcard *.* or * is not allowed \r\n", "", RC_ERROR},
      {"unlink nosuch", "unlink: nosuch not found \r\n", "", RC_ERROR},
      {"unlink nosuch -nocomplain", "", "0", RC_OK},
      {"unlink su?", is_directory, "0", RC_OK},
      {"unlink sub -nocomplain", "", "0", RC_OK},
  });
  // The first batch must have deleted nothing.
  EXPECT_TRUE(exists("a.txt") && exists("b c.txt") && exists("noext") && exists("sub"));
  // -verbose prints each deleted name. The file subcommands reach the same code, as the shared
  // "unlink:" message shows.
  ExpectScriptCases({
      {"unlink a.* -verbose", "a.txt\r\n", "1", RC_OK},
      {"unlink {b c.txt}", "", "1", RC_OK},
      {"file delete noext", "", "1", RC_OK},
      {"file unlink *", "unlink: Wildcard *.* or * is not allowed \r\n", "", RC_ERROR},
      {"file mkdir made", "", "1", RC_OK},
  });
  EXPECT_FALSE(exists("a.txt") || exists("b c.txt") || exists("noext"));
  EXPECT_TRUE(exists("made"));
}
}  // namespace
