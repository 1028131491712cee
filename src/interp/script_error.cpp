// Naming a script's failing end for the runner's report and the shell.
#include "interp/script_error.h"

#include <algorithm>

std::string describe_script_error(Interp* interp, ReturnCode code) {
  std::string message;
  if (Var* var = quarnGetVar(interp, "::errorMsg")) message = var->value;
  while (!message.empty() && (message.back() == '\n' || message.back() == '\r')) message.pop_back();
  std::replace(message.begin(), message.end(), '\n', ' ');
  std::erase(message, '\r');
  if (message.empty()) message = quarnCodeName(interp, code);
  return message;
}

int line_of_offset(std::string_view text, int64_t offset) {
  offset = std::clamp<int64_t>(offset, 0, static_cast<int64_t>(text.size()));
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + offset, '\n'));
}
