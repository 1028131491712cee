// Starting other programs on Windows: CreateProcessA with a command line quoted the way the
// C runtime splits it, the command interpreter named by COMSPEC for a line. Only the
// standard handles are inherited (an explicit list), so no stream of this process leaks.
#include "files/process_launch.h"

#include <windows.h>
#include <fcntl.h>
#include <io.h>

#include <cerrno>
#include <cstdlib>
#include <algorithm>
#include <map>
#include <utility>

namespace {
constexpr const char* kDefaultShell = "cmd.exe";

// Process handles of the children started, by process id, until they are waited for.
std::map<pid_t, HANDLE>& children() {
  static std::map<pid_t, HANDLE> handles;
  return handles;
}
std::vector<pid_t>& background_children() {
  static std::vector<pid_t> ids;
  return ids;
}

// One argument as the C runtime reads it back: quoted when it holds blanks or quotes or is
// empty, backslashes doubled before a quote.
void append_argument(std::string& line, const std::string& word) {
  if (!line.empty()) line += ' ';
  if (!word.empty() && word.find_first_of(" \t\"") == std::string::npos) {
    line += word;
    return;
  }
  line += '"';
  size_t slashes = 0;
  for (char c : word) {
    if (c == '\\') {
      ++slashes;
      continue;
    }
    line.append(c == '"' ? slashes * 2 + 1 : slashes, '\\');
    slashes = 0;
    line += c;
  }
  line.append(slashes * 2, '\\');
  line += '"';
}

int errno_from(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME: return ENOENT;
    case ERROR_ACCESS_DENIED: return EACCES;
    case ERROR_NOT_ENOUGH_MEMORY: return ENOMEM;
    case ERROR_BAD_EXE_FORMAT: return ENOEXEC;
    default: return EINVAL;
  }
}

// Standard handles for the child: inherited, the output into a pipe, the input from NUL.
struct ChildHandles {
  HANDLE in = GetStdHandle(STD_INPUT_HANDLE);
  HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
  HANDLE err = GetStdHandle(STD_ERROR_HANDLE);
  HANDLE pipe_read = nullptr;
  HANDLE owned[2] = {nullptr, nullptr};  // the pipe's write end and NUL, closed after the start
  ~ChildHandles() {
    for (HANDLE h : owned)
      if (h) CloseHandle(h);
  }
};

bool make_inheritable(HANDLE h) {
  return h && h != INVALID_HANDLE_VALUE && SetHandleInformation(h, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
}

Child start_command_line(std::string line, const ChildOptions& options) {
  Child child;
  ChildHandles h;
  SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  if (options.output == ChildOptions::Output::Pipe) {
    HANDLE write_end = nullptr;
    if (!CreatePipe(&h.pipe_read, &write_end, &inherit, 0)) {
      child.error = errno_from(GetLastError());
      return child;
    }
    SetHandleInformation(h.pipe_read, HANDLE_FLAG_INHERIT, 0);
    h.out = h.err = h.owned[0] = write_end;
  }
  if (options.null_input) {
    h.in = h.owned[1] = CreateFileA("NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, OPEN_EXISTING, 0, nullptr);
  }
  std::vector<HANDLE> list;
  for (HANDLE s : {h.in, h.out, h.err})
    if (make_inheritable(s) && std::find(list.begin(), list.end(), s) == list.end()) list.push_back(s);

  SIZE_T bytes = 0;
  InitializeProcThreadAttributeList(nullptr, 1, 0, &bytes);
  std::vector<char> attributes(bytes);
  auto* attribute_list = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(attributes.data());
  bool have_list = InitializeProcThreadAttributeList(attribute_list, 1, 0, &bytes) &&
                   (list.empty() || UpdateProcThreadAttribute(attribute_list, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, list.data(),
                                                              list.size() * sizeof(HANDLE), nullptr, nullptr));
  STARTUPINFOEXA info{};
  info.StartupInfo.cb = sizeof info;
  info.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
  info.StartupInfo.hStdInput = h.in;
  info.StartupInfo.hStdOutput = h.out;
  info.StartupInfo.hStdError = h.err;
  if (have_list) info.lpAttributeList = attribute_list;
  DWORD flags = have_list ? EXTENDED_STARTUPINFO_PRESENT : 0;
  if (options.new_session) flags |= CREATE_NEW_PROCESS_GROUP;
  PROCESS_INFORMATION process{};
  BOOL started = CreateProcessA(nullptr, line.data(), nullptr, nullptr, !list.empty(), flags, nullptr, nullptr,
                                &info.StartupInfo, &process);
  DWORD error = GetLastError();
  if (have_list) DeleteProcThreadAttributeList(attribute_list);
  if (!started) {
    if (h.pipe_read) CloseHandle(h.pipe_read);
    child.error = errno_from(error);
    return child;
  }
  CloseHandle(process.hThread);
  child.pid = static_cast<pid_t>(process.dwProcessId);
  children()[child.pid] = process.hProcess;
  if (h.pipe_read) {
    child.output = _open_osfhandle(reinterpret_cast<intptr_t>(h.pipe_read), _O_RDONLY | _O_BINARY);
    if (child.output < 0) CloseHandle(h.pipe_read);
  }
  return child;
}

// The handle of a child started here (taken out of the table), or null.
HANDLE take_handle(pid_t pid) {
  auto it = children().find(pid);
  if (it == children().end()) return nullptr;
  HANDLE h = it->second;
  children().erase(it);
  return h;
}
}  // namespace

Child::Child(Child&& other) noexcept
    : pid(std::exchange(other.pid, -1)), error(other.error), output(std::exchange(other.output, -1)) {}

Child::~Child() {
  if (output >= 0) _close(output);
}

Child start_child(const std::vector<std::string>& argv, const ChildOptions& options) {
  if (argv.empty() || argv[0].empty()) {
    Child child;
    child.error = ENOENT;
    return child;
  }
  std::string line;
  for (const std::string& word : argv) append_argument(line, word);
  return start_command_line(std::move(line), options);
}

Child start_shell_line(const std::string& line, const ChildOptions& options) {
  std::string command;
  append_argument(command, interactive_shell_program());
  command += " /c ";
  command += line;  // the command interpreter reads its line as it stands
  return start_command_line(std::move(command), options);
}

std::string interactive_shell_program() {
  const char* comspec = std::getenv("COMSPEC");
  return comspec && *comspec ? comspec : kDefaultShell;
}

int wait_child(pid_t pid, bool foreground) {
  HANDLE h = take_handle(pid);
  if (!h) return -1;
  // Ctrl-C from the console reaches only the child meanwhile.
  if (foreground) SetConsoleCtrlHandler(nullptr, TRUE);
  WaitForSingleObject(h, INFINITE);
  if (foreground) SetConsoleCtrlHandler(nullptr, FALSE);
  DWORD code = 0;
  BOOL ok = GetExitCodeProcess(h, &code);
  CloseHandle(h);
  return ok ? static_cast<int>(code) : -1;
}

void keep_background_child(pid_t pid) {
  reap_background_children();
  background_children().push_back(pid);
}

void reap_background_children() {
  std::erase_if(background_children(), [](pid_t pid) {
    auto it = children().find(pid);
    if (it == children().end()) return true;
    if (WaitForSingleObject(it->second, 0) != WAIT_OBJECT_0) return false;
    CloseHandle(it->second);
    children().erase(it);
    return true;
  });
}
