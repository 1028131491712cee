// Reading directories for the listing, matching and deleting commands: the entries in
// directory order, matched with the interpreter's wildcard matcher ("." and ".." never).
// File names are only ever passed to system calls, never to a shell.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

struct DirEntry {
  std::string name;
  mode_t own_mode = 0;  // of the entry itself (a link is a link)
  bool is_dir = false;  // a directory, or a link to one
};

// "dir/name*": the directory part with its final "/" (empty when there is none) and the rest.
struct PathPattern {
  std::string directory;
  std::string name;
};
PathPattern split_pattern(std::string_view path);

bool pattern_has_wildcard(std::string_view text);

// The entries of `directory` ("" or "." for the current one) whose names match `pattern`,
// in directory order; false when the directory cannot be read.
bool read_matches(const std::string& directory, std::string_view pattern, bool nocase, std::vector<DirEntry>& out);
