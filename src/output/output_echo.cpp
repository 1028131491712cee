// echo: a text (or a variable's value, or its bytes in hexadecimal) to standard
// output, without escape rewriting.
#include "console/console.h"
#include "output/output_commands.h"

namespace {
// The defaults write argv[1] as given, as text, followed by a line end.
struct EchoOptions {
  bool var = false;
  bool hex = false;
  bool line_end = true;
};

// Options are read only from argv[2] on, so argv[1] is always the text or variable name even when
// it looks like an option; unknown words are ignored.
EchoOptions read_options(int argc, const Value* argv) {
  EchoOptions options;
  for (int i = 2; i < argc; ++i) {
    if (argv[i] == "-var") options.var = true;
    else if (argv[i] == "-hex") options.hex = true;
    else if (argv[i] == "-nonewline") options.line_end = false;
  }
  return options;
}

// Two lowercase digits per byte, high half first: "A" (0x41) gives "41".
std::string hex_bytes(const std::string& text) {
  static const char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size() * 2);
  for (unsigned char c : text) {
    out += kDigits[c >> 4];
    out += kDigits[c & 15];
  }
  return out;
}
}  // namespace

QUARN_HANDLER(quarnCommandEcho) {
  QUARN_MARK();
  if (argc < 2) return RC_OK;
  EchoOptions options = read_options(argc, argv);
  std::string value;
  if (options.var) {
    // With -var and no such variable, the value stays empty, so only the line end is written.
    if (Var* var = quarnGetVar(interp, argv[1])) value = var->value;
  } else {
    value = argv[1];
  }
  bool ok = SafeWriteFile(options.hex ? hex_bytes(value) : value);
  // The line end is written even after a failed first write; both must succeed for ok.
  if (options.line_end) ok = SafeWriteFile("\r\n") && ok;
  if (!ok) {
    quarnError(interp, "%s: Syntax is puts ?stream? string ?-nonewline?\r\n", argv[0].c_str());
    return RC_ERROR;
  }
  return quarnSetResult(interp, std::move(value));
}
