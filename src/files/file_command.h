// The `file` command's subcommands, shared by the files that implement them.
#pragma once

#include <string_view>
#include <vector>

#include <string>
#include <string_view>

#include "interp/commands.h"
#include "interp/interp.h"

QUARN_HANDLER(quarnCommandFile);
// The subcommand names, for `help`.
std::vector<std::string_view> quarnFileSubcommands();

struct FileCall {
  Interp* interp;
  int argc;  // words including "file" and the subcommand
  Value* argv;
  const std::string& path() const { return argv[2]; }
  ReturnCode set(std::string_view text) const { return quarnSetResult(interp, text); }
  ReturnCode set_flag(bool flag) const { return set(flag ? "1" : "0"); }
};

// Path texts and the program's place.
ReturnCode file_dirname(const FileCall& c);
ReturnCode file_extension(const FileCall& c);
ReturnCode file_name(const FileCall& c);
ReturnCode file_split(const FileCall& c);
ReturnCode file_pathcount(const FileCall& c);
ReturnCode file_pathstrip(const FileCall& c);
ReturnCode file_isroot(const FileCall& c);
ReturnCode file_normalize(const FileCall& c);
ReturnCode file_resolve(const FileCall& c);
ReturnCode file_exepath(const FileCall& c);
ReturnCode file_volumes(const FileCall& c);
// What the file system says about a path.
ReturnCode file_exists(const FileCall& c);
ReturnCode file_isdirectory(const FileCall& c);
ReturnCode file_isfile(const FileCall& c);
ReturnCode file_readable(const FileCall& c);
ReturnCode file_writeable(const FileCall& c);
ReturnCode file_executable(const FileCall& c);
ReturnCode file_type(const FileCall& c);
ReturnCode file_attributes(const FileCall& c);
ReturnCode file_stat(const FileCall& c);
ReturnCode file_rename(const FileCall& c);
ReturnCode file_runtype(const FileCall& c);
