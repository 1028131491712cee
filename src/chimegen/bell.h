// Bell codes as struck-bell sounds: each beat strikes a few inharmonic partials that decay
// on their own; beats within a group follow the tapper's cadence, groups a longer pause.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sound/wav.h"

inline constexpr double kBeatGap = 0.25;   // seconds between beats of a group
inline constexpr double kGroupGap = 0.75;  // seconds between the last beat of a group and the next
inline constexpr double kBellTail = 1.0;   // seconds the last beat rings on

// The beats of each group of a code such as "3-1"; nullopt unless it is groups of 1 to 9
// beats joined by "-", at most 30 beats in all.
std::optional<std::vector<int>> ParseBellCode(std::string_view code);

// `dong`: the adjacent box's bell, lower and a little further away.
WavSound SynthesizeBell(const std::vector<int>& groups, bool dong);
