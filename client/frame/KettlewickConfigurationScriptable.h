#pragma once

#include <filesystem>
#include <string>

#include "core/Enums.h"
#include "engine/protocol/EngineVersion.h"

namespace Velmor {

/// The backend: the offline one inside the game, or the game server.
enum class ClientType { Mock, HTTP };
BOOST_DESCRIBE_ENUM(ClientType, Mock, HTTP)

enum class URLType { Local, Dev_Remote, Production_Remote };
BOOST_DESCRIBE_ENUM(URLType, Local, Dev_Remote, Production_Remote)

/// The version of the program, as "1.2.3".
std::string_view ApplicationVersion();

/// Every setting of the build. It is shipped in content/data, and the game only reads it.
struct KettlewickConfigurationScriptable {
    static void Describe(Type<KettlewickConfigurationScriptable>& type);

    /// That of this run: the shipped one, unless another was installed.
    static KettlewickConfigurationScriptable& Instance();
    static void Install(KettlewickConfigurationScriptable configuration);
    static KettlewickConfigurationScriptable ReadShipped(const std::filesystem::path& contentFolder);
    /// Sets the fields that the JSON file names. Throws if it cannot be read or names an unknown one.
    void OverrideFrom(const std::filesystem::path& file);
    /// Chooses the online backend, with a server on this machine.
    void UseLocalServer(const std::string& address);

    bool IsOnline() const { return m_clientType == ClientType::HTTP; }
    std::string VersionString() const;
    bool IsTestMode() const { return m_isTestMode; }
    bool EnableDebugLogging() const { return m_enableDebugLogging; }
    /// Saves are always BSON, whatever the field says.
    bool UseJsonSaveFile() const { return false; }
    std::string CurrentURL() const;
    std::string CurrentURL_Secondary() const;

    ClientType m_clientType = ClientType::Mock;
    URLType m_urlType = URLType::Local;
    std::string m_localURL = "http://127.0.0.1:5000/";
    std::string m_remoteURL;
    std::string m_productionRemoteURL;
    std::string m_localURL_secondary = m_localURL;
    std::string m_remoteURL_secondary;
    std::string m_productionRemoteURL_secondary;
    // In seconds.
    float m_slowResponseTime = 3;
    float m_connectionTimeout = 10;
    float m_connectionTimeoutDebug = 300;

    bool m_enableDebugLogging = true;
    bool m_isTestMode = false;
    bool m_enableDeepAssetLogging = false;
    bool m_useJsonSaveFile = false;
    bool m_preventGetSaveServerOnError = false;
    bool m_showLoginSceneInterface = false;
    bool m_selectLanguageOnNewSave = true;
    bool m_loadBaseDataWithAssetDatabaseInEditor = true;
    bool m_disableTutorial = false;
    bool m_disableMissionPopups = false;
    bool m_cheats = false;
    bool m_disableCommunityRequestLogs = true;
    EngineVersion m_engineVersion;
    int m_bundleVersionCode = 0;
    std::string m_adsApplicationKey;

    // The pages outside the game. A button whose address is empty is not shown.
    std::string m_termsOfServiceURL;
    std::string m_privacyPolicyURL;
    std::string m_supportMailAddress;
    std::string m_discordURL;
    std::string m_facebookURL;
    std::string m_instagramURL;
    std::string m_twitterURL;
    /// Where the first of the offline backend's mails leads.
    std::string m_offlineMailLink;
    std::string m_tikTokURL;
    /// What the platform's store knows the game by.
    std::string m_packageIdentifier;
    std::string m_attributionDeveloperKey;
};

/// Short for KettlewickConfigurationScriptable::Instance().
inline const KettlewickConfigurationScriptable& Configuration() {
    return KettlewickConfigurationScriptable::Instance();
}

} // namespace Velmor
