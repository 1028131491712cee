// A double written with a fixed number of decimals, byte for byte as printf's "%.*f" writes
// it, without the C library: the commonest number texts, made in a few dozen instructions.
#pragma once

#include <cstddef>

// Room enough for every text write_fixed_digits makes (sign, 19 + 1 + 19 digits and point).
inline constexpr size_t kFixedDigitsRoom = 41;

// Writes `value` with `decimals` digits after the point (none and no point for 0) into
// `out`, rounding the exact binary value half to even as printf does, and a "-" for any
// negative value, zero included. Returns the length, or 0 when the value lies beyond this
// quick way (not finite, 2^63 or more, more than 19 decimals): the caller then takes its
// general one.
size_t write_fixed_digits(double value, int decimals, char* out);
