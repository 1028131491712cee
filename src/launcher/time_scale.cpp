/*
 * Reads FENNICK_TIME_SCALE and passes it to the time layer only when its whole text is a positive
 * number.
 */
#include "launcher/time_scale.h"

#include <cstdlib>

#include "console/platform.h"

void ApplyTimeScaleFromEnvironment() {
  const char* text = std::getenv("FENNICK_TIME_SCALE");
  if (!text || !*text) return;
  char* end = nullptr;
  double scale = std::strtod(text, &end);
  if (*end == '\0' && scale > 0) PlatformSetTimeScale(scale);
}
