// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// The picture of the Readable Colors window: the grid of colours and
// verdicts alone, at 240 x 240 points (a screen at scale 1) and 480 x 480
// (scale 2), for typical readers (every/0) and for every reader (every/1),
// and the widget's whole repaint when its plane changed, which
// is what a drag costs. The hue changes on every iteration, so that nothing
// is reused. Run with QT_SCALE_FACTOR=2 to see the widget at scale 2.

#include "bench/widgets_main.h"
#include "color/readable_map.h"
#include "dialogs/readable_plane.h"

#include <QTest>

#include <benchmark/benchmark.h>

namespace {

constexpr tinctor::Page kStart = {{255, 255, 255}, {0, 0, 0}, {255, 0, 0}};

void BM_PlaneGrid(benchmark::State& state)
{
    const auto side = static_cast<int>(state.range(0));
    const auto readers = static_cast<tinctor::Readers>(state.range(1));
    tinctor::PlaneGrid grid;
    double hue = 0;
    for (auto _ : state) {
        const tinctor::ReadableMap map(kStart, 3, tinctor::ReadableTarget::AA, hue, readers);
        map.fill(side, side, grid);
        benchmark::DoNotOptimize(grid.points.data());
        hue = std::fmod(hue + 7.3, 360);
    }
}
BENCHMARK(BM_PlaneGrid)
    ->ArgNames({"side", "every"})
    ->ArgsProduct({{240, 480}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

void BM_PlaneRepaint(benchmark::State& state)
{
    ReadablePlane plane;
    plane.show();
    if (!QTest::qWaitForWindowExposed(&plane)) {
        state.SkipWithError("the picture was not exposed");
        return;
    }
    double hue = 0;
    for (auto _ : state) {
        plane.setPicture(kStart, 3, tinctor::ReadableTarget::AA, hue);
        plane.repaint();
        hue = std::fmod(hue + 7.3, 360);
    }
    state.counters["scale"] = plane.devicePixelRatioF();
}
BENCHMARK(BM_PlaneRepaint)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runWidgetBenchmarks(argc, argv);
}
