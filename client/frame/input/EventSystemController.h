#pragma once

#include "client/frame/Singleton.h"
#include "client/frame/state/StateValidator.h"

namespace Velmor {

/// The gate that all input passes. It decides once a frame whether the interface and the camera hear the player.
class EventSystemController final : public SingletonComponent<EventSystemController> {
public:
    static void Describe(Type<EventSystemController>& type);

    /// Input stays off while any caller holds a block. That of a destroyed caller ends with the next scene change.
    static void SetHardBlock(bool block, Handle<Component> caller);
    static bool HardBlock();

    // Neither does anything before the manager is loaded.
    /// Never shortens a running timer.
    static void StartDisableInputTimer(float seconds);
    static void ClearDisableInputTimer();
    static bool DisableTimerActive() { return Instance()->m_disableTimer > 0; }
    /// How long input stays off after each change of state.
    float DisableTime() const { return m_disableTime; }

    /// True while the current states BLOCK input.
    static bool StatesAreValid() { return Instance()->m_stateValidator.IsCurrentlyValid(); }
    /// True while input is OFF: the signal not to react.
    static bool EventSystemIsEnabled();
    static bool IsPointerOverUI();

private:
    void OnInit() override;
    void Update() override;

    bool AllowsInput() const;
    void OnSceneLoaded();
    void OnStartSceneChange();
    void OnStateChanged();

    float m_disableTime = 0.6f;
    StateValidator m_stateValidator;
    float m_disableTimer = 0;
    bool m_betweenScenes = false;
};

} // namespace Velmor
