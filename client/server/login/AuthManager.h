#pragma once

#include "client/frame/Singleton.h"
#include "client/server/RequestCallback.h"
#include "core/Enums.h"
#include "core/time/DateTime.h"
#include "platform/services/Authentication.h"

namespace Velmor {

struct PlayerLoginResponse;

enum class PlayerProviderLinkState {
    /// Nobody is signed in.
    Undefined,
    IsLinked,
    // An anonymous user, without and with a sign-in to the platform's game services.
    AnonymousNotLoggedIn,
    AnonymousLoggedIn,
};

enum class LinkAttemptResult {
    Undefined,
    Success,
    /// The platform account belongs to another account of the game.
    AlreadyLinked,
    CredentialCanceled,
    CredentialFailed,
    LinkCanceled,
    LinkFailed,
};
BOOST_DESCRIBE_ENUM(LinkAttemptResult, Undefined, Success, AlreadyLinked, CredentialCanceled, CredentialFailed,
                    LinkCanceled, LinkFailed)

/// The two accounts between which a player must choose: the one that they play, and the one that their platform account
/// belongs to.
struct LinkCollisionData {
    Ref<Authentication> CurrentAuth;
    /// None after the tear-down.
    Ref<Authentication> RemoteAuth;
    /// The remote account is signed in.
    bool m_loaded = false;
};

/// Keeps the player's identity with the authentication service, turns it into a login to the game server, and links it
/// to their platform account. With the offline backend nobody is signed in, and the service is left alone.
class AuthManager final : public LazyLoadSingleton<AuthManager> {
public:
    /// True: signed in, with a fresh ID token. It is called once, and may be empty.
    using SignInCallback = std::function<void(bool)>;
    using LinkCallback = std::function<void(LinkAttemptResult)>;
    using FirebaseIdReceived = Event<const std::string&>;

    static constexpr int TimeDriftSamples = 5;
    static constexpr float CredentialTimeoutSeconds = 30;

    static void Describe(Type<AuthManager>& type);

    /// Follows the service's state from now on, and refreshes the sign-in of an earlier run.
    Task<> Initialize();

    static Authentication& Auth();
    static std::optional<AuthUser> User();
    static bool SignedIn() { return User().has_value(); }
    static bool SignedInGoogle();
    static bool SignedInApple() { return false; }
    /// Fails while nobody is signed in.
    static Task<std::string> GetTokenAsync(bool forceRefresh);

    // Each step of a sign-in is tried twice.
    /// With the platform account if there is one, else anonymously.
    void AttemptAutoLogin(SignInCallback callback);
    void AuthenticateAndSignInViaAnonymous_WithRetry(SignInCallback callback = {});
    static void SignOutFirebase();

    void LoginServer(Reply<PlayerLoginResponse> responseCallback, std::function<void()> errorCallback = {});
    /// Measures the device's clock against the server's, one sample after another. The smallest drift wins.
    void SendTimeDriftRequest(int count);

    static PlayerProviderLinkState GetPlayerProviderLinkState();
    static void LinkToPermanent(LinkCallback callback) { LinkAnonymousToPlatform(std::move(callback)); }
    static void LinkAnonymousToPlatform(LinkCallback callback);
    /// To the user of `account`, or else of the default instance.
    static void LinkWithCredential(AuthCredential credential, LinkCallback callback,
                                   Ref<Authentication> account = nullptr);
    /// Signs in as the account that the server's token names, and links that to the platform account.
    static void LinkWithCustomToken(std::string token, LinkCallback callback);
    /// Fails if the platform gives no code in time.
    static Task<AuthCredential> GetProviderCredentialAsync();

    // These three fail if a step does. None gives an account up before it has the credential.
    static Task<> InitializeCollisionData(Ref<LinkCollisionData> data);
    /// Moves the platform account over to the current account.
    static Task<> OverrideLinkWithCurrentAccount(Ref<LinkCollisionData> data);
    /// Signs the default instance in as the remote account.
    static Task<> OverrideCurrentAccountWithRemote(Ref<LinkCollisionData> data);
    static void TearDownCollisionData(LinkCollisionData& data) { data.RemoteAuth = nullptr; }

    /// A user id other than the last has been stored.
    FirebaseIdReceived m_onFirebaseIdReceived;
    /// The user id at the last token fetch. It is never cleared.
    std::string FirebaseId;
    /// To the game server.
    bool HasLoggedIn = false;

private:
    Task<bool> AuthenticatePlatform();
    Task<bool> SignInWithPlatformAccount();
    Task<bool> SignInAnonymously();
    Task<bool> GetIdTokenWithRetry();
    Task<> GetIdTokenAsync();
    void AuthStateChanged();
    void PopulateSigninInfo();
    /// Once nobody is signed in.
    static void WipeSigninInfo();

    void OnLoggedIn(const PlayerLoginResponse& answer, const Reply<PlayerLoginResponse>& responseCallback);
    void SendNextTimeSample();

    int m_timeDriftRequestLeftToSend = 0;
};

} // namespace Velmor
