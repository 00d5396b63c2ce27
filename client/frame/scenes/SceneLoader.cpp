/*
 * Replaces one scene with another behind a black screen, as a routine spread over several frames.
 * LoadScene starts ChangeScene when the loader is idle and otherwise may park the request in
 * m_nextRequest, which FinishChange picks up. ChangeScene requests the load, lowers the curtain,
 * saves, activates the scene and hands over to EnterScene, which runs the scene's initialiser and
 * lifts the curtain; a failed load restores the old states instead. The loader state stays busy
 * from the start of ChangeScene until FinishChange, so a change that ended without it would leave
 * later requests parked.
 */
#include "client/frame/scenes/SceneLoader.h"

#include "client/frame/save/SaveManager.h"
#include "client/frame/scenes/SceneInitBehaviour.h"
#include "client/frame/services/HostedServicesManager.h"
#include "client/frame/settings/PlayerSettings.h"
#include "client/frame/state/StateManager.h"
#include "core/Format.h"
#include "platform/assets/Authoring.h"
#include "platform/assets/Scenes.h"
#include "platform/math/Interpolation.h"
#include "platform/math/MathCodecs.h"
#include "platform/scene/FrameTime.h"
#include "platform/scene/Log.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"

namespace Velmor {
namespace {

// Nothing that a listener does may leave the player behind the curtain.
void Announce(const Event<>& permanent, Event<>& once) {
    Guarded(nullptr, [&] { permanent.Raise(); });
    Guarded(nullptr, [&] { once.RaiseOnce(); });
}

void RestoreStates(const std::vector<std::string>& states) {
    for (const std::string& state : states) {
        if (!StateManager::HasState(state)) {
            StateManager::AddState(state, false);
        }
    }
}

} // namespace

void SceneLoader::Describe(Type<SceneLoader>& type) {
    type.Base<StateBehaviour>()
        .Field("m_imgFadeTime", &SceneLoader::m_imgFadeTime)
        .Field("m_imgFadeCurve", &SceneLoader::m_imgFadeCurve)
        .Field("m_loadingScreen", &SceneLoader::m_loadingScreen)
        .Field("m_fadeImg", &SceneLoader::m_fadeImg)
        .Field("m_logoImg", &SceneLoader::m_logoImg)
        .OptionalField("m_reloadSceneRef", &SceneLoader::m_reloadSceneRef)
        .OptionalField("m_serverResolutionSceneRef", &SceneLoader::m_serverResolutionSceneRef)
        .OptionalField("m_shopSceneRef", &SceneLoader::m_shopSceneRef)
        .Field("m_mergeMapSceneRef", &SceneLoader::m_mergeMapSceneRef)
        .OptionalField("m_avatarEditorSceneRef", &SceneLoader::m_avatarEditorSceneRef)
        .OptionalField("m_citySceneRef", &SceneLoader::m_citySceneRef);
}

void SceneLoader::LoadScene(const AssetReference& sceneRef, float secondsBeforeLoad, bool isFirstScene) {
    if (!sceneRef.IsValid()) {
        Log::Error("Tried to load scene with faulty AssetReference (NULL)");
        return;
    }
    SceneLoader& loader = *Instance();
    s_run->firstSceneHasBeenLoaded |= isFirstScene;
    // During a change to A, requests for B and then C leave only C parked; a further request for A
    // is dropped and leaves C in place.
    if (LoaderState() == SceneLoaderState::Idle) {
        loader.StartRoutine(loader.ChangeScene({sceneRef, secondsBeforeLoad}));
    } else if (sceneRef != loader.m_destination) {
        loader.m_nextRequest = Request{sceneRef, secondsBeforeLoad};
    }
}

void SceneLoader::ShowSceneLoader() {
    Instance()->StartRoutine(Instance()->LowerCurtain());
}

const std::string& SceneLoader::CurrentSceneName() {
    return Scenes::ActiveName();
}

bool SceneLoader::IsShowing() {
    return Instance() && Instance()->m_loadingScreen->IsActiveSelf();
}

void SceneLoader::SetLoaderState(SceneLoaderState state) {
    s_run->loaderState = state;
    HostedServicesManager::SetCrashKey("sceneLoaderState", Format("{0}", state));
}

void SceneLoader::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus && SaveOnFocusLost()) {
        SaveAll();
    }
}

void SceneLoader::OnApplicationQuit() {
    OnApplicationFocus(false);
}

Routine SceneLoader::ChangeScene(Request request) {
    m_destination = request.scene;
    SetLoaderState(SceneLoaderState::StartingToChangeScene);
    const Task<Ptr<const Template>> load = Scenes::Load(request.scene);
    if (const Handle<SceneInitBehaviour>& leaving = SceneInitBehaviour::CurrentInitBehaviour()) {
        leaving->UpdateCameraInfo();
    }
    // This copy has to be taken before ClearAllStates, because a failed load puts these states
    // back. The loader's own state is added after the clearing, which would otherwise remove it.
    const std::vector<std::string> statesBefore = StateManager::States();
    StateManager::ClearAllStates();
    Guarded(this, [this] { StateManager::AddState(GetStateString()); });

    m_logoImg->SetEnabled(false);
    if (request.secondsBeforeLoad > 0) {
        co_await Seconds(request.secondsBeforeLoad);
    }
    co_await LowerCurtain();
    m_logoImg->SetEnabled(true);
    SaveAll();

    // The old scene is told of its end only once it is certain that there is a new one.
    co_await load.Completion();
    if (load.IsSucceeded()) {
        Announce(*OnStartSceneChangePermanent, *OnStartSceneChange);
        const Task<> activation = Scenes::Activate(load.Result());
        co_await activation.Completion();
        // Result is asked for inside a guard, so that an error from the activation does not end
        // the routine before FinishChange.
        Guarded(this, [&] { activation.Result(); });
        // What the old scene held lies free among what stays, where giving back the heap's top cannot reach it.
        World::GetHost().ReturnFreedPages();
        co_await EnterScene(request.scene);
    } else {
        Log::Error(Format("Could not load the scene {0}: {1}", request.scene, MessageOf(load.Error())));
        RestoreStates(statesBefore);
        co_await LiftCurtain();
    }
    FinishChange();
}

Routine SceneLoader::EnterScene(AssetReference sceneRef) {
    SetLoaderState(SceneLoaderState::AfterChangingScene);
    s_run->currentSceneRef = sceneRef;
    HostedServicesManager::SetCrashKey("scene", CurrentSceneName());
    Announce(*OnSceneActivatedPermanent, *OnSceneActivated);
    Guarded(nullptr, [&] { OnSceneActivatedDetailedPermanent->Raise(sceneRef); });

    const Handle<SceneInitBehaviour> initialiser = SceneInitBehaviour::CurrentInitBehaviour();
    if (initialiser) {
        // An exception from the initialiser is logged and the change goes on; otherwise the
        // curtain would stay down and the loader busy.
        try {
            co_await initialiser->InitializeScene();
        } catch (const std::exception&) {
            Log::Caught(std::current_exception(), initialiser.Get());
        }
    }
    // An initialiser can ask to keep the curtain down; the loaded events are then raised with the
    // screen still covered.
    if (!initialiser || initialiser->RemoveSceneLoaderFadeAfterInit()) {
        co_await LiftCurtain();
    }
    Announce(*OnSceneLoadedPermanent, *OnSceneLoaded);
}

void SceneLoader::FinishChange() {
    Guarded(this, [this] { StateManager::RemoveState(GetStateString()); });
    // The loader is idle and the slot emptied before the next change starts, so that requests made
    // during that change can be parked in turn.
    SetLoaderState(SceneLoaderState::Idle);
    if (const std::optional<Request> next = std::exchange(m_nextRequest, std::nullopt)) {
        StartRoutine(ChangeScene(*next));
    }
}

void SceneLoader::SaveAll() const {
    // The two saves are guarded apart, so a failed game save does not keep the settings from being
    // written.
    Guarded(this, SaveManager::Save);
    Guarded(this, PlayerSettings::Save);
}

Routine SceneLoader::LowerCurtain() {
    // A curtain that ShowSceneLoader has lowered needs no second fade; while its fade still runs,
    // the caller only waits for the end.
    if (!m_isFading && !IsShowing()) {
        m_loadingScreen->SetActive(true);
        co_await Fade(Color::Black.WithAlpha(0), Color::Black);
    }
    co_await While([this] { return m_isFading; });
}

Routine SceneLoader::LiftCurtain() {
    m_logoImg->SetEnabled(false);
    co_await While([this] { return m_isFading; });
    if (IsShowing()) {
        co_await Fade(Color::Black, Color::Black.WithAlpha(0));
        m_loadingScreen->SetActive(false);
    }
}

Routine SceneLoader::Fade(Color from, Color to) {
    m_isFading = true;
    m_fadeImg->SetColor(from);
    // Each step starts from the colour reached so far, not from the first one, so even a linear
    // curve does not give an even fade. With a fade time of 1 and frames of 0.25, the alpha
    // towards black runs 0, 0.25, 0.625, 0.906 and then 1. A fade time of 0 skips the loop and
    // with it the division.
    for (float elapsed = 0; elapsed < m_imgFadeTime;) {
        m_fadeImg->SetColor(Lerp(m_fadeImg->GetColor(), to, m_imgFadeCurve.Evaluate(elapsed / m_imgFadeTime)));
        elapsed += FrameTime::Delta();
        co_await NextFrame();
    }
    // After a stall the fade may be over in one frame, and the scene must not change in plain sight.
    m_fadeImg->SetColor(to);
    m_isFading = false;
}

} // namespace Velmor
