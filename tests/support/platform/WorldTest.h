#pragma once

#include <gmock/gmock.h>

#include "platform/assets/Instantiate.h"
#include "platform/audio/SilentAudioDevice.h"
#include "platform/desktop/OffscreenHost.h"
#include "platform/scene/World.h"
#include "platform/services/files/MemoryFileStore.h"

namespace Velmor {

/// A World without a display, on the built content. An exception that its frame loop caught fails the test, unless the
/// test has taken it.
class WorldTest : public testing::Test, public Object {
protected:
    static constexpr double FrameSeconds = 1.0 / 60;

    explicit WorldTest(PixelSize screen = {540, 960});
    ~WorldTest() override;

    /// Ends the World, and starts another on the same host and files.
    void Restart();
    void RunFrames(int count = 1);
    void RunSeconds(double seconds);

    void AddTemplate(const std::string& key, std::string markup);
    /// Instantiates markup as a template with the key "Test1", then "Test2" and so on.
    Handle<SceneObject> Make(std::string markup, Ptr<Transform> parent = nullptr);
    std::vector<std::string> TakeExceptions() { return std::exchange(m_exceptions, {}); }

    OffscreenHost host;
    MemoryFileStore files;
    SilentAudioDevice audio;
    /// The messages of all levels.
    std::vector<std::string> logged;
    std::optional<World> world;

private:
    virtual void BeforeFrame() {}

    std::vector<std::string> m_exceptions;
    int m_templatesMade = 0;
};

} // namespace Velmor
