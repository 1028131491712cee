// console get_text, get_attributes and set_attributes: the screen's characters and its
// colour attributes read back, and a stored screen of attributes (base64 of little-endian
// 16-bit values, one per cell from the top-left cell) written over the characters.
#include <algorithm>
#include <string>
#include <vector>

#include "console/console.h"
#include "screen/console_command.h"
#include "support/ascii.h"
#include "support/base64.h"
#include "support/numbers.h"

namespace {
constexpr char kFailed[] = "%s: '%s' failed\r\n";
constexpr int kDefaultWrap = 78;

int wrap_width(const ConsoleCall& c) {
  for (int i = 2; i + 1 < c.argc; ++i)
    if (ascii_iequals(c.argv[i], "-wrap")) return std::max(dec_to_int32(c.argv[i + 1]), 0);
  return kDefaultWrap;
}
}  // namespace

ReturnCode console_get_text(const ConsoleCall& c) { return quarnSetResult(c.interp, ReadScreenText(true)); }

ReturnCode console_get_attributes(const ConsoleCall& c) {
  const std::vector<uint16_t> attributes = ReadScreenAttributes();
  if (attributes.empty()) {
    quarnError(c.interp, kFailed, c.argv[0].c_str(), c.argv[1].c_str());
    quarnSetResult(c.interp, "");
    return RC_ERROR;
  }
  std::string bytes;
  bytes.reserve(attributes.size() * 2);
  for (uint16_t a : attributes) {
    bytes += static_cast<char>(a & 0xFF);
    bytes += static_cast<char>(a >> 8);
  }
  return quarnSetResult(c.interp, EncodeString64(bytes, wrap_width(c), true));
}

ReturnCode console_set_attributes(const ConsoleCall& c) {
  if (c.argc < 3) {
    quarnError(c.interp, kFailed, c.argv[0].c_str(), c.argv[1].c_str());
    c.set(0);
    return RC_ERROR;
  }
  const std::string bytes = DecodeString64(c.argv[2]);
  std::vector<uint16_t> attributes(bytes.size() / 2);
  for (size_t i = 0; i < attributes.size(); ++i)
    attributes[i] = static_cast<uint16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                          static_cast<unsigned char>(bytes[2 * i + 1]) << 8);
  return c.set(WriteScreenAttributes(attributes.data(), static_cast<int>(attributes.size())));
}
