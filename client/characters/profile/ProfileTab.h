#pragma once

#include "client/frame/scenes/SceneLoader.h"
#include "client/ui/windows/tabs/Tab.h"

namespace Velmor {

class Alliance;
class Image;
class Label;
class PlayerData;
class PlayerNamePopup;

/// How far the player is into their prestige level. At the top level the bar is full.
struct PrestigeProgress {
    int level = 0;
    float fill = 0;
    bool isMax = false;
};
PrestigeProgress GetPrestigeProgress(const PlayerData& playerData);

/// The player's name, id, level, prestige and alliance, and the ways to the alliance, the avatar and the settings.
class ProfileTab final : public Tab {
public:
    static void Describe(Type<ProfileTab>& type);

    void PlayerNamePressed();
    void ShowAllianceMenu();
    void GoToCustomization();
    void SettingsButtonPressed();

    bool IsUnlocked() const override { return true; }
    bool HasNotification() const override { return false; }

private:
    void OnShow(bool firstCall) override;
    void OnHide() override;
    void ShowPlayerName();
    void ShowAlliance(const Ref<Alliance>& alliance);

    Handle<Label> m_playerNameText;
    Handle<PlayerNamePopup> m_playerNamePopup;
    Handle<Label> m_playerIdText;
    Handle<Label> m_levelText;
    Handle<Label> m_prestigeText;
    Handle<Label> m_prestigeLevelText;
    Handle<Image> m_prestigeProgressionFill;
    Handle<Label> m_allianceNameText;
    SceneReference m_avatarSceneRef;
};

/// Always there, and empty.
class InboxTab final : public Tab {
public:
    static void Describe(Type<InboxTab>& type);

    bool IsUnlocked() const override { return true; }
    bool HasNotification() const override { return false; }

private:
    void OnShow(bool) override {}
    void OnHide() override {}
};

} // namespace Velmor
