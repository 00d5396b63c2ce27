/*
 * Keeps one shared record of player settings, loads it from a JSON file and writes it back. Init
 * puts defaults in place, then reads the file or writes a new one; before that Record throws,
 * while Save quietly does nothing. Setters that announce a new value go through Change, which
 * raises the event only when the value differs. The setters here change memory only, and the file
 * follows when Save is called, as the scene loader does during a scene change and when the game
 * loses the focus.
 */
#include "client/frame/settings/PlayerSettings.h"

#include "client/frame/IEnumerableExtensions.h"
#include "client/frame/save/JsonFileUtility.h"
#include "client/frame/services/AttributionObject.h"
#include "client/ui/text/LanguageData.h"
#include "client/ui/text/Localization.h"
#include "client/ui/text/StringUtility.h"
#include "core/Format.h"
#include "core/Lists.h"
#include "platform/scene/Log.h"
#include "platform/services/Attribution.h"
#include "platform/services/Service.h"

namespace Velmor {
namespace {

constexpr std::string_view NamePlaceholder = "playerName";

// The field is written before the event, so listeners that read the settings find the new value.
// Setting 0.5 over 0.5 does nothing.
template <class Value>
void Change(Value& field, Value value, const PlayerSettings::SettingUpdated& onChanged) {
    if (field != value) {
        field = std::move(value);
        onChanged.Raise();
    }
}

bool IsKnownLanguage(const std::string& code) {
    return Contains(Select(LanguageData::Instance().m_languages, &LanguagePair::m_languageCode), code);
}

std::string RandomName() {
    const std::vector<std::string> names = Localization::GetAllStringsThatBeginWith(
        Localization::PLAYERNAMES_SHEET, PlayerSettings::PLAYERNAME_LOCALIZATION_ID);
    return names.empty() ? "Alex" : IEnumerableExtensions::RandomElement(names);
}

} // namespace

void PlayerSettings::Describe(Type<PlayerSettings>& type) {
    type.Field("m_playerName", &PlayerSettings::m_playerName)
        .Field("m_playerID", &PlayerSettings::m_playerID)
        .Field("m_allianceID", &PlayerSettings::m_allianceID)
        .Field("m_playerSaveRowVersion", &PlayerSettings::m_playerSaveRowVersion)
        .Field("m_hasReviewedGame", &PlayerSettings::m_hasReviewedGame)
        .Field("m_localizeLanguage", &PlayerSettings::m_localizeLanguage)
        .Field("m_soundEnabled", &PlayerSettings::m_soundEnabled)
        .Field("m_soundVolume", &PlayerSettings::m_soundVolume)
        .Field("m_musicEnabled", &PlayerSettings::m_musicEnabled)
        .Field("m_musicVolume", &PlayerSettings::m_musicVolume)
        .Field("m_gameplayNotificationsEnabled", &PlayerSettings::m_gameplayNotificationsEnabled)
        .Field("m_getSocialNotificationsEnable", &PlayerSettings::m_getSocialNotificationsEnable)
        .Field("m_tipsAndTricksEnabled", &PlayerSettings::m_tipsAndTricksEnabled);
}

PlayerSettings& PlayerSettings::Record() {
    if (!Loaded()) {
        throw InvalidOperationException("The player settings have not been loaded yet.");
    }
    return **s_instance;
}

void PlayerSettings::Init() {
    *s_instance = MakeRef<PlayerSettings>();
    // Something that cannot even be looked at, such as a loop of links, is there, and is a file that cannot be read.
    bool isAbsent = false;
    // There are three outcomes: a readable file replaces the defaults, a missing one leaves them,
    // and a damaged one is passed to KeepDamaged and then counts as missing, so that a fresh file
    // is written below.
    try {
        isAbsent = !JsonFileUtility::JSONExists(FILE_NAME);
        if (!isAbsent) {
            *s_instance = Read();
        }
    } catch (const std::exception& error) {
        JsonFileUtility::KeepDamaged(FILE_NAME + std::string(JsonFileUtility::JSON_SUFFIX), error);
        isAbsent = true;
    }
    if (isAbsent) {
        try {
            Save();
        } catch (const std::exception& error) {
            Log::Warning(Format("Could not write the settings file, so the defaults apply: {0}", error.what()));
        }
    }
    // Loading fills the record without going through Change, so both events are raised here by
    // hand to tell listeners what applies.
    OnGameplayNotificationEnabledUpdate->Raise();
    OnGetSocialNotificationEnabledUpdate->Raise();
}

Ref<PlayerSettings> PlayerSettings::Read() {
    const Ref<PlayerSettings> settings = JsonFileUtility::LoadJSONFromDisk<PlayerSettings>(FILE_NAME);
    // The code becomes part of the address of the texts.
    if (settings->m_localizeLanguage && !IsKnownLanguage(*settings->m_localizeLanguage)) {
        // Only the unknown code is dropped; the other settings from the file stay in force.
        settings->m_localizeLanguage.reset();
    }
    return settings;
}

void PlayerSettings::Save() {
    if (Loaded()) {
        JsonFileUtility::WriteJSONToDisk(FILE_NAME, *s_instance);
    }
}

void PlayerSettings::ClearSettings() {
    *s_instance = MakeRef<PlayerSettings>();
    JsonFileUtility::DeleteJSONFromDisk(FILE_NAME);
    Log::Info("Cleared PlayerSettings");
}

void PlayerSettings::InitializePlayerName() {
    // Even a name that is already there is set again: Change then does nothing, but the
    // placeholder in the texts gets its value.
    SetPlayerName(PlayerName().empty() ? RandomName() : PlayerName());
}

void PlayerSettings::SetPlayerName(std::string name) {
    // This has to come first: the next line moves the name away, and its listeners may read texts
    // that contain it.
    StringUtility::SetArgument(NamePlaceholder, name);
    Change(Record().m_playerName, std::move(name), *OnPlayerNameUpdate);
}

void PlayerSettings::SetPlayerSaveRowVersion(int64_t rowVersion) {
    constexpr int Target = AttributionObject::TARGET_ACTIONS_AMOUNT;
    // Sends the milestone only on crossing it: 3499 to 3500 sends, 3500 to 3501 does not. The old
    // version is still needed here, so the record is updated afterwards.
    if (rowVersion >= Target && PlayerSaveRowVersion() < Target) {
        Service<Attribution>::Get().SendEvent(AttributionObject::TARGET_ACTIONS_MADE_EVENT);
    }
    Record().m_playerSaveRowVersion = rowVersion;
}

void PlayerSettings::SetRealSoundVolume(float volume) {
    Change(Record().m_soundVolume, volume, *OnSoundVolumeUpdate);
}

void PlayerSettings::SetSoundEnabled(bool enabled) {
    // Switch and volume share one event, so its listeners have to look at both.
    Change(Record().m_soundEnabled, enabled, *OnSoundVolumeUpdate);
}

void PlayerSettings::SetRealMusicVolume(float volume) {
    Change(Record().m_musicVolume, volume, *OnMusicVolumeUpdate);
}

void PlayerSettings::SetMusicEnabled(bool enabled) {
    Change(Record().m_musicEnabled, enabled, *OnMusicVolumeUpdate);
}

void PlayerSettings::SetGameplayNotificationsEnabled(bool enabled) {
    Change(Record().m_gameplayNotificationsEnabled, enabled, *OnGameplayNotificationEnabledUpdate);
}

void PlayerSettings::SetGetSocialNotificationsEnabled(bool enabled) {
    Change(Record().m_getSocialNotificationsEnable, enabled, *OnGetSocialNotificationEnabledUpdate);
}

} // namespace Velmor
