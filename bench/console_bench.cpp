// Terminal renderer cost: bytes sent (and time taken) to show one changed cell and to
// repaint a whole 80 x 30 screen of mixed colours, in both colour modes, plus the size of
// the 80 x 30 screen model. Output goes into a memory buffer, not a terminal.
#include <benchmark/benchmark.h>

#include <string>

#include "console/renderer.h"
#include "console/screen_model.h"

namespace {
ColourMode mode_of(const benchmark::State& state) {
  return state.range(0) == 0 ? ColourMode::Standard16 : ColourMode::TrueColour;
}

// Runs of eight cells in changing colours, with ASCII, accented and box-drawing glyphs.
void paint_mixed(ScreenModel& m) {
  for (int y = 0; y < m.rows(); ++y)
    for (int x = 0; x < m.columns(); ++x)
      *m.cell(x, y) = ScreenCell{static_cast<unsigned char>(32 + (x * 7 + y * 13) % 224),
                                 static_cast<uint16_t>((x / 8 * 37 + y * 11) & 0xFF)};
}

// One cell changed on a painted screen: range(1) 0 = a new glyph in the colours in effect,
// 1 = a new glyph and foreground, 2 = a new glyph, foreground and background.
void BM_OneCellChange(benchmark::State& state) {
  static constexpr uint16_t kAttrs[3][2] = {{0x1E, 0x1E}, {0x1E, 0x1C}, {0x1E, 0xF9}};
  const uint16_t* attrs = kAttrs[state.range(1)];
  ScreenModel model(80, 30);
  paint_mixed(model);
  model.cursor_visible = true;
  Renderer renderer(mode_of(state));
  renderer.invalidate(80, 30);
  std::string out;
  renderer.render(model, out);
  *model.cell(40, 15) = ScreenCell{0xB0, attrs[0]};  // so the cell's colours are in effect
  renderer.render(model, out);
  size_t most = 0;
  int i = 0;
  for (auto _ : state) {
    ++i;
    *model.cell(40, 15) = ScreenCell{static_cast<unsigned char>(i & 1 ? 0xDB : 0xB0), attrs[i & 1]};
    out.clear();
    renderer.render(model, out);
    most = std::max(most, out.size());
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["bytes_most"] = static_cast<double>(most);
  state.counters["bytes_bound"] = 32;
}
BENCHMARK(BM_OneCellChange)->ArgNames({"truecolour", "change"})->ArgsProduct({{0, 1}, {0, 1, 2}});

void BM_FullRepaint(benchmark::State& state) {
  ScreenModel model(80, 30);
  paint_mixed(model);
  Renderer renderer(mode_of(state));
  std::string out;
  for (auto _ : state) {
    renderer.invalidate(80, 30);
    out.clear();
    renderer.render(model, out);
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["bytes"] = static_cast<double>(out.size());
  state.counters["bytes_bound"] = 16 * 1024;
}
BENCHMARK(BM_FullRepaint)->ArgName("truecolour")->Arg(0)->Arg(1);

void BM_ModelSize(benchmark::State& state) {
  size_t bytes = 0;
  for (auto _ : state) {
    ScreenModel model(80, 30);
    bytes = sizeof model + model.cells().capacity() * sizeof(ScreenCell);
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["model_bytes"] = static_cast<double>(bytes);
  state.counters["bytes_bound"] = 64 * 1024;
}
BENCHMARK(BM_ModelSize);
}  // namespace

BENCHMARK_MAIN();
