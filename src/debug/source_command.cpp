// source: runs a file through the preprocessor and the evaluator in the current frame; an
// error names the file and the line it stopped at.
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "debug/commands.h"
#include "interp/error_place.h"
#include "interp/eval.h"
#include "preprocess/prepare.h"
#include "interp/script_error.h"
#include "preprocess/preprocess.h"

std::string quarn_source_name;

namespace {
bool read_file(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream content;
  content << in.rdbuf();
  text = content.str();
  return !in.bad();
}

// While a file runs: its name for `info script`, and the evaluator following its commands.
class SourceScope {
 public:
  explicit SourceScope(const std::string& name)
      : name_(quarn_source_name), depth_(quarn_offset_depth), offset_(quarn_top_command_offset) {
    quarn_source_name = name;
    quarn_offset_depth = quarn_eval_depth + 1;
    quarn_top_command_offset = 0;
  }
  ~SourceScope() {
    quarn_source_name = name_;
    quarn_offset_depth = depth_;
    quarn_top_command_offset = offset_;
  }
  SourceScope(const SourceScope&) = delete;
  SourceScope& operator=(const SourceScope&) = delete;

 private:
  std::string name_;
  int32_t depth_;
  int64_t offset_;
};
}  // namespace

ReturnCode quarnCommandSource(Interp* interp, int argc, Value* argv, void*) {
  if (argc != 2) return quarnArgError(interp, argc, argv, "source");
  const std::string path = argv[1];
  std::string script;
  if (!read_file(path, script)) {
    quarnError(interp, "%s: Can't read '%s' (%s)\r\n", "source", path.c_str(), std::strerror(errno));
    return RC_ERROR;
  }
  const Prepared prepared = prepare_text(interp, script, path.c_str());
  if (prepared == Prepared::Nothing) {  // only comments or nothing: runs nothing
    quarnSetResult(interp, "");
    return RC_OK;
  }
  if (prepared == Prepared::Refused) {
    quarnError(interp, "%s: '%s' failed to preprocess\r\n", "source", path.c_str());
    const PreprocessFailure& failure = quarn_preprocess_failure;
    if (!failure.message.empty())  // reports off the console name the fault and its line
      quarnKeepErrorText(interp, "source: " + path + (failure.line > 0 ? ":" + std::to_string(failure.line) : "") +
                                     ": " + failure.message);
    return RC_ERROR;
  }
  const std::vector<long> source_lines = quarn_source_lines;  // the file may source others
  ReturnCode code;
  int64_t offset;
  {
    SourceScope scope(path);
    RunningSource running(script, std::make_shared<SourceFile>(SourceFile{path, source_lines}));
    code = quarnEval(interp, script);
    offset = quarn_top_command_offset;
  }
  if (code == RC_RETURN) return RC_OK;  // `return` ends the file
  if (code != RC_ERROR) return code;
  long line = line_of_offset(script, offset);
  if (line >= 1 && static_cast<size_t>(line) <= source_lines.size()) line = source_lines[static_cast<size_t>(line) - 1];
  const std::string message = describe_script_error(interp, code);
  std::string whole = script_error_text(interp, code);
  quarnError(interp, "%s: %s:%ld: %s\r\n", "source", path.c_str(), line, message.c_str());
  quarnKeepErrorText(interp, std::move(whole));  // a report that names the line shows the message alone
  return RC_ERROR;
}
