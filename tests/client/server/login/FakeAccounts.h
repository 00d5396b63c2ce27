/*
 * Imitates an authentication service and a platform's game services without a network. The fakes
 * share one FakeAccounts by reference, which must outlive them: a link made through one instance
 * is seen by the next, while the signed-in user belongs to each instance. Operations that can fail
 * go through Call before they change anything, so a scripted failure leaves user and link as they
 * were.
 */
#pragma once

#include <deque>
#include <map>

#include "platform/services/Authentication.h"
#include "platform/services/GameServices.h"

namespace Velmor {

/// What a hosted authentication service and a platform know of one player. Every secret in it starts with "secret-".
struct FakeAccounts {
    enum class Outcome { Fault, Cancel };

    /// Notes the call, and throws if that was asked for.
    void Call(const std::string& operation) {
        // Noted before the script is read, so failed calls are listed too.
        calls.push_back(operation);
        std::deque<Outcome>& script = failures[operation];
        if (script.empty()) {
            return;
        }
        const Outcome outcome = script.front();
        // Each entry serves one call. With Fault and Cancel queued, the first call throws
        // IOException, the second TaskCanceledException, and the third succeeds.
        script.pop_front();
        if (outcome == Outcome::Cancel) {
            throw TaskCanceledException();
        }
        throw IOException("No network.");
    }

    /// By operation, what becomes of its next calls.
    std::map<std::string, std::deque<Outcome>> failures;
    std::vector<std::string> calls;
    /// The user whom the platform account is linked to.
    std::string platformOwner;
    bool platformSignedIn = true;
    /// How many more codes the platform hands out before it falls silent.
    int codesLeft = 100;
    int usersMade = 0;
};

class FakeAuthentication final : public Authentication {
public:
    explicit FakeAuthentication(FakeAccounts& accounts) : m_accounts(accounts) {}

    std::optional<AuthUser> CurrentUser() override {
        // The last field is true unless the platform account is linked to this user, so Link turns
        // it false and Unlink true again.
        return user.empty() ? std::nullopt : std::optional(AuthUser{user, "", user != m_accounts.platformOwner});
    }
    Task<> SignInAnonymously() override {
        m_accounts.Call("anonymous");
        // The count is shared, so a second instance goes on with guest2 after guest1 and never
        // repeats a name.
        user = "guest" + std::to_string(++m_accounts.usersMade);
        co_return;
    }
    Task<> SignInWithCredential(AuthCredential) override {
        m_accounts.Call("credential");
        // If nobody is linked, the user becomes empty and CurrentUser reports none.
        user = m_accounts.platformOwner;
        co_return;
    }
    Task<> SignInWithCustomToken(std::string token) override {
        m_accounts.Call("custom");
        // The user is what follows the first dash, so "secret-guest1" gives "guest1". Without a
        // dash, npos + 1 wraps to 0 and the whole token is the user.
        user = token.substr(token.find('-') + 1);
        co_return;
    }
    void SignOut() override { user.clear(); }
    Task<std::string> GetIdToken(bool forceRefresh) override {
        // Only a forced refresh is noted and can fail.
        if (forceRefresh) {
            m_accounts.Call("token");
        }
        co_return "secret-" + user;
    }
    Task<> Link(AuthCredential) override {
        m_accounts.Call("link");
        // An existing link is refused even if it belongs to the same user.
        if (!m_accounts.platformOwner.empty()) {
            throw CredentialInUseException("It is in use.");
        }
        m_accounts.platformOwner = user;
        co_return;
    }
    Task<> Unlink(std::string) override {
        m_accounts.Call("unlink");
        m_accounts.platformOwner.clear();
        co_return;
    }
    Ref<Authentication> CreateSecondInstance(const std::string&) override {
        return MakeRef<FakeAuthentication>(m_accounts);
    }

    std::string user;

private:
    FakeAccounts& m_accounts;
};

class FakeGameServices final : public GameServices {
public:
    explicit FakeGameServices(FakeAccounts& accounts) : m_accounts(accounts) {}

    void Authenticate(std::function<void(bool)> answer) override { answer(IsAuthenticated()); }
    void SetDebugLogging(bool on) override { debugLogging = on; }
    bool IsAuthenticated() const override { return m_accounts.platformSignedIn; }
    void RequestAuthCode(std::function<void(const std::string&)> answer) override {
        // Each request uses up a code, also while signed out. With one left, the first request is
        // answered and the second never is, which differs from the empty code that a signed-out
        // platform gives.
        if (m_accounts.codesLeft-- > 0) {
            answer(IsAuthenticated() ? "secret-code" : "");
        }
    }

    bool debugLogging = false;

private:
    FakeAccounts& m_accounts;
};

} // namespace Velmor
