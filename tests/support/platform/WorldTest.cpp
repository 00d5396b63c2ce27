/*
 * Steps a World in fixed sixtieths of a second for a test, while a log listener copies messages
 * into logged and those of level Exception into m_exceptions as well.
 */
#include "tests/support/platform/WorldTest.h"

#include "core/Numbers.h"
#include "platform/assets/Catalogue.h"
#include "platform/desktop/Process.h"
#include "platform/scene/FrameTime.h"

namespace Velmor {

WorldTest::WorldTest(PixelSize screen) : host(screen), audio(FrameTime::Monotonic) {
    // Listening starts before the first World is made, so messages from its start are kept too.
    Log::OnMessage().Add(this, [this](LogLevel level, std::string_view message) {
        logged.emplace_back(message);
        if (level == LogLevel::Exception) {
            m_exceptions.emplace_back(message);
        }
    });
    Restart();
}

WorldTest::~WorldTest() {
    // The World ends first, so that exceptions logged while it is torn down still count in the
    // check below.
    world.reset();
    EXPECT_THAT(m_exceptions, testing::IsEmpty());
}

void WorldTest::Restart() {
    world.emplace(WorldSetup{host, files, audio, FindContentFolder()});
}

void WorldTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        BeforeFrame();
        world->RunFrame(FrameSeconds);
    }
}

void WorldTest::RunSeconds(double seconds) {
    // Rounded to whole frames: 0.5 seconds run 30 frames, 0.001 seconds none.
    RunFrames(RoundToInt(seconds / FrameSeconds));
}

void WorldTest::AddTemplate(const std::string& key, std::string markup) {
    Catalogue::Current().AddTemplate(key, std::move(markup));
}

Handle<SceneObject> WorldTest::Make(std::string markup, Ptr<Transform> parent) {
    const std::string key = "Test" + std::to_string(++m_templatesMade);
    AddTemplate(key, std::move(markup));
    return Instantiate(key, parent);
}

} // namespace Velmor
