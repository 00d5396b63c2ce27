#include <benchmark/benchmark.h>

#include "platform/audio/SilentAudioDevice.h"
#include "platform/desktop/OffscreenHost.h"
#include "platform/desktop/Process.h"
#include "platform/scene/FrameTime.h"
#include "platform/services/files/MemoryFileStore.h"
#include "platform/world/Display.h"
#include "tests/support/measuring/AllocationCounter.h"
#include "tests/support/measuring/CrowdedScene.h"

namespace Velmor {
namespace {

/// A whole frame of real scene objects, up to where the graphics driver takes over.
void PlayFrame(benchmark::State& state, void (*makeScene)(), bool recorded) {
    OffscreenHost host({1080, 1920});
    MemoryFileStore files;
    SilentAudioDevice audio(FrameTime::Monotonic);
    World world({host, files, audio, FindContentFolder()});
    makeScene();
    const std::function<void()> frame = [&] {
        world.RunFrame(1.0 / 60);
        if (recorded) {
            Display::Current().Record();
        }
    };
    frame();
    for ([[maybe_unused]] auto iteration : state) {
        frame();
    }
    state.counters["allocations"] = static_cast<double>(CountAllocations(frame));
    if (recorded) {
        state.counters["draw calls"] = static_cast<double>(Display::Current().Record().DrawCallCount());
        state.counters["triangles"] = static_cast<double>(Display::Current().Record().TriangleCount());
    }
}

// The aims are 1 ms and 10 draw calls for the first, 2 ms for the second, and no allocations.
BENCHMARK_CAPTURE(PlayFrame, SpritesAndLabels, MakeCrowdedScene, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlayFrame, WholeBoard, MakeCrowdedBoard, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlayFrame, WholeBoardUnseen, MakeCrowdedBoard, false)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Velmor
