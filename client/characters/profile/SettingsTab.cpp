/*
 * Binds the switches and sliders of the settings page to PlayerSettings, in three groups that work
 * alike. Each Init registers its handlers through Listen and then writes the stored settings into
 * the controls, with m_disableEvents raised so that this writing is not taken for the player's
 * input. A change by the player runs the group's handler and is saved at once. In the volume
 * group, switch and slider affect each other, so its handlers finish by writing all four controls
 * again.
 */
#include "client/characters/profile/SettingsTab.h"

#include "client/frame/services/URLUtility.h"
#include "client/frame/settings/PlayerSettings.h"
#include "client/server/login/AccountLinkWindow.h"
#include "client/server/login/AuthManager.h"
#include "client/ui/windows/WindowManager.h"
#include "platform/assets/Authoring.h"
#include "platform/scene/Log.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/controls/Toggle.h"

namespace Velmor {
namespace {

// Given to a channel that is switched on while its volume is zero, which would otherwise be on and
// still silent.
constexpr float SwitchedOnVolume = 0.5f;

/// Runs the handler unless the group is writing its controls itself, and writes the player's change at once.
template <class Group, class Value>
void Listen(const Object& owner, Event<Value>& event, Group& group, void (*handler)(Group&, Value)) {
    // Init runs at every showing, so the owner's earlier listener has to go first, or one change
    // would be handled and saved several times. It also means that an owner can have just one
    // Listen handler on an event.
    event.RemoveAll(&owner);
    // Keeps a reference to the group, which therefore must live as long as the listener; here the
    // groups are members of the owner. The handler is a plain function pointer, so it cannot
    // capture and gets the group as an argument.
    event.Add(&owner, [&group, handler](Value value) {
        if (!group.m_disableEvents) {
            handler(group, value);
            Guarded(nullptr, PlayerSettings::Save);
        }
    });
}

} // namespace

void VolumeControls::Describe(Type<VolumeControls>& type) {
    type.Field("m_soundVolumeSlider", &VolumeControls::m_soundVolumeSlider)
        .Field("m_soundToggle", &VolumeControls::m_soundToggle)
        .Field("m_musicVolumeSlider", &VolumeControls::m_musicVolumeSlider)
        .Field("m_musicToggle", &VolumeControls::m_musicToggle);
}

void VolumeControls::Init(const Object& owner) {
    Listen<VolumeControls, bool>(owner, m_soundToggle->OnChanged, *this,
                                 [](VolumeControls& group, bool on) { group.SoundToggled(on); });
    Listen<VolumeControls, float>(owner, m_soundVolumeSlider->OnChanged, *this,
                                  [](VolumeControls& group, float value) { group.SoundSliderMoved(value); });
    Listen<VolumeControls, bool>(owner, m_musicToggle->OnChanged, *this,
                                 [](VolumeControls& group, bool on) { group.MusicToggled(on); });
    Listen<VolumeControls, float>(owner, m_musicVolumeSlider->OnChanged, *this,
                                  [](VolumeControls& group, float value) { group.MusicSliderMoved(value); });
    // Safe to do after registering only because the flag silences the handlers meanwhile.
    WriteControls();
}

// Takes sound switched off with a stored volume of 0.8: writing 0.8 to the slider could reach
// SoundSliderMoved, which would switch the sound back on. The flag stops that. It is a plain bool
// and does not nest, so nothing called between the two assignments may lower it.
void VolumeControls::WriteControls() {
    m_disableEvents = true;
    m_soundToggle->SetOn(PlayerSettings::SoundEnabled());
    m_soundVolumeSlider->SetValue(PlayerSettings::RealSoundVolume());
    m_musicToggle->SetOn(PlayerSettings::MusicEnabled());
    m_musicVolumeSlider->SetValue(PlayerSettings::RealMusicVolume());
    m_disableEvents = false;
}

void VolumeControls::SoundToggled(bool on) {
    PlayerSettings::SetSoundEnabled(on);
    // Switching on at volume 0 gives 0.5, while a stored 0.8 stays 0.8. Switching off leaves the
    // stored volume alone, so it is there again next time.
    if (on && PlayerSettings::RealSoundVolume() == 0) {
        PlayerSettings::SetRealSoundVolume(SwitchedOnVolume);
    }
    WriteControls();
}

void VolumeControls::SoundSliderMoved(float value) {
    PlayerSettings::SetRealSoundVolume(value);
    // Dragging to 0.3 while the sound is off switches it on. Dragging to 0 leaves the switch as it
    // was.
    if (value > 0 && !PlayerSettings::SoundEnabled()) {
        PlayerSettings::SetSoundEnabled(true);
    }
    WriteControls();
}

void VolumeControls::MusicToggled(bool on) {
    PlayerSettings::SetMusicEnabled(on);
    // The same rule as for sound, on the music's own settings.
    if (on && PlayerSettings::RealMusicVolume() == 0) {
        PlayerSettings::SetRealMusicVolume(SwitchedOnVolume);
    }
    WriteControls();
}

void VolumeControls::MusicSliderMoved(float value) {
    PlayerSettings::SetRealMusicVolume(value);
    // As with the sound slider, only a value above zero switches the music on.
    if (value > 0 && !PlayerSettings::MusicEnabled()) {
        PlayerSettings::SetMusicEnabled(true);
    }
    WriteControls();
}

void NotificationControls::Describe(Type<NotificationControls>& type) {
    type.Field("m_getSocialToggle", &NotificationControls::m_getSocialToggle)
        .Field("m_gameplayNotifToggle", &NotificationControls::m_gameplayNotifToggle);
}

// Each toggle stands for one setting and affects no other control, so the handlers ignore the
// group and nothing is redrawn after a change.
void NotificationControls::Init(const Object& owner) {
    Listen<NotificationControls, bool>(owner, m_getSocialToggle->OnChanged, *this, [](NotificationControls&, bool on) {
        PlayerSettings::SetGetSocialNotificationsEnabled(on);
    });
    Listen<NotificationControls, bool>(
        owner, m_gameplayNotifToggle->OnChanged, *this,
        [](NotificationControls&, bool on) { PlayerSettings::SetGameplayNotificationsEnabled(on); });
    // Without the flag, filling in the toggles could count as changes by the player and save the
    // settings for each.
    m_disableEvents = true;
    m_getSocialToggle->SetOn(PlayerSettings::GetSocialNotificationsEnabled());
    m_gameplayNotifToggle->SetOn(PlayerSettings::GameplayNotificationsEnabled());
    m_disableEvents = false;
}

void MiscControls::Describe(Type<MiscControls>& type) {
    type.Field("m_tipsAndTricksToggle", &MiscControls::m_tipsAndTricksToggle);
}

// Follows the same order as the other groups: register first, then write the stored value under
// the flag.
void MiscControls::Init(const Object& owner) {
    Listen<MiscControls, bool>(owner, m_tipsAndTricksToggle->OnChanged, *this,
                               [](MiscControls&, bool on) { PlayerSettings::SetTipsAndTricksEnabled(on); });
    m_disableEvents = true;
    m_tipsAndTricksToggle->SetOn(PlayerSettings::TipsAndTricksEnabled());
    m_disableEvents = false;
}

void SettingsTab::Describe(Type<SettingsTab>& type) {
    type.Base<Window>()
        .Field("m_notificationControls", &SettingsTab::m_notificationControls)
        .Field("m_volumeControls", &SettingsTab::m_volumeControls)
        .Field("m_miscControls", &SettingsTab::m_miscControls)
        .Field("m_accountLinkWindow", &SettingsTab::m_accountLinkWindow)
        .Field("m_warningLinkImageObject", &SettingsTab::m_warningLinkImageObject)
        .Operation("OpenSupport", &SettingsTab::OpenSupport)
        .Operation("OpenTerms", &SettingsTab::OpenTerms)
        .Operation("OpenPolicy", &SettingsTab::OpenPolicy)
        .Operation("AccountLinkButtonPressed", &SettingsTab::AccountLinkButtonPressed);
}

// Runs the full set-up at each showing, which also picks up settings changed elsewhere since the
// last one.
void SettingsTab::OnShow() {
    m_volumeControls.Init(*this);
    m_miscControls.Init(*this);
    m_notificationControls.Init(*this);
    UpdateCloudButtonState();
}

void SettingsTab::OnHide() {
    // Listen has already saved each change it handled; this also writes whatever else changed in
    // PlayerSettings while the tab was open.
    PlayerSettings::Save();
}

void SettingsTab::OpenSupport() {
    URLUtility::OpenSupport();
}

void SettingsTab::OpenTerms() {
    URLUtility::OpenTermsOfService();
}

void SettingsTab::OpenPolicy() {
    URLUtility::OpenPrivacyPolicy();
}

void SettingsTab::AccountLinkButtonPressed() {
    WindowManager::Show<AccountLinkWindow>(
        [settings = Handle<SettingsTab>(this)](AccountLinkWindow& window) { window.SetSettingsReference(settings); },
        {.windowKey = m_accountLinkWindow.Key()});
}

void SettingsTab::UpdateCloudButtonState() {
    // Every state other than IsLinked shows the warning. OnShow refreshes it, so it reflects the
    // link state at that moment.
    m_warningLinkImageObject->SetActive(AuthManager::GetPlayerProviderLinkState() != PlayerProviderLinkState::IsLinked);
}

} // namespace Velmor
