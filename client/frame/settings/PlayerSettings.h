#pragma once

#include <optional>
#include <string>

#include "core/Event.h"
#include "platform/scene/PerRun.h"

namespace Velmor {

/// The player's preferences, and who the server last said they are. They are kept in a small file of their own, which
/// no setter writes. Every property throws until Init has run.
class PlayerSettings final : public Object {
public:
    using SettingUpdated = Event<>;

    static constexpr const char* FILE_NAME = "playersettings";
    static constexpr const char* PLAYERNAME_LOCALIZATION_ID = "playername_";

    static inline PerRun<SettingUpdated> OnSoundVolumeUpdate;
    static inline PerRun<SettingUpdated> OnMusicVolumeUpdate;
    static inline PerRun<SettingUpdated> OnPlayerNameUpdate;
    static inline PerRun<SettingUpdated> OnGameplayNotificationEnabledUpdate;
    static inline PerRun<SettingUpdated> OnGetSocialNotificationEnabledUpdate;

    static void Describe(Type<PlayerSettings>& type);

    /// Reads the file or creates it. One that cannot be read is kept aside, and the defaults are written in its place.
    static void Init();
    static bool Loaded() { return static_cast<bool>(*s_instance); }
    /// Does nothing before Init.
    static void Save();
    static void ClearSettings();
    /// Gives a nameless player a random name, and makes the name known to the texts.
    static void InitializePlayerName();

    static const std::string& PlayerName() { return Record().m_playerName; }
    static void SetPlayerName(std::string name);
    /// 0 or less until the first login to a server.
    static int PlayerID() { return Record().m_playerID; }
    static void SetPlayerID(int id) { Record().m_playerID = id; }
    /// -1 is none.
    static int AllianceID() { return Record().m_allianceID; }
    static void SetAllianceID(int id) { Record().m_allianceID = id; }
    static int64_t PlayerSaveRowVersion() { return Record().m_playerSaveRowVersion; }
    static void SetPlayerSaveRowVersion(int64_t rowVersion);

    /// -1 if never asked, 1 once the player has gone to the store page.
    static int HasReviewedGame() { return Record().m_hasReviewedGame; }
    static void SetHasReviewedGame(int state) { Record().m_hasReviewedGame = state; }
    static bool TipsAndTricksEnabled() { return Record().m_tipsAndTricksEnabled; }
    static void SetTipsAndTricksEnabled(bool enabled) { Record().m_tipsAndTricksEnabled = enabled; }
    /// Empty until one is chosen.
    static std::string Language() { return Record().m_localizeLanguage.value_or(""); }
    static void SetLanguage(std::string code) { Record().m_localizeLanguage = std::move(code); }
    static bool HasSetLanguage() { return !Language().empty(); }

    // The plain volume is 0 while its switch is off, and a switch reads as off while its real volume is 0.
    static float SoundVolume() { return Record().m_soundEnabled ? RealSoundVolume() : 0; }
    static float RealSoundVolume() { return Record().m_soundVolume; }
    static void SetRealSoundVolume(float volume);
    static bool SoundEnabled() { return SoundVolume() > 0; }
    static void SetSoundEnabled(bool enabled);
    static float MusicVolume() { return Record().m_musicEnabled ? RealMusicVolume() : 0; }
    static float RealMusicVolume() { return Record().m_musicVolume; }
    static void SetRealMusicVolume(float volume);
    static bool MusicEnabled() { return MusicVolume() > 0; }
    static void SetMusicEnabled(bool enabled);

    static bool GameplayNotificationsEnabled() { return Record().m_gameplayNotificationsEnabled; }
    static void SetGameplayNotificationsEnabled(bool enabled);
    static bool GetSocialNotificationsEnabled() { return Record().m_getSocialNotificationsEnable; }
    static void SetGetSocialNotificationsEnabled(bool enabled);

private:
    static PlayerSettings& Record();
    static Ref<PlayerSettings> Read();

    static inline PerRun<Ref<PlayerSettings>> s_instance;

    std::string m_playerName;
    int m_playerID = -1;
    int m_allianceID = -1;
    int64_t m_playerSaveRowVersion = -1;
    int m_hasReviewedGame = -1;
    std::optional<std::string> m_localizeLanguage;
    bool m_soundEnabled = true;
    float m_soundVolume = 0.5f;
    bool m_musicEnabled = true;
    float m_musicVolume = 0.5f;
    bool m_gameplayNotificationsEnabled = true;
    bool m_getSocialNotificationsEnable = true;
    bool m_tipsAndTricksEnabled = true;
};

} // namespace Velmor
