/*
 * Holds the settings of the run and loads them from JSON. Instance gives the installed
 * configuration; if there is none yet, it reads the shipped file and installs the result. Describe
 * lists the keys that a file may use, and OverrideFrom writes them over the present values, so
 * files can be layered one upon another. The address getters pick one of three addresses by the
 * URL type.
 */
#include "client/frame/KettlewickConfigurationScriptable.h"

#include "core/Format.h"
#include "core/serial/Serializer.h"
#include "platform/assets/TextAsset.h"
#include "platform/scene/World.h"

namespace Velmor {
namespace {

// Empty until the first Instance or Install. The optional tells that state from a configuration
// that merely holds its defaults.
PerRun<std::optional<KettlewickConfigurationScriptable>> s_installed;

std::string AddressOf(URLType set, const std::string& local, const std::string& remote, const std::string& production) {
    // Without a default case, compilers can warn when a new URLType is not handled here.
    switch (set) {
        case URLType::Local: return local;
        case URLType::Dev_Remote: return remote;
        case URLType::Production_Remote: return production;
    }
    // Reached only by a value outside the enumeration. The result is then this text and not an
    // empty string, so a test for emptiness does not catch it.
    return "NULL";
}

} // namespace

std::string_view ApplicationVersion() {
    // Only a view is returned, so the macro must stand for text that outlives the call, such as a
    // string literal.
    return KETTLEWICK_VERSION;
}

void KettlewickConfigurationScriptable::Describe(Type<KettlewickConfigurationScriptable>& type) {
    using Self = KettlewickConfigurationScriptable;
    // These strings are the keys in the JSON file. After one is renamed here, a file that still
    // has the old key makes OverrideFrom throw.
    type.Field("m_clientType", &Self::m_clientType)
        .Field("m_urlType", &Self::m_urlType)
        .Field("m_localURL", &Self::m_localURL)
        .Field("m_remoteURL", &Self::m_remoteURL)
        .Field("m_productionRemoteURL", &Self::m_productionRemoteURL)
        .Field("m_localURL_secondary", &Self::m_localURL_secondary)
        .Field("m_remoteURL_secondary", &Self::m_remoteURL_secondary)
        .Field("m_productionRemoteURL_secondary", &Self::m_productionRemoteURL_secondary)
        .Field("m_slowResponseTime", &Self::m_slowResponseTime)
        .Field("m_connectionTimeout", &Self::m_connectionTimeout)
        .Field("m_connectionTimeoutDebug", &Self::m_connectionTimeoutDebug)
        .Field("m_enableDebugLogging", &Self::m_enableDebugLogging)
        .Field("m_isTestMode", &Self::m_isTestMode)
        .Field("m_enableDeepAssetLogging", &Self::m_enableDeepAssetLogging)
        .Field("m_useJsonSaveFile", &Self::m_useJsonSaveFile)
        .Field("m_preventGetSaveServerOnError", &Self::m_preventGetSaveServerOnError)
        .Field("m_showLoginSceneInterface", &Self::m_showLoginSceneInterface)
        .Field("m_selectLanguageOnNewSave", &Self::m_selectLanguageOnNewSave)
        .Field("m_loadBaseDataWithAssetDatabaseInEditor", &Self::m_loadBaseDataWithAssetDatabaseInEditor)
        .Field("m_disableTutorial", &Self::m_disableTutorial)
        .Field("m_disableMissionPopups", &Self::m_disableMissionPopups)
        .Field("m_cheats", &Self::m_cheats)
        .Field("m_disableCommunityRequestLogs", &Self::m_disableCommunityRequestLogs)
        .Field("m_engineVersion", &Self::m_engineVersion)
        .Field("m_bundleVersionCode", &Self::m_bundleVersionCode)
        .Field("m_termsOfServiceURL", &Self::m_termsOfServiceURL)
        .Field("m_privacyPolicyURL", &Self::m_privacyPolicyURL)
        .Field("m_supportMailAddress", &Self::m_supportMailAddress)
        .Field("m_discordURL", &Self::m_discordURL)
        .Field("m_facebookURL", &Self::m_facebookURL)
        .Field("m_instagramURL", &Self::m_instagramURL)
        .Field("m_adsApplicationKey", &Self::m_adsApplicationKey)
        .Field("m_twitterURL", &Self::m_twitterURL)
        .Field("m_offlineMailLink", &Self::m_offlineMailLink)
        .Field("m_tikTokURL", &Self::m_tikTokURL)
        .Field("m_packageIdentifier", &Self::m_packageIdentifier)
        .Field("m_attributionDeveloperKey", &Self::m_attributionDeveloperKey);
}

KettlewickConfigurationScriptable& KettlewickConfigurationScriptable::Instance() {
    // The star reaches the optional inside PerRun, and the test asks whether that is filled. An
    // Install before the first call therefore keeps the shipped file from being read. If reading
    // throws, nothing is installed and the next call tries again.
    if (!*s_installed) {
        Install(ReadShipped(World::ContentFolder()));
    }
    // Refers to the stored object itself, so a change made through it is seen by later callers.
    return s_installed->value();
}

void KettlewickConfigurationScriptable::Install(KettlewickConfigurationScriptable configuration) {
    *s_installed = std::move(configuration);
}

KettlewickConfigurationScriptable KettlewickConfigurationScriptable::ReadShipped(
    const std::filesystem::path& contentFolder) {
    // Starts from the defaults of the members, which remain for each key that the file leaves out.
    KettlewickConfigurationScriptable configuration;
    configuration.OverrideFrom(contentFolder / "data" / "KettlewickConfigurationScriptable.json");
    return configuration;
}

void KettlewickConfigurationScriptable::OverrideFrom(const std::filesystem::path& file) {
    // Stands outside the try, so a failure to read the file keeps its own exception type. Only
    // JSON errors are rewrapped below.
    const std::string text = TextAsset(file).Text();
    const SerializerSettings settings{.authored = true};
    try {
        Reader(settings).ReadRecord(ParseJson(text).Root(), TypeOf<KettlewickConfigurationScriptable>(), this);
    } catch (const JsonException& error) {
        // Puts the file's path before the message, so that the error tells which file to mend.
        throw FormatException(Format("{0}: {1}", file.string(), error.what()));
    }
}

void KettlewickConfigurationScriptable::UseLocalServer(const std::string& address) {
    m_clientType = ClientType::HTTP;
    m_urlType = URLType::Local;
    // The secondary address is set too, so that CurrentURL and CurrentURL_Secondary both lead to
    // this server. The remote addresses keep their values.
    m_localURL = m_localURL_secondary = address;
}

std::string KettlewickConfigurationScriptable::VersionString() const {
    // Engine version parts 2, 5 and 31 with program version 1.2.3 and bundle code 40 give "2.5.31
    // (1.2.3(40))".
    return Format("{0}.{1}.{2} ({3}({4}))", m_engineVersion.MainEngineVersion, m_engineVersion.SubEngineVersion,
                  m_engineVersion.BaseDataVersion, ApplicationVersion(), m_bundleVersionCode);
}

std::string KettlewickConfigurationScriptable::CurrentURL() const {
    return AddressOf(m_urlType, m_localURL, m_remoteURL, m_productionRemoteURL);
}

std::string KettlewickConfigurationScriptable::CurrentURL_Secondary() const {
    return AddressOf(m_urlType, m_localURL_secondary, m_remoteURL_secondary, m_productionRemoteURL_secondary);
}

} // namespace Velmor
