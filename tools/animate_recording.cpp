// Turns a recording of the simulation (FENNICK_RECORD) into an animated SVG picture; only
// the cells that changed are stored for each frame.
// Usage: animate_recording [--fps N] [--until SECONDS] [--hold SECONDS] RECORDING OUTPUT.svg
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "console/recording_animation.h"

namespace {
// Prints the usage line to standard error and returns 2, which main passes on as the exit status.
int usage() {
  std::fputs("usage: animate_recording [--fps N] [--until SECONDS] [--hold SECONDS] RECORDING OUTPUT.svg\n", stderr);
  return 2;
}

// Returns true only when argv[i] is this option and is followed by a value that parses fully as a
// positive number; i then points at the value. On any other input it returns false, and main
// prints usage when none of the three options accepts the argument.
bool number_option(int argc, char** argv, int& i, const char* name, double& value) {
  if (std::strcmp(argv[i], name) != 0 || i + 1 >= argc) return false;
  char* end = nullptr;
  value = std::strtod(argv[++i], &end);
  return *end == '\0' && value > 0;
}
}  // namespace

int main(int argc, char** argv) {
  AnimationOptions options;
  const char* files[2] = {nullptr, nullptr};
  int file_count = 0;
  // Arguments starting with - are options. The first two other arguments are the recording and the
  // output file, and a third is a usage error.
  for (int i = 1; i < argc; ++i) {
    if (argv[i][0] == '-') {
      if (!number_option(argc, argv, i, "--fps", options.fps) && !number_option(argc, argv, i, "--until", options.until) &&
          !number_option(argc, argv, i, "--hold", options.hold))
        return usage();
    } else if (file_count < 2) {
      files[file_count++] = argv[i];
    } else {
      return usage();
    }
  }
  if (file_count != 2) return usage();
  std::ifstream in(files[0], std::ios::binary);
  // An empty result means the input is not a recording that shows the full screen, as the message
  // says.
  std::optional<Animation> animation = AnimateRecording(in, options);
  if (!animation) {
    std::fprintf(stderr, "animate_recording: %s is not a recording that shows the full screen\n", files[0]);
    return 1;
  }
  std::ofstream out(files[1], std::ios::binary | std::ios::trunc);
  out << animation->svg;
  // A file that could not be opened also fails the flush, so both cases report that the file
  // cannot be written.
  if (!out.flush()) {
    std::fprintf(stderr, "animate_recording: cannot write %s\n", files[1]);
    return 1;
  }
  std::printf("%s: %d frames, %zu bytes\n", files[1], animation->frames, animation->svg.size());
  return 0;
}
