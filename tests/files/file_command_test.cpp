// The file command on fixture files and directories made in a temporary directory:
// exists with wildcards and trailing separators, the path and query subcommands, stat,
// rename, and the errors of the ensemble.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/scratch_folder.h"
#include "common/script_harness.h"

namespace {
// One case of the table: the script, the expected output and result, where @ is expanded in all
// three, and the code.
struct FileCase {
  std::string script;  // "@" stands for the fixture directory
  std::string output, result;
  int code;
};

// Each test gets a fresh scratch folder holding six files, the directories sub and empty, and the
// link alias to notes.txt; TearDown removes the folder.
class FileCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = MakeScratchFolder("quarn_file");
    ASSERT_NE(dir_, "");
    for (const char* file : {"ding-1.wav", "lever-normal.wav", "notes.txt", ".hidden", "setup.EXE", "run.sh"})
      std::ofstream(dir_ + "/" + file) << "data";
    std::filesystem::create_directory(dir_ + "/sub");
    std::filesystem::create_directory(dir_ + "/empty");
    std::filesystem::create_symlink(dir_ + "/notes.txt", dir_ + "/alias");
    ::chmod((dir_ + "/run.sh").c_str(), 0755);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // The search restarts past the text just inserted, so an @ inside dir_ itself is never replaced
  // again.
  std::string Expand(std::string text) const {
    for (size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + dir_.size()))
      text.replace(at, 1, dir_);
    return text;
  }
  // Output and result are expanded too, because messages and results quote paths.
  void Expect(const std::vector<FileCase>& cases) const {
    for (const FileCase& c : cases) {
      const std::string script = Expand(c.script);
      ScriptOutcome got = RunScript(script);
      EXPECT_EQ(got.output, Expand(c.output)) << script;
      EXPECT_EQ(got.result, Expand(c.result)) << script;
      EXPECT_EQ(got.code, c.code) << script;
    }
  }
  std::string dir_;
};

// Subcommand names match in any case, and trailing separators are stripped. * and ? are matched
// against one directory, and a missing directory gives 0. The link counts as existing.
TEST_F(FileCommand, ExistsFindsFilesDirectoriesAndPatterns) {
  Expect({
      {"file exists @/ding-1.wav", "", "1", 0},
      {"file exists @/ding-2.wav", "", "0", 0},
      {"file EXISTS @/ding-1.wav", "", "1", 0},
      {"file exists @/sub", "", "1", 0},
      {"file exists @/sub/", "", "1", 0},
      {"file exists @/sub//", "", "1", 0},
      {"file exists @/ding-*.wav", "", "1", 0},
      {"file exists @/ding-?.wav", "", "1", 0},
      {"file exists @/bell-*.wav", "", "0", 0},
      {"file exists @/empty/*", "", "0", 0},  // "." and ".." do not count
      {"file exists @/*.EXE", "", "1", 0},
      {"file exists @/nowhere/*.wav", "", "0", 0},
      {"file exists @/alias", "", "1", 0},
      {"file exists {@/ding-1\\.wav}", "", "1", 0},  // the escape option rewrites it first
      {"option escape off; file exists {@/ding-1\\.wav}", "", "0", 0},
      {"file exists {}", "", "0", 0},
      {"file exists /", "", "0", 0},  // nothing is left once the separators are stripped
  });
}

TEST_F(FileCommand, ExistsWantsExactlyOnePath) {
  ScriptOutcome two = RunScript(Expand("file exists @/ding-1.wav @/notes.txt"));
  // Four is the count of all words in the script, command name included.
  EXPECT_EQ(two.code, 6);
  // Only the start of the message is compared.
  EXPECT_EQ(two.output.substr(0, 33), "Wrong number of args (4) for 'fil");
  EXPECT_EQ(RunScript("file exists").code, 6);
  EXPECT_EQ(RunScript("file").code, 6);
}

// setup.EXE has no execute bit yet is expected to be executable, while run.sh counts through its
// mode. attributes reports -hidden 1 for a dot name, an empty -shortname, and an empty result for
// a missing path.
TEST_F(FileCommand, QueriesAboutWhatAPathIs) {
  Expect({
      {"file isdirectory @/sub", "", "1", 0},
      {"file isdirectory @/notes.txt", "", "0", 0},
      {"file isfile @/notes.txt", "", "1", 0},
      {"file isfile @/sub", "", "0", 0},
      {"file isfile @/missing", "", "0", 0},
      {"file type @/notes.txt", "", "file", 0},
      {"file type @/sub", "", "directory", 0},
      {"file type @/alias", "", "link", 0},
      {"file type @/missing", "", "", 0},
      {"file readable @/notes.txt", "", "1", 0},
      {"file readable @/missing", "", "0", 0},
      {"file writeable @/notes.txt", "", "1", 0},
      {"file executable @/setup.EXE", "", "1", 0},
      {"file executable @/run.sh", "", "1", 0},
      {"file executable @/notes.txt", "", "0", 0},
      {"file executable @/missing.exe", "", "0", 0},
      {"file attributes @/notes.txt", "", "-archive 0 -hidden 0 -system 0 -readonly 0 -longname notes.txt -shortname {}", 0},
      {"file attributes @/.hid*", "", "-archive 0 -hidden 1 -system 0 -readonly 0 -longname .hidden -shortname {}", 0},
      {"file attributes @/missing", "", "", 0},
  });
}

TEST_F(FileCommand, PathTexts) {
  Expect({
      {"file dirname /a/b/c.txt", "", "/a/b", 0},
      {"file dirname /a/b/", "", "/a", 0},
      {"file dirname /c.txt", "", "/", 0},
      {"file dirname c.txt", "", ".", 0},
      {"file dirname {C:\\dir\\c.txt}", "", "C:\\dir", 0},
      {"file dirname {C:\\c.txt}", "", "C:\\", 0},
      {"file extension /a/b.c/name.tar.gz", "", ".gz", 0},
      {"file extension /a/b.c/name", "", "", 0},
      {"file name /a/b/name.txt", "", "name.txt", 0},
      {"file name /a/b/", "", "", 0},
      {"file pathstrip /a/b/", "", "b", 0},
      {"file split {C:\\dir\\sub\\name.txt}", "", "C: \\dir\\sub\\ name .txt", 0},
      {"file split name", "", "{} {} name {}", 0},
      {"file pathcount /a//b/c.txt", "", "3", 0},
      {"file pathcount {C:\\a\\b}", "", "3", 0},
      {"file pathcount /", "", "0", 0},
      {"file isroot /", "", "1", 0},
      {"file isroot [format %c 92]", "", "1", 0},  // one backslash
      {"file isroot C:/", "", "1", 0},
      {"file isroot {C:\\\\}", "", "1", 0},
      {"file isroot C:", "", "0", 0},
      {"file isroot /a", "", "0", 0},
      {"file isroot C://", "", "0", 0},
      {"file normalize @/sub/../notes.txt", "", "@/notes.txt", 0},
      {"file normal_path @/./sub", "", "@/sub", 0},
      {"file resolve @/sub -addslash", "", "@/sub/", 0},
      {"file volumes", "", "/", 0},
  });
}

// stat makes a new array with twelve elements and refuses a variable that exists. A missing file
// gives the result 0 with code 1.
TEST_F(FileCommand, StatFillsANewArray) {
  Expect({
      {"file stat @/notes.txt st; list $st(size) $st(nlink) [array size st]", "", "4 1 12", 0},
      {"set st 1; file stat @/notes.txt st", "file stat: Variable 'st' already exists \r\n", "", 1},
      {"file stat @/missing st", "file stat: Error accessing file '@/missing' \r\n", "0", 1},
  });
}

// rename gives 1 when the move succeeds and 0 without an error when the source is missing.
TEST_F(FileCommand, RenameMovesAFile) {
  Expect({
      {"list [file rename @/notes.txt @/sub/moved.txt] [file exists @/notes.txt] [file exists @/sub/moved.txt]", "",
       "1 0 1", 0},
      {"file rename @/missing @/other", "", "0", 0},
  });
}

TEST_F(FileCommand, RuntypeReadsTheExecutableHeader) {
  // The test binary's own header is read through /proc/self/exe, and its word size must match the
  // pointer width of this build.
  ScriptOutcome self = RunScript("file runtype " + std::filesystem::read_symlink("/proc/self/exe").string() + " -v");
  EXPECT_EQ(self.result, sizeof(void*) == 8 ? "64bit" : "32bit");
  Expect({
      {"file runtype @/notes.txt", "file runtype: Error checking file \r\n", "", 1},
  });
  EXPECT_EQ(RunScript("file exepath").result, std::filesystem::read_symlink("/proc/self/exe").string());
}

TEST_F(FileCommand, UnknownAndUnavailableSubcommands) {
  // Some subcommands are handed to other commands, so once filesize is undefined, size becomes an
  // invalid command; crc needs its library loaded.
  Expect({
      {"file bogus x", "file: Invalid command 'bogus' \r\n", "", 1},
      {"file size @/notes.txt", "", "4", 0},  // handed to the filesize command
      {"undef filesize; file size @/notes.txt", "file: Invalid command 'size' \r\n", "", 1},
      {"file crc @/notes.txt", "file crc: lib quarn_crc is not loaded \r\n", "", 1},
      {"file flush stdout", "", "1", 0},  // handed to the flush command
  });
  // Too few words also gives code 6.
  EXPECT_EQ(RunScript("file dirname").code, 6);
}
}  // namespace
