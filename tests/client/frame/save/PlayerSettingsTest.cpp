/*
 * Checks the player's settings, which live in a JSON text file of their own and are reached
 * through static calls. Init reads or creates that file and has to come first: the player's id
 * cannot be asked for before it. The tests write a file or start without one, call Init, and look
 * at the values, the file or the events that follow.
 */
#include "client/frame/services/AttributionObject.h"
#include "client/ui/text/Localization.h"
#include "client/ui/text/StringUtility.h"
#include "core/Lists.h"
#include "engine/data/missions/MissionDescription.h"
#include "engine/state/missions/MissionContainer.h"
#include "tests/client/frame/save/SaveStoreTest.h"
#include "tests/support/engine/RulesTest.h"

namespace Velmor {
namespace {

constexpr const char* File = "playersettings_json.txt";

using PlayerSettingsTest = SaveStoreTest;

TEST_F(PlayerSettingsTest, AFirstStartWritesTheDefaults) {
    EXPECT_THROW(PlayerSettings::PlayerID(), InvalidOperationException);
    PlayerSettings::Init();
    // No language is among the defaults: its field is left out while none is set.
    EXPECT_EQ(files.Read(File).value(), R"({
  "m_playerName": "",
  "m_playerID": -1,
  "m_allianceID": -1,
  "m_playerSaveRowVersion": -1,
  "m_hasReviewedGame": -1,
  "m_soundEnabled": true,
  "m_soundVolume": 0.5,
  "m_musicEnabled": true,
  "m_musicVolume": 0.5,
  "m_gameplayNotificationsEnabled": true,
  "m_getSocialNotificationsEnable": true,
  "m_tipsAndTricksEnabled": true
})");
}

TEST_F(PlayerSettingsTest, WhatAFileLacksOrGetsWrongTakesItsDefault) {
    struct Case {
        const char* file;
        int playerId;
        const char* language;
    };
    // An unknown field is ignored, and a language that is no plain name falls back to empty while
    // the id 7 stays. Text that is cut short, or null, yields no settings at all, so there the id
    // falls back to -1 too.
    for (const Case& given : {Case{R"({"m_playerID":7,"m_localizeLanguage":"en","m_retired":1})", 7, "en"},
                              Case{R"({"m_playerID":7,"m_localizeLanguage":"../../etc"})", 7, ""},
                              Case{R"({"m_playerID":7,"m_sound)", -1, ""}, Case{"null", -1, ""}}) {
        SCOPED_TRACE(given.file);
        files.Write(File, given.file);
        PlayerSettings::Init();
        EXPECT_EQ(PlayerSettings::PlayerID(), given.playerId);
        EXPECT_EQ(PlayerSettings::Language(), given.language);
        EXPECT_EQ(PlayerSettings::MusicVolume(), 0.5f);
    }
}

TEST_F(PlayerSettingsTest, SoundIsOnOnlyWithItsSwitchAndAVolumeAndOnlyChangesAreTold) {
    PlayerSettings::Init();
    int changes = 0;
    PlayerSettings::OnSoundVolumeUpdate->Add(this, [&] { ++changes; });
    // The sound is already on, so nothing is told. Of the two calls with 0, only the first changes
    // the volume, from 0.5. A volume of 0 counts as off although the switch is still on.
    PlayerSettings::SetSoundEnabled(true);
    PlayerSettings::SetRealSoundVolume(0);
    PlayerSettings::SetRealSoundVolume(0);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(PlayerSettings::SoundEnabled());

    // The volume is the second change and the switch the third. SoundVolume gives what is heard
    // and RealSoundVolume what was set, so the level outlasts switching the sound off.
    PlayerSettings::SetRealSoundVolume(0.3f);
    PlayerSettings::SetSoundEnabled(false);
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(PlayerSettings::SoundVolume(), 0);
    EXPECT_EQ(PlayerSettings::RealSoundVolume(), 0.3f);
    EXPECT_TRUE(PlayerSettings::MusicEnabled());
}

TEST_F(PlayerSettingsTest, OnlyANamelessPlayerIsGivenAName) {
    PlayerSettings::Init();
    // The names come from the texts of the language, so it has to be loaded first.
    Await(Localization::SetLanguage("en"));
    PlayerSettings::InitializePlayerName();
    EXPECT_THAT(Localization::GetAllStringsThatBeginWith("PlayerNames", "playername_"),
                testing::Contains(PlayerSettings::PlayerName()));

    files.Write(File, R"({"m_playerName":"Captain"})");
    PlayerSettings::Init();
    PlayerSettings::InitializePlayerName();
    EXPECT_EQ(StringUtility::ReplacePlaceHolders("Ahoy, $playerName"), "Ahoy, Captain");
}

TEST_F(PlayerSettingsTest, EachMilestoneReachesTheAttributionServiceOnce) {
    PlayerSettings::Init();
    // The second call must not listen a second time, or the milestones would be logged twice.
    AttributionObject::Instance()->InitSDK("7");
    AttributionObject::Instance()->InitSDK("7");
    // The three versions together send one event, and the two missions below together send the
    // other.
    for (const int rowVersion : {3499, 3500, 3501}) {
        PlayerSettings::SetPlayerSaveRowVersion(rowVersion);
    }
    for (const int id : {107, 108}) {
        MissionContainer::OnMissionCompleted.Raise(&AddDesign<MissionDescription>(id, std::to_string(id)));
    }
    EXPECT_THAT(
        Where(logged, [](const std::string& line) { return line.starts_with("Attribution"); }),
        testing::ElementsAre("Attribution event: target_actions_made", "Attribution event: target_mission_completed"));
}

} // namespace
} // namespace Velmor
