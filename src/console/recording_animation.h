// An animated picture from a recording: the output is played back through the terminal
// replay, and the full screen it shows is taken as a frame at steps of 1 / fps seconds.
// Frames come from the alternate screen only, from when it first shows up to `until`
// seconds into the recording or until the program leaves it.
#pragma once

#include <istream>
#include <optional>
#include <string>

struct AnimationOptions {
  double fps = 10;
  double until = 1e9;
  double hold = 3;  // seconds the last frame stays before the picture starts again
};

struct Animation {
  std::string svg;
  int frames = 0;
};

// Nothing when the text is not a recording or never shows the full screen.
std::optional<Animation> AnimateRecording(std::istream& recording, const AnimationOptions& options);
