// Script preparation: start-up variables, preprocessor, number literals.
#include "preprocess/prepare.h"

#include "interp/startup.h"
#include "preprocess/mpp.h"
#include "preprocess/normalise.h"
#include "preprocess/preprocess.h"

std::vector<std::string> build_argument_vector(const char* interp_name, const char* path, int argc, char** argv,
                                               int first) {
  // For example, with first = 2 and argv {"prog", "file", "a", "b"}, the vector is interp_name,
  // path, "a", "b".
  std::vector<std::string> vector{interp_name, path};
  for (int i = first; i < argc; ++i) vector.emplace_back(argv[i]);
  return vector;
}

Prepared prepare_script(Interp* interp, std::string& script, const std::vector<std::string>& vector,
                    const char* source_name) {
  // The start-up variables are set on `interp` before the text passes run.
  quarnSetStartupVars(interp, vector);
  return prepare_text(interp, script, source_name);
}

Prepared prepare_text(Interp* interp, std::string& script, const char* source_name) {
  const int length = quarnPreprocess(interp, script, source_name, true, true);
  if (length == 0 || length == kMppNoText) return Prepared::Nothing;  // no diagnostic for either
  // Every other negative code has already been reported by the preprocessor.
  if (length < 0) return Prepared::Refused;
  // Number literals are rewritten only after preprocessing succeeds, and on the processed text.
  script = normalise_number_literals(script);
  return Prepared::Script;
}
