// Streams through scripts: open with modes and retries, close, gets, read, eof, rewind, seek,
// tell, puts and flush to handles, the file subcommands that hand over to them, and the
// handle table itself (close-on-exec, closed with the interpreter, stale handles refused).
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

#include "console/platform.h"
#include "files/files_fixture.h"
#include "files/stream_lookup.h"
#include "interp/interp.h"

namespace {
// Byte offsets: "alpha\r\n" ends at 7, "beta\n" at 12, the empty line at 13, and "gamma" at 18.
// The seek and tell cases below rely on these.
constexpr const char* kLines = "alpha\r\nbeta\n\ngamma";  // CR LF, LF, an empty line, no last line end

class Streams : public FilesTest {
 protected:
  void SetUp() override {
    FilesTest::SetUp();
    Write("lines.txt", kLines);
    Write("tabs.txt", "a\tbc\tdone\n");
  }
};

TEST_F(Streams, OpenGivesHandlesThatAreNeverReused) {
  // Handles count from 1 and a closed number is not reused, so the second row gives 1 and 2. A
  // failed open gives result 0 with code 1, and the message names the mode used, "rb" by default.
  // A negative retry count does not retry.
  Expect({
      {"open @/lines.txt", "", "1", 0},
      {"set a [open @/lines.txt]; close $a; set b [open @/lines.txt r]; list $a $b", "", "1 2", 0},
      {"open @/missing.txt", "open: Failed to open file '@/missing.txt' for mode rb access \r\n", "0", 1},
      {"open @/lines.txt z", "open: Failed to open file '@/lines.txt' for mode z access \r\n", "0", 1},
      {"open @/lines.txt wx", "open: Failed to open file '@/lines.txt' for mode wx access \r\n", "0", 1},
      {"open @/missing.txt r -4", "open: Failed to open file '@/missing.txt' for mode r access \r\n", "0", 1},
      {"open {@/lines\\.txt}", "", "1", 0},  // the escape option rewrites the path first
      {"option escape off; open {@/lines\\.txt}",
       "open: Failed to open file '@/lines\\.txt' for mode rb access \r\n", "0", 1},
  });
  // A wrong number of arguments ends with code 6.
  EXPECT_EQ(Run("open").code, 6);
  EXPECT_EQ(Run("open @/lines.txt r 1 2").code, 6);
}

// Each retry adds 1000 ms to the clock. 3 retries give 3000, and 500 is capped at 100 retries,
// giving 100000.
TEST_F(Streams, RetriesWaitASecondEach) {
  struct RetryCase {
    const char* script;
    const char* output;
    uint32_t ms;
  };
  for (const RetryCase& c : {
           RetryCase{"open @/missing.txt r 3",
                     "open: Failed to open file '@/missing.txt' for mode r access after 3 retries \r\n", 3000},
           RetryCase{"open @/missing.txt r 500",
                     "open: Failed to open file '@/missing.txt' for mode r access after 100 retries \r\n", 100000},
           RetryCase{"open @/lines.txt r 3", "", 0},  // no wait when the first attempt opens it
       }) {
    ScriptOutcome got = Run(c.script);  // on the virtual clock, which starts at 0
    EXPECT_EQ(got.output, Expand(c.output)) << c.script;
    // The third case expects 0 after the second reached 100000, so the clock reading starts over
    // for each run.
    EXPECT_EQ(PlatformTickCount(), c.ms) << c.script;
  }
}

TEST_F(Streams, AccessDeniedIsNamed) {
  // Root ignores the empty permission set, so the open would succeed.
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not stop the superuser";
  Write("locked.txt", "x");
  std::filesystem::permissions(dir_ + "/locked.txt", std::filesystem::perms::none);
  Expect({{"open @/locked.txt", "open: Access denied opening '@/locked.txt' for mode rb access \r\n", "0", 1}});
}

TEST_F(Streams, CloseAndHandlesThatAreNotOpen) {
  // Each command reports a closed or unknown handle in its own way: gets names an exception, puts
  // names the handle, flush gives 0 without an error, and eof on 0 gives 1. stdout is not a handle
  // close accepts.
  Expect({
      {"close [open @/lines.txt]", "", "1", 0},
      {"set h [open @/lines.txt]; close $h; close $h", "close: Invalid handle \r\n", "0", 1},
      {"close 0", "close: Invalid handle \r\n", "0", 1},
      {"close 77", "close: Invalid handle \r\n", "0", 1},
      {"close stdout", "close: Invalid handle \r\n", "0", 1},
      {"set h [open @/lines.txt]; close $h; gets $h", "gets: Exception. Check file handle \r\n", "", 1},
      {"set h [open @/lines.txt]; close $h; read $h", "read: Invalid handle \r\n", "", 1},
      {"set h [open @/lines.txt]; close $h; tell $h", "tell: Invalid handle \r\n", "", 1},
      {"set h [open @/lines.txt]; close $h; seek $h 0", "seek: Invalid handle \r\n", "0", 1},
      {"set h [open @/lines.txt]; close $h; rewind $h", "rewind: Invalid handle \r\n", "0", 1},
      {"set h [open @/lines.txt]; close $h; eof $h", "eof: Invalid handle \r\n", "", 1},
      {"set h [open @/o.txt w]; close $h; puts $h x", "puts: Invalid stream handle '1' \r\n", "1", 1},
      {"set h [open @/o.txt w]; close $h; flush $h", "", "0", 0},
      {"eof 0", "", "1", 0},
  });
  EXPECT_EQ(Run("close").code, 6);
  EXPECT_EQ(Run("close 1 2").code, 6);
}

TEST_F(Streams, GetsReadsLineByLine) {
  Expect({
      {"set h [open @/lines.txt]; list [gets $h] [gets $h] [gets $h] [gets $h] [gets $h] [eof $h]", "",
       "alpha beta {} gamma {} 1", 0},
      {"set h [open @/lines.txt]; set n [gets $h line]; list $n $line", "", "5 alpha", 0},
      {"set h [open @/lines.txt]; gets $h; gets $h; gets $h x; list [gets $h x] $x", "", "5 gamma", 0},
      {"set h [open @/lines.txt]; read $h; set x old; list [gets $h x] $x", "", "{} {}", 0},
      {"set h [open @/lines.txt]; set out {}; while {ne [gets $h line] {}} {lappend out $line}; set out", "",
       "alpha beta {} gamma", 0},
      {"set h [open @/lines.txt]; list [gets $h -length 3] [gets $h] [gets $h -LENGTH 4]", "", "alp ha beta", 0},
      {"set h [open @/lines.txt]; list [gets $h -length 5] [gets $h]", "", "alpha beta", 0},  // a full line ends it
      {"set h [open @/lines.txt]; list [gets $h -length 0] [gets $h -length -9]", "", "a l", 0},
      {"set h [open @/lines.txt]; gets $h -", "", "alpha", 0},
      {"gets 0", "gets: Exception. Check file handle \r\n", "", 1},
      {"set h [open @/o.txt w]; gets $h", "gets: Exception. Check file handle \r\n", "", 1},  // not for reading
  });
  // Extra words or a missing value after -length end with code 6.
  EXPECT_EQ(Run("gets 1 x -length 2 y").code, 6);
  EXPECT_EQ(Run("set h [open @/lines.txt]; gets $h x y").code, 6);
  EXPECT_EQ(Run("set h [open @/lines.txt]; gets $h -length").code, 6);
}

TEST_F(Streams, ReadTakesLinesOrBytes) {
  Expect({
      {"set h [open @/lines.txt]; read $h", "", kLines, 0},
      {"set h [open @/lines.txt]; list [read $h -bytes 3] [read $h -BYTES 100] [read $h -bytes 4]", "",
       "alp ha\r\nbeta\n\ngamma {}", 0},
      {"set h [open @/lines.txt]; seek $h 12; read $h", "", "\ngamma", 0},
      {"set h [open @/lines.txt]; list [read $h -line] [read $h -Line -bytes 2] [read $h -line]", "",
       "alpha be ta", 0},
      {"set h [open @/tabs.txt]; read $h -line -tab", "", "a       bc      done", 0},
      {"set h [open @/tabs.txt]; read $h -line", "", "a\tbc\tdone", 0},
      {"set h [open @/lines.txt]; read $h -bytes 0", "", "", 0},
      {"set h [open @/lines.txt]; read $h -bytes 999999999999", "read: Error reading file \r\n", "", 1},
      {"set h [open @/lines.txt]; read $h -line -bytes 999999999999", "read -line: Error reading file \r\n", "",
       1},
      {"read 3", "read: Invalid handle \r\n", "", 1},
  });
  EXPECT_EQ(Run("read").code, 6);
  EXPECT_EQ(Run("set h [open @/lines.txt]; read $h -bytes").code, 6);
  EXPECT_EQ(Run("set h [open @/lines.txt]; read $h $h").code, 6);
}

TEST_F(Streams, PositionEofRewindSeekTell) {
  // tell is 7 after one gets, past "alpha\r\n". eof stays 0 until a read hits the end, and rewind
  // returns 1 and clears eof.
  Expect({
      {"set h [open @/lines.txt]; gets $h; tell $h", "", "7", 0},
      {"set h [open @/lines.txt]; list [eof $h] [read $h -bytes 50] [eof $h] [rewind $h] [eof $h] [gets $h]", "",
       "0 alpha\r\nbeta\n\ngamma 1 1 0 alpha", 0},
      {"set h [open @/lines.txt]; list [seek $h 3] [tell $h] [seek $h 2 1] [tell $h] [seek $h -2 2] [read $h]", "",
       "1 3 1 5 1 ma", 0},
      {"set h [open @/lines.txt]; list [seek $h 0 7] [tell $h] [seek $h 1 -3] [tell $h]", "", "1 18 1 1", 0},
      {"set h [open @/lines.txt]; list [seek $h -5] [tell $h]", "", "0 0", 0},
      {"tell 5", "tell: Invalid handle \r\n", "", 1},
  });
  EXPECT_EQ(Run("seek 1").code, 6);
  EXPECT_EQ(Run("tell").code, 6);
  EXPECT_EQ(Run("eof").code, 6);
  EXPECT_EQ(Run("rewind 1 2").code, 6);
}

TEST_F(Streams, PutsAndFlushWriteToHandles) {
  // puts adds CR LF and -nonewline adds nothing. The escape option turns the braced "\t" into a
  // tab, and mode "a" appends. That gives "one\r\ntwox\ty\r\n" in the file.
  Expect({
      {"set h [open @/out.txt w]; puts $h one; puts -nonewline $h two; flush $h", "", "1", 0},
      {"set h [open @/out.txt a]; puts $h {x\\ty}; close $h", "", "1", 0},
      {"set h [open @/lines.txt]; puts $h x", "puts: Invalid stream handle '1' \r\n", "1", 1},  // read only
  });
  EXPECT_EQ(Contents("out.txt"), "one\r\ntwox\ty\r\n");
}

TEST_F(Streams, FileSubcommandsHandOver) {
  Write("abc.txt", "abc");
  Expect({
      {"set h [file open @/lines.txt]; list [file gets $h] [file tell $h] [file seek $h 1 1] [file gets $h x] $x "
       "[file eof $h] [file rewind $h] [file gets $h] [file flush $h] [file close $h]",
       "", "alpha 7 1 3 eta 0 1 alpha 1 1", 0},
      {"file size @/abc.txt", "", "3", 0},
      {"file md5 @/abc.txt", "", "900150983cd24fb0d6963f7d28e17f72", 0},
      {"file Close 8", "Close: Invalid handle \r\n", "0", 1},
      {"file size @/missing.txt", "size: Error accessing file '@/missing.txt' \r\n", "0", 1},
      {"file open @/missing.txt", "open: Failed to open file '@/missing.txt' for mode rb access \r\n", "0", 1},
  });
  EXPECT_EQ(Run("file close").code, 6);
  EXPECT_EQ(Run("file open").code, 6);
}

// A script's streams as the process sees them.
class StreamTableTest : public Streams {
 protected:
  // Counts this process's open descriptors. Every comparison counts the same way, so only
  // differences matter.
  static int OpenDescriptors() {
    int count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++count;
    return count;
  }
};

TEST_F(StreamTableTest, StreamsAreCloseOnExec) {
  // Uses the interpreter API directly, so handles 1 to 5 can be looked up as FILE pointers. Modes
  // starting with "r" open lines.txt, and the others create new_a and new_w.
  auto interp = quarnCreateInterp();
  quarnRegisterBuiltins(interp.get());
  for (const char* mode : {"rb", "r+b", "r+bbbbbbbb", "a", "w+x"}) {  // many flags: "e" must not be lost
    const std::string path = mode[0] == 'r' ? "@/lines.txt" : std::string("@/new_") + mode[0];
    ASSERT_EQ(quarnEval(interp.get(), Expand("open " + path + " " + mode)), 0) << mode;
  }
  for (int64_t handle = 1; handle <= 5; ++handle) {
    std::FILE* file = quarnStreamFromHandle(interp.get(), handle);
    ASSERT_NE(file, nullptr) << handle;
    EXPECT_TRUE(::fcntl(::fileno(file), F_GETFD) & FD_CLOEXEC) << handle;
  }
  quarn_current = nullptr;
}

TEST_F(StreamTableTest, OpenStreamsCloseWithTheInterpreter) {
  // The three opens add exactly three descriptors. Destroying the interpreter at the closing brace
  // must close them all and write out "kept", which was never flushed or closed by the script.
  const int before = OpenDescriptors();
  {
    auto interp = quarnCreateInterp();
    quarnRegisterBuiltins(interp.get());
    ASSERT_EQ(quarnEval(interp.get(), Expand("open @/lines.txt; open @/lines.txt; set h [open @/kept.txt w]; "
                                             "puts -nonewline $h kept")),
              0);
    EXPECT_EQ(OpenDescriptors(), before + 3);
    quarn_current = nullptr;
  }
  EXPECT_EQ(OpenDescriptors(), before);
  EXPECT_EQ(Contents("kept.txt"), "kept");
}

TEST_F(StreamTableTest, HandlesBelongToTheirInterpreter) {
  // Each interpreter has its own handle table: handle 1 exists only in the first, and closing it
  // through the second is an error.
  auto first = quarnCreateInterp();
  quarnRegisterBuiltins(first.get());
  auto second = quarnCreateInterp();
  quarnRegisterBuiltins(second.get());
  ASSERT_EQ(quarnEval(first.get(), Expand("open @/lines.txt")), 0);
  EXPECT_NE(quarnStreamFromHandle(first.get(), 1), nullptr);
  EXPECT_EQ(quarnStreamFromHandle(second.get(), 1), nullptr);
  EXPECT_EQ(quarnEval(second.get(), "close 1"), RC_ERROR);
  quarn_current = nullptr;
}
}  // namespace
