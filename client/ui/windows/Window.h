#pragma once

#include "client/frame/state/StateBehaviour.h"
#include "platform/assets/AssetReference.h"

namespace Velmor {

class Label;

/// A screen or popup. Its template has the name of its class; the WindowManager opens it, and keeps it for another time
/// once it has closed. So whatever it shows is filled in on every show, and not when it wakes.
class Window : public StateBehaviour {
public:
    static void Describe(Type<Window>& type);

    Window();

    /// Shows a window that stands in a scene, without the manager.
    void Show();
    void SimpleShow();
    /// Closes this window, whether it is on top or covered. Does nothing for one that is already closed.
    void Hide();
    void CallOnHide() { OnHide(); }
    /// Closes it half a second from now.
    void HideAfterTime();

    /// Fills it with something typical in place of what its opener would, for the pictures of the content tool's
    /// gallery.
    virtual void SetupSample() {}

    /// The template that the manager made it from.
    const std::string& WindowKey() const { return m_windowKey; }

    Handle<Label> m_headline;
    /// Showing the class again brings the open window to the top in place of making another.
    bool m_canOnlyExistOne = true;
    /// A tap beside it, or the back key, closes it.
    bool m_canHideWithFadeBackground = true;
    bool m_noSounds = false;
    /// Closing it lets the queue go on.
    bool m_invokeQueueAfterHide = true;

protected:
    virtual void OnShow() {}
    virtual void OnHide() {}
    /// It is on top again, after a window that was opened with `reloadPrevious`.
    virtual void Reload() {}

    // An override calls the base's.
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    friend class WindowManager;

    AssetReferenceT<AudioClip> m_showClip;
    std::string m_windowKey;
    bool m_reload = false;
    bool m_deactivated = false;
    /// Its OnHide or hide action is running.
    bool m_closing = false;
    bool m_shouldHide = false;
    float m_shouldHideSeconds = 0;
};

} // namespace Velmor
