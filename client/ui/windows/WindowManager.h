#pragma once

#include <optional>

#include "client/frame/state/StateValidator.h"
#include "client/ui/windows/QueueInfo.h"
#include "client/ui/windows/Window.h"
#include "client/ui/windows/WindowRequests.h"
#include "core/OrderedMap.h"
#include "platform/scene/Task.h"

namespace Velmor {

class CutscenePlayer;
class WindowLayer;

/// Opens and closes windows. The open ones are a stack whose top is the current window; closed ones are kept for reuse
/// until the scene changes. Screens that the game raises by itself wait their turn in its queue.
///
///     WindowManager::Show<ChestPopup>([chest](ChestPopup& popup) { popup.Setup(chest); }, {.reloadPrevious = true});
///
/// The callback may run in a later frame, so it must not capture a bare `this`.
class WindowManager final : public StateBehaviour {
public:
    static void Describe(Type<WindowManager>& type);

    WindowManager();

    static Task<> Load();

    /// Ignored during a scene change, and queued behind the curtain or a cutscene.
    template <std::derived_from<Window> T>
    static void Show(WindowLoadedCallback<T> loadedCallback = {}, ShowOptions options = {}) {
        Open(RequestFor<T>(std::move(loadedCallback), std::move(options)));
    }
    /// Puts a window that is open or kept on top.
    static void ShowExisting(Handle<Window> window, bool runOnShow);
    /// Ignored while a window is loading.
    static void HideCurrent(bool calledFromWindowInstance = false);
    /// By the names of their classes.
    static void HideMultipleWindows(const std::vector<std::string>& windowTypes);

    /// An open window of exactly that class; unless it has to be the current one, also a closed one that is kept.
    template <std::derived_from<Window> T>
    static Handle<T> GetExistingWindow(bool hasToBeCurrent) {
        return Cast<T>(FindExisting(typeid(T), hasToBeCurrent));
    }
    static Handle<Window> GetCurrentWindow();

    template <std::derived_from<Window> T>
    static void QueueWindow(WindowLoadedCallback<T> loadedCallback = {}, QueueOptions options = {}) {
        Enqueue(RequestFor<T>(std::move(loadedCallback), {}), std::move(options));
    }
    /// `queuedType` is the name of the class that the action stands for.
    static void QueueAction(std::function<void()> action, std::string queuedType, int priority = 0,
                            bool waitForManagerHide = true, bool ignoreIsLoadingWindow = false);
    /// Also forgets the hide actions of the open windows.
    static void ClearQueue();
    static bool DoesQueueContainType(const std::vector<std::string>& types);
    static std::optional<std::string> NextTypeInQueue();
    static bool IsQueueEmpty();

    static bool HasBeenCreated();
    static bool IsLoadingWindow();
    static bool IsDelayingWindow();
    /// Windows may be opened: from the end of a scene's load to the start of the next change.
    static bool CanDoActions();
    /// The window layer covers the scene.
    static bool IsShowing();
    /// The window layer is showing, and lies over what is drawn there: the world and the canvases below it.
    static bool Covers(const Transform& transform);
    static bool InvokingQueuedActions();
    static AssetReference ShowSound();
    static AssetReference HideSound();

    // Windows wait for cutscenes and tutorials, whose owners report here.
    static void SetCutscenePlayer(Handle<Component> player);
    /// None unless a cutscene is playing.
    static Ptr<CutscenePlayer> PlayingCutscene();
    static void OnCutsceneFinished();
    static void OnTutorialFinished();

private:
    friend class Window;

    struct Request {
        const std::type_info* type = nullptr;
        bool (*accepts)(Ptr<Window>) = nullptr;
        WindowLoadedCallback<Window> loadedCallback;
        ShowOptions options;
    };

    struct Opening;

    template <class T>
    static Request RequestFor(WindowLoadedCallback<T> loadedCallback, ShowOptions options) {
        Request request{&typeid(T), [](Ptr<Window> window) { return Is<T>(window); }, {}, std::move(options)};
        if (loadedCallback) {
            request.loadedCallback = [loadedCallback](Window& window) { loadedCallback(*Cast<T>(&window)); };
        }
        return request;
    }

    static void Open(Request request);
    static void Enqueue(Request request, QueueOptions options);
    static Handle<Window> FindExisting(const std::type_info& type, bool hasToBeCurrent);
    /// False if the window is neither open nor on its way.
    static bool Close(Handle<Window> window);

    void LateUpdate() override;

    Routine RunOpening(Ref<Opening> opening);
    Routine Bring(Ref<Opening> opening);
    void CoverCurrent(const ShowOptions& options);
    Handle<Window> TakeReusable(const Opening& opening);
    Handle<Window> Create(const Opening& opening, const Template& source) const;
    Task<Ptr<const Template>> LoadTemplate(const std::string& key);
    void Prepare(Opening& opening);
    void MakeCurrent(const Handle<Window>& window);
    void Unwind(const Opening& opening);

    void Dismiss(Handle<Window> window, bool runOnHide);
    void RunHideAction(const Handle<Window>& window);
    void PutAway(const Handle<Window>& window);
    void HandlePreviousWindow(bool invokeActions);
    void FadeBackgroundClicked();

    void ShowManager();
    void HideManager();
    void HideManagerObject();
    void InvokeQueuedActions(bool managerWillHide);

    void OnStartSceneChange();
    void OnSceneLoaded();

    /// Must pass for a newly queued action to start the queue by itself.
    StateValidator m_validShowStates;
    Handle<WindowLayer> m_layer;
    AssetReferenceT<AudioClip> m_showSound;
    AssetReferenceT<AudioClip> m_hideSound;

    /// The last is the current one.
    std::vector<Handle<Window>> m_windows;
    std::vector<Ref<Opening>> m_openings;
    OrderedMap<Handle<Window>, std::function<void()>> m_windowHideActionsDic;
    OrderedMap<std::string, Handle<Window>> m_cachedWindowDic;
    OrderedMap<std::string, Task<Ptr<const Template>>> m_templates;
    /// The layer is about to open again right after a cutscene, and does so without fading.
    bool m_previousWasCutscene = false;
};

} // namespace Velmor
