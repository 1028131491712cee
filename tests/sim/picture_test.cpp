// The pictures in the README: the rest screen (docs/rest_screen.svg) drawn from the
// program's own screen model, and the trains passing (docs/trains_passing.svg) made from
// the recording kept beside it (tools/make-animation.sh). These keep them current;
// QUARN_WRITE_PICTURE=1 rewrites both. Every glyph must sit at its own column, so that
// renderers that ignore stretched text still draw straight lines.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/tmux_session.h"
#include "console/recording_animation.h"
#include "console/screen_dump.h"
#include "console/screen_picture.h"
#include "sim/sim_session.h"

namespace {
std::string docs_path(const char* name) {
  const char* root = std::getenv("QUARN_SOURCE_DIR");
  return std::string(root ? root : ".") + "/docs/" + name;
}

std::string picture_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Compares a picture with the committed file (rewriting it first when asked).
void expect_committed(const std::string& picture, const char* name) {
  std::string path = docs_path(name);
  if (std::getenv("QUARN_WRITE_PICTURE")) std::ofstream(path, std::ios::binary) << picture;
  EXPECT_TRUE(picture_text(path) == picture) << path << " is out of date: run sim_tests with QUARN_WRITE_PICTURE=1";
}

ScreenModel rest_screen() {
  SimSession session;
  session.start_at_rest();
  return ConsoleScreenCopy();
}

struct Glyph {
  double x;
  std::string text;
};

// The value of the attribute `name` in the element opening at `at`, or "" (a hand-made scan:
// the paths a renderer writes are too long for std::regex).
std::string attribute(const std::string& svg, size_t at, const std::string& name) {
  size_t close = svg.find('>', at);
  size_t found = svg.find(" " + name + "=\"", at);
  if (found == std::string::npos || found > close) return "";
  size_t begin = found + name.size() + 3;
  return svg.substr(begin, svg.find('"', begin) - begin);
}

// Text elements of the form <text x="X" y="Y">GLYPH</text>.
std::vector<Glyph> text_elements(const std::string& svg) {
  std::vector<Glyph> out;
  for (size_t at = svg.find("<text "); at != std::string::npos; at = svg.find("<text ", at + 1)) {
    std::string x = attribute(svg, at, "x");
    size_t open_end = svg.find('>', at), close = svg.find("</text>", at);
    if (x.empty() || attribute(svg, at, "y").empty() || attribute(svg, at, "textLength") != "" || close == std::string::npos)
      continue;
    out.push_back({std::stod(x), svg.substr(open_end + 1, close - open_end - 1)});
  }
  return out;
}

// The ink of each path a renderer wrote, in order: [min x, max x] of the points that draw
// (a closing move that draws nothing is left out).
std::vector<std::pair<double, double>> path_extents(const std::string& svg) {
  std::vector<std::pair<double, double>> out;
  for (size_t at = svg.find("<path"); at != std::string::npos; at = svg.find("<path", at + 1)) {
    std::istringstream d(attribute(svg, at, "d"));
    std::vector<std::string> tokens;
    for (std::string t; d >> t;) tokens.push_back(t);
    double low = 1e9, high = -1e9;
    for (size_t i = 0; i < tokens.size(); ++i) {
      if (!std::isalpha(static_cast<unsigned char>(tokens[i][0]))) continue;
      size_t next = i + 1;
      while (next < tokens.size() && !std::isalpha(static_cast<unsigned char>(tokens[next][0]))) ++next;
      bool lone_move = tokens[i] == "M" && (next >= tokens.size() || tokens[next] == "M");
      for (size_t k = i + 1; k + 1 < next && !lone_move; k += 2) {
        low = std::min(low, std::stod(tokens[k]));
        high = std::max(high, std::stod(tokens[k]));
      }
      i = next - 1;
    }
    out.push_back({low, high});
  }
  return out;
}
}  // namespace

TEST(Picture, ReadmePictureShowsTheRestScreen) { expect_committed(ScreenPicture(rest_screen()), "rest_screen.svg"); }

TEST(Picture, AnimationIsMadeFromTheRecordingKeptBesideIt) {
  std::ifstream recording(docs_path("trains_passing.cast"), std::ios::binary);
  ASSERT_TRUE(recording) << "docs/trains_passing.cast is missing";
  std::optional<Animation> animation = AnimateRecording(recording, AnimationOptions{});
  ASSERT_TRUE(animation);
  EXPECT_GT(animation->frames, 20);
  EXPECT_LT(animation->svg.size(), 2u << 20);
  expect_committed(animation->svg, "trains_passing.svg");
  // The frames come in time order, each shown until the picture starts again.
  const std::string begin = "begin=\"clock.begin+";
  double last = -1;
  int frames = 1;
  for (size_t at = animation->svg.find(begin); at != std::string::npos; at = animation->svg.find(begin, at + 1), ++frames) {
    double time = std::stod(animation->svg.substr(at + begin.size(), 12));
    EXPECT_GT(time, last);
    last = time;
  }
  EXPECT_EQ(frames, animation->frames);
}

// Each glyph is a text element of its own at a whole column: nothing stretched.
TEST(Picture, GlyphsSitAtTheirColumns) {
  for (const char* name : {"rest_screen.svg", "trains_passing.svg"}) {
    std::string svg = picture_text(docs_path(name));
    std::vector<Glyph> glyphs = text_elements(svg);
    EXPECT_GT(glyphs.size(), 500u) << name;
    size_t texts = 0;
    for (size_t at = svg.find("<text"); at != std::string::npos; at = svg.find("<text", at + 1)) ++texts;
    EXPECT_EQ(glyphs.size(), texts) << name << ": text elements of another form";
    EXPECT_EQ(svg.find("textLength"), std::string::npos) << name;
    for (const Glyph& g : glyphs) {
      EXPECT_EQ(static_cast<int>(g.x) % kPictureCellWidth, 0) << name << " x=" << g.x;
      bool one_glyph = g.text.size() == 1 || g.text == "&amp;" || g.text == "&lt;" || g.text == "&gt;" ||
                       (g.text.size() <= 3 && static_cast<unsigned char>(g.text[0]) >= 0xC0);
      EXPECT_TRUE(one_glyph) << name << " x=" << g.x << " " << g.text;
    }
  }
}

// The rest screen drawn by a renderer that ignores stretched text (rsvg): the ink of every
// glyph lies in its column.
TEST(Picture, RendererDrawsEachGlyphInItsColumn) {
  if (RunShell("command -v rsvg-convert").empty()) GTEST_SKIP() << "rsvg-convert is not installed (librsvg2-bin)";
  std::string svg = picture_text(docs_path("rest_screen.svg"));
  std::string glyphs_only;  // without the background rectangles every path drawn is a glyph
  std::istringstream lines(svg);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("<rect", 0) != 0) glyphs_only += line + "\n";
  std::string input = "/tmp/quarn_picture_" + std::to_string(getpid()) + ".svg";
  std::ofstream(input, std::ios::binary) << glyphs_only;
  std::string drawn = RunShell("rsvg-convert -f svg '" + input + "'");
  std::remove(input.c_str());

  std::vector<Glyph> glyphs = text_elements(svg);
  std::vector<std::pair<double, double>> ink = path_extents(drawn);
  if (ink.empty()) GTEST_SKIP() << "rsvg-convert drew no glyphs: no font installed (fonts-dejavu-core)";
  ASSERT_EQ(ink.size(), glyphs.size()) << drawn.substr(0, 2000);
  int misplaced = 0;
  for (size_t i = 0; i < glyphs.size(); ++i) {
    double middle = (ink[i].first + ink[i].second) / 2;
    if (middle >= glyphs[i].x - 1 && middle <= glyphs[i].x + kPictureCellWidth + 1) continue;
    if (++misplaced <= 10)
      ADD_FAILURE() << glyphs[i].text << " at column " << glyphs[i].x / kPictureCellWidth + 1 << " drawn at x "
                    << ink[i].first << ".." << ink[i].second;
  }
  EXPECT_EQ(misplaced, 0);
}
