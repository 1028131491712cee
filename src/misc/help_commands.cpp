// Commands about the system itself: util (facts about this build), find (commands whose usage
// mentions a word).
#include <algorithm>
#include <string>
#include <vector>

#include "support/list.h"
#include "interp/usage.h"
#include "misc/misc_commands.h"
#include "support/ascii.h"

namespace {
std::string lowered_copy(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = lower_char(c);
  return out;
}
}  // namespace

// util platform|version|commands: the platform's name, the language version, or the number
// of commands registered.
QUARN_HANDLER(quarnCommandUtil) {
  QUARN_MARK();
  if (argc != 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  if (argv[1] == "platform") return quarnSetResult(interp, "linux");
  if (argv[1] == "version") return quarnSetResult(interp, "1.26");
  if (argv[1] == "commands") return quarnSetResult(interp, std::to_string(interp->commands.size()));
  quarnError(interp, "%s: unknown subcommand \"%s\": must be commands, platform or version\r\n", argv[0].c_str(),
             argv[1].c_str());
  return RC_ERROR;
}

// find WORD: the registered commands whose name or usage line holds WORD (ignoring case), sorted.
QUARN_HANDLER(quarnCommandFind) {
  QUARN_MARK();
  if (argc != 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  const std::string word = lowered_copy(argv[1].view());
  std::vector<std::string> found;
  for (const CommandEntry& entry : interp->commands) {
    const char* usage = quarnCommandUsage(entry.name);
    if (lowered_copy(entry.name).find(word) != std::string::npos ||
        (usage && lowered_copy(usage).find(word) != std::string::npos))
      found.push_back(entry.name);
  }
  std::sort(found.begin(), found.end());
  std::string out;
  write_list(out, found, ListForm::Standard);
  return quarnSetResult(interp, std::move(out));
}
