#pragma once

#include <string>

/// Opens the pages outside the game. Their addresses are in the configuration; one that is empty opens nothing.
namespace Velmor::URLUtility {

void OpenTermsOfService();
void OpenPrivacyPolicy();
/// A new mail to the support address, with GenerateSupportBody in it.
void OpenSupport();
void OpenDiscord();
void OpenFacebook();
void OpenInstagram();
void OpenTwitter();
void OpenTikTok();
void OpenGameStore();
void OpenGameStoreInternal(const std::string& packageName);
/// The link that the store app opens on the game's page; empty without a package name.
std::string GameStoreLink(const std::string& packageName);

std::string GenerateSupportBody();

} // namespace Velmor::URLUtility
