#pragma once

#include <optional>
#include <string>

#include "core/Event.h"
#include "platform/scene/Task.h"

namespace Velmor {

struct AuthUser {
    std::string userId;
    std::string displayName;
    bool isAnonymous = true;
};

/// Proves that the player has an account with a provider. The proof is a secret.
struct AuthCredential {
    std::string providerId;
    std::string proof;
};

/// The credential cannot be linked, because another user has it.
class CredentialInUseException : public Exception {
public:
    using Exception::Exception;
};

/// Gives the ID token with which a request names its player.
class IdTokenSource : public Object {
public:
    virtual Task<std::string> GetIdToken(bool forceRefresh) = 0;
};

/// A hosted service that knows who the player is, and vouches for them with ID tokens. It keeps its user from one run
/// to the next. No error of its tasks quotes a token or a proof.
class Authentication : public IdTokenSource {
public:
    /// The file in which the local stand-in keeps its user.
    static constexpr const char* LocalIdentityFile = "signin.key";

    /// Knows only anonymous users, whom it makes up itself.
    static Ref<Authentication> MakeLocal();

    virtual std::optional<AuthUser> CurrentUser() = 0;

    // A sign-in that fails leaves the current user as it is.
    virtual Task<> SignInAnonymously() = 0;
    virtual Task<> SignInWithCredential(AuthCredential credential) = 0;
    virtual Task<> SignInWithCustomToken(std::string token) = 0;
    /// An anonymous user can never sign in again.
    virtual void SignOut() = 0;

    // These are about the current user, as is the ID token, and fail if there is none.
    virtual Task<> Link(AuthCredential credential) = 0;
    virtual Task<> Unlink(std::string providerId) = 0;

    /// One with the same options and nobody signed in, which keeps nothing once it is dropped.
    virtual Ref<Authentication> CreateSecondInstance(const std::string& name) = 0;

    /// The current user has changed.
    Event<> OnStateChanged;
};

} // namespace Velmor
