// exec, spawn, run and autoexec through scripts; no file name given to these commands ever
// reaches a shell.
#include <sys/stat.h>

#include <string>

#include "common/script_harness.h"
#include "files/temp_dir.h"
#include "interp/interp.h"

namespace {
// TempDirTest does not expand "@", so in these scripts "@" is a command word, not the directory.
class Processes : public TempDirTest {
 protected:
  // An executable shell script of the scratch directory.
  static void write_program(const std::string& name, const std::string& body) {
    // The shebang and mode 0755 let the script run by its path, with no shell named on the command
    // line.
    write_file(name, "#!/bin/sh\n" + body + "\n");
    ::chmod(name.c_str(), 0755);
  }
};

TEST_F(Processes, ExecRunsALineThroughTheShellAndGivesItsExitCode) {
  // exec's result is the exit status. The shell does the redirection, and its word splitting turns
  // the double space inside the braces into a single space in out.txt.
  ExpectScriptCases({
      {"exec exit 3", "", "3", RC_OK},
      {"@ true", "", "0", RC_OK},
      {"exec echo one {two  three} > out.txt", "", "0", RC_OK},
      {"exec kill -TERM {$$}", "", "143", RC_OK},  // ended by a signal: 128 + its number
  });
  EXPECT_EQ(read_file("out.txt"), "one two three\n");
}

TEST_F(Processes, SpawnCapturesBothOutputStreams) {
  write_program("both.sh", "echo out; echo err >&2; exit 4");
  // The result of spawn with a variable is the length of the captured text, not the exit status:
  // "out\n" plus "err\n" gives 8. -v and "-" return the text itself, -echo also prints it, and
  // -nowait leaves the variable empty. spawn always resets the variable, even when nothing is
  // printed, and a program that cannot start gives RC_ERROR.
  ExpectScriptCases({
      {"spawn v ./both.sh", "", "8", RC_OK},
      {"spawn v ./both.sh; set v", "", "out\nerr\n", RC_OK},
      {"spawn -v ./both.sh", "", "out\nerr\n", RC_OK},
      {"spawn v -echo ./both.sh", "out\nerr\n", "8", RC_OK},
      {"spawn v -ECHO -nowait ./both.sh; string length $v", "", "0", RC_OK},
      {"set v x; spawn v true; string length $v", "", "0", RC_OK},
      {"spawn - printf %s {a$b[c]{d}}", "", "a\\$b\\[c\\]\\{d\\}", RC_OK},
      {"spawn - printf %s {x\\\\y}", "", "x\\\\y", RC_OK},  // the escape option leaves one backslash
      {"spawn - printf %s {two words}", "", "two words", RC_OK},  // one argument, not split
      {"spawn v no_such_program_here", "", "", RC_ERROR},
  });
  // spawn without a program ends with RC_STOP.
  EXPECT_EQ(RunScript("spawn v").code, RC_STOP);
  EXPECT_EQ(RunScript("spawn v -echo").code, RC_STOP);
}

TEST_F(Processes, RunStartsWithoutWaiting) {
  // run returns a process id greater than 1 and does not wait for the child.
  const ScriptOutcome started = RunScript("run sh -c {sleep 0.2; echo done > ran.txt}");
  EXPECT_EQ(started.code, RC_OK);
  EXPECT_GT(std::stol(started.result), 1);
  EXPECT_FALSE(exists("ran.txt"));  // not waited for
  // Polls for at most 100 × 50 ms = 5 s until the child has written the file.
  for (int i = 0; i < 100 && read_file("ran.txt").empty(); ++i) ::usleep(50000);
  EXPECT_EQ(read_file("ran.txt"), "done\n");
  EXPECT_EQ(RunScript("run no_such_program_here").output,
            "run: Cannot run 'no_such_program_here' (No such file or directory) \r\n");
}

TEST_F(Processes, AutoexecRunsUnknownCommands) {
  write_program("three.sh", "echo \"$@\" > args.txt; exit 3");
  // With autoexec on, an unknown command runs as a program and its exit status, 3, becomes the
  // result. The arguments "a" and "b c" reach the script separately, and "$@" then writes them
  // joined as "a b c".
  ExpectScriptCases({
      {"option autoexec on; set r [./three.sh]; list $r next", "", "3 next", RC_OK},
      {"option autoexec on; ./three.sh a {b c}", "", "3", RC_OK},
      {"option autoexec off; ./three.sh", "eval: Command or proc './three.sh' was not found (autoexec is OFF) \r\n", "",
       RC_ERROR},
  });
  EXPECT_EQ(read_file("args.txt"), "a b c\n");
}

// A file whose name is shell syntax is only ever a name.
TEST_F(Processes, NoFileNameReachesAShell) {
  // Each name is shell syntax that would create "pwned" if it ever reached a shell.
  const std::string names[] = {"; touch pwned", "$(touch pwned)", "`touch pwned`", "x && touch pwned"};
  for (const std::string& name : names) {
    write_file(name);
    const std::string word = "{" + name + "}";
    // Every file command gets the name as one braced word. The script ends by deleting the copies
    // and the name itself, so both checks below can expect nothing left behind.
    const std::string script = "glob *; ls -list; ls -la -r; copyfile " + word + " copy; movefile " + word +
                               " moved -overwrite; spawn v ls " + word + "; spawn v ls moved; unlink moved; unlink " +
                               word + " -nocomplain; copyfile copy " + word + "; unlink *touch* -nocomplain; unlink copy";
    const ScriptOutcome out = RunScript(script);
    EXPECT_EQ(out.code, RC_OK) << name << ": " << out.output;
    EXPECT_FALSE(exists("pwned")) << name;
    EXPECT_FALSE(exists(name)) << name;
  }
}
}  // namespace
