// glob ?-type d|f|df? ?-directory dir? ?-nocase? ?pattern?: the names in a directory that
// match the pattern, in directory order, each prefixed by the directory when one was named.
#include <string>
#include <vector>

#include "support/list.h"
#include "files/dir_scan.h"
#include "files/files_commands.h"
#include "support/ascii.h"
#include "files/file_paths.h"

namespace {
// Used when no pattern word is given.
constexpr const char* kDefaultPattern = "*.*";
constexpr const char* kBadType = "%s: Invalid type '%s' (d, f or df)\r\n";

// Both kinds are kept unless -type names only one; each option word fills one field, and a later
// repeat overrides an earlier one.
struct GlobRequest {
  bool dirs = true;
  bool files = true;
  bool nocase = false;
  std::string directory;  // from -directory
  std::string pattern = kDefaultPattern;
};

// The prefix of every name: the directory with "/" after it.
std::string prefix_of(const std::string& directory) {
  // An empty directory stays empty so the names stay relative, and an existing final separator is
  // not doubled: "src" gives "src/", "src/" stays "src/".
  if (directory.empty() || is_system_separator(directory.back())) return directory;
  return directory + "/";
}
}  // namespace

QUARN_HANDLER(quarnCommandGlob) {
  QUARN_MARK();
  GlobRequest r;
  for (int i = 1; i < argc; ++i) {
    const Value& word = argv[i];
    const bool takes_value = ascii_iequals(word, "-type") || ascii_iequals(word, "-directory");
    // -type or -directory as the last word has no value to take, so it is an argument error.
    if (takes_value && i + 1 >= argc) return quarnArgError(interp, argc, argv, argv[0].c_str());
    if (ascii_iequals(word, "-type")) {
      const std::string type = argv[++i];
      r.dirs = type.find_first_of("dD") != std::string::npos;
      r.files = type.find_first_of("fF") != std::string::npos;
      // Letters count in either case, so "Df" keeps both kinds; an empty word or any other letter
      // is an error.
      if (type.find_first_not_of("dDfF") != std::string::npos || type.empty()) {
        quarnError(interp, kBadType, argv[0].c_str(), type.c_str());
        interp->result.clear();
        return RC_ERROR;
      }
    } else if (ascii_iequals(word, "-directory")) {
      r.directory = argv[++i];
    } else if (ascii_iequals(word, "-nocase")) {
      r.nocase = true;
    } else {
      // Any other word, an unknown option included, becomes the pattern, and the last such word
      // wins.
      r.pattern = word;
    }
  }
  PathPattern split = split_pattern(r.pattern);
  std::string directory = r.directory.empty() ? split.directory : prefix_of(r.directory) + split.directory;
  std::vector<DirEntry> entries;
  // The result of read_matches is not checked, so a directory that cannot be read gives an empty
  // result.
  read_matches(directory, split.name, r.nocase, entries);
  std::string out;
  for (const DirEntry& entry : entries) {
    // is_dir follows links, so a link to a directory counts as d.
    if (!(entry.is_dir ? r.dirs : r.files)) continue;
    if (!out.empty()) out += ' ';
    write_list_element(out, directory + entry.name, ListForm::Standard);
  }
  return quarnSetResult(interp, std::move(out));
}
