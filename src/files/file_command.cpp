// The `file` command: subcommand dispatch, and the subcommands that hand over to the
// stand-alone file commands (the subcommand word then stands in the command's place).
#include <string>

#include "files/file_command.h"
#include "support/ascii.h"
#include "support/name_index.h"

namespace {
using FileFn = ReturnCode (*)(const FileCall&);

struct Subcommand {
  const char* name;
  FileFn run;             // null: handed over to `command`
  const char* command = nullptr;
  int min_words = 3;      // "file", the subcommand and its first argument
};

ReturnCode crc(const FileCall& c);

const Subcommand kSubcommands[] = {
    {"exists", file_exists},
    {"volumes", file_volumes, nullptr, 2},
    {"exepath", file_exepath, nullptr, 2},
    {"attributes", file_attributes},
    {"open", nullptr, "open"},
    {"close", nullptr, "close"},
    {"eof", nullptr, "eof"},
    {"gets", nullptr, "gets"},
    {"flush", nullptr, "flush"},
    {"rewind", nullptr, "rewind"},
    {"seek", nullptr, "seek"},
    {"tell", nullptr, "tell"},
    {"size", nullptr, "filesize"},
    {"rename", file_rename},
    {"mkdir", nullptr, "mkdir"},
    {"md5", nullptr, "md5_file"},
    {"delete", nullptr, "unlink"},
    {"unlink", nullptr, "unlink"},
    {"dirname", file_dirname},
    {"executable", file_executable},
    {"extension", file_extension},
    {"isdirectory", file_isdirectory},
    {"isfile", file_isfile},
    {"isroot", file_isroot},
    {"name", file_name},
    {"normal_path", file_normalize},
    {"normalize", file_normalize},
    {"readable", file_readable},
    {"writeable", file_writeable},
    {"split", file_split},
    {"stat", file_stat},
    {"pathcount", file_pathcount},
    {"type", file_type},
    {"crc", crc},
    {"runtype", file_runtype},
    {"pathstrip", file_pathstrip},
    {"resolve", file_resolve},
};

const Subcommand* find_subcommand(const std::string& word) {
  static const NameIndex index(kSubcommands);
  const int row = index.find(word);
  return row >= 0 ? &kSubcommands[row] : nullptr;
}

ReturnCode invalid(Interp* interp, const std::string& command, const std::string& word) {
  quarnError(interp, kInvalidSubcommandMessage, command.c_str(), word.c_str());
  return RC_ERROR;
}

// Calls `command` with the words after "file"; a command that is not there is reported
// as the subcommand being unavailable.
ReturnCode hand_over(const FileCall& c, const char* command) {
  const CommandEntry* entry = quarnGetCommand(c.interp, command);
  if (!entry) return invalid(c.interp, c.argv[0], c.argv[1]);
  const CommandEntry held = *entry;  // the registry may change during the call
  return quarnInvoke(c.interp, held, c.argc - 1, c.argv + 1);
}

// The checksum lives in a loadable library that provides `file_crc`.
ReturnCode crc(const FileCall& c) {
  if (quarnGetCommand(c.interp, "file_crc")) return hand_over(c, "file_crc");
  quarnError(c.interp, "file %s: lib quarn_crc is not loaded\r\n", c.argv[1].c_str());
  return RC_ERROR;
}
}  // namespace

QUARN_HANDLER(quarnCommandFile) {
  QUARN_MARK();
  if (argc < 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  const Subcommand* sub = find_subcommand(argv[1]);
  if (!sub) return invalid(interp, argv[0], argv[1]);
  if (argc < sub->min_words) return quarnArgError(interp, argc, argv, argv[0].c_str());
  const FileCall call{interp, argc, argv};
  return sub->run ? sub->run(call) : hand_over(call, sub->command);
}

std::vector<std::string_view> quarnFileSubcommands() { return row_names(kSubcommands); }
