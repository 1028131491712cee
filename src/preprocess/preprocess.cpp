// The outside face of the macro preprocessor.
#include "preprocess/preprocess.h"

#include <new>

#include "interp/interp.h"
#include "preprocess/mpp.h"

bool quarn_no_assertions = false;
bool quarn_expression_rewriting = true;

int quarnPreprocess(Interp*, std::string& text, const char* source_name, bool evaluate_directives, bool unused) {
  try {
    return mpp_run(&text, source_name, evaluate_directives, unused);
  } catch (const std::bad_alloc&) {  // the text is left as it was given
    quarnError(nullptr, "%s: Out of memory\r\n", "Preprocessor");
    return kMppOutOfMemory;
  }
}
