/*
 * Keeps the open windows as a stack, the current one at the back of m_windows, and closed ones in
 * a cache by template key. Open drops or queues a request, or starts RunOpening, whose Bring
 * covers the current window, reuses or creates the new one and pushes it. Dismiss and PutAway take
 * windows off, and HandlePreviousWindow then settles the top one, runs queued actions or has the
 * layer closed. Openings under way sit in m_openings, and much of the code holds back until that
 * is empty. Load must have finished and a scene have loaded before Open does anything.
 */
#include "client/ui/windows/WindowManager.h"

#include "client/frame/scenes/SceneLoader.h"
#include "client/frame/state/StateManager.h"
#include "client/ui/windows/CutscenePlayer.h"
#include "client/ui/windows/WindowLayer.h"
#include "client/ui/windows/WindowQueue.h"
#include "core/Lists.h"
#include "platform/assets/Assets.h"
#include "platform/assets/Authoring.h"
#include "platform/assets/Template.h"
#include "platform/scene/FrameTime.h"
#include "platform/scene/Log.h"
#include "platform/ui/Canvas.h"

namespace Velmor {

/// A window on its way to the top of the stack.
struct WindowManager::Opening : Request {
    std::string key;
    /// What it has put into the state set so far.
    std::string state;
    // Null until Bring has reused or created a window. From then on Close can find the opening by
    // it.
    Handle<Window> window;
    RoutineHandle routine;
    // Set from the start when a delay was asked for, and cleared once it has passed. The layer's
    // veil waits for this before it fades in.
    bool isDelaying = false;
    /// It was told to hide before it got there.
    bool isDismissed = false;
};

namespace {

/// What can be asked for before the manager is loaded.
struct Statics {
    Handle<WindowManager> instance;
    WindowQueue queue;
    Handle<Component> cutscenePlayer;
    // True from the end of a scene load to the start of the next scene change. Outside that time
    // Open drops its requests and the queue does not run.
    bool canDoActions = false;
};

PerRun<Statics> s_run;

void EnsureState(const std::string& state) {
    if (!StateManager::HasState(state)) {
        StateManager::AddState(state);
    }
}

// Compares the object's dynamic type, so a window of a derived class does not match. The handle
// must not be null.
bool IsExactly(const Handle<Window>& window, const std::type_info& type) {
    const Window& object = *window;
    return typeid(object) == type;
}

} // namespace

void WindowManager::Describe(Type<WindowManager>& type) {
    type.Base<StateBehaviour>()
        .Field("m_validShowStates", &WindowManager::m_validShowStates)
        .Field("m_layer", &WindowManager::m_layer)
        .Field("m_showSound", &WindowManager::m_showSound)
        .Field("m_hideSound", &WindowManager::m_hideSound);
}

WindowManager::WindowManager() {
    m_addStateWhenEnabled = false;
}

Task<> WindowManager::Load() {
    if (HasBeenCreated()) {
        Log::Info("WindowManager.Load | WindowManager has already been loaded, no need to load twice!");
        co_return;
    }
    const Handle<SceneObject> object = co_await Assets::InstantiateAsync("WindowManager");
    object->KeepAcrossScenes();
    // Set only after the object has been made. Until then the static queries answer as if no
    // window were open.
    s_run->instance = object->Require<WindowManager>();
    WindowManager* manager = s_run->instance.Get();
    SceneLoader::OnSceneLoadedPermanent->Add(manager, &WindowManager::OnSceneLoaded);
    SceneLoader::OnStartSceneChangePermanent->Add(manager, &WindowManager::OnStartSceneChange);
    manager->m_layer->OnBackgroundClicked().Add(manager, &WindowManager::FadeBackgroundClicked);
}

bool WindowManager::HasBeenCreated() {
    return static_cast<bool>(s_run->instance);
}

bool WindowManager::IsLoadingWindow() {
    return HasBeenCreated() && !s_run->instance->m_openings.empty();
}

bool WindowManager::IsDelayingWindow() {
    return HasBeenCreated() && Any(s_run->instance->m_openings, &Opening::isDelaying);
}

bool WindowManager::CanDoActions() {
    return s_run->canDoActions;
}

bool WindowManager::IsShowing() {
    return HasBeenCreated() && s_run->instance->m_layer->IsOpen();
}

bool WindowManager::Covers(const Transform& transform) {
    if (!IsShowing()) {
        return false;
    }
    const Handle<Canvas> layer = s_run->instance->m_layer->WindowsParent()->Owner()->FindInParents<Canvas>();
    const Handle<Canvas> canvas = transform.Owner()->FindInParents<Canvas>();
    // Anything without a canvas, or on one in the world, counts as covered. If the layer sorts at
    // 10, a canvas at 5 is covered and one at 10 is not.
    return !canvas || canvas->IsInWorld() || (layer && canvas->SortOrder() < layer->SortOrder());
}

AssetReference WindowManager::ShowSound() {
    return HasBeenCreated() ? s_run->instance->m_showSound : AssetReference();
}

AssetReference WindowManager::HideSound() {
    return HasBeenCreated() ? s_run->instance->m_hideSound : AssetReference();
}

Handle<Window> WindowManager::GetCurrentWindow() {
    return HasBeenCreated() && !s_run->instance->m_windows.empty() ? s_run->instance->m_windows.back() : nullptr;
}

Handle<Window> WindowManager::FindExisting(const std::type_info& type, bool hasToBeCurrent) {
    if (!HasBeenCreated()) {
        return nullptr;
    }
    const auto matches = [&](const Handle<Window>& window) { return window && IsExactly(window, type); };
    const Handle<Window> open = FirstOrDefault(s_run->instance->m_windows, matches);
    if (hasToBeCurrent) {
        return open == GetCurrentWindow() ? open : nullptr;
    }
    // An open window is preferred to a closed one that is kept for reuse.
    return open ? open : FirstOrDefault(s_run->instance->m_cachedWindowDic.Values(), matches);
}

// Opening

void WindowManager::Open(Request request) {
    // The request is lost here and not queued. Code that runs during a scene change has to use the
    // queue to have its window shown later.
    if (!CanDoActions()) {
        return;
    }
    const std::string className = SimpleName(*request.type);
    // Behind the loading curtain or during a cutscene the request becomes a queued one. A
    // LevelUpScreen asked for then waits with priority 999.
    if (SceneLoader::IsShowing() || PlayingCutscene()) {
        QueueOptions options{.windowKey = request.options.windowKey, .priority = QueueInfo::GetBasePriority(className)};
        Enqueue(std::move(request), std::move(options));
        return;
    }
    const Ref<Opening> opening = MakeRef<Opening>(Opening{std::move(request)});
    opening->key = opening->options.windowKey.empty() ? className : opening->options.windowKey;
    opening->isDelaying = opening->options.showDelay > 0;
    // Only OnSceneLoaded sets canDoActions, and it is a handler of the manager itself, so the
    // instance exists by now.
    WindowManager& manager = *s_run->instance;
    // Listed before the routine starts, so that IsLoadingWindow is already true for everything
    // that Bring calls.
    manager.m_openings.push_back(opening);
    opening->routine = manager.StartRoutine(manager.RunOpening(opening));
}

Routine WindowManager::RunOpening(Ref<Opening> opening) {
    try {
        co_await Bring(opening);
    } catch (const std::exception&) {
        Log::Caught(std::current_exception(), this);
        Unwind(*opening);
    }
    // Has to come before HandlePreviousWindow, which returns at once while any opening is listed.
    RemoveFirst(m_openings, opening);
    // The window is not on top if the opening failed, if it was dismissed, or if something else
    // has come up since. Then nothing else may have settled the window that is on top now.
    if (!opening->window || opening->window != GetCurrentWindow()) {
        HandlePreviousWindow(true);
    }
}

Routine WindowManager::Bring(Ref<Opening> opening) {
    CoverCurrent(opening->options);
    opening->window = TakeReusable(*opening);
    if (!opening->window) {
        // No window exists yet to give its state string, so the class name stands in for it while
        // the template loads. Prepare swaps it for the real one.
        opening->state = SimpleName(*opening->type);
        EnsureState(opening->state);
        const Ptr<const Template> source = co_await LoadTemplate(opening->key);
        // Another show of the same window may have overtaken this one.
        opening->window = TakeReusable(*opening);
        if (!opening->window) {
            opening->window = Create(*opening, *source);
        }
    }
    // The window is filled in before the delay but joins the stack only after it. A Close during
    // the wait therefore finds it among the openings.
    Prepare(*opening);
    if (opening->isDelaying) {
        co_await Seconds(opening->options.showDelay);
        opening->isDelaying = false;
    }
    opening->window->m_invokeQueueAfterHide = opening->options.invokeQueueAfterHide;
    MakeCurrent(opening->window);
    // Dismissed only now, when it is in the stack, so that OnHide and the hide action run as for
    // any other window. The call to HandlePreviousWindow inside does nothing yet, and RunOpening
    // makes up for it.
    if (opening->isDismissed) {
        Dismiss(opening->window, true);
    }
}

void WindowManager::CoverCurrent(const ShowOptions& options) {
    const Handle<Window> previous = GetCurrentWindow();
    if (!previous) {
        ShowManager();
    } else if (options.destroyPrevious) {
        // PutAway and not Dismiss, so neither OnHide nor the hide action of the previous window
        // runs.
        PutAway(previous);
    } else {
        // Both flags are read and cleared by HandlePreviousWindow when this window is on top
        // again.
        previous->m_reload = options.reloadPrevious;
        previous->m_deactivated = options.deactivatePrevious;
        if (options.deactivatePrevious) {
            previous->Owner()->SetActive(false);
        }
        // Only the top window's state should be in the set. HandlePreviousWindow puts this one
        // back when the window above has gone.
        StateManager::RemoveState(previous->GetStateString());
    }
    m_layer->CoverAll();
}

Handle<Window> WindowManager::TakeReusable(const Opening& opening) {
    const Handle<Window> cached = m_cachedWindowDic.GetOr(opening.key);
    if (cached && opening.accepts(cached)) {
        // A window is either in the cache or in the stack. It leaves its old place here because
        // MakeCurrent will push it.
        m_cachedWindowDic.erase(opening.key);
        return cached;
    }
    const Handle<Window> open = FirstOrDefault(m_windows, [&](const Handle<Window>& window) {
        // Windows without a class of their own are told apart by their templates, and a window asked for by its
        // template, as a kind that it is of, is the one open from that template.
        const bool isSameKind = *opening.type != typeid(Window) || window->m_windowKey == opening.key;
        return (IsExactly(window, *opening.type) && isSameKind) ||
               (opening.accepts(window) && window->m_windowKey == opening.key);
    });
    if (!open || !open->m_canOnlyExistOne) {
        return nullptr;
    }
    // With A and B open, showing A again takes it out from under B, and the stack ends as B, A.
    RemoveFirst(m_windows, open);
    return open;
}

Task<Ptr<const Template>> WindowManager::LoadTemplate(const std::string& key) {
    // The task itself is kept, so two openings of one template share a single load. A load that
    // failed is started afresh at the next request.
    if (!m_templates.contains(key) || m_templates.At(key).IsFaulted()) {
        m_templates[key] = Assets::Load<Template>(key);
    }
    return m_templates.At(key);
}

Handle<Window> WindowManager::Create(const Opening& opening, const Template& source) const {
    // The copy starts out inactive as well, so it is not enabled before Prepare has run the
    // callback that fills it.
    source.Original()->SetActive(false);
    const Handle<SceneObject> object = Clone(source.Original(), m_layer->WindowsParent());
    const Handle<Window> window = object->Find<Window>();
    if (!opening.accepts(window)) {
        object->Destroy();
        // Caught in RunOpening, which logs it and takes back the state that the opening had added.
        throw InvalidOperationException(
            Format("The window template {0} has no {1} on its root", opening.key, SimpleName(*opening.type)));
    }
    window->m_windowKey = opening.key;
    return window;
}

void WindowManager::Prepare(Opening& opening) {
    Window& window = *opening.window;
    // Dismiss leaves this set on a window it has put away, and a reused one could otherwise not be
    // closed again. Clearing it also tells a Dismiss that is still running that the window has
    // been shown anew.
    window.m_closing = false;
    // Drops a delayed close that is left over from an earlier show.
    window.m_shouldHide = false;
    const std::string standIn = std::exchange(opening.state, window.GetStateString());
    if (!standIn.empty() && standIn != opening.state) {
        StateManager::RemoveState(standIn, false);
    }
    EnsureState(opening.state);
    if (opening.loadedCallback) {
        opening.loadedCallback(window);
    }
    // Without a new action, one from an earlier show stays in place if the window was still open.
    // For a cached window PutAway has already erased it.
    if (opening.options.hideAction) {
        m_windowHideActionsDic[opening.window] = opening.options.hideAction;
    }
}

void WindowManager::MakeCurrent(const Handle<Window>& window) {
    // Another window may have arrived while this one was loading.
    const Handle<Window> below = GetCurrentWindow();
    // Windows can share a state string, and then it must stay, since the new window needs it too.
    if (below && below->GetStateString() != window->GetStateString()) {
        StateManager::RemoveState(below->GetStateString(), false);
    }
    m_windows.push_back(window);
    m_layer->Raise(*window);
    window->Show();
}

void WindowManager::Unwind(const Opening& opening) {
    StateManager::RemoveState(opening.state);
    RemoveFirst(m_windows, opening.window);
    m_windowHideActionsDic.erase(opening.window);
    if (opening.window) {
        // The window may have been dismissed into the cache before the failure. The entry has to
        // go, or a later show would be handed a destroyed window.
        if (m_cachedWindowDic.GetOr(opening.key) == opening.window) {
            m_cachedWindowDic.erase(opening.key);
        }
        opening.window->Owner()->SetActive(false);
        opening.window->Owner()->Destroy();
    }
}

void WindowManager::ShowExisting(Handle<Window> window, bool runOnShow) {
    if (!window || !HasBeenCreated()) {
        return;
    }
    WindowManager& manager = *s_run->instance;
    // The window must be cached or in the stack. Any other, such as one that is still being
    // opened, is left alone.
    if (manager.m_cachedWindowDic.GetOr(window->m_windowKey) == window) {
        manager.m_cachedWindowDic.erase(window->m_windowKey);
    } else if (!RemoveFirst(manager.m_windows, window)) {
        return;
    }
    manager.ShowManager();
    window->m_closing = false;
    manager.m_windows.push_back(window);
    EnsureState(window->GetStateString());
    manager.m_layer->Raise(*window);
    window->SimpleShow();
    // Without OnShow the window comes back with the contents it had, though enabling it still
    // plays its sound.
    if (runOnShow) {
        window->OnShow();
    }
}

// Closing

void WindowManager::HideCurrent(bool calledFromWindowInstance) {
    const Handle<Window> window = GetCurrentWindow();
    // While a window is on its way, nothing is closed, as the current one is about to be covered.
    if (window && !IsLoadingWindow()) {
        s_run->instance->Dismiss(window, !calledFromWindowInstance);
    }
}

bool WindowManager::Close(Handle<Window> window) {
    if (!HasBeenCreated()) {
        return false;
    }
    WindowManager& manager = *s_run->instance;
    if (Contains(manager.m_windows, window)) {
        manager.Dismiss(window, true);
        return true;
    }
    // A window that has not arrived yet is only marked, and Bring closes it on arrival. False
    // tells Window::Hide that the manager does not hold the window.
    const Ref<Opening> opening =
        FirstOrDefault(manager.m_openings, [&](const Ref<Opening>& each) { return each->window == window; });
    if (opening) {
        opening->isDismissed = true;
    }
    return static_cast<bool>(opening);
}

void WindowManager::Dismiss(Handle<Window> window, bool runOnHide) {
    // OnHide or the hide action may call Hide on the same window, and that second call ends here.
    if (std::exchange(window->m_closing, true)) {
        return;
    }
    // Read before the handlers run, since they may change the stack. Closing a covered window
    // leaves the top one as it is.
    const bool wasCurrent = window == GetCurrentWindow();
    if (runOnHide) {
        Guarded(window.Get(), [&] { window->OnHide(); });
    }
    RunHideAction(window);
    // Either of them may have shown the window again.
    if (window->m_closing) {
        PutAway(window);
    }
    if (wasCurrent) {
        HandlePreviousWindow(window->m_invokeQueueAfterHide);
    }
}

void WindowManager::HideMultipleWindows(const std::vector<std::string>& windowTypes) {
    if (!HasBeenCreated()) {
        return;
    }
    WindowManager& manager = *s_run->instance;
    // A separate list, because closing changes m_windows while the loop runs. A window whose close
    // is already running is left out.
    const std::vector<Handle<Window>> windows = Where(manager.m_windows, [&](const Handle<Window>& window) {
        return !window->m_closing && Contains(windowTypes, window->ClassName());
    });
    // One window that lets the queue go on is enough for the whole group.
    const bool invokeActions = Any(windows, &Window::m_invokeQueueAfterHide);
    for (const Handle<Window>& window : windows) {
        // The handlers of a window closed earlier in the loop may have closed this one too.
        if (Contains(manager.m_windows, window)) {
            window->m_closing = true;
            // Here the hide action comes before OnHide, the reverse of the order in Dismiss.
            manager.RunHideAction(window);
            Guarded(window.Get(), [&] { window->OnHide(); });
            manager.PutAway(window);
        }
    }
    // Called once at the end, so that no window between two closed ones is brought up for a
    // moment.
    manager.HandlePreviousWindow(invokeActions);
}

void WindowManager::RunHideAction(const Handle<Window>& window) {
    if (const std::function<void()> action = m_windowHideActionsDic.GetOr(window)) {
        // Erased before it runs, so that a nested close cannot run it twice and an action set by
        // showing the window again is kept.
        m_windowHideActionsDic.erase(window);
        Guarded(window.Get(), action);
    }
}

void WindowManager::PutAway(const Handle<Window>& window) {
    if (!RemoveFirst(m_windows, window)) {
        return;
    }
    m_windowHideActionsDic.erase(window);
    StateManager::RemoveState(window->GetStateString());
    // Two windows may share a state string. Removing it for the closed one would take it from the
    // current one as well, so it is put back.
    if (const Handle<Window> current = GetCurrentWindow();
        current && !IsLoadingWindow() && current->GetStateString() == window->GetStateString()) {
        EnsureState(current->GetStateString());
    }
    window->Owner()->SetActive(false);
    // The cache holds one window for each template. Of two open from the same one, the first to
    // close is kept and the second is destroyed.
    if (m_cachedWindowDic.GetOr(window->m_windowKey)) {
        window->Owner()->Destroy();
    } else {
        m_cachedWindowDic[window->m_windowKey] = window;
    }
}

void WindowManager::HandlePreviousWindow(bool invokeActions) {
    if (IsLoadingWindow()) {
        return;
    }
    if (m_windows.empty()) {
        HideManager();
        return;
    }
    const Handle<Window> window = m_windows.back();
    if (invokeActions) {
        InvokeQueuedActions(false);
        // If a queued action has opened or closed a window or started a cutscene, the window
        // remembered above is no longer the one to settle.
        if (IsLoadingWindow() || GetCurrentWindow() != window || PlayingCutscene()) {
            return;
        }
    }
    m_layer->Raise(*window);
    if (std::exchange(window->m_deactivated, false)) {
        Guarded(window.Get(), [&] { window->Show(); });
    }
    if (std::exchange(window->m_reload, false)) {
        Guarded(window.Get(), [&] { window->Reload(); });
    }
    // Show and Reload may themselves have changed the stack, so the state goes in only if the
    // window is still on top.
    if (window == GetCurrentWindow() && !IsLoadingWindow()) {
        EnsureState(window->GetStateString());
    }
}

void WindowManager::FadeBackgroundClicked() {
    if (const Handle<Window> window = GetCurrentWindow(); window && window->m_canHideWithFadeBackground) {
        HideCurrent(false);
    }
}

// The layer

void WindowManager::ShowManager() {
    if (!IsShowing()) {
        // The first opening after a cutscene skips the fade, and reading the flag clears it for
        // the next.
        m_layer->Open(!std::exchange(m_previousWasCutscene, false));
        StateManager::AddState(GetStateString(), false);
    }
}

void WindowManager::HideManager() {
    // With nothing queued, no window follows directly on the cutscene, so the next one fades in as
    // usual.
    if (IsQueueEmpty()) {
        m_previousWasCutscene = false;
    }
    InvokeQueuedActions(m_windows.empty());
    // The layer stays when a queued action has begun an opening, or when this call comes from
    // within a run that still has actions or windows to deal with.
    if (IsLoadingWindow() || (InvokingQueuedActions() && (!IsQueueEmpty() || !m_windows.empty()))) {
        return;
    }
    if (m_windows.empty()) {
        HideManagerObject();
    } else {
        HandlePreviousWindow(true);
    }
}

void WindowManager::HideManagerObject() {
    if (IsShowing()) {
        m_layer->Close();
        StateManager::RemoveState(GetStateString());
    }
}

// The queue

void WindowManager::Enqueue(Request request, QueueOptions options) {
    request.options = {.windowKey = std::move(options.windowKey),
                       .hideAction = std::move(options.hideAction),
                       .showDelay = options.showDelay};
    // The action holds its own copy of the request, and Open takes another. If the curtain is down
    // when it runs, Open queues it again.
    QueueAction([request] { Open(request); }, SimpleName(*request.type), options.priority,
                options.waitForManagerToHide);
}

void WindowManager::QueueAction(std::function<void()> action, std::string queuedType, int priority,
                                bool waitForManagerHide, bool ignoreIsLoadingWindow) {
    s_run->queue.Add(std::move(action), std::move(queuedType), priority, waitForManagerHide);
    // In these cases the action just waits in the queue. OnSceneLoaded and OnCutsceneFinished
    // reach it through HideManager, and the closing of a window can do so through
    // HandlePreviousWindow.
    const bool isBusy = InvokingQueuedActions() || SceneLoader::IsShowing() || PlayingCutscene() ||
                        (IsLoadingWindow() && !ignoreIsLoadingWindow);
    if (HasBeenCreated() && !isBusy && s_run->instance->m_validShowStates.GetStatesAreValid()) {
        s_run->queue.Arm();
    }
}

void WindowManager::ClearQueue() {
    s_run->queue.Clear();
    if (HasBeenCreated()) {
        // Windows that are open now will close without their hide actions.
        s_run->instance->m_windowHideActionsDic.clear();
    }
}

bool WindowManager::DoesQueueContainType(const std::vector<std::string>& types) {
    return s_run->queue.ContainsAny(types);
}

std::optional<std::string> WindowManager::NextTypeInQueue() {
    return s_run->queue.NextType();
}

bool WindowManager::IsQueueEmpty() {
    return s_run->queue.IsEmpty();
}

bool WindowManager::InvokingQueuedActions() {
    return s_run->queue.IsInvoking();
}

void WindowManager::InvokeQueuedActions(bool managerWillHide) {
    if (!CanDoActions()) {
        return;
    }
    // Behind the curtain a show would only queue itself again, so the run is left to one that waits for it to lift.
    const auto deferBehindCurtain = [] {
        if (SceneLoader::IsShowing()) {
            s_run->queue.Arm();
        }
        return SceneLoader::IsShowing();
    };
    deferBehindCurtain();
    // Compared with the top window during the run, to tell whether an action has changed it.
    const Handle<Window> current = GetCurrentWindow();
    s_run->queue.Run(managerWillHide, [&] {
        if (deferBehindCurtain() || IsLoadingWindow() || PlayingCutscene()) {
            return false;
        }
        // Over an open window one action runs at a time. The last that may run now, if it has opened nothing, ends
        // the run, so that what is queued later starts one of its own.
        return m_windows.empty() || (!s_run->queue.HasRunnable(managerWillHide) && GetCurrentWindow() == current);
    });
}

void WindowManager::LateUpdate() {
    // The queue is given the frame's time only when actions are allowed and the curtain is up.
    if (CanDoActions() && !SceneLoader::IsShowing() && s_run->queue.IsDueAfter(FrameTime::Delta())) {
        InvokeQueuedActions(!IsShowing());
    }
}

// What the windows wait for

void WindowManager::SetCutscenePlayer(Handle<Component> player) {
    s_run->cutscenePlayer = std::move(player);
}

Ptr<CutscenePlayer> WindowManager::PlayingCutscene() {
    const Ptr<CutscenePlayer> player = As<CutscenePlayer>(s_run->cutscenePlayer.Get());
    return player && player->IsCutscenePlaying() ? player : nullptr;
}

void WindowManager::OnCutsceneFinished() {
    if (HasBeenCreated()) {
        // Set before HideManager, because a window opened by the queue from there reads it in
        // ShowManager.
        s_run->instance->m_previousWasCutscene = true;
        s_run->instance->HideManager();
    }
}

void WindowManager::OnTutorialFinished() {
    if (HasBeenCreated()) {
        s_run->instance->HideManager();
    }
}

void WindowManager::OnStartSceneChange() {
    // Comes first, so that nothing set off by the clean-up below can open a window or run the
    // queue.
    s_run->canDoActions = false;
    for (const Ref<Opening>& opening : std::exchange(m_openings, {})) {
        // A stopped routine never reaches its own clean-up in RunOpening, so the state is removed
        // here.
        opening->routine.Stop();
        StateManager::RemoveState(opening->state, false);
    }
    // The windows go without OnHide and without their hide actions.
    for (const Handle<Window>& window : std::exchange(m_windows, {})) {
        StateManager::RemoveState(window->GetStateString(), false);
    }
    m_cachedWindowDic.clear();
    m_windowHideActionsDic.clear();
    m_layer->DestroyWindows();
    for (const auto& [key, load] : std::exchange(m_templates, {})) {
        // A load may still be running, so its template is released when it completes. A failed one
        // has nothing to release.
        load.Then([](const Task<Ptr<const Template>>& loaded) {
            if (loaded.IsSucceeded()) {
                Assets::Release(loaded.Result());
            }
        });
    }
    HideManagerObject();
}

void WindowManager::OnSceneLoaded() {
    s_run->canDoActions = true;
    // Runs what was queued during the change, as the queue is not cleared with the windows. If the
    // curtain is still down, the run is left to LateUpdate.
    HideManager();
}

} // namespace Velmor
