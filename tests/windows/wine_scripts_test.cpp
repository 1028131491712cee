// quarn.exe under Wine runs scripts that do not touch the platform exactly as the Linux
// quarn does: the same standard output, error line and exit code. Each case is a script
// file run by both programs in the same folder. Then the Windows forms of the platform
// commands (the command interpreter COMSPEC names, captured children, the services Windows
// lacks). Skipped, saying so, without the Windows build or Wine.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "common/scratch_folder.h"
#include "common/tmux_session.h"
#include "windows/wine.h"

namespace {
// One comparison case: name gives the script file name (name plus .qn) and labels failures, and
// script is the text written after the autoexec line.
struct ScriptCase {
  const char* name;
  const char* script;
};

// Scripts across the language: each writes many results, so one run compares many. Every
// script starts with autoexec off, so an unknown word never reaches the system's shell.
const ScriptCase kCases[] = {
    {"arithmetic", R"qn(puts [list [+ 2 3] [- 10 4] [* 6 7] [/ 7 2] [% 17 5] [+ 0x10 &b11 0o17]]
puts [list [/ 7.0 2] [* 1.5 1.5] [- 0.1 0.3] [+ 1e300 1e300] [/ 1.0 3]]
puts [list [expr {2 ** 10 + 3 * (4 - 1)}] [expr {sqrt(2)}] [expr {sin(1) + cos(1)}] [expr {int(-3.7)}]]
puts [list [expr {9223372036854775807 + 1}] [expr {-9223372036854775807 - 1}] [expr {1 << 62}]]
puts [list [calc 1 + 2 * 3] [round 2.5] [round -2.5]]
puts [list [expr {fmod(7, 3)}] [expr {hypot(3, 4)}] [expr {log10(1000)}] [expr {exp(1)}] [expr {pow(2, 0.5)}]]
puts [list [expr {atan(1) * 4}] [expr {tanh(0.5)}] [expr {floor(-2.5)}] [expr {ceil(2.1)}] [expr {1.0 / 3 * 3}]]
catch {/ 1 0} msg; puts $msg)qn"},
    {"numbers", R"qn(puts [list [format %08.3f 3.14159] [format %x 255] [format %o 8] [format %e 12345.678] [format %g 0.0001]]
puts [list [format {%5s|%-5s|%05d} ab cd 42] [format %c 65] [format %.2f -0.005] [format %d 123456789012]]
puts [list [format %.20g 0.1] [format %a 1.0] [format %10.4e -1e-10] [format %g 1e100] [format %G 1e-5]]
puts [list [hextoint ff] [comma 1234567] [vfract 0.75] [double 10] [int 3.99] [is_numeric 1e5] [is_numeric 1x]]
puts [list [expr {double(1)/3}] [expr {1e-300 * 1e-300}] [expr {0.1 + 0.2}] [expr {1e308 * 10}] [expr {-1e308 * 10}]]
puts [list [cvn [mkn 1234567 l] l] [cvn [mkn 2.5 d] d] [cvn [mkn -3 i] i] [string length [mkn 1 w]]])qn"},
    {"comparison", R"qn(puts [list [== 1 1.0] [eq 1 1.0] [< 2 10] [lt 2 10] [ne abc ABC] [eqi abc ABC]]
puts [list [&& 1 0] [|| 0 1] [! 0] [cmp a b] [cmp b a -nocase] [inrange 5 1 10]]
puts [list [? 1 {set r a} {set r b}] [? 0 {set r a} : {set r b}]])qn"},
    {"control", R"qn(proc f {x {y 2} args} { if {== $x 0} { return $y }; return [f [- $x 1] [+ $y 1]] }
puts [list [f 5] [f 0 9]]
set l {}; loop i 0 10 { if {== $i 3} continue; if {== $i 7} break; lappend l $i }; puts $l
set n 0; while {< [incr n] 5} { lappend w $n }; puts $w
foreach e {a b {c d}} { puts $e }
switch x { a { puts 1 } x { puts 2 } default { puts 3 } }
puts [list [catch { error boom } msg] $msg]
set j 0; do { incr j } while { < $j 3 }; puts $j
for {set i 0} {< $i 3} {incr i} { puts -nonewline $i }; puts ""
proc deep {n} { if {== $n 0} {return 0}; return [+ 1 [deep [- $n 1]]] }; puts [deep 500])qn"},
    {"lists", R"qn(set l {c a {b x} 10 2}
puts [list [llength $l] [lindex $l 2] [lrange $l 1 end-1] [lsort $l] [lsort {10 2 33 1} -integer]]
puts [list [lsearch $l a] [lreverse {1 2 3}] [lreplace {a b c d} 1 2 X] [join {a b c} -]]
puts [list [split a,b,,c ,] [concat {a b} {c {d e}}] [list a {b c} ""] [lsort {b a b c a} -unique]]
set l2 {}; lappend l2 x y; puts $l2
puts [list [lsort {1.5 10 2.25} -decreasing -real] [lsort {a10 a9 A1} -dictionary] [lsort {b A c} -nocase]])qn"},
    {"strings", R"qn(set s "Hello, World"
puts [list [string length $s] [string toupper $s] [string tolower $s] [string index $s 4] [string range $s 2 6]]
puts [list [string map {o 0 l 1} $s] [string repeat ab 3] [string reverse abc]]
puts [list [string trim "  x y  "] [string trimleft xxabc x] [string match H*d $s]]
puts [list [instr $s World] [mids $s 8 5] [strstr $s lo] [rinstr $s o]]
puts [list [base64 encode abc] [md5 abc] [urlencode "a b&c"] [escape "a\tb"]]
puts [list [expand a-e0-3] [extract {<a>text</a>} <a> </a>] [chr 65] [asc A] [chr 200]])qn"},
    {"arrays", R"qn(array set a {one 1 two 2 three 3 four 4 five 5 six 6}
puts [list [array size a] [lsort [array names a]] [array exists a] [array exists nope]]
puts [array names a]
set a(seven) 7; incr a(one); puts [list $a(one) $a(seven)]
foreach k [lsort [array names a]] { puts "$k=$a($k)" }
set d [dict create x 1 y 2 x 3]; puts [list $d [dict get $d x] [dict exists $d z] [dict keys $d]])qn"},
    {"records", R"qn(struct define point {x int y double name string}; struct new point p; puts $p
struct set p x 5; puts [struct get p x]
set m [malloc 16]; memset $m 65 4; puts [dumpmem $m 8]; malloc -free $m)qn"},
    {"variables", R"qn(set x 1; set y [set x]; puts [list $x $y [info exists x] [info exists zz]]
proc g {} { global x; upvar 1 y yy; incr x; set yy 9 }; g; puts [list $x $y]
unset x; puts [info exists x]; const c 5; puts [list $c [catch {set c 6}]]
set ::glob 3; puts $::glob; puts [subst {$y [+ 1 1]}]; puts "a\x41\101b"
eval {puts [+ 40 2]}; puts [uplevel 0 {set y}])qn"},
    {"errors", R"qn(catch {unknown_command_here} m; puts [string length $m]
catch {+ 1} m; puts $m
catch {error custom} m; puts [list $m $::errorMsg]
puts [catch {return -code 5 x}]
puts after)qn"},
    {"error_exit", R"qn(puts first
/ 1 0
puts never)qn"},
    {"exit_code", R"qn(puts -nonewline "bye"
exit 7)qn"},
    {"preprocessor", R"qn(#define WIDTH 80
#define GREETING "hi there"
puts [list WIDTH GREETING]
#ifdef WIDTH
puts defined
#else
puts undefined
#endif
/* a comment */ puts [expr {WIDTH * 2}] ;# trailing comment
puts [list "tab\there" 0x1F &b101]
puts [string length #__LINE__])qn"},
    {"text", R"qn(puts [scan "12 abc 3.5" "%d %s %f"]
binary scan [binary format i 1234] i v; puts $v
puts [list [unwrap "a\nb\n\nc"] [ip_to_long 10.0.0.1] [long_to_ip 167772161] [is_alnum abc1]])qn"},
    {"output", R"qn(puts -nonewline a; puts b; echo c d
printf "%s-%d\n" x 5; puts [format "%5.2f|%-6s|" 3.14159 ab]
puts [string repeat = 20])qn"},
};

// Reads the whole file in binary mode, so CR bytes reach the comparison unchanged.
std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A command's standard output, error output and exit code, as run_in collects them.
struct Outcome {
  std::string out, err;
  int code = -1;
};

// Runs `command` in `folder`, keeping its output, error output and exit code (standard
// input is empty unless the command redirects it).
Outcome run_in(const std::filesystem::path& folder, const std::string& command) {
  // exec < /dev/null gives the shell, and so the command, empty standard input; a command's own <
  // redirection replaces it, as the stdin.qn run uses.
  const std::string base = "cd '" + folder.string() + "' && exec < /dev/null && ";
  // The redirections apply to the command itself, so echo $? then prints its exit status, and that
  // is the only text RunShell gets back.
  const std::string code = RunShell(base + command + " > out.txt 2> err.txt; echo $?");
  // Both files are read before returning, so the next run in the same folder may overwrite them;
  // atoi stops at the newline after the code.
  return {read_file(folder / "out.txt"), read_file(folder / "err.txt"), std::atoi(code.c_str())};
}

// A script and a text its standard output must hold.
struct PlatformCase {
  // shows is searched for anywhere in the output, so text around it does not matter; the expected
  // texts use Windows line ends.
  const char* script;
  const char* shows;
};
// exec returns the child's exit code, and its output goes straight to the console before quarn's
// own line. spawn collects a child's output in the named variable, and getsid and regexp fail with
// the unavailable message. glob finds case.qn, the script file each case writes.
const PlatformCase kWindowsForms[] = {
    {"set code [exec echo hi from the shell]; puts \"code=$code\"", "hi from the shell\r\ncode=0\r\n"},
    {"puts \"code=[exec exit 3]\"", "code=3\r\n"},
    {"set n [spawn out cmd /c echo captured]; puts [string trim $out]", "captured\r\n"},
    {"catch {getsid}", "getsid: not available on this platform"},
    {"catch {regexp a abc}", "regexp: Couldn't compile regular expression pattern: not available on this platform"},
    {"puts [glob -nocomplain case.*]", "case.qn\r\n"},
};

// QUARN_BIN names the Linux program when it is set; otherwise ./quarn is used as written.
std::string linux_quarn() {
  const char* p = std::getenv("QUARN_BIN");
  return p ? p : "./quarn";
}
}  // namespace

// Skipped where quarn.exe cannot run under Wine; each test has a fresh folder, removed after.
class WineScripts : public ::testing::Test {
 protected:
  // The skip comes before the folder is made, so a skipped test leaves folder empty and TearDown
  // removes nothing. ASSERT_NE stops the test when no folder could be made.
  void SetUp() override {
    const std::string why = WineUnavailableReason();
    if (!why.empty()) GTEST_SKIP() << "quarn.exe is not run under Wine: " << why;
    folder = MakeScratchFolder("quarn-wine");
    ASSERT_NE(folder, "");
  }
  void TearDown() override {
    // The error_code form of remove_all reports a failure there instead of throwing from TearDown.
    std::error_code ignored;
    if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
  }

  // Holds the script files and the out.txt and err.txt of each run; each test gets a new one.
  std::filesystem::path folder;
};

TEST_F(WineScripts, SameOutputAsTheLinuxBuild) {
  for (const ScriptCase& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::string file = std::string(c.name) + ".qn";
    // Every script gets option autoexec off as its first line, so an unknown word is not run as a
    // system command on either platform. Binary mode keeps the line ends as plain \n.
    std::ofstream(folder / file, std::ios::binary) << "option autoexec off\n" << c.script << "\n";
    // The Linux run goes first, and its files are read before the Wine run overwrites them in the
    // same folder.
    const Outcome want = run_in(folder, "'" + linux_quarn() + "' " + file);
    const Outcome got = run_in(folder, WineCommand() + " '" + WindowsProgram("quarn") + "' " + file);
    // Standard output, error output and exit code must all match byte for byte, line ends
    // included.
    EXPECT_EQ(got.out, want.out);
    EXPECT_EQ(got.err, want.err);
    EXPECT_EQ(got.code, want.code);
  }
  // A script read from standard input keeps its bytes: a line end inside quotes stays two.
  std::ofstream(folder / "stdin.qn", std::ios::binary) << "puts [string length \"a\r\nb\"]\r\nputs [string length {\x1a}]\n";
  // The - argument makes the program read the script from standard input; the < here overrides the
  // empty input that run_in sets up.
  const Outcome want = run_in(folder, "'" + linux_quarn() + "' - < stdin.qn");
  const Outcome got = run_in(folder, WineCommand() + " '" + WindowsProgram("quarn") + "' - < stdin.qn");
  // Only the output and the exit code are compared for this run.
  EXPECT_EQ(got.out, want.out);
  EXPECT_EQ(got.code, want.code);
}

TEST_F(WineScripts, PlatformCommandsTakeTheirWindowsForms) {
  // Only the Windows build runs these cases, and each one rewrites case.qn; a failure prints both
  // its output and its error output.
  for (const PlatformCase& c : kWindowsForms) {
    SCOPED_TRACE(c.script);
    std::ofstream(folder / "case.qn", std::ios::binary) << "option autoexec off\n" << c.script << "\n";
    const Outcome got = run_in(folder, WineCommand() + " '" + WindowsProgram("quarn") + "' case.qn");
    EXPECT_NE(got.out.find(c.shows), std::string::npos) << got.out << got.err;
  }
}
