/*
 * Checks a requested count against a ceiling and reports an overrun as the total size asked for.
 */
#include "interp/size_limit.h"

#include <string>

#include "interp/interp.h"

bool check_size_limit(Interp* interp, std::string_view command, int64_t count, int64_t unit, int64_t ceiling,
                      const char* format) {
  // Dividing the ceiling avoids computing count × unit, which could overflow: count 3, unit 8,
  // ceiling 20 gives 3 <= 2, false.
  if (count >= 0 && unit > 0 && count <= ceiling / unit) return true;
  quarnError(interp, format, std::string(command).c_str(), static_cast<long long>(saturated_size(count, unit)),
             static_cast<long long>(ceiling));
  return false;
}
