// The streams a script has open, by handle: positive integers handed out once each and
// looked up here, so a handle never opened, or already closed, finds nothing.
#pragma once

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <string_view>

struct Interp;

struct StreamTable {
  struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };
  std::map<int64_t, std::unique_ptr<std::FILE, Closer>> open;
  int64_t next_handle = 1;  // never reused: a stale handle cannot reach a newer stream

  int64_t add(std::FILE* file);       // takes ownership; the new handle
  std::FILE* find(int64_t handle) const;  // null when not open
  // Closes and forgets the stream: 0 on success, EOF when closing failed, -2 when not open.
  int close(int64_t handle);
};

// A stream a command opens and closes itself.
using OwnedStream = std::unique_ptr<std::FILE, StreamTable::Closer>;

// The interpreter's table, made on first use.
StreamTable& quarnStreams(Interp* interp);

// The stream a word names: "stdin", "stdout" or "stderr" (case ignored) when `standard`,
// otherwise an open handle in decimal; null for anything else.
std::FILE* quarnStreamFromWord(Interp* interp, std::string_view word, bool standard = true);

// Opens a file close-on-exec (child processes never inherit it) with a C-library mode
// ("r", "w" or "a", then "+", "b", "x" in any order; others ignored as hints); null with
// errno set on failure. A path holding a NUL byte names no file (EINVAL), rather than the
// part before the NUL.
std::FILE* quarnOpenFile(const std::string& path, std::string_view mode);
// False (errno EINVAL) for a path that holds a NUL byte.
bool quarnUsablePath(const std::string& path);
