// The directory commands through scripts, in a scratch directory: cd, pwd, getcwd, mkdir,
// rmdir, mkdirs, mktemp, the path tests, glob and ls.
#include <sys/stat.h>

#include <regex>
#include <string>

#include "common/script_harness.h"
#include "files/temp_dir.h"
#include "interp/interp.h"

namespace {
// The cases use relative paths and expect the current directory to be root_. Cases in one table
// run in order and share the directories they make.
class DirCommands : public TempDirTest {
 protected:
  // a.txt, "b c.txt", noext, the directories "dir one" and sub with sub/x.txt
  void make_tree() {
    write_file("a.txt", "alpha");
    write_file("b c.txt");
    write_file("noext");
    // A directory name with a space shows how list results quote names.
    std::filesystem::create_directory("dir one");
    std::filesystem::create_directory("sub");
    write_file("sub/x.txt");
  }
};

// cd gives 1 on success and 0 on failure, and with no path it leaves an empty result. Trailing
// slashes and "cd.." are accepted.
TEST_F(DirCommands, ChangeAndReadTheCurrentDirectory) {
  const std::string r = root_;
  // escaped is root_ with each backslash, dollar, bracket and brace preceded by a backslash, which
  // is how getcwd prints it.
  const std::string escaped = std::regex_replace(r, std::regex(R"([\\$\[\]{}])"), "\\$&");
  ExpectScriptCases({
      {"cd", "", "", RC_OK},
      {"pwd", "", r.c_str(), RC_OK},
      {"mkdir a; list [cd a/] [pwd] [cd ..] [pwd]", "", ("1 " + r + "/a 1 " + r).c_str(), RC_OK},
      {"mkdir a; cd a; cd..; pwd -unix", "", r.c_str(), RC_OK},
      {"mkdir a; chdir a//; pwd", "", (r + "/a").c_str(), RC_OK},
      {"cd nosuch", "", "0", RC_OK},
  });
  // A script that changes directory leaves the process there, so each block first returns to
  // root_.
  std::filesystem::current_path(root_);
  // getcwd escapes for substitution into a script; the escape option rewrites cd's path
  ExpectScriptCases({
      {"mkdir {a\\b$[x]{}}; cd {a\\\\b$[x]{}}; getcwd", "", (escaped + "/a\\\\b\\$\\[x\\]\\{\\}").c_str(), RC_OK},
  });
  // -unix prints the same path with no escapes.
  std::filesystem::current_path(root_);
  ExpectScriptCases({
      {"mkdir {a\\b$[x]{}}; cd {a\\\\b$[x]{}}; getcwd -unix", "", (r + "/a\\b$[x]{}").c_str(), RC_OK},
  });
}

// The rows run in order on shared directories. mkdir and md give 1 for a new directory and 0 when
// it already exists. mkdirs makes every level and gives 1 even when they all exist. rmdir gives 0
// for a missing directory and for one that is not empty.
TEST_F(DirCommands, MakeAndRemoveDirectories) {
  ExpectScriptCases({
      {"list [mkdir a] [mkdir a] [md b] [is_dir a] [is_dir b] [is_file a]", "", "1 0 1 1 1 0", RC_OK},
      {"list [rmdir a] [rmdir a] [is_dir a]", "", "1 0 0", RC_OK},
      {"list [mkdirs x/y/z] [is_dir x/y/z] [mkdirs x/y/z]", "", "1 1 1", RC_OK},
      {"rmdir x", "", "0", RC_OK},  // not empty
  });
  // Each of these scripts has a wrong word count and stops with RC_STOP.
  for (const char* script : {"mkdir", "mkdir a b", "rmdir", "mkdirs"}) EXPECT_EQ(RunScript(script).code, RC_STOP) << script;
}

// By default mktemp makes a file whose name starts with TMPDIR and "quarn-". With -d it makes a
// directory whose name starts with the given prefix. TMPDIR is unset before the checks so that
// later tests do not see it, and a prefix that holds a path part fails.
TEST_F(DirCommands, TemporaryNamesArePlacedInTmpdir) {
  setenv("TMPDIR", root_.c_str(), 1);
  ScriptOutcome file = RunScript("mktemp");
  ScriptOutcome dir = RunScript("mktemp -d job-");
  unsetenv("TMPDIR");
  // rfind from position 0 tests whether the result starts with the expected prefix.
  EXPECT_EQ(file.result.rfind(root_ + "/quarn-", 0), 0u) << file.result;
  EXPECT_EQ(dir.result.rfind(root_ + "/job-", 0), 0u) << dir.result;
  EXPECT_TRUE(std::filesystem::is_regular_file(file.result));
  EXPECT_TRUE(std::filesystem::is_directory(dir.result));
  EXPECT_EQ(RunScript("mktemp ../x").code, RC_ERROR);
}

// link_to_path gives a link's stored target and an empty text for a plain or missing file, while
// is_file follows the link. Disk values vary, so only their form and the twelve elements of
// diskstat are checked.
TEST_F(DirCommands, PathTests) {
  make_tree();
  std::filesystem::create_symlink("sub/x.txt", "link");
  ExpectScriptCases({
      {"normal_path sub/../a.txt", "", (root_ + "/a.txt").c_str(), RC_OK},
      {"list [link_to_path link] [link_to_path a.txt] [link_to_path nosuch]", "", "sub/x.txt {} {}", RC_OK},
      {"list [is_file link] [is_file sub] [is_dir sub] [is_dir nosuch]", "", "1 0 1 0", RC_OK},
      {"expr {[diskfree] >= 0}", "", "1", RC_OK},
      {"expr {[string length [disktype]] > 0}", "", "1", RC_OK},
      {"llength [diskstat]", "", "12", RC_OK},
      {"diskfree /nonexistent/x", "diskfree: Cannot read the file system of '/nonexistent/x' (No such file or directory) \r\n",
       "", RC_ERROR},
  });
}

// glob matches names in one directory and -type picks d, f or both. Matching is case-sensitive
// unless -nocase is given, and a missing -directory gives an empty result rather than an error.
TEST_F(DirCommands, GlobMatchesNamesOfOneDirectory) {
  make_tree();
  ExpectScriptCases({
      {"glob -type d dir*", "", "{dir one}", RC_OK},
      {"lsort [glob -type d *]", "", "{dir one} sub", RC_OK},
      {"lsort [glob -type f *]", "", "a.txt {b c.txt} noext", RC_OK},
      {"lsort [glob -type df *]", "", "a.txt {b c.txt} {dir one} noext sub", RC_OK},
      {"lsort [glob]", "", "a.txt {b c.txt}", RC_OK},  // the default pattern *.* needs a dot
      {"glob b*", "", "{b c.txt}", RC_OK},
      {"glob sub/*.txt", "", "sub/x.txt", RC_OK},
      {"glob -directory sub *", "", "sub/x.txt", RC_OK},
      {"glob -directory sub/ ?.txt", "", "sub/x.txt", RC_OK},
      {"glob A.TXT", "", "", RC_OK},
      {"glob -nocase A.TXT", "", "a.txt", RC_OK},
      {"glob -directory nosuch *", "", "", RC_OK},
      {"glob -type x *", "glob: Invalid type 'x' (d, f or df) \r\n", "", RC_ERROR},
  });
}

// Without -list, ls writes one name per line ending in CRLF and leaves the result empty. -ad and
// -af pick directories or files, -all adds dot files, -r recurses, and -path gives full paths.
// -array fills a new array and returns the count, and it refuses a variable that already exists.
TEST_F(DirCommands, LsListsWritesAndStores) {
  make_tree();
  write_file(".hidden");
  ExpectScriptCases({
      {"ls -list", "", "a.txt {b c.txt} {dir one} noext sub", RC_OK},
      {"ls *.txt", "a.txt\r\nb c.txt\r\n", "", RC_OK},
      {"ls -ad -list", "", "{dir one} sub", RC_OK},
      {"ls -af -all -list", "", ".hidden a.txt {b c.txt} noext", RC_OK},
      {"ls sub -list", "", "sub/x.txt", RC_OK},
      {"ls -r -af -list", "", "a.txt {b c.txt} noext sub/x.txt", RC_OK},
      {"ls -r x.* -list", "", "sub/x.txt", RC_OK},
      {"ls sub -path -list", "", (root_ + "/sub/x.txt").c_str(), RC_OK},
      {"list [ls -ad -array v] $v(0) $v(1)", "", "2 {dir one} sub", RC_OK},
      {"set v 1; ls -array v", "ls: Variable 'v' exists \r\n", "", RC_ERROR},
      {"ls nosuch/*", "ls: Cannot read 'nosuch/' (No such file or directory) \r\n", "", RC_ERROR},
  });
  // The long form is permissions, date, time, the size padded to a fixed field, and the name.
  // Times vary, so only the form is matched, and the size 5 comes from "alpha".
  const std::string line = RunScript("ls a.txt -la -list").result;
  EXPECT_TRUE(std::regex_match(line, std::regex(R"(\{-rw[-x](?:[-r][-w][-x]){2} \d\d/\d\d/\d{4} \d\d:\d\d:\d\d {15}5 a\.txt\})")))
      << line;
}
}  // namespace
