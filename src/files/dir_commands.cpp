// The current directory and single directories: cd (chdir, and "cd.." as one word), pwd,
// getcwd, mkdir (md), mkdirs, rmdir, mktemp, and the path tests is_dir, is_file,
// normal_path and link_to_path.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "support/escapes.h"
#include "files/file_paths.h"
#include "files/files_commands.h"
#include "files/script_text.h"
#include "support/ascii.h"
#include "support/posix_compat.h"
#include "interp/options.h"

namespace {
constexpr const char* kNoDirectory = "%s: Cannot read the current directory (%s)\r\n";
constexpr const char* kTempPrefix = "quarn-";
constexpr const char* kTempFolder = "/tmp";
constexpr const char* kBadPrefix = "%s: Invalid name prefix '%s'\r\n";
constexpr const char* kTempFailed = "%s: Cannot create a temporary %s in %s (%s)\r\n";

ReturnCode exactly_one(Interp* interp, int argc, Value* argv) {
  return argc == 2 ? RC_OK : quarnArgError(interp, argc, argv, argv[0].c_str());
}

// The path without trailing separators; the root stays "/".
std::string without_trailing_slashes(std::string path) {
  const std::string_view stripped = strip_trailing_separators(path);
  if (stripped.empty() && !path.empty() && path[0] == '/') return "/";
  path.resize(stripped.size());
  return path;
}

bool read_current_directory(std::string& out) {
  std::error_code error;
  std::filesystem::path path = std::filesystem::current_path(error);
  if (error) {
    errno = error.value();
    return false;
  }
  out = path.string();
  return true;
}

bool option_word(const Value& word, const char* option) { return ascii_iequals(word, option); }

// $TMPDIR when it names a directory by its full path, else /tmp.
std::string temp_folder() {
#ifdef _WIN32
  std::error_code error;
  const std::filesystem::path windows_temp = std::filesystem::temp_directory_path(error);
  if (!error) return without_trailing_slashes(windows_temp.string());
#endif
  const char* dir = std::getenv("TMPDIR");
  struct stat info {};
  if (dir && dir[0] == '/' && ::stat(dir, &info) == 0 && S_ISDIR(info.st_mode)) return without_trailing_slashes(dir);
  return kTempFolder;
}

ReturnCode print_directory(Interp* interp, const std::string& command, bool escaped) {
  std::string path;
  if (!read_current_directory(path)) {
    quarnError(interp, kNoDirectory, command.c_str(), std::strerror(errno));
    interp->result.clear();
    return RC_ERROR;
  }
  return quarnSetResult(interp, escaped ? escape_for_script(path) : path);
}
}  // namespace

// cd ?path?: "1" when the directory changed, "0" when not; nothing without a path.
QUARN_HANDLER(quarnCommandCd) {
  QUARN_MARK();
  if (argc < 2) return RC_OK;
  std::string path = argv[1];
  apply_escape_option(path);
  path = without_trailing_slashes(std::move(path));
  return quarnSetResultFlag(interp, !path.empty() && ::chdir(path.c_str()) == 0);
}

QUARN_HANDLER(quarnCommandCdUp) {
  QUARN_MARK();
  return quarnSetResultFlag(interp, ::chdir("..") == 0);
}

// "/" separates components already: -unix changes nothing.
QUARN_HANDLER(quarnCommandPwd) {
  QUARN_MARK();
  return print_directory(interp, argv[0], false);
}

QUARN_HANDLER(quarnCommandGetcwd) {
  QUARN_MARK();
  const bool unix_form = argc > 1 && option_word(argv[1], "-unix");
  return print_directory(interp, argv[0], !unix_form);
}

QUARN_HANDLER(quarnCommandMkdir) {
  QUARN_MARK();
  if (ReturnCode code = exactly_one(interp, argc, argv); code != RC_OK) return code;
  return quarnSetResultFlag(interp, ::mkdir(argv[1].c_str(), 0777) == 0);
}

QUARN_HANDLER(quarnCommandRmdir) {
  QUARN_MARK();
  if (ReturnCode code = exactly_one(interp, argc, argv); code != RC_OK) return code;
  return quarnSetResultFlag(interp, ::rmdir(argv[1].c_str()) == 0);
}

// mkdirs path: the directory with any missing parents; "1" when it is there afterwards.
QUARN_HANDLER(quarnCommandMkdirs) {
  QUARN_MARK();
  if (ReturnCode code = exactly_one(interp, argc, argv); code != RC_OK) return code;
  std::error_code error;
  std::filesystem::create_directories(std::string(argv[1]), error);
  return quarnSetResultFlag(interp, !error && std::filesystem::is_directory(std::string(argv[1]), error));
}

// mktemp ?-d? ?prefix?: a new empty file (a directory with -d) of a unique name in the
// temporary folder; the result is its path.
QUARN_HANDLER(quarnCommandMktemp) {
  QUARN_MARK();
  bool directory = false;
  std::string prefix = kTempPrefix;
  for (int i = 1; i < argc; ++i) {
    if (option_word(argv[i], "-d")) directory = true;
    else prefix = argv[i];
  }
  if (std::any_of(prefix.begin(), prefix.end(), is_system_separator) || prefix == "." || prefix == "..") {
    quarnError(interp, kBadPrefix, argv[0].c_str(), prefix.c_str());
    interp->result.clear();
    return RC_ERROR;
  }
  const std::string folder = temp_folder();
  std::string path = folder + "/" + prefix + "XXXXXX";
  bool made = false;
  if (directory) {
    made = ::mkdtemp(path.data()) != nullptr;
  } else if (const int fd = ::mkostemp(path.data(), O_CLOEXEC); fd >= 0) {
    ::close(fd);
    made = true;
  }
  if (!made) {
    quarnError(interp, kTempFailed, argv[0].c_str(), directory ? "directory" : "file", folder.c_str(),
               std::strerror(errno));
    interp->result.clear();
    return RC_ERROR;
  }
  return quarnSetResult(interp, path);
}

QUARN_HANDLER(quarnCommandIsDir) {
  QUARN_MARK();
  if (ReturnCode code = exactly_one(interp, argc, argv); code != RC_OK) return code;
  struct stat info {};
  return quarnSetResultFlag(interp, ::stat(argv[1].c_str(), &info) == 0 && S_ISDIR(info.st_mode));
}

QUARN_HANDLER(quarnCommandIsFile) {
  QUARN_MARK();
  if (ReturnCode code = exactly_one(interp, argc, argv); code != RC_OK) return code;
  struct stat info {};
  return quarnSetResultFlag(interp, ::stat(argv[1].c_str(), &info) == 0 && S_ISREG(info.st_mode));
}

QUARN_HANDLER(quarnCommandNormalPath) {
  QUARN_MARK();
  if (ReturnCode code = exactly_one(interp, argc, argv); code != RC_OK) return code;
  return quarnSetResult(interp, full_path(argv[1]));
}

// link_to_path path: what a symbolic link points to, as it is written in the link; empty
// for anything else.
QUARN_HANDLER(quarnCommandLinkToPath) {
  QUARN_MARK();
  if (ReturnCode code = exactly_one(interp, argc, argv); code != RC_OK) return code;
  std::error_code error;
  const std::filesystem::path target = std::filesystem::read_symlink(std::string(argv[1]), error);
  return quarnSetResult(interp, error ? std::string() : target.string());
}
