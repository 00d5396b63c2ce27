/*
 * Fills the profile page from two sources: the name and id come from PlayerSettings, while
 * alliance, level and prestige come from the save and are skipped until one is loaded. OnShow
 * draws everything once and then registers for changes of name and alliance, which redraw only
 * their own label until OnHide unregisters. Level and prestige are therefore as fresh as the last
 * showing. The prestige bar is worked out by GetPrestigeProgress, which needs nothing from the
 * tab.
 */
#include "client/characters/profile/ProfileTab.h"

#include "client/characters/profile/PlayerNamePopup.h"
#include "client/characters/profile/SettingsTab.h"
#include "client/community/alliance/AllianceMenu.h"
#include "client/frame/save/SaveManager.h"
#include "client/frame/settings/PlayerSettings.h"
#include "client/ui/text/CatalogueText.h"
#include "client/ui/windows/WindowManager.h"
#include "core/Text.h"
#include "engine/data/player/PlayerLevelData.h"
#include "engine/logic/player/PrestigeLogic.h"
#include "engine/save/AllianceSaveData.h"
#include "engine/save/PlayerSave.h"
#include "engine/state/city/Alliance.h"
#include "engine/state/player/PlayerData.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Velmor {
namespace {

// Takes the place of the level number once isMax is set.
const CatalogueText<> MaxText{"General", "menu_max"};

} // namespace

// Each threshold is the experience for one level alone, not a running total. With thresholds 100,
// 200 and 300, level 1 and experience 150, the levels below took 100, so 50 of 200 gives a fill of
// 0.25. Level 3 has no threshold left and counts as the top.
PrestigeProgress GetPrestigeProgress(const PlayerData& playerData) {
    const std::vector<int>& thresholds = PrestigeLevelData::instance->nextLevelExperiences;
    const int experience = PrestigeLogic::GetPrestigeExperience(playerData);
    const int level = PrestigeLogic::GetPrestigeLevel(playerData);
    // Has to come before the lookups below, which would read past the end of the list at the top
    // level. An empty list makes every level from 0 up the top one.
    if (level >= static_cast<int>(thresholds.size())) {
        return {.level = level, .fill = 1, .isMax = true};
    }
    int below = 0;
    for (int i = 0; i < level; ++i) {
        below += thresholds[static_cast<size_t>(i)];
    }
    const int threshold = thresholds[static_cast<size_t>(level)];
    // A threshold of zero or less gives a full bar instead of a division by zero. The casts matter
    // too, since whole-number division would drop the fraction.
    const float fill = threshold > 0 ? static_cast<float>(experience - below) / static_cast<float>(threshold) : 1;
    return {.level = level, .fill = fill, .isMax = false};
}

void ProfileTab::Describe(Type<ProfileTab>& type) {
    type.Base<Tab>()
        .Field("m_playerNameText", &ProfileTab::m_playerNameText)
        .Field("m_playerNamePopup", &ProfileTab::m_playerNamePopup)
        .Field("m_playerIdText", &ProfileTab::m_playerIdText)
        .Field("m_levelText", &ProfileTab::m_levelText)
        .Field("m_prestigeText", &ProfileTab::m_prestigeText)
        .Field("m_prestigeLevelText", &ProfileTab::m_prestigeLevelText)
        .Field("m_prestigeProgressionFill", &ProfileTab::m_prestigeProgressionFill)
        .Field("m_allianceNameText", &ProfileTab::m_allianceNameText)
        .OptionalField("m_avatarSceneRef", &ProfileTab::m_avatarSceneRef)
        .Operation("PlayerNamePressed", &ProfileTab::PlayerNamePressed)
        .Operation("ShowAllianceMenu", &ProfileTab::ShowAllianceMenu)
        .Operation("GoToCustomization", &ProfileTab::GoToCustomization)
        .Operation("SettingsButtonPressed", &ProfileTab::SettingsButtonPressed);
}

void ProfileTab::OnShow(bool) {
    m_playerIdText->SetText(Format("ID: {0}", PlayerSettings::PlayerID()));
    if (SaveManager::Loaded()) {
        ShowAlliance(AllianceSaveData::Instance().alliance);
        // Registered only after the first drawing, from the same save data, so the label is filled
        // even if no update ever comes.
        AllianceSaveData::OnAllianceUpdated.Add(this, &ProfileTab::ShowAlliance);
        const PlayerData& player = *SaveManager::SaveInstance().playerData;
        const PrestigeProgress prestige = GetPrestigeProgress(player);
        m_levelText->SetText(Format("{0}", player.playerLevel));
        m_prestigeText->SetText(Format("{0}", player.prestigeExperience));
        m_prestigeLevelText->SetText(prestige.isMax ? MaxText() : Format("{0}", prestige.level));
        m_prestigeProgressionFill->SetFillAmount(prestige.fill);
    }
    ShowPlayerName();
    PlayerSettings::OnPlayerNameUpdate->Add(this, &ProfileTab::ShowPlayerName);
}

void ProfileTab::OnHide() {
    // Without these removals a hidden tab would go on being called, and each new showing would
    // register it once more.
    AllianceSaveData::OnAllianceUpdated.Remove(this, &ProfileTab::ShowAlliance);
    PlayerSettings::OnPlayerNameUpdate->Remove(this, &ProfileTab::ShowPlayerName);
}

void ProfileTab::ShowPlayerName() {
    m_playerNameText->SetText(PlayerSettings::PlayerName());
}

void ProfileTab::ShowAlliance(const Ref<Alliance>& alliance) {
    // A null alliance leaves the label's text as it is.
    if (alliance) {
        m_allianceNameText->SetText(AllianceDisplayName(*alliance));
    }
}

void ProfileTab::PlayerNamePressed() {
    m_playerNamePopup->Show();
}

void ProfileTab::ShowAllianceMenu() {
    WindowManager::Show<AllianceMenu>();
}

void ProfileTab::GoToCustomization() {
    SceneLoader::LoadScene(m_avatarSceneRef);
}

void ProfileTab::SettingsButtonPressed() {
    WindowManager::Show<SettingsTab>();
}

// The inbox adds no fields or operations of its own to those of Tab.
void InboxTab::Describe(Type<InboxTab>& type) {
    type.Base<Tab>();
}

} // namespace Velmor
