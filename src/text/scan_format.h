// The format of `scan` read into steps: blanks, literal bytes and conversions, each
// conversion with its variable slot. Reading the format checks it completely first.
#pragma once

#include <bitset>
#include <string>
#include <string_view>
#include <vector>

struct ScanStep {
  enum Kind { Blank, Literal, Convert } kind = Literal;
  char literal = 0;        // Literal: the byte to match
  char op = 0;             // Convert: 'i' integer, 'f' float, 's', 'c', '[', 'n'
  int base = 10;           // integer base; 0 for %i (C prefixes)
  bool is_unsigned = false;
  bool suppress = false;   // %*: converted, not stored
  size_t width = 0;        // 0: no limit
  int slot = -1;           // the variable (or inline list position) stored into
  std::bitset<256> set;    // '[': the bytes it takes
};

struct ScanFormat {
  std::vector<ScanStep> steps;
  int slots = 0;  // variables the conversions store into
};

// Reads the format; on a fault returns the message (without the command name) and leaves
// `out` incomplete. var_count is the number of variable names given (0: inline).
std::string read_scan_format(std::string_view format, int var_count, ScanFormat& out);
