#pragma once

#include "platform/audio/SilentAudioDevice.h"
#include "platform/desktop/OffscreenHost.h"
#include "platform/scene/FrameTime.h"
#include "platform/scene/World.h"
#include "platform/services/files/MemoryFileStore.h"

namespace Velmor {

/// An empty World on a content folder, which shows nothing, makes no sound and writes no file.
struct HeadlessWorld {
    explicit HeadlessWorld(const std::filesystem::path& contentFolder, PixelSize screen = {1080, 1920})
        : host(screen), world({host, files, audio, contentFolder}) {}

    OffscreenHost host;
    MemoryFileStore files;
    SilentAudioDevice audio{FrameTime::Monotonic};
    World world;
};

} // namespace Velmor
