/*
 * Gives access to messages that mostly take no arguments, as callable objects, and to account
 * messages already filled in, as functions. The template arguments of a CatalogueText are the
 * values its text expects, in order, so a call with the wrong number of them should be caught when
 * compiling.
 */
#pragma once

#include "client/ui/text/CatalogueText.h"

/// The texts of starting up, signing in, linking an account and moderating the chat. Each is called like a function.
namespace Velmor::NonGameplayLocalizations {

// Declared extern so that all users share the one object defined in the source file.
extern const CatalogueText<> SomethingWentWrong;
extern const CatalogueText<> LoginFailed;
extern const CatalogueText<> LoadingBackupSave;
extern const CatalogueText<> FetchingSave;
extern const CatalogueText<> LoggingOntoServer;
extern const CatalogueText<> FailedToGetSignInId;
extern const CatalogueText<> PleaseTryRestartPrompt;
extern const CatalogueText<> Initializing;
extern const CatalogueText<> Authorizing;
extern const CatalogueText<> LoadingSettings;
extern const CatalogueText<> LoadingSave;
extern const CatalogueText<> SetupAssetCatalogue;
extern const CatalogueText<> LoadingEssential;
extern const CatalogueText<> LoadingAllBaseData;
extern const CatalogueText<> Comments;
extern const CatalogueText<> UserWasReported;
extern const CatalogueText<> PostDeleted;
/// The date, and the reason.
extern const CatalogueText<std::string, std::string> ChatBanInfo;
extern const CatalogueText<> GenericChatBanInfo;
extern const CatalogueText<> CouldNotFindAllianceChat;
extern const CatalogueText<> DeletePost;
extern const CatalogueText<> ReportAsSpam;
extern const CatalogueText<> ReportAsInappropriate;
extern const CatalogueText<> PostingTooManyMessages;
extern const CatalogueText<> GooglePlayGames;
extern const CatalogueText<> AppleGameCenter;
extern const CatalogueText<> LinkAccountButtonText;
extern const CatalogueText<> LinkFailedString;
extern const CatalogueText<> AlreadyLinkedErrorString;

// These return finished strings. The placeholders are filled in with the provider's name, so
// callers needn't know which messages have any.
std::string LoginProvider();
std::string NotLoggedInNotLinkedLocalizationString();
std::string LoggedInNotLinkedLocalizationString();
std::string LinkSuccessString();
std::string AlreadyLinkedString();

} // namespace Velmor::NonGameplayLocalizations
