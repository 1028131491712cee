// Whole files through scripts: readfile (to the result, a variable, an array of lines),
// writefile (replace, append, unescape, a variable, a length), filesize and md5_file.
#include <filesystem>
#include <string>

#include "files/files_fixture.h"

namespace {
using namespace std::string_literals;

// lines.txt mixes CR LF and LF and has a blank line. nul.bin has embedded NUL bytes, empty.txt has
// no bytes, and "sub" is a directory.
class WholeFiles : public FilesTest {
 protected:
  void SetUp() override {
    FilesTest::SetUp();
    Write("lines.txt", "one\r\ntwo\n\nthree\n");
    // The s suffix keeps the NUL bytes; a plain literal would stop at the first one.
    Write("nul.bin", "a\0b\0c"s);
    Write("abc.txt", "abc");
    Write("empty.txt", "");
    std::filesystem::create_directory(dir_ + "/sub");
  }
};

TEST_F(WholeFiles, ReadFileGivesTheContents) {
  // Without a variable the result is the contents. With one, the result is the byte count, 3 for
  // "abc" and 5 for nul.bin including its NULs. A directory gives a read error, not "not found".
  Expect({
      {"readfile @/abc.txt", "", "abc", 0},
      {"list [readfile @/abc.txt v] $v", "", "3 abc", 0},
      {"readfile @/empty.txt", "", "", 0},
      {"list [readfile @/nul.bin v] [string length $v]", "", "5 5", 0},
      {"readfile {@/abc\\.txt}", "", "abc", 0},  // the escape option rewrites the path first
      {"readfile @/missing.txt", "readfile: File '@/missing.txt' not found \r\n", "", 1},
      {"readfile @/missing.txt v", "readfile: File '@/missing.txt' not found \r\n", "", 1},
      {"readfile @/sub", "readfile: Error reading file '@/sub' \r\n", "", 1},
  });
  EXPECT_EQ(Run("readfile @/nul.bin").result, "a\0b\0c"s);  // bytes after a NUL are kept
  EXPECT_EQ(Run("readfile").code, 6);
  EXPECT_EQ(Run("readfile @/abc.txt v w").code, 6);
  EXPECT_EQ(Run("readfile @/abc.txt -max").code, 6);
}

TEST_F(WholeFiles, ReadFileSplitsIntoAnArray) {
  // -array stores one line per element, a(0) to a(3), and returns the count, 4. -noblank drops the
  // blank line, so three is at a(2). "-max N" gives N+1 elements: 1 gives 2, and 0 gives only
  // a(0). Elements that the read does not set, such as a(x), are kept.
  Expect({
      {"list [readfile @/lines.txt a -array] $a(0) $a(1) $a(2) $a(3)", "", "4 one two {} three", 0},
      {"list [readfile @/lines.txt a -ARRAY -noblank] $a(2) [array size a]", "", "3 three 3", 0},
      {"list [readfile @/lines.txt a -array -max 1] [array size a]", "", "2 2", 0},
      {"list [readfile @/lines.txt -max 0 a -array] $a(0)", "", "1 one", 0},
      {"readfile @/empty.txt a -array", "", "0", 0},
      {"set a(x) kept; readfile @/abc.txt a -array; list $a(0) $a(x)", "", "abc kept", 0},
  });
  // Ends with code 6.
  EXPECT_EQ(Run("readfile @/lines.txt -array").code, 6);  // the array needs a name
}

TEST_F(WholeFiles, WriteFileReplacesOrAppends) {
  struct WriteCase {
    const char* script;
    const char* result;
    int code;
    // Each case starts with out.txt removed, so -append in a later case adds to nothing.
    std::string file;  // out.txt afterwards
  };
  for (const WriteCase& c : {
           WriteCase{"writefile @/out.txt hello", "1", 0, "hello"},
           WriteCase{"writefile @/out.txt one; writefile @/out.txt two", "1", 0, "two"},
           WriteCase{"writefile @/out.txt a; writefile @/out.txt b -append; writefile @/out.txt c -APPEND", "1", 0,
                     "abc"},
           WriteCase{"writefile @/out.txt {a\\tb} -unescape", "1", 0, "a\tb"},
           WriteCase{"writefile @/out.txt {a\\tb}", "1", 0, "a\\tb"},  // no escape option here
           WriteCase{"writefile @/out.txt {a\\tb} -Unescape", "1", 0, "a\\tb"},
           WriteCase{"writefile @/out.txt abcdef 3", "1", 0, "abc"},
           WriteCase{"writefile @/out.txt abc 10", "1", 0, "abc"},
           WriteCase{"writefile @/out.txt abc 0", "1", 0, "abc"},
           WriteCase{"writefile @/out.txt abc -2", "1", 0, "abc"},
           WriteCase{"set t hello; writefile @/out.txt t -var", "1", 0, "hello"},
           WriteCase{"set t hello; writefile @/out.txt t -var 4 -append", "1", 0, "hell"},
           WriteCase{"writefile @/out.txt nosuchvar -var", "0", 1, ""},
           WriteCase{"writefile @/out.txt {}", "1", 0, ""},
       }) {
    std::filesystem::remove(dir_ + "/out.txt");
    ScriptOutcome got = Run(c.script);
    EXPECT_EQ(got.output, "") << c.script;
    EXPECT_EQ(got.result, c.result) << c.script;
    EXPECT_EQ(got.code, c.code) << c.script;
    EXPECT_EQ(Contents("out.txt"), c.file) << c.script;
  }
  // An unwritable target gives result 0 with code 0 and no message.
  Expect({{"writefile @/nowhere/out.txt x", "", "0", 0}, {"writefile @/sub x", "", "0", 0}});
  EXPECT_EQ(Run("writefile @/out.txt").code, 6);
}

TEST_F(WholeFiles, APathWithANulByteNamesNoFile) {
  // The path is followed by a NUL and ".bak". A command that stopped at the NUL would open
  // abc.txt. The messages show the path only up to the NUL, but no command touches abc.txt.
  Write("name.bin", dir_ + "/abc.txt\0.bak"s);  // not the file before the NUL
  Expect({
      {"readfile @/name.bin p; open $p", "open: Failed to open file '@/abc.txt' for mode rb access \r\n", "0", 1},
      {"readfile @/name.bin p; readfile $p", "readfile: File '@/abc.txt' not found \r\n", "", 1},
      {"readfile @/name.bin p; filesize $p", "filesize: Error accessing file '@/abc.txt' \r\n", "0", 1},
      {"readfile @/name.bin p; md5_file $p", "", "0", 0},
      {"readfile @/name.bin p; writefile $p x", "", "0", 0},
  });
  EXPECT_EQ(Contents("abc.txt"), "abc");
}

TEST_F(WholeFiles, EveryByteRoundTrips) {
  // Every byte value twice, 512 bytes in all. They must come back unchanged through a variable and
  // writefile.
  std::string all;
  for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
  Write("all.bin", all + all);
  Expect({{"readfile @/all.bin data; writefile @/copy.bin $data; list [string length $data] [md5_file @/copy.bin] "
           "[filesize @/copy.bin]",
           "", "512 f5c8e3c31c044bae0e65569560b54332 512", 0}});
  EXPECT_EQ(Contents("copy.bin"), all + all);
}

TEST_F(WholeFiles, SizeAndDigest) {
  // filesize reports a missing file as an error. md5_file instead returns 0 without an error for a
  // missing file or a directory.
  Expect({
      {"filesize @/abc.txt", "", "3", 0},
      {"filesize @/empty.txt", "", "0", 0},
      {"filesize @/missing.txt", "filesize: Error accessing file '@/missing.txt' \r\n", "0", 1},
      {"md5_file @/abc.txt", "", "900150983cd24fb0d6963f7d28e17f72", 0},
      {"md5_file @/empty.txt", "", "d41d8cd98f00b204e9800998ecf8427e", 0},
      {"md5_file {@/abc\\.txt}", "", "900150983cd24fb0d6963f7d28e17f72", 0},
      {"md5_file @/missing.txt", "", "0", 0},
      {"md5_file @/sub", "", "0", 0},
  });
  // A missing path or an extra argument ends with code 6.
  EXPECT_EQ(Run("filesize").code, 6);
  EXPECT_EQ(Run("md5_file a b").code, 6);
}
}  // namespace
