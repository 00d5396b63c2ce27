#include "client/server/login/AuthManager.h"

#include <cmath>

#include "client/community/chat/GetSocialManager.h"
#include "client/frame/KettlewickConfigurationScriptable.h"
#include "client/frame/save/ClientSave.h"
#include "client/frame/services/HostedServicesManager.h"
#include "client/frame/start/StartMenu.h"
#include "client/server/login/PlayerInitializationValidationWrapper.h"
#include "client/ui/text/StringUtility.h"
#include "client/ui/tooltips/TooltipManager.h"
#include "core/Type.h"
#include "core/time/Clock.h"
#include "engine/base/TimeWrapper.h"
#include "platform/scene/Log.h"
#include "platform/services/Analytics.h"
#include "platform/services/CrashReporter.h"
#include "platform/services/GameServices.h"
#include "platform/services/Service.h"

namespace Velmor {
namespace {

constexpr float RefusalTooltipSeconds = 15;

#ifdef __APPLE__
constexpr bool IsAppleDevice = true;
#else
constexpr bool IsAppleDevice = false;
#endif

/// A step of the sign-in, and who hears of its failure besides the crash reporter's log.
struct SignInStep {
    std::string name;
    bool logsError = true;
    bool reportsException = true;
};

void NoteFailure(const SignInStep& step, const Task<>& attempt) {
    const std::string line = Format("{0} failed: {1}", step.name, MessageOf(attempt.Error()));
    Service<CrashReporter>::Get().Note(line);
    if (step.logsError) {
        Log::Error(line);
    }
    if (step.reportsException && attempt.IsFaulted()) {
        HostedServicesManager::LogCrashException(Exception(line));
    }
}

Task<bool> TryOnce(SignInStep step, Task<> attempt) {
    co_await attempt.Completion();
    if (!attempt.IsSucceeded()) {
        NoteFailure(step, attempt);
    }
    co_return attempt.IsSucceeded();
}

Task<bool> TryTwice(SignInStep step, std::function<Task<>()> attempt) {
    if (co_await TryOnce(step, attempt())) {
        co_return true;
    }
    step.name += " (retry)";
    co_return co_await TryOnce(step, attempt());
}

void ReportTo(AuthManager::SignInCallback callback, const Task<bool>& signIn) {
    signIn.Then([callback = std::move(callback)](const Task<bool>& outcome) {
        if (outcome.IsFaulted()) {
            Log::Caught(outcome.Error());
        }
        if (callback) {
            callback(outcome.IsSucceeded() && outcome.Result());
        }
    });
}

void ReportUserId(const std::string& id) {
    Service<Analytics>::Get().SetUserId(id);
    Service<CrashReporter>::Get().SetUserId(id);
}

void OnLoginRefused(const PlayerLoginResponse& answer, const std::function<void()>& errorCallback) {
    const std::string message = StringUtility::EscapeTags(answer.DebugMessage.value_or(""));
    if (answer.status == ResponseStatus::UNHANDLEDERROR || answer.status == ResponseStatus::VALIDATIONERROR) {
        TooltipManager::GlobalMessage(message, std::nullopt, RefusalTooltipSeconds);
    } else if (answer.status == ResponseStatus::ENGINEVERSIONOUTOFSYNC) {
        TooltipManager::GlobalMessage(message);
        if (StartMenu::Instance()) {
            StartMenu::Instance()->m_oldAPKWindow->SetActive(true);
            return;
        }
    }
    if (errorCallback) {
        errorCallback();
    }
}

void TakeTimeSample(DateTime serverTime) {
    if (serverTime == DateTime()) {
        return;
    }
    const double drift = (Clock::Current().UtcNow() - serverTime).TotalSeconds();
    if (TimeWrapper::TimedriftSeconds == 0 || std::abs(drift) < std::abs(TimeWrapper::TimedriftSeconds)) {
        TimeWrapper::TimedriftSeconds = drift;
    }
}

} // namespace

void AuthManager::Describe(Type<AuthManager>& type) {
    type.Base<Component>();
}

Task<> AuthManager::Initialize() {
    if (Configuration().IsOnline()) {
        Auth().OnStateChanged.Add(this, &AuthManager::AuthStateChanged);
    }
    if (SignedIn()) {
        StartMenu::SetCurrentInitializationStep(StartMenuStep::GetAuthTokenAsync);
        const Task<> refresh = GetIdTokenAsync();
        co_await TryOnce({"Refreshing the ID token"}, refresh);
        refresh.Result();
    }
    Log::Info("Auth manager initialized");
}

Authentication& AuthManager::Auth() {
    return Service<Authentication>::Get();
}

std::optional<AuthUser> AuthManager::User() {
    return Configuration().IsOnline() ? Auth().CurrentUser() : std::nullopt;
}

bool AuthManager::SignedInGoogle() {
    return Service<GameServices>::Get().IsAuthenticated();
}

Task<std::string> AuthManager::GetTokenAsync(bool forceRefresh) {
    if (!SignedIn()) {
        throw InvalidOperationException("A token was asked for while nobody is signed in.");
    }
    co_return co_await Auth().GetIdToken(forceRefresh);
}

void AuthManager::AttemptAutoLogin(SignInCallback callback) {
    ReportTo(std::move(callback), AuthenticatePlatform());
}

void AuthManager::AuthenticateAndSignInViaAnonymous_WithRetry(SignInCallback callback) {
    ReportTo(std::move(callback), SignInAnonymously());
}

void AuthManager::SignOutFirebase() {
    if (SignedIn()) {
        Auth().SignOut();
    } else {
        Log::Error("Attempted to sign out when not signed in.");
    }
}

Task<bool> AuthManager::AuthenticatePlatform() {
    if (IsAppleDevice) {
        StartMenu::SetCurrentInitializationStep(StartMenuStep::AuthGameCenter);
        return SignInAnonymously();
    }
    StartMenu::SetCurrentInitializationStep(StartMenuStep::AuthPlayGames);
    Service<GameServices>::Get().SetDebugLogging(Configuration().IsTestMode());
    return Configuration().IsOnline() && SignedInGoogle() ? SignInWithPlatformAccount() : SignInAnonymously();
}

Task<bool> AuthManager::SignInWithPlatformAccount() {
    StartMenu::SetCurrentInitializationStep(StartMenuStep::LoginAuthPlayGames);
    if (SignedIn()) {
        Service<CrashReporter>::Get().Note("The platform sign-in failed: a user is signed in already.");
        co_return false;
    }
    const AuthCredential credential = co_await GetProviderCredentialAsync();
    const SignInStep step{.name = "Signing in with " + credential.providerId, .logsError = false};
    co_return co_await TryTwice(step, [credential] { return Auth().SignInWithCredential(credential); }) &&
        co_await GetIdTokenWithRetry();
}

Task<bool> AuthManager::SignInAnonymously() {
    const StartMenuStep shown = StartMenu::CurrentInitializationStep();
    if (shown != StartMenuStep::LoginAuthPlayGames && shown != StartMenuStep::LoginAuthGameCenter) {
        StartMenu::SetCurrentInitializationStep(StartMenuStep::LoginAuthAnonymous);
    }
    if (!Configuration().IsOnline()) {
        co_return false;
    }
    // A user who only lacks a token must not be replaced by a new one.
    if (!SignedIn()) {
        const SignInStep step{.name = "The anonymous sign-in", .reportsException = false};
        if (!co_await TryTwice(step, [] { return Auth().SignInAnonymously(); })) {
            co_return false;
        }
        const AuthUser user = User().value();
        Log::Info(Format("User signed in successfully: {0} ({1})", user.displayName, user.userId));
    }
    co_return co_await GetIdTokenWithRetry();
}

Task<bool> AuthManager::GetIdTokenWithRetry() {
    return TryTwice({"Fetching the ID token"}, [self = Keep(this)] { return self->GetIdTokenAsync(); });
}

Task<> AuthManager::GetIdTokenAsync() {
    co_await GetTokenAsync(true);
    PopulateSigninInfo();
}

void AuthManager::AuthStateChanged() {
    if (SignedIn()) {
        TryOnce({.name = "Fetching the new user's ID token", .logsError = false, .reportsException = false},
                GetIdTokenAsync());
    } else {
        WipeSigninInfo();
    }
}

void AuthManager::PopulateSigninInfo() {
    const std::string id = User().value().userId;
    ReportUserId(id);
    if (std::exchange(FirebaseId, id) != id) {
        m_onFirebaseIdReceived.Raise(id);
    }
}

void AuthManager::WipeSigninInfo() {
    ReportUserId("");
}

void AuthManager::LoginServer(Reply<PlayerLoginResponse> responseCallback, std::function<void()> errorCallback) {
    PlayerInitializationValidationWrapper::Login(
        [self = Keep(this), responseCallback](const PlayerLoginResponse& answer) {
            self->OnLoggedIn(answer, responseCallback);
        },
        [errorCallback](const PlayerLoginResponse& answer) { OnLoginRefused(answer, errorCallback); });
}

void AuthManager::OnLoggedIn(const PlayerLoginResponse& answer, const Reply<PlayerLoginResponse>& responseCallback) {
    HasLoggedIn = true;
    SendTimeDriftRequest(TimeDriftSamples);
    if (Configuration().IsOnline()) {
        ClientSave::SetAccountCreationTime(answer.accountCreationTime);
    }
    GetSocialManager::SetJWT(answer.getSocialToken);

    const auto deliver = [responseCallback, answer = Keep(&answer)] {
        if (responseCallback) {
            responseCallback(*answer);
        }
    };
    if (answer.playerIdClaimUpdated) {
        // Later requests should carry the new claim, but the login holds without it.
        TryOnce({"Refreshing the ID token"}, GetIdTokenAsync()).Then([deliver](const Task<bool>&) { deliver(); });
    } else {
        deliver();
    }
}

void AuthManager::SendTimeDriftRequest(int count) {
    m_timeDriftRequestLeftToSend = count;
    SendNextTimeSample();
}

void AuthManager::SendNextTimeSample() {
    if (m_timeDriftRequestLeftToSend <= 0) {
        return;
    }
    --m_timeDriftRequestLeftToSend;
    PlayerInitializationValidationWrapper::ServerTime([self = Keep(this)](DateTime serverTime) {
        TakeTimeSample(serverTime);
        self->SendNextTimeSample();
    });
}

} // namespace Velmor
