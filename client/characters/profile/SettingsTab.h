#pragma once

#include "client/frame/scenes/SceneLoader.h"
#include "client/ui/windows/Window.h"

namespace Velmor {

class Slider;
class Toggle;

/// The switches and sliders of sound and music. A switch that is on at volume 0 shows as off.
struct VolumeControls {
    static void Describe(Type<VolumeControls>& type);

    void Init(const Object& owner);
    void WriteControls();
    void SoundToggled(bool on);
    void SoundSliderMoved(float value);
    void MusicToggled(bool on);
    void MusicSliderMoved(float value);

    Handle<Slider> m_soundVolumeSlider;
    Handle<Toggle> m_soundToggle;
    Handle<Slider> m_musicVolumeSlider;
    Handle<Toggle> m_musicToggle;
    /// On while the controls are written, so that their handlers ignore it.
    bool m_disableEvents = false;
};

struct NotificationControls {
    static void Describe(Type<NotificationControls>& type);

    void Init(const Object& owner);

    Handle<Toggle> m_getSocialToggle;
    Handle<Toggle> m_gameplayNotifToggle;
    bool m_disableEvents = false;
};

struct MiscControls {
    static void Describe(Type<MiscControls>& type);

    void Init(const Object& owner);

    Handle<Toggle> m_tipsAndTricksToggle;
    bool m_disableEvents = false;
};

/// The player's settings, the ways to support and the legal pages, and the account link. Kept when it closes.
class SettingsTab final : public Window {
public:
    static void Describe(Type<SettingsTab>& type);

    void OpenSupport();
    void OpenTerms();
    void OpenPolicy();
    void AccountLinkButtonPressed();
    void UpdateCloudButtonState();

private:
    void OnShow() override;
    void OnHide() override;

    NotificationControls m_notificationControls;
    VolumeControls m_volumeControls;
    MiscControls m_miscControls;
    SceneReference m_accountLinkWindow;
    Handle<SceneObject> m_warningLinkImageObject;
};

} // namespace Velmor
