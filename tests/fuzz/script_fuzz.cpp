// libFuzzer entry: every input is a script, prepared and evaluated as `quarn FILE` would.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzRunScript(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
