// The warning names the condition's line when known, and the two ways to write the test.
#include "launcher/condition_warning.h"

#include <cstdio>
#include <string>
#include <unordered_set>

#include "control/condition.h"
#include "interp/error_place.h"

namespace {
// Reached through quarn_condition_check once installed; it stays silent unless infix_condition_fix
// offers a rewrite.
void warn_infix_condition(Interp*, const Value& text) {
  const std::optional<std::string> fix = infix_condition_fix(text);
  if (!fix) return;
  // Function-static set of texts already warned about: insert reports false for a repeat, so each
  // distinct text warns once per process.
  static std::unordered_set<std::string> warned;
  if (!warned.insert(text).second) return;
  const std::optional<SourcePlace> place = quarnCurrentPlace();
  const std::string where = place ? place->text() + ": " : std::string();
  // An empty fix means no concrete rewrite, so a generic prefix example is shown instead.
  const std::string prefix_form = fix->empty() ? "the prefix form, such as {< $i 3}" : "{" + *fix + "}";
  std::fprintf(stderr,
               "quarn: %swarning: the condition {%s} runs as a script, not as a comparison; "
               "write %s, or turn expressions on with `option expression on`\n",
               where.c_str(), text.c_str(), prefix_form.c_str());
}
}  // namespace

void InstallConditionWarning() { quarn_condition_check = warn_infix_condition; }
