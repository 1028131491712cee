// base64 text-or-varName ?-decode? ?-wrap n? ?-format n?: encodes or decodes a text or the
// value of a plain variable. The decoded text ends at its first zero byte.
#include <algorithm>
#include <string>

#include "support/base64.h"
#include "strings/string_commands.h"
#include "strings/text_args.h"
#include "support/numbers.h"
#include "support/limits.h"

QUARN_HANDLER(quarnCommandBase64) {
  QUARN_NEED_ARGS(2);
  bool decode = false;
  int width = 0;
  for (int i = 2; i < argc; ++i) {
    if (is_option(argv[i], "-decode")) {
      decode = true;
    } else if ((is_option(argv[i], "-wrap") || is_option(argv[i], "-format")) && i + 1 < argc) {
      width = static_cast<int>(std::clamp<int64_t>(dec_to_int64(argv[++i]), 0, kMaxTextBytes));
    }
  }
  std::string_view input = argv[1];
  if (const Var* var = quarnGetVar(interp, argv[1])) {
    if (var->type != VT_AUTO) {
      quarnError(interp, "%s: Can't encode type '%s'\r\n", argv[0].c_str(), quarnVarTypeName(var->type));
      return text_failed(interp);
    }
    input = var->value;
  }
  if (input.empty()) return quarnSetResult(interp, "");
  if (!decode) return quarnSetResult(interp, EncodeString64(input, width, true));
  std::string bytes = DecodeString64(input);
  if (const size_t zero = bytes.find('\0'); zero != std::string::npos) bytes.resize(zero);
  return quarnSetResult(interp, std::move(bytes));
}
