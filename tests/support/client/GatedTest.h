#pragma once

#include "client/frame/scenes/SceneLoader.h"
#include "platform/scene/Transform.h"
#include "tests/support/client/ClientTest.h"

namespace Velmor {

/// A World with the managers that input passes through, and the gate open.
class GatedTest : public ClientTest {
protected:
    GatedTest() {
        Load({"StateManager", "EventSystemController", "OrientationManager", "PromptManager"});
        SceneLoader::OnSceneLoadedPermanent->Raise();
        RunFrames(2);
    }

    template <class T>
    static Handle<T> On(std::string_view objectName) {
        return Named(objectName)->Require<T>();
    }

    /// Has the event write its name into `heard`.
    template <class... Args>
    void Listen(Event<Args...>& event, std::string name) {
        event.Add(this, [this, name](Args...) { heard += name + " "; });
    }
    std::string TakeHeard() { return std::exchange(heard, {}); }

    static constexpr Vector2 Middle{540, 960};
    std::string heard;
};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is at " << arg.x << ", " << arg.y;
    return std::abs(arg.x - static_cast<float>(x)) < 0.02f && std::abs(arg.y - static_cast<float>(y)) < 0.02f;
}

} // namespace Velmor
