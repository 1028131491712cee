// Reading a `scan` format: conversion specifiers with positions, widths, size modifiers
// (read and ignored) and character sets.
#include "text/scan_format.h"

#include <algorithm>

#include "support/number_chars.h"

namespace {
// Reads "[...]" (i at the byte after "[") into step.set; false when no "]" closes it.
bool read_char_set(std::string_view f, size_t& i, ScanStep& step) {
  // A leading "^" builds the set as written, then flips all 256 bits once the "]" is found, so
  // "[^a]" takes every byte but "a".
  bool negate = false;
  if (i < f.size() && f[i] == '^') negate = true, ++i;
  const size_t first = i;
  for (; i < f.size(); ++i) {
    const auto c = static_cast<unsigned char>(f[i]);
    // A "]" directly after "[" or "[^" is a member rather than the end, so "[]a]" takes "]" and
    // "a".
    if (c == ']' && i > first) break;
    // "x-y" adds the whole range whichever way round it is written ("z-a" equals "a-z"); a "-"
    // just before "]" is a plain member.
    if (i + 2 < f.size() && f[i + 1] == '-' && f[i + 2] != ']') {
      const auto to = static_cast<unsigned char>(f[i + 2]);
      for (unsigned b = std::min(c, to); b <= std::max(c, to); ++b) step.set.set(b);
      i += 2;
    } else {
      step.set.set(c);
    }
  }
  // Reaching the format's end without the break means no "]" closed the set.
  if (i >= f.size()) return false;
  ++i;  // the closing "]"
  if (negate) step.set.flip();
  return true;
}

// Decimal digits at i, advancing; 0 when none.
size_t read_count(std::string_view f, size_t& i) {
  size_t n = 0;
  // Each digit caps the count at 2^30 so long digit runs cannot overflow; "99999999999" reads as
  // 1073741824.
  for (; i < f.size() && is_dec_digit(f[i]); ++i) n = std::min<size_t>(n * 10 + static_cast<size_t>(f[i] - '0'), 1u << 30);
  return n;
}

// Sets the conversion's operation and base from its character; false for an unknown one.
bool read_conversion(char c, ScanStep& step) {
  switch (c) {
    case 'd': step.op = 'i'; step.base = 10; return true;
    // Base 0 leaves the choice of base to the integer scanner, which reads it from the text's
    // prefix.
    case 'i': step.op = 'i'; step.base = 0; return true;
    case 'o': step.op = 'i'; step.base = 8; return true;
    case 'x': case 'X': step.op = 'i'; step.base = 16; return true;
    case 'b': step.op = 'i'; step.base = 2; return true;
    case 'u': step.op = 'i'; step.base = 10; step.is_unsigned = true; return true;
    case 'e': case 'E': case 'f': case 'g': case 'G': step.op = 'f'; return true;
    case 's': case 'c': case 'n': step.op = c; return true;
    default: return false;
  }
}
}  // namespace

std::string read_scan_format(std::string_view f, int var_count, ScanFormat& out) {
  bool positional = false, sequential = false;
  std::vector<int> uses;  // per slot: how many conversions store into it
  int next_slot = 0;
  // Each pass reads one format element (blank, literal or conversion) and appends one step, or
  // returns a message.
  for (size_t i = 0; i < f.size();) {
    ScanStep step;
    const char c = f[i++];
    if (is_c_space(c)) {
      step.kind = ScanStep::Blank;
    } else if (c != '%' || (i < f.size() && f[i] == '%')) {
      if (c == '%') ++i;
      step.literal = c;
    } else {
      if (i >= f.size()) return "unfinished conversion at the end of the format";
      step.kind = ScanStep::Convert;
      int slot = -1;
      if (f[i] == '*') {
        step.suppress = true;
        ++i;
      } else if (is_dec_digit(f[i])) {
        // Digits are read into j first: only a following "$" makes them a position; otherwise i
        // stays put and the same digits are read again as the width, so "%12d" has width 12 while
        // "%2$d" stores into slot 1.
        size_t j = i;
        const size_t n = read_count(f, j);
        if (j < f.size() && f[j] == '$') {
          if (n == 0) return "\"%n$\" conversion specifier numbers start at 1";
          slot = static_cast<int>(n) - 1;
          i = j + 1;
        }
      }
      step.width = read_count(f, i);
      // At most two size modifier bytes are skipped, the second only "l".
      if (i < f.size() && (f[i] == 'h' || f[i] == 'l' || f[i] == 'L')) ++i;
      if (i < f.size() && f[i] == 'l') ++i;
      if (i >= f.size()) return "unfinished conversion at the end of the format";
      const char conv = f[i++];
      if (conv == '[') {
        step.op = '[';
        if (!read_char_set(f, i, step)) return "unmatched [ in format string";
      } else if (!read_conversion(conv, step)) {
        return std::string("bad scan conversion character \"") + conv + "\"";
      }
      if (step.op == 'c' && step.width) return "field width may not be specified in %c conversion";
      // Suppressed conversions take no slot and count toward neither numbering style.
      if (!step.suppress) {
        (slot >= 0 ? positional : sequential) = true;
        if (positional && sequential) return "cannot mix \"%\" and \"%n$\" conversion specifiers";
        // Without variables the bound is the format's length, since the slots are then positions
        // in the result list.
        if (slot >= 0 && slot >= (var_count ? var_count : static_cast<int>(f.size())))
          return "\"%n$\" argument index out of range";
        // Sequential conversions number their slots in order of appearance.
        if (slot < 0) slot = next_slot++;
        // uses grows to the highest slot seen, so a lone "%3$d" leaves slots 0 and 1 at zero uses.
        if (slot >= static_cast<int>(uses.size())) uses.resize(static_cast<size_t>(slot) + 1);
        if (++uses[static_cast<size_t>(slot)] > 1) return "variable is assigned by multiple \"%n$\" conversion specifiers";
        step.slot = slot;
      }
    }
    out.steps.push_back(step);
  }
  // slots is one past the highest slot stored into; with variables each slot must be used exactly
  // once, while an inline result may keep unused positions.
  out.slots = static_cast<int>(uses.size());
  if (var_count) {
    if (out.slots != var_count) return "different numbers of variable names and field specifiers";
    for (int u : uses)
      if (u == 0) return "variable is not assigned by any conversion specifiers";
  }
  return {};
}
