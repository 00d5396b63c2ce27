/*
 * Binds each start-up, account and chat message to its entry in the NonGameplay sheet. Most are
 * plain texts that callers use directly. The account messages with placeholders stay private to
 * this file, and the functions at the end fill them in, so that every one of them takes the
 * provider's name from LoginProvider.
 */
#include "client/ui/text/NonGameplayLocalizations.h"

namespace Velmor::NonGameplayLocalizations {
namespace {

// The first argument is the name of the login provider. NotLinkedLoggedIn also takes the label of
// the link button, so the message can quote the button as the player sees it.
const CatalogueText<std::string> NotLinked{"NonGameplay", "account_notLinked"};
const CatalogueText<std::string, std::string> NotLinkedLoggedIn{"NonGameplay", "account_notLinkedLoggedIn"};
const CatalogueText<std::string> LinkSuccess{"NonGameplay", "account_linkSuccess"};
const CatalogueText<std::string> AlreadyLinked{"NonGameplay", "account_alreadyLinked"};

} // namespace

// A const object is normally private to its file. These are visible elsewhere because the header,
// included above, declares them extern, so a new one needs a line in both places with the same
// argument types.
const CatalogueText<> SomethingWentWrong{"NonGameplay", "info_somethingWrong"};
const CatalogueText<> LoginFailed{"NonGameplay", "tooltip_loginFailed"};
const CatalogueText<> LoadingBackupSave{"NonGameplay", "info_loadingBackupSave"};
const CatalogueText<> FetchingSave{"NonGameplay", "info_fetchingSaveFromServer"};
const CatalogueText<> LoggingOntoServer{"NonGameplay", "info_loggingOntoServer"};
const CatalogueText<> FailedToGetSignInId{"NonGameplay", "info_signInIdFail"};
const CatalogueText<> PleaseTryRestartPrompt{"NonGameplay", "info_pleaseRestart"};
const CatalogueText<> Initializing{"NonGameplay", "info_initializing"};
const CatalogueText<> Authorizing{"NonGameplay", "info_authorizing"};
const CatalogueText<> LoadingSettings{"NonGameplay", "info_loadingPlayerSettings"};
const CatalogueText<> LoadingSave{"NonGameplay", "info_loadingSave"};
const CatalogueText<> SetupAssetCatalogue{"NonGameplay", "info_setupAssetCatalogue"};
const CatalogueText<> LoadingEssential{"NonGameplay", "info_loadingEssential"};
const CatalogueText<> LoadingAllBaseData{"NonGameplay", "info_loadingBaseData"};
const CatalogueText<> Comments{"NonGameplay", "chat_comments"};
const CatalogueText<> UserWasReported{"NonGameplay", "chat_userReported"};
const CatalogueText<> PostDeleted{"NonGameplay", "chat_postDeleted"};
const CatalogueText<std::string, std::string> ChatBanInfo{"NonGameplay", "chat_banInfo"};
const CatalogueText<> GenericChatBanInfo{"NonGameplay", "chat_genericBanInfo"};
const CatalogueText<> CouldNotFindAllianceChat{"NonGameplay", "chat_groupChatNotFound"};
const CatalogueText<> DeletePost{"NonGameplay", "chat_deletePost"};
const CatalogueText<> ReportAsSpam{"NonGameplay", "chat_reportAsSpam"};
const CatalogueText<> ReportAsInappropriate{"NonGameplay", "chat_reportAsInappropriate"};
const CatalogueText<> PostingTooManyMessages{"NonGameplay", "chat_postingTooManyMessages"};
const CatalogueText<> GooglePlayGames{"NonGameplay", "provider_playGames"};
const CatalogueText<> AppleGameCenter{"NonGameplay", "provider_gameCenter"};
const CatalogueText<> LinkAccountButtonText{"NonGameplay", "account_linkAccountButton"};
const CatalogueText<> LinkFailedString{"NonGameplay", "account_linkFailed"};
const CatalogueText<> AlreadyLinkedErrorString{"NonGameplay", "account_alreadyLinkedError"};

// The single place that chooses the provider named in the account messages.
std::string LoginProvider() {
    return GooglePlayGames();
}

std::string NotLoggedInNotLinkedLocalizationString() {
    return NotLinked(LoginProvider());
}

// The argument order must match the placeholders: provider first, then button label. Both are
// strings, so the compiler wouldn't notice a swap.
std::string LoggedInNotLinkedLocalizationString() {
    return NotLinkedLoggedIn(LoginProvider(), LinkAccountButtonText());
}

std::string LinkSuccessString() {
    return LinkSuccess(LoginProvider());
}

std::string AlreadyLinkedString() {
    return AlreadyLinked(LoginProvider());
}

} // namespace Velmor::NonGameplayLocalizations
