/*
 * Drives scene changes through the real loader in a test world and checks what a player or another
 * system could observe: events, states, camera, saved settings and input. The fixture registers
 * three small scenes and loads the managers in its constructor. Tests then request a scene and run
 * frames until the loader is idle. Handlers write names into one shared list, so the order of that
 * list is the order in which events were raised.
 */
#include "client/frame/ObjectFlagManager.h"
#include "client/frame/input/EventSystemController.h"
#include "client/frame/scenes/SceneInitBehaviour.h"
#include "client/frame/scenes/SceneLoader.h"
#include "client/frame/settings/PlayerSettings.h"
#include "client/frame/state/StateManager.h"
#include "client/frame/time/Timer.h"
#include "platform/assets/Authoring.h"
#include "platform/desktop/Process.h"
#include "platform/world/Camera.h"
#include "tests/support/client/ClientTest.h"

namespace Velmor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class MeadowInitializer final : public SceneInitBehaviour {
public:
    // Registering the field lets a template set it by attribute, as Marsh does with
    // m_fails="true".
    static void Describe(Type<MeadowInitializer>& type) {
        type.Base<SceneInitBehaviour>().Field("m_fails", &MeadowInitializer::m_fails);
    }

    // The half second makes set-up span many frames, so a loader that did not wait for it would
    // reach LOADED with isSetUp still false. When m_fails is set, the throw comes after that wait
    // and isSetUp stays false.
    Routine InitializeScene() override {
        co_await Seconds(0.5f);
        if (m_fails) {
            throw InvalidOperationException("The meadow is flooded");
        }
        isSetUp = true;
    }

    bool isSetUp = false;

private:
    bool m_fails = false;
};

// Accepts and discards writes until isFull is set, then throws on each one. Reads find nothing in
// either case, so a world on this disk starts without saved files.
struct FullDisk final : FileStore {
    std::optional<std::string> Read(std::string_view) override { return std::nullopt; }
    bool Exists(std::string_view) override { return false; }
    void Write(std::string_view, std::string, FileAccess) override {
        if (isFull) {
            throw IOException("The disk is full");
        }
    }
    void Remove(std::string_view) override {}
    void Move(std::string_view, std::string_view) override {}
    std::string Folder() const override { return "disk"; }

    bool isFull = false;
};

class SceneLoaderTest : public ClientTest {
protected:
    SceneLoaderTest() { FillWorld(); }

    // Runs from the constructor, and again in the test that replaces the world, since the new
    // world needs its own templates and managers.
    void FillWorld() {
        AddTemplate("Meadow",
                    R"(<Scene><MeadowInitializer><Camera bind="m_sceneCamera" size="5"/></MeadowInitializer></Scene>)");
        AddTemplate("Marsh", R"(<Scene><MeadowInitializer m_fails="true"/></Scene>)");
        AddTemplate("Bare", "<Scene><Object/></Scene>");
        ObjectFlagManager::Init();
        Load({"StateManager", "EventSystemController", "Timer", "SceneLoader"});
    }

    // Calling value() throws if no settings file was written, so a missing save fails the test
    // instead of comparing as empty text.
    std::string SavedSettings() { return files.Read(std::string(PlayerSettings::FILE_NAME) + "_json.txt").value(); }
    void Settle() {
        RunUntil([] { return SceneLoader::LoaderState() == SceneLoaderState::Idle; });
    }
    // Returns when the loader is idle, which is also the case after a request that was refused.
    // Callers must check which scene is current.
    void GoTo(const char* scene) {
        SceneLoader::LoadScene(scene);
        Settle();
    }
    // The name is captured by value because the handler runs long after the parameter is gone.
    void Note(Event<>& event, std::string name) {
        event.Add(this, [this, name] { heard.push_back(name); });
    }
    // The 0.7 seconds outlast the short hold on input that follows a change of state.
    // EventSystemIsEnabled reads the wrong way round: true means that input is blocked, so a
    // playable scene expects false.
    void ExpectPlayable(std::string_view scene) {
        RunSeconds(0.7);
        EXPECT_EQ(SceneLoader::CurrentSceneName(), scene);
        EXPECT_FALSE(SceneLoader::IsShowing());
        EXPECT_FALSE(EventSystemController::EventSystemIsEnabled());
    }

    std::vector<std::string> heard;
};

TEST_F(SceneLoaderTest, RaisesItsEventsInOrderAndTheOneShotsOnce) {
    PlayerSettings::Init();
    PlayerSettings::SetPlayerName("Wren");
    // These checks run inside the event, when the screen must already be up and the new name
    // already on disk.
    SceneLoader::OnStartSceneChangePermanent->Add(this, [this] {
        EXPECT_TRUE(SceneLoader::IsShowing());
        EXPECT_THAT(SavedSettings(), HasSubstr("Wren")) << "Saving comes first";
    });
    Note(*SceneLoader::OnSceneLoaded, "loaded");
    Note(*SceneLoader::OnSceneLoadedPermanent, "LOADED");
    Note(*SceneLoader::OnSceneActivated, "activated");
    Note(*SceneLoader::OnSceneActivatedPermanent, "ACTIVATED");
    Note(*SceneLoader::OnStartSceneChange, "start");
    Note(*SceneLoader::OnStartSceneChangePermanent, "START");
    SceneLoader::OnSceneActivatedDetailedPermanent->Add(
        this, [this](const AssetReference& scene) { heard.push_back(scene.Key()); });

    GoTo("Meadow");
    EXPECT_TRUE(World::Find<MeadowInitializer>()->isSetUp);
    EXPECT_THAT(StateManager::States(), ElementsAre("MeadowInitializer"));
    GoTo("Bare");

    // The first change gives seven entries and the second four, because "start", "activated" and
    // "loaded" were dropped after being raised once. Within a pair, the permanent event precedes
    // the one-shot.
    EXPECT_THAT(heard, ElementsAre("START", "start", "ACTIVATED", "activated", "Meadow", "LOADED", "loaded", "START",
                                   "ACTIVATED", "Bare", "LOADED"));
    ExpectPlayable("Bare");
}

TEST_F(SceneLoaderTest, TheOldSceneRunsOnWithoutInputDuringTheDelay) {
    GoTo("Meadow");
    // The second argument is the delay in seconds. At 1.9 the old scene is still in view with
    // input blocked, and at 2.1 the loading screen is up.
    SceneLoader::LoadScene("Bare", 2);
    RunSeconds(1.9);
    EXPECT_FALSE(SceneLoader::IsShowing());
    EXPECT_TRUE(EventSystemController::EventSystemIsEnabled());
    EXPECT_THAT(StateManager::States(), ElementsAre("SceneLoader"));
    RunSeconds(0.2);
    EXPECT_TRUE(SceneLoader::IsShowing());
}

TEST_F(SceneLoaderTest, WhatBelongsToASceneEndsWithIt) {
    GoTo("Meadow");
    // The meadow's component holds this block. If it outlived its holder, Bare would stay without
    // input and ExpectPlayable would fail.
    EventSystemController::SetHardBlock(true, World::Find<MeadowInitializer>());
    Note(*Timer::OnTimerTick, "scene");
    Note(*Timer::OnTimerTickFast, "scene");
    Note(*StateManager::OnStateChanged, "scene");
    Note(*Timer::OnTimerTickPermanent, "permanent");
    GoTo("Bare");
    // Drops what the change itself raised, so that the list shows which handlers survived it.
    // Contains is needed beside Each, which would also accept an empty list.
    heard.clear();

    StateManager::AddState("A");
    RunSeconds(2);
    EXPECT_THAT(heard, testing::AllOf(testing::Contains("permanent"), testing::Each("permanent")));
    ExpectPlayable("Bare");
}

TEST_F(SceneLoaderTest, TheCameraIsWhereThePlayerLeftIt) {
    GoTo("Meadow");
    Camera::Main()->GetTransform()->SetPosition({3, 4, -100});
    // The template says 5, so reading 7 after the return shows that the size was remembered and
    // not taken from the template again.
    Camera::Main()->SetOrthographicSize(7);
    GoTo("Bare");
    GoTo("Meadow");
    EXPECT_EQ(Camera::Main()->GetTransform()->Position(), Vector3(3, 4, -100));
    EXPECT_EQ(Camera::Main()->OrthographicSize(), 7);
}

TEST_F(SceneLoaderTest, ASceneThatCannotBeLoadedLeavesTheOldOnePlayable) {
    GoTo("Meadow");
    // Added after Meadow has loaded, so the list stays empty only if neither failed request
    // announces a change.
    Note(*SceneLoader::OnStartSceneChangePermanent, "start");
    GoTo("");
    GoTo("Nowhere");

    EXPECT_THAT(complaints, ElementsAre(HasSubstr("faulty AssetReference (NULL)"), HasSubstr("Nowhere")));
    EXPECT_THAT(heard, testing::IsEmpty());
    EXPECT_THAT(StateManager::States(), ElementsAre("MeadowInitializer"));
    ExpectPlayable("Meadow");
}

TEST_F(SceneLoaderTest, AThrowingHandlerOrInitialiserDoesNotStopTheChange) {
    SceneLoader::OnStartSceneChange->Add(this, [] { throw InvalidOperationException("A handler trips"); });
    GoTo("Marsh");
    EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("trips"), HasSubstr("flooded")));
    ExpectPlayable("Marsh");
}

TEST_F(SceneLoaderTest, AFailedWriteIsReportedAndTheChangeGoesOn) {
    FullDisk disk;
    world.emplace(WorldSetup{host, disk, audio, FindContentFolder()});
    FillWorld();
    PlayerSettings::Init();
    PlayerSettings::SetPlayerName("Wren");
    // The disk fills up after the settings exist, so the write made by the scene change is the one
    // that fails.
    disk.isFull = true;

    GoTo("Meadow");
    EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("full")));
    ExpectPlayable("Meadow");
    // The world belongs to the fixture and would outlive the local disk it was given, so it has to
    // go first.
    world.reset();
}

TEST_F(SceneLoaderTest, ChangesNeverOverlap) {
    SceneLoader::OnSceneActivatedDetailedPermanent->Add(
        this, [this](const AssetReference& scene) { heard.push_back(scene.Key()); });
    // Three frames are too few to finish a change, so the later requests arrive while one is
    // running. Five requests end in two activations: the repeated Meadow and the detour back to it
    // add none.
    for (const char* scene : {"Meadow", "Meadow", "Bare", "Meadow", "Bare"}) {
        SceneLoader::LoadScene(scene);
        RunFrames(3);
    }
    Settle();
    EXPECT_THAT(heard, ElementsAre("Meadow", "Bare"));
}

TEST_F(SceneLoaderTest, LosingTheFocusSavesUnlessThatIsSwitchedOff) {
    PlayerSettings::Init();
    // The order matters. The first pass saves "Wren", and the second sets "Moss" with saving off,
    // so finding "Wren" again proves that nothing was written.
    for (const bool saves : {true, false}) {
        PlayerSettings::SetPlayerName(saves ? "Wren" : "Moss");
        SceneLoader::SetSaveOnFocusLost(saves);
        host.Push({.kind = HostEvent::Kind::FocusLost});
        RunFrames();
        EXPECT_THAT(SavedSettings(), HasSubstr("Wren"));
    }
}

} // namespace
} // namespace Velmor
