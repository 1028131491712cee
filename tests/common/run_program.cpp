/*
 * Starts the program whose path an environment variable holds, under `timeout 20`. Its standard
 * input is read from one scratch file, and its standard output and error are written to two
 * others, which are read back once it ends. A positive address-space limit puts a `sh -c ulimit`
 * wrapper between timeout and the program. A setup failure is reported as a test failure and
 * returns exit code -1 with empty output.
 */
#include "common/run_program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

extern char** environ;

namespace {
std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A scratch file that is removed when the run is over.
struct TempFile {
  std::string path;
  explicit TempFile(const std::string& contents) {
    // mkstemp rewrites the Xs in place, so the template must be a writable array.
    char name[] = "/tmp/quarn_run_XXXXXX";
    int fd = mkstemp(name);
    if (fd < 0) ADD_FAILURE() << "cannot make a scratch file";
    if (fd >= 0 && write(fd, contents.data(), contents.size()) != static_cast<ssize_t>(contents.size()))
      ADD_FAILURE() << "cannot write a scratch file";
    if (fd >= 0) close(fd);
    path = name;
  }
  // The child opens these files by path, so they must exist until the output is read back.
  ~TempFile() { unlink(path.c_str()); }
};
}  // namespace

ProgramRun RunProgram(const char* env_name, const std::vector<std::string>& args, const std::string& input,
                      long address_space_kib) {
  ProgramRun run;
  const char* program = std::getenv(env_name);
  if (!program) {
    ADD_FAILURE() << env_name << " is not set (run the tests through ctest)";
    return run;
  }
  TempFile in(input), out(""), err("");
  // A hung program (waiting for a key, say) is stopped after a while instead of blocking the suite.
  std::vector<std::string> words = {"timeout", "20", program};
  if (address_space_kib > 0)  // the limit holds for the program only, not for timeout
    words = {"timeout", "20", "sh", "-c", "ulimit -v " + std::to_string(address_space_kib) + " && exec \"$0\" \"$@\"",
             program};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // No O_CREAT is needed: each scratch file already exists.
  posix_spawn_file_actions_addopen(&actions, 0, in.path.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out.path.c_str(), O_WRONLY | O_TRUNC, 0);
  posix_spawn_file_actions_addopen(&actions, 2, err.path.c_str(), O_WRONLY | O_TRUNC, 0);
  pid_t pid;
  int spawned = posix_spawnp(&pid, "timeout", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    ADD_FAILURE() << "cannot start " << program;
    return run;
  }
  int status = 0;
  waitpid(pid, &status, 0);
  // timeout exits 124 when it stops the program, so a timed-out run keeps -1, as does a killed
  // one. A program that itself exits 124 reads the same.
  if (WIFEXITED(status) && WEXITSTATUS(status) != 124) run.exit_code = WEXITSTATUS(status);
  run.out = slurp(out.path);
  run.err = slurp(err.path);
  return run;
}
