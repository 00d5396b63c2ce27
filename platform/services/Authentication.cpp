/*
 * Keeps one anonymous user on the device, as a random id joined to a random secret. Reading the
 * user, signing in and asking for a token begin with Restore, which loads the file into m_identity
 * unless one is there already. Signing in makes a new identity only when none was found, and
 * signing out deletes it. An instance that does not keep its user works in memory alone.
 */
#include "platform/services/Authentication.h"

#include <algorithm>
#include <random>

#include <fmt/format.h>

#include "platform/scene/World.h"
#include "platform/services/files/FileStore.h"

namespace Velmor {
namespace {

constexpr size_t UserIdLength = 32;
constexpr size_t SecretLength = 64;

/// From the system's own source: the game's seed must not lead to anybody's key.
std::string RandomHex(size_t length) {
    std::random_device source;
    std::string digits;
    // Each draw adds eight digits, zeros in front included, so 32 and 64 take four and eight
    // draws. A length that is no multiple of eight would come out longer than asked, and
    // IsWellFormed wants exact lengths.
    while (digits.size() < length) {
        digits += fmt::format("{:08x}", source());
    }
    return digits;
}

bool IsWellFormed(const std::string& identity) {
    // 32 + 1 + 64 makes 97 characters. The size is checked first, so the index of the dot is in
    // range. The first character that is not a hex digit must be that dot, and no other may
    // follow.
    return identity.size() == UserIdLength + 1 + SecretLength &&
           identity.find_first_not_of("0123456789abcdef") == UserIdLength && identity[UserIdLength] == '.' &&
           identity.find_first_not_of("0123456789abcdef", UserIdLength + 1) == std::string::npos;
}

Task<> Unsupported() {
    const TaskSource<> source;
    // The error travels in the task, so it is met where the result is awaited.
    source.SetError(NotSupportedException("This build has no account service."));
    return source.GetTask();
}

/// Its identity is "user id.secret", and serves as the ID token too.
class LocalAuthentication final : public Authentication {
public:
    explicit LocalAuthentication(bool keepsUser) : m_keepsUser(keepsUser) {}

    std::optional<AuthUser> CurrentUser() override {
        try {
            Restore();
        } catch (const IOException&) {
            // The sign-in that follows meets the same error, and reports it.
            return std::nullopt;
        }
        // Only the id before the dot is given out here; the secret stays behind.
        return m_identity ? std::optional(AuthUser{m_identity->substr(0, UserIdLength), "", true}) : std::nullopt;
    }

    Task<> SignInAnonymously() override {
        Restore();
        if (!m_identity) {
            const std::string identity = RandomHex(UserIdLength) + "." + RandomHex(SecretLength);
            if (m_keepsUser) {
                // Stored before m_identity is set: if writing throws, nobody counts as signed in
                // with a key that was never kept.
                World::Files().Write(LocalIdentityFile, identity, FileAccess::OwnerOnly);
                World::Files().Flush();
            }
            m_identity = identity;
            // Raised after the change, so that a listener asking for CurrentUser gets the new one.
            OnStateChanged.Raise();
        }
        co_return;
    }

    void SignOut() override {
        if (m_keepsUser) {
            // The file goes first. If removing it throws, the user is still signed in; and if it
            // stayed, the next Restore would bring the user back.
            World::Files().Remove(LocalIdentityFile);
        }
        m_identity.reset();
        OnStateChanged.Raise();
    }

    Task<std::string> GetIdToken(bool) override {
        Restore();
        if (!m_identity) {
            throw InvalidOperationException("Nobody is signed in.");
        }
        // The token is the whole identity, secret included. The refresh flag changes nothing.
        co_return *m_identity;
    }

    Task<> SignInWithCredential(AuthCredential) override { return Unsupported(); }
    Task<> SignInWithCustomToken(std::string) override { return Unsupported(); }
    Task<> Link(AuthCredential) override { return Unsupported(); }
    Task<> Unlink(std::string) override { return Unsupported(); }

    Ref<Authentication> CreateSecondInstance(const std::string&) override {
        // With false it neither reads the first instance's file nor writes over it.
        return MakeRef<LocalAuthentication>(false);
    }

private:
    /// Throws for a file that cannot be used: it is the only key to an account, so no new user may take its place.
    void Restore() {
        if (m_identity || !m_keepsUser) {
            return;
        }
        std::optional<std::string> stored = World::Files().Read(LocalIdentityFile);
        // An empty result is no error and just means that nobody is signed in.
        if (stored && !IsWellFormed(*stored)) {
            throw IOException(fmt::format("The stored sign-in, {}, is damaged.", LocalIdentityFile));
        }
        m_identity = std::move(stored);
    }

    bool m_keepsUser;
    std::optional<std::string> m_identity;
};

} // namespace

Ref<Authentication> Authentication::MakeLocal() {
    return MakeRef<LocalAuthentication>(true);
}

} // namespace Velmor
