#include <benchmark/benchmark.h>

#include "platform/desktop/OffscreenHost.h"
#include "platform/render/Renderer.h"
#include "tests/support/measuring/CrowdedFrame.h"

namespace Velmor {
namespace {

/// Our own share of a frame. The aim is 1 ms and 10 draw calls at most.
void RecordCrowdedFrame(benchmark::State& state) {
    const CrowdedFrame frame;
    DrawList list;
    for ([[maybe_unused]] auto iteration : state) {
        frame.Fill(list);
    }
    state.counters["draw calls"] = static_cast<double>(list.DrawCallCount());
}
BENCHMARK(RecordCrowdedFrame)->Unit(benchmark::kMillisecond);

/// From nothing to a first picture: indexes, context, shaders and every atlas.
void DrawFirstFrame(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        OffscreenHost host;
        Renderer renderer(host, FindContentFolder());
        DrawList list;
        CrowdedFrame().Fill(list);
        benchmark::DoNotOptimize(renderer.Capture(list));
    }
}
BENCHMARK(DrawFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace Velmor
