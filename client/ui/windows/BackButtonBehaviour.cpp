/*
 * Passes a press of the back key down a chain until something takes it. The start menu comes
 * first, then an open exit window, then whatever blocks input, then the handlers of
 * `OnBackButtonClicked`. If those leave the global states as they were, `GoBack` acts on the
 * cutscene, the current window or the offer to leave the game.
 */
#include "client/ui/windows/BackButtonBehaviour.h"

#include "client/frame/input/EventSystemController.h"
#include "client/frame/start/StartMenu.h"
#include "client/frame/state/StateManager.h"
#include "client/ui/prompts/PromptManager.h"
#include "client/ui/text/LanguageWindow.h"
#include "client/ui/windows/CutscenePlayer.h"
#include "client/ui/windows/ExitGameWindow.h"
#include "client/ui/windows/WindowManager.h"
#include "core/Lists.h"
#include "platform/assets/Authoring.h"
#include "platform/input/Input.h"

namespace Velmor {
namespace {

using States = std::vector<std::string>;

bool StartMenuTakesKey() {
    const Handle<StartMenu>& menu = StartMenu::Instance();
    if (!menu) {
        return false;
    }
    if (menu->m_languageWindow && menu->m_languageWindow->Owner()->IsActiveInHierarchy()) {
        menu->HideLanguageWithFade();
        return true;
    }
    // An active tracking window takes the key and stays open, so nothing further down the chain
    // reacts.
    return menu->m_requestTrackingWindow && menu->m_requestTrackingWindow->IsActiveInHierarchy();
}

bool MustIgnoreKey() {
    const bool isGated = EventSystemController::Instance() &&
                         (EventSystemController::EventSystemIsEnabled() || EventSystemController::HardBlock());
    // A playing cutscene lifts only the gate of the event system. Loading, scene changes and
    // blocking prompts still win.
    return WindowManager::IsLoadingWindow() || SceneLoader::IsShowing() || PromptManager::IsBlockPromptActive() ||
           (isGated && !WindowManager::PlayingCutscene());
}

/// For a key that no screen has taken.
void GoBack(const States& states) {
    if (const Ptr<CutscenePlayer> cutscene = WindowManager::PlayingCutscene()) {
        // Before its dialogue runs a story has nothing to stop, and the offer to leave would wait until it ended.
        if (cutscene->IsDialogueRunning() && Contains(states, CutscenePlayer::StateString)) {
            cutscene->StopCutscene();
        }
    } else if (WindowManager::IsShowing()) {
        const Handle<Window> window = WindowManager::GetCurrentWindow();
        // The states are those from before the handlers ran, so the window's own state must have
        // been present when the key was pressed.
        if (window && window->m_canHideWithFadeBackground && Contains(states, window->GetStateString())) {
            window->Hide();
        }
    } else if (StateManager::Instance() && !StateManager::HasAny({"MergeMapTutorialManager", "ShopTutorialManager"})) {
        WindowManager::Show<ExitGameWindow>();
    }
}

// Takes copies to sort, so order does not matter but repeats do: A, B equals B, A, while A differs
// from A, A.
bool AreSameStates(States before, States after) {
    std::ranges::sort(before);
    std::ranges::sort(after);
    return before == after;
}

} // namespace

void BackButtonBehaviour::Describe(Type<BackButtonBehaviour>& type) {
    type.Base<Component>();
}

void BackButtonBehaviour::Init() {
    // Handlers last until the next scene change begins, so those of a scene that is being left are
    // not called later.
    SceneLoader::OnStartSceneChangePermanent->Add(Instance().Get(), [] { OnBackButtonClicked->Clear(); });
}

void BackButtonBehaviour::Update() {
    if (!Input::Raw().BackPressed() || StartMenuTakesKey()) {
        return;
    }
    // Checked before `MustIgnoreKey`, so a second press closes the exit window even while other
    // input is blocked.
    if (const Handle<Window> exitWindow = WindowManager::GetExistingWindow<ExitGameWindow>(true)) {
        exitWindow->Hide();
        return;
    }
    if (MustIgnoreKey()) {
        if (StateManager::HasState(CutscenePlayer::StateString)) {
            StateManager::RemoveState(CutscenePlayer::StateString);
        }
        return;
    }
    // This has to be a copy from before the handlers run. A changed state is the only sign that
    // one of them took the key; a handler that changes none lets `GoBack` act as well.
    const States before = StateManager::States();
    OnBackButtonClicked->Raise();
    if (AreSameStates(before, StateManager::States())) {
        GoBack(before);
    }
}

} // namespace Velmor
