#pragma once

#include <optional>

#include "client/frame/state/StateBehaviour.h"
#include "core/Enums.h"
#include "platform/animation/Curve.h"
#include "platform/assets/AssetReference.h"
#include "platform/math/Color.h"

namespace Velmor {

class Image;

using SceneReference = AssetReferenceT<Template>;

enum class SceneLoaderState { Idle = 1, StartingToChangeScene = 2, AfterChangingScene = 4 };
BOOST_DESCRIBE_ENUM(SceneLoaderState, Idle, StartingToChangeScene, AfterChangingScene)

/// Changes scenes behind a curtain, writes the save on the way out, and tells everybody how far it has come.
class SceneLoader final : public SingletonStateBehaviour<SceneLoader> {
public:
    static constexpr const char* START_SCENE = "StartScene";
    static constexpr const char* LOGIN_SCENE = "LoginScene";
    static constexpr const char* MERGEMAP_SCENE = "MergeMapScene";
    static constexpr const char* SHOP_SCENE = "ShopScene";
    static constexpr const char* CITY_SCENE = "CityScene";
    static constexpr const char* AVATAREDITOR_SCENE = "AvatarEditorScene";
    static constexpr const char* RELOAD_SCENE = "ReloadScene";
    static constexpr const char* SERVERRESOLUTION_SCENE = "ServerResolutionScene";

    static void Describe(Type<SceneLoader>& type);

    /// While another change runs, a request for the same scene is ignored, and the last one for a different scene
    /// follows when that change is over.
    static void LoadScene(const AssetReference& sceneRef, float secondsBeforeLoad = 0, bool isFirstScene = false);
    static void ShowSceneLoader();

    static const std::string& CurrentSceneName();
    /// The curtain is up, or fading.
    static bool IsShowing();
    static const AssetReference& CurrentSceneRef() { return s_run->currentSceneRef; }
    static SceneLoaderState LoaderState() { return s_run->loaderState; }
    static bool FirstSceneHasBeenLoaded() { return s_run->firstSceneHasBeenLoaded; }
    static void SetFirstSceneHasBeenLoaded(bool loaded) { s_run->firstSceneHasBeenLoaded = loaded; }
    /// Whether the save is written when the game loses the focus or quits.
    static bool SaveOnFocusLost() { return s_run->saveOnFocusLost; }
    static void SetSaveOnFocusLost(bool save) { s_run->saveOnFocusLost = save; }

    using SceneChange = Event<>;
    using SceneChangeDetailed = Event<const AssetReference&>;

    // In the order in which they are raised. Those that are not permanent are emptied each time.
    /// The curtain is black and the save is written.
    static inline PerRun<SceneChange> OnStartSceneChangePermanent;
    static inline PerRun<SceneChange> OnStartSceneChange;
    /// The new scene's objects are awake.
    static inline PerRun<SceneChange> OnSceneActivatedPermanent;
    static inline PerRun<SceneChange> OnSceneActivated;
    static inline PerRun<SceneChangeDetailed> OnSceneActivatedDetailedPermanent;
    /// The scene is initialised and the curtain is gone.
    static inline PerRun<SceneChange> OnSceneLoadedPermanent;
    static inline PerRun<SceneChange> OnSceneLoaded;

    // Not valid for a scene that this build does not have.
    SceneReference m_reloadSceneRef;
    SceneReference m_serverResolutionSceneRef;
    SceneReference m_shopSceneRef;
    SceneReference m_mergeMapSceneRef;
    SceneReference m_avatarEditorSceneRef;
    SceneReference m_citySceneRef;

private:
    struct Statics {
        AssetReference currentSceneRef;
        SceneLoaderState loaderState;
        bool firstSceneHasBeenLoaded;
        bool saveOnFocusLost;

        Statics() : loaderState(SceneLoaderState::Idle), firstSceneHasBeenLoaded(false), saveOnFocusLost(true) {}
    };
    struct Request {
        AssetReference scene;
        float secondsBeforeLoad = 0;
    };

    static void SetLoaderState(SceneLoaderState state);

    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;

    Routine ChangeScene(Request request);
    Routine EnterScene(AssetReference sceneRef);
    void FinishChange();
    void SaveAll() const;
    Routine LowerCurtain();
    Routine LiftCurtain();
    Routine Fade(Color from, Color to);

    static inline PerRun<Statics> s_run;

    float m_imgFadeTime = 0.2f;
    Curve m_imgFadeCurve{Ease::Linear};
    Handle<SceneObject> m_loadingScreen;
    Handle<Image> m_fadeImg;
    Handle<Image> m_logoImg;
    bool m_isFading = false;
    AssetReference m_destination;
    std::optional<Request> m_nextRequest;
};

} // namespace Velmor
