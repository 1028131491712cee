// The few C-library calls the file and environment commands use that Windows names differently or lacks:
// on Windows they are defined here in terms of its own (no links: lstat is stat, S_ISLNK is
// never true); elsewhere this header adds nothing.
#pragma once

#ifdef _WIN32
#include <direct.h>
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifndef S_ISLNK
#define S_ISLNK(mode) 0
#endif
#ifndef O_CLOEXEC
#define O_CLOEXEC _O_NOINHERIT
#endif
#ifndef X_OK
#define X_OK 0  // Windows has no execute permission: existing is enough
#endif

inline void flockfile(FILE* file) { ::_lock_file(file); }
inline void funlockfile(FILE* file) { ::_unlock_file(file); }
inline int getc_unlocked(FILE* file) { return _getc_nolock(file); }
inline int ferror_unlocked(FILE* file) { return std::ferror(file); }
inline int setenv(const char* name, const char* value, int) { return ::_putenv_s(name, value); }
inline int unsetenv(const char* name) { return ::_putenv_s(name, ""); }  // an empty value removes it
inline char* realpath(const char* path, char* resolved) { return ::_fullpath(resolved, path, _MAX_PATH); }
inline int lstat(const char* path, struct stat* info) { return ::stat(path, info); }
inline int mkdir(const char* path, int) { return ::_mkdir(path); }

// Fills the trailing "XXXXXX" of a template with a name not in use yet; false when none.
inline bool posix_compat_unique_name(char* path) {
  const size_t length = std::strlen(path);
  if (length < 6 || std::strcmp(path + length - 6, "XXXXXX") != 0) {
    errno = EINVAL;
    return false;
  }
  return _mktemp_s(path, length + 1) == 0;
}
inline char* mkdtemp(char* path) {
  for (int tries = 0; tries < 100; ++tries) {
    char attempt[4096];
    if (std::strlen(path) >= sizeof attempt) break;
    std::strcpy(attempt, path);
    if (!posix_compat_unique_name(attempt)) return nullptr;
    if (::_mkdir(attempt) == 0) {
      std::strcpy(path, attempt);
      return path;
    }
    if (errno != EEXIST) return nullptr;
  }
  return nullptr;
}
inline int mkostemp(char* path, int flags) {
  for (int tries = 0; tries < 100; ++tries) {
    char attempt[4096];
    if (std::strlen(path) >= sizeof attempt) break;
    std::strcpy(attempt, path);
    if (!posix_compat_unique_name(attempt)) return -1;
    const int fd = ::_open(attempt, _O_CREAT | _O_EXCL | _O_RDWR | _O_BINARY | flags, _S_IREAD | _S_IWRITE);
    if (fd >= 0) {
      std::strcpy(path, attempt);
      return fd;
    }
    if (errno != EEXIST) return -1;
  }
  return -1;
}
#endif
