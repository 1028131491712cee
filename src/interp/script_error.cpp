// Naming a script's failing end for the runner's report and the shell.
#include "interp/script_error.h"

#include <algorithm>

namespace {
struct KeptText {
  std::string message;  // the ::errorMsg it belongs to
  std::string text;
};

KeptText& kept_text() {
  static KeptText kept;
  return kept;
}

std::string error_message(Interp* interp) {
  Var* var = quarnGetVar(interp, "::errorMsg");
  return var ? std::string(var->value) : std::string();
}

// Drops the "(NUMBER) " before the evaluator's "eval: " messages: the source-line marker,
// which means nothing to a reader.
void drop_marker(std::string& message) {
  if (message.empty() || message[0] != '(') return;
  size_t end = 1;
  while (end < message.size() && message[end] >= '0' && message[end] <= '9') ++end;
  if (end > 1 && message.compare(end, 8, ") eval: ") == 0) message.erase(0, end + 2);
}
}  // namespace

void quarnKeepErrorText(Interp* interp, std::string text) { kept_text() = {error_message(interp), std::move(text)}; }

std::string script_error_text(Interp* interp, ReturnCode code) {
  std::string message = error_message(interp);
  if (!message.empty() && message == kept_text().message) message = kept_text().text;
  std::erase(message, '\r');
  while (!message.empty() && message.back() == '\n') message.pop_back();
  drop_marker(message);
  if (message.empty()) message = quarnCodeName(interp, code);
  return message;
}

std::string describe_script_error(Interp* interp, ReturnCode code) {
  std::string message = script_error_text(interp, code);
  std::replace(message.begin(), message.end(), '\n', ' ');
  return message;
}

int line_of_offset(std::string_view text, int64_t offset) {
  offset = std::clamp<int64_t>(offset, 0, static_cast<int64_t>(text.size()));
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + offset, '\n'));
}
