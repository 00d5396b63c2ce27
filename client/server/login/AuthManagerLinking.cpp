#include "client/frame/services/HostedServicesManager.h"
#include "client/server/login/AuthManager.h"
#include "core/Format.h"
#include "platform/scene/FrameTime.h"
#include "platform/scene/Log.h"
#include "platform/services/GameServices.h"
#include "platform/services/Service.h"

namespace Velmor {
namespace {

LinkAttemptResult ResultOf(const Task<>& link, Authentication& account) {
    try {
        link.Result();
    } catch (const TaskCanceledException&) {
        Log::Info("Link canceled");
        return LinkAttemptResult::LinkCanceled;
    } catch (const std::exception& error) {
        Log::Info(Format("Link is faulted: {0}", error.what()));
        return dynamic_cast<const CredentialInUseException*>(&error) ? LinkAttemptResult::AlreadyLinked
                                                                     : LinkAttemptResult::LinkFailed;
    }
    const AuthUser user = account.CurrentUser().value_or(AuthUser());
    Log::Info(Format("Credentials successfully linked to user: {0} ({1})", user.displayName, user.userId));
    return LinkAttemptResult::Success;
}

Task<> LinkToPlatform(Ref<Authentication> account) {
    co_await account->Link(co_await AuthManager::GetProviderCredentialAsync());
}

} // namespace

PlayerProviderLinkState AuthManager::GetPlayerProviderLinkState() {
    const std::optional<AuthUser> user = User();
    if (!user) {
        return PlayerProviderLinkState::Undefined;
    }
    if (!user->isAnonymous) {
        return PlayerProviderLinkState::IsLinked;
    }
    return SignedInGoogle() ? PlayerProviderLinkState::AnonymousLoggedIn
                            : PlayerProviderLinkState::AnonymousNotLoggedIn;
}

void AuthManager::LinkAnonymousToPlatform(LinkCallback callback) {
    GetProviderCredentialAsync().Then([callback = std::move(callback)](const Task<AuthCredential>& credential) {
        if (credential.Error()) {
            callback(LinkAttemptResult::CredentialFailed);
        } else {
            LinkWithCredential(credential.Result(), callback);
        }
    });
}

void AuthManager::LinkWithCredential(AuthCredential credential, LinkCallback callback, Ref<Authentication> account) {
    if (!account) {
        account = Keep(&Auth());
    }
    Log::Info("Start link");
    account->Link(std::move(credential)).Then([account, callback = std::move(callback)](const Task<>& link) {
        callback(ResultOf(link, *account));
    });
}

void AuthManager::LinkWithCustomToken(std::string token, LinkCallback callback) {
    // The offline backend has no token to give.
    if (token.empty()) {
        callback(LinkAttemptResult::CredentialFailed);
        return;
    }
    Auth().SignInWithCustomToken(std::move(token)).Then([callback = std::move(callback)](const Task<>& signIn) {
        if (signIn.Error()) {
            callback(signIn.IsCanceled() ? LinkAttemptResult::CredentialCanceled : LinkAttemptResult::CredentialFailed);
        } else {
            LinkToPermanent(callback);
        }
    });
}

Task<AuthCredential> AuthManager::GetProviderCredentialAsync() {
    const TaskSource<std::string> source;
    Service<GameServices>::Get().RequestAuthCode([source](const std::string& code) { source.SetResult(code); });

    const Task<std::string> code = source.GetTask();
    const double deadline = FrameTime::Monotonic() + CredentialTimeoutSeconds;
    co_await Until([code, deadline] { return code.IsCompleted() || FrameTime::Monotonic() >= deadline; });
    if (!code.IsCompleted() || code.Result().empty()) {
        throw InvalidOperationException("The platform gave no code for its account.");
    }
    co_return AuthCredential{GameServices::ProviderId, code.Result()};
}

Task<> AuthManager::InitializeCollisionData(Ref<LinkCollisionData> data) {
    *data = {Keep(&Auth()), Auth().CreateSecondInstance("Remote app")};
    const AuthCredential credential = co_await GetProviderCredentialAsync();
    co_await data->RemoteAuth->SignInWithCredential(credential);
    data->m_loaded = true;
}

Task<> AuthManager::OverrideLinkWithCurrentAccount(Ref<LinkCollisionData> data) {
    const AuthCredential credential = co_await GetProviderCredentialAsync();

    const Task<> unlink = data->RemoteAuth->Unlink(credential.providerId);
    co_await unlink.Completion();
    if (unlink.IsFaulted()) {
        HostedServicesManager::LogCrashException(Exception(MessageOf(unlink.Error())));
    }

    const Task<> link = data->CurrentAuth->Link(credential);
    co_await link.Completion();
    if (link.Error() && unlink.IsSucceeded()) {
        // The platform account was the only way into the remote one.
        co_await LinkToPlatform(data->RemoteAuth);
    }
    link.Result();
}

Task<> AuthManager::OverrideCurrentAccountWithRemote(Ref<LinkCollisionData> data) {
    const AuthCredential credential = co_await GetProviderCredentialAsync();
    // Signing out first would lose an anonymous user even if this fails.
    co_await data->CurrentAuth->SignInWithCredential(credential);
}

} // namespace Velmor
