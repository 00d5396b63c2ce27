#pragma once

#include <functional>

#include "client/merge/items/GridItemMB.h"
#include "client/merge/overlays/GridItemUI.h"
#include "client/ui/pointer/WorldButton.h"
#include "core/time/DateTime.h"
#include "core/time/TimeSpan.h"
#include "engine/base/TimeWrapper.h"
#include "platform/scene/SceneObject.h"

namespace Velmor {

class Animator;
class Label;

/// What a countdown needs of the view that it stands over.
class IUITimer {
public:
    virtual void CompleteUITimerCallback() = 0;
    virtual void ClickUITimerCallback(bool isFreeTime) = 0;
    virtual int GetGemCost() const = 0;

protected:
    ~IUITimer() = default;
};

/// A button of a countdown. It can be touched whenever its item can.
class GridItemUI_TimerButton final : public WorldButton {
public:
    static void Describe(Type<GridItemUI_TimerButton>& type);

    Handle<GridItemMB> m_gridItem;

private:
    void Update() override;
};

/// The worker and the countdown over an item that is being built or harvested. While it offers a speed-up, it takes the
/// item's taps. It destroys itself when the time is up.
class GridItemUI_Timer final : public GridItemUI {
public:
    static void Describe(Type<GridItemUI_Timer>& type);

    /// `uiTimer` is the overlay's own view. Without `showFree` only the worker shows. An action that is given
    /// takes the place of the view's callback.
    void Show(IUITimer& uiTimer, DateTime completionTime, bool showFree, std::function<void(bool)> clickAction = {},
              std::function<void()> completeAction = {});
    /// The worker alone, until the server has told the time.
    void ShowPredict();
    void ShowFree();
    /// For good.
    void Hide() override;

    void SetTimer(DateTime newTime) { m_completionTime = newTime; }
    void SetButtonsInteractable(bool interactable);
    TimeSpan TimeLeft() const { return m_completionTime - TimeWrapper::UtcNow(); }
    bool IsComplete() const { return TimeLeft() < TimeSpan::Zero(); }
    void MouseUpCallback();
    void UIBUttonCallback() { MouseUpCallback(); }

private:
    using GridItemUI::Show;

    void TakeTaps();
    void StopListening();
    void TimerTick();

    Handle<Label> m_text;
    Handle<Label> m_gemText;
    Handle<GridItemUI_TimerButton> m_freeButton;
    Handle<GridItemUI_TimerButton> m_gemButton;
    Handle<SceneObject> m_timer_box;
    Handle<Animator> m_worker;

    Ptr<IUITimer> m_uiTimer;
    std::function<void(bool)> m_clickCallback;
    std::function<void()> m_completeCallback;
    bool m_isOver = false;
    DateTime m_completionTime = TimeWrapper::MaxValue;
    bool m_showFree = true;
};

} // namespace Velmor
