#pragma once

#include <functional>

#include "client/frame/state/StateBehaviour.h"

namespace Velmor {

class TabButton;

/// One page of a TabMenu. Its state string is in the set while it is the page on display.
class Tab : public StateBehaviour {
public:
    static void Describe(Type<Tab>& type);

    Tab();

    void Setup(std::function<void(Handle<Tab>)> tabButtonAction);
    void Show();
    void Hide();
    void SetSelected(bool selected);
    /// Call it when HasNotification may have changed.
    void UpdateTabButton();

    virtual bool IsUnlocked() const = 0;
    virtual bool HasNotification() const = 0;

    Handle<TabButton> m_tabButton;

protected:
    /// Runs before the page is activated, so it cannot start routines.
    virtual void OnShow(bool firstCall) = 0;
    virtual void OnHide() = 0;

private:
    bool m_isFirstCall = true;
};

} // namespace Velmor
