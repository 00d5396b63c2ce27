/*
 * Decides in each frame whether input gets through, and tells the interface and the camera. Hard
 * blocks, a countdown, a blocking prompt, blocking states or a loading window are each enough to
 * keep it off. During a scene change Update leaves these switches alone: the start of the change
 * turns the interface off, and the loaded scene gives control back to Update.
 */
#include "client/frame/input/EventSystemController.h"

#include "client/frame/scenes/SceneLoader.h"
#include "client/frame/state/StateManager.h"
#include "client/ui/prompts/PromptManager.h"
#include "client/ui/windows/WindowManager.h"
#include "core/Lists.h"
#include "platform/assets/Authoring.h"
#include "platform/input/Input.h"
#include "platform/scene/FrameTime.h"
#include "platform/world/TouchCameraController.h"

namespace Velmor {
namespace {

PerRun<std::vector<Handle<Component>>> s_hardBlockers;

} // namespace

void EventSystemController::Describe(Type<EventSystemController>& type) {
    type.Base<Component>()
        .Field("m_disableTime", &EventSystemController::m_disableTime)
        .Field("m_stateValidator", &EventSystemController::m_stateValidator);
}

void EventSystemController::SetHardBlock(bool block, Handle<Component> caller) {
    // Erasing first keeps a caller in the list at most once, so a single call with false lifts its
    // block, however often it has asked for one.
    std::erase(*s_hardBlockers, caller);
    if (block) {
        s_hardBlockers->push_back(std::move(caller));
    }
}

bool EventSystemController::HardBlock() {
    return !s_hardBlockers->empty();
}

void EventSystemController::StartDisableInputTimer(float seconds) {
    if (Instance()) {
        // The longer time wins: with 0.5 seconds left, a request for 0.2 changes nothing, and one
        // for 0.6 gives 0.6.
        Instance()->m_disableTimer = std::max(Instance()->m_disableTimer, seconds);
    }
}

void EventSystemController::ClearDisableInputTimer() {
    if (Instance()) {
        Instance()->m_disableTimer = 0;
    }
}

bool EventSystemController::EventSystemIsEnabled() {
    return Instance()->m_betweenScenes || !Input::IsUiEnabled();
}

bool EventSystemController::IsPointerOverUI() {
    return Input::IsPointerOverUi();
}

void EventSystemController::OnInit() {
    SceneLoader::OnSceneLoadedPermanent->Add(this, &EventSystemController::OnSceneLoaded);
    SceneLoader::OnStartSceneChangePermanent->Add(this, &EventSystemController::OnStartSceneChange);
    StateManager::OnStateChangedPermanent->Add(this, &EventSystemController::OnStateChanged);
}

void EventSystemController::Update() {
    // Runs on below zero, also between scenes. That does not shorten a later block: from -5, a
    // request for 0.6 still gives 0.6.
    m_disableTimer -= FrameTime::Delta();
    if (!m_betweenScenes) {
        const bool allowed = AllowsInput();
        Input::SetUiEnabled(allowed);
        TouchCameraController::SetBlockInput(!allowed);
    }
}

bool EventSystemController::AllowsInput() const {
    return !HardBlock() && m_disableTimer <= 0 && !PromptManager::IsBlockPromptActive() &&
           !m_stateValidator.IsCurrentlyValid() && !WindowManager::IsLoadingWindow();
}

void EventSystemController::OnSceneLoaded() {
    m_betweenScenes = false;
    // The handle of a destroyed caller tests as false. Without this its entry would keep HardBlock
    // true.
    std::erase_if(*s_hardBlockers, [](const Handle<Component>& holder) { return !holder; });
}

void EventSystemController::OnStartSceneChange() {
    m_betweenScenes = true;
    Input::SetUiEnabled(false);
}

void EventSystemController::OnStateChanged() {
    // States that block input need no timer. For the others it holds input back for a moment after
    // the change, 0.6 seconds by default.
    if (!m_stateValidator.GetStatesAreValid()) {
        StartDisableInputTimer(m_disableTime);
    }
}

} // namespace Velmor
