// Whether a thread may keep storage of its own for reuse (records of freed values and
// variables): the MinGW runtime may free a thread's storage before the destructors of its
// objects run at thread exit, so on Windows nothing is kept that needs one.
#pragma once

#ifdef _WIN32
inline constexpr bool kThreadCaches = false;
#else
inline constexpr bool kThreadCaches = true;
#endif
