/*
 * Opens web pages, the store page and a support mail through the host, with addresses taken from
 * the configuration. All of them end in Open, which ignores an empty address, so the callers need
 * no check of their own unless they put text around the address, as OpenSupport and GameStoreLink
 * do.
 */
#include "client/frame/services/URLUtility.h"

#include "client/frame/KettlewickConfigurationScriptable.h"
#include "client/frame/settings/PlayerSettings.h"
#include "client/server/login/AuthManager.h"
#include "core/Format.h"
#include "platform/scene/World.h"

namespace Velmor::URLUtility {
namespace {

void Open(const std::string& url) {
    if (!url.empty()) {
        World::GetHost().OpenUrl(url);
    }
}

/// A blank becomes "%20": mail programs do not read a "+" as one.
std::string Escape(std::string_view text) {
    constexpr std::string_view Plain = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_.";
    std::string escaped;
    // Works byte by byte, so a character of several bytes in UTF-8 becomes several escapes: "é"
    // gives "%C3%A9".
    for (const char character : text) {
        if (Plain.find(character) != std::string_view::npos) {
            escaped += character;
        } else {
            // The cast keeps bytes from 80 hex up positive, so that each one gives exactly two hex
            // digits.
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(character));
        }
    }
    return escaped;
}

} // namespace

void OpenTermsOfService() {
    Open(Configuration().m_termsOfServiceURL);
}

void OpenPrivacyPolicy() {
    Open(Configuration().m_privacyPolicyURL);
}

void OpenSupport() {
    if (const std::string& address = Configuration().m_supportMailAddress; !address.empty()) {
        // Subject and body are escaped because a "&" in a player's name would otherwise start a
        // new field of the link; "A&B" becomes "A%26B".
        Open(Format("mailto:{0}?subject={1}&body={2}", address,
                    Escape("KettleWick Support - " + PlayerSettings::PlayerName()), Escape(GenerateSupportBody())));
    }
}

void OpenDiscord() {
    Open(Configuration().m_discordURL);
}

void OpenFacebook() {
    Open(Configuration().m_facebookURL);
}

void OpenInstagram() {
    Open(Configuration().m_instagramURL);
}

void OpenTwitter() {
    Open(Configuration().m_twitterURL);
}

void OpenTikTok() {
    Open(Configuration().m_tikTokURL);
}

void OpenGameStore() {
    OpenGameStoreInternal(Configuration().m_packageIdentifier);
}

void OpenGameStoreInternal(const std::string& packageName) {
    Open(GameStoreLink(packageName));
}

std::string GameStoreLink(const std::string& packageName) {
    return packageName.empty() ? std::string() : "market://details?id=" + Escape(packageName);
}

std::string GenerateSupportBody() {
    // Either account is enough for "SignedIn" in the mail; "Anonymous" means neither.
    const bool linked = AuthManager::SignedInGoogle() || AuthManager::SignedInApple();
    return Format(
        "Describe your issue or bug here:\n\n\n\n----------\nGAME INFO (Please do not remove)\n"
        "{0} (#{1})\n{2}\nFID: {3} ({4})\nSRV: {5}\n{6}",
        PlayerSettings::PlayerName(), PlayerSettings::PlayerID(), Configuration().VersionString(),
        AuthManager::Instance()->FirebaseId, linked ? "SignedIn" : "Anonymous", PlayerSettings::PlayerSaveRowVersion(),
        "Android");
}

} // namespace Velmor::URLUtility
