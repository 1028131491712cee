// Animated pictures from recordings: frames at the right times, only the changed cells in
// each, nothing from before the full screen or after it was left.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "console/recording_animation.h"

namespace {
const char kHeader[] = "{\"version\": 2, \"width\": 80, \"height\": 30, \"timestamp\": 1, \"title\": \"t\"}\n";

std::optional<Animation> animate(const std::string& events, AnimationOptions options = {}) {
  std::istringstream in(kHeader + events);
  return AnimateRecording(in, options);
}

size_t count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}
}  // namespace

TEST(RecordingAnimation, FramesAtTheirTimes) {
  std::optional<Animation> a = animate(
      "[0.2, \"o\", \"plain line\\r\\n\"]\n"
      "[1.0, \"o\", \"\\u001b[?1049h\\u001b[1;1HA\"]\n"
      "[1.5, \"o\", \"\\u001b[3;5HB\"]\n"
      "[1.52, \"o\", \"\\u001b[3;6HC\"]\n"  // within the same tenth: one frame
      "[2.0, \"o\", \"\\u001b[?1049lafter\"]\n"
      "[2.5, \"o\", \"\\u001b[?1049h\\u001b[1;1HZ\"]\n");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->frames, 2);
  // The first frame whole; the second from 0.5 s (B and C), shown to the end of the hold.
  EXPECT_NE(a->svg.find("<text x=\"0\" y=\"12\">A</text>"), std::string::npos);
  size_t second = a->svg.find("begin=\"clock.begin+0.50s\" dur=\"3.00s\"");
  ASSERT_NE(second, std::string::npos) << a->svg.substr(a->svg.size() - 600);
  EXPECT_NE(a->svg.find("<text x=\"36\" y=\"44\">B</text><text x=\"45\" y=\"44\">C</text>", second), std::string::npos);
  EXPECT_EQ(count(a->svg, "<text"), 3u);  // only the changed cells again
  EXPECT_NE(a->svg.find("dur=\"3.50s\" begin=\"0s;clock.end\""), std::string::npos);
  for (const char* absent : {">p</text>", ">Z</text>"}) EXPECT_EQ(a->svg.find(absent), std::string::npos) << absent;
}

TEST(RecordingAnimation, UntilAndRefusals) {
  const std::string events =
      "[0.0, \"o\", \"\\u001b[?1049hA\"]\n"
      "[1.0, \"o\", \"B\"]\n"
      "[2.0, \"o\", \"C\"]\n";
  AnimationOptions options;
  options.until = 1.5;
  options.hold = 1;
  std::optional<Animation> a = animate(events, options);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->frames, 2);
  EXPECT_EQ(a->svg.find(">C</text>"), std::string::npos);
  EXPECT_FALSE(animate("[0.0, \"o\", \"no full screen\"]\n"));
  std::istringstream not_a_recording("[0.0, \"o\", \"x\"]\n");
  EXPECT_FALSE(AnimateRecording(not_a_recording, {}));
}
