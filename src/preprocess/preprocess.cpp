// The outside face of the macro preprocessor.
#include "preprocess/preprocess.h"

#include "preprocess/mpp.h"

bool quarn_no_assertions = false;
bool quarn_expression_rewriting = true;

int quarnPreprocess(Interp*, std::string& text, const char* source_name, bool evaluate_directives, bool unused) {
  return mpp_run(&text, source_name, evaluate_directives, unused);
}
