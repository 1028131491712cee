#include "console/recording_animation.h"

#include "console/recording.h"
#include "console/screen_picture.h"
#include "console/terminal_replay.h"

std::optional<Animation> AnimateRecording(std::istream& in, const AnimationOptions& options) {
  std::string line;
  int columns = 0, rows = 0;
  if (!std::getline(in, line) || !ParseRecordingHeader(line, columns, rows)) return std::nullopt;
  TerminalReplay terminal(columns, rows);
  std::optional<ScreenAnimation> animation;
  std::optional<double> entered;  // when the full screen first showed
  long step = 0;                  // frame k is the screen at entered + k / fps, shown at (k - 1) / fps
  auto take = [&] {
    ++step;
    if (!animation) animation.emplace(terminal.alternate());
    else animation->add(terminal.alternate(), (step - 1) / options.fps);
  };
  while (std::getline(in, line)) {
    double seconds = 0;
    std::string bytes;
    if (!ParseRecordingEvent(line, seconds, bytes)) continue;
    if (seconds > options.until) break;
    while (entered && *entered + (step + 1) / options.fps <= seconds) take();  // the screen before this event
    terminal.feed(bytes);
    if (!terminal.on_alternate()) {
      if (terminal.alternate_exits() > 0) break;
      continue;
    }
    if (!entered) entered = seconds;
  }
  if (!entered) return std::nullopt;
  take();  // the last screen
  return Animation{animation->svg(options.hold), animation->frames()};
}
