/*
 * Loads the window manager into a scene made of one camera, and waits for scene changes and
 * windows to come to rest.
 */
#include "tests/support/client/WindowTest.h"

#include "client/frame/scenes/SceneInitBehaviour.h"
#include "client/frame/scenes/SceneLoader.h"
#include "client/ui/windows/WindowManager.h"
#include "platform/assets/Authoring.h"

namespace Velmor {
namespace {

class BareSceneInitializer final : public SceneInitBehaviour {
public:
    static void Describe(Type<BareSceneInitializer>& type) { type.Base<SceneInitBehaviour>(); }

    // Ends at once, as the bare scene has nothing to prepare.
    Routine InitializeScene() override { co_return; }
};

} // namespace

WindowTest::WindowTest() {
    // Names the type before the markup below refers to it.
    TypeOf<BareSceneInitializer>();
    AddTemplate("BareScene", R"(
        <Scene>
          <BareSceneInitializer><Camera name="SceneCamera" bind="m_sceneCamera" background="#a3d662"/></BareSceneInitializer>
        </Scene>)");
    Load({"SceneLoader", "StateManager", "EventSystemController"});
    Await(WindowManager::Load());
    ChangeScene();
}

void WindowTest::ChangeScene() {
    SceneLoader::LoadScene("BareScene");
    RunUntil([] { return SceneLoader::LoaderState() == SceneLoaderState::Idle; });
}

void WindowTest::Settle() {
    // Gives a queued window time to begin loading; otherwise the wait below could end before it
    // started. The last pause lets the window come up.
    RunSeconds(0.2);
    RunUntil([] { return !WindowManager::IsLoadingWindow(); });
    RunSeconds(0.7);
}

std::string WindowTest::Top() {
    const Handle<Window> window = WindowManager::GetCurrentWindow();
    return window ? window->WindowKey() : "";
}

} // namespace Velmor
