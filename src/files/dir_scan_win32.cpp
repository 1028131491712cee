// Directory reading on Windows: FindFirstFileA/FindNextFileA over "directory\*", each
// entry matched with the interpreter's wildcard matcher.
#include "files/dir_scan.h"

#include <windows.h>
#include <sys/stat.h>

#include "support/wildcard.h"

bool read_matches(const std::string& directory, std::string_view pattern, bool nocase, std::vector<DirEntry>& out) {
  std::string search = directory.empty() ? std::string(".") : directory;
  // A separator is added unless one ends the text, so "src" searches "src\*" and "C:" searches
  // "C:*".
  if (search.back() != '/' && search.back() != '\\' && search.back() != ':') search += '\\';
  search += '*';
  WIN32_FIND_DATAA data;
  HANDLE find = FindFirstFileA(search.c_str(), &data);
  // No entries at all counts as a readable, empty directory.
  if (find == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_FILE_NOT_FOUND;
  // A skipped name's continue goes to the while test, so FindNextFileA still advances.
  do {
    const std::string_view name = data.cFileName;
    if (name == "." || name == ".." || !wildcard_match(name, pattern, nocase)) continue;
    DirEntry found{std::string(name)};
    found.is_dir = (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    // Only the directory attribute is read, so links are not told apart and own_mode is only a
    // directory or regular-file mode.
    found.own_mode = found.is_dir ? _S_IFDIR : _S_IFREG;
    out.push_back(std::move(found));
  } while (FindNextFileA(find, &data));
  FindClose(find);
  return true;
}
