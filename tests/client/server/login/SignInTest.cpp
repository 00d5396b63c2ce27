/*
 * Checks the sign-in manager against fake accounts in which failures are planned by operation name
 * and the calls made are listed. StartOnline gives every case a fresh game and fresh accounts, and
 * OutcomeOf turns a callback into a plain result. The last test uses a real folder instead, to
 * follow the local identity from one start to the next.
 */
#include "client/frame/KettlewickConfigurationScriptable.h"
#include "client/frame/start/StartMenu.h"
#include "client/server/login/AuthManager.h"
#include "platform/desktop/Process.h"
#include "platform/services/Service.h"
#include "platform/services/files/DiskFileStore.h"
#include "tests/client/server/login/FakeAccounts.h"
#include "tests/support/Scratch.h"
#include "tests/support/client/ClientTest.h"

namespace Velmor {
namespace {

using enum FakeAccounts::Outcome;
using Failures = decltype(FakeAccounts::failures);
using Names = std::vector<std::string>;

class SignInTest : public ClientTest {
protected:
    SignInTest() { StartOnline(); }
    // The inherited world would outlive accounts, auth and platform, so it is ended before they
    // are.
    ~SignInTest() override { world.reset(); }

    void StartOnline() {
        Restart();
        // Reset in place, because platform is built once from this object and goes on using it
        // through every restart.
        accounts = {};
        auth = MakeRef<FakeAuthentication>(accounts);
        KettlewickConfigurationScriptable::Instance().m_clientType = ClientType::HTTP;
        Service<Authentication>::Provide(auth);
        Service<GameServices>::Provide(platform);
    }
    /// Gives the one result that the operation calls back with.
    template <class Result>
    Result OutcomeOf(const std::function<void(std::function<void(Result)>)>& operation) {
        std::vector<Result> results;
        operation([&](Result result) { results.push_back(result); });
        RunUntil([&] { return !results.empty(); }, 40);
        // Some frames more after the first result, so that a callback made twice is caught by the
        // size check.
        RunFrames(5);
        EXPECT_EQ(results.size(), 1);
        // If no result came in time, at() throws and ends the test, where an index would read past
        // the end.
        return results.at(0);
    }
    bool AutoLogin() {
        return OutcomeOf<bool>([](auto callback) { AuthManager::Instance()->AttemptAutoLogin(callback); });
    }
    bool AnonymousLogin() {
        return OutcomeOf<bool>(
            [](auto callback) { AuthManager::Instance()->AuthenticateAndSignInViaAnonymous_WithRetry(callback); });
    }

    FakeAccounts accounts;
    Ref<FakeAuthentication> auth;
    Ref<FakeGameServices> platform = MakeRef<FakeGameServices>(accounts);
};

// Each step may fail once, whether by Cancel or Fault, and is then repeated. A second failure ends
// the sign-in, so {Cancel, Fault} on "credential" gives two credential calls and no call for a
// token.
TEST_F(SignInTest, EachStepIsTriedTwice) {
    struct Case {
        bool platformSignedIn;
        Failures failures;
        Names calls;
        /// Empty if the sign-in gives up.
        std::string userId;
    };
    for (const Case& given : std::vector<Case>{
             {false, {}, {"anonymous", "token"}, "guest1"},
             {false,
              {{"anonymous", {Cancel}}, {"token", {Fault}}},
              {"anonymous", "anonymous", "token", "token"},
              "guest1"},
             {false, {{"anonymous", {Fault, Fault}}}, {"anonymous", "anonymous"}, ""},
             {true, {{"credential", {Fault}}}, {"credential", "credential", "token"}, "owner"},
             {true, {{"credential", {Cancel, Fault}}}, {"credential", "credential"}, ""},
             {true, {{"token", {Fault, Cancel}}}, {"credential", "token", "token"}, ""},
         }) {
        // All cases share one loop, so the expected calls are added to a failure's message to tell
        // which case it was.
        SCOPED_TRACE(testing::PrintToString(given.calls));
        StartOnline();
        accounts.platformOwner = "owner";
        accounts.platformSignedIn = given.platformSignedIn;
        // The plans go in after StartOnline, which would wipe them.
        accounts.failures = given.failures;
        EXPECT_EQ(AutoLogin(), !given.userId.empty());
        EXPECT_EQ(accounts.calls, given.calls);
        EXPECT_EQ(AuthManager::Instance()->FirebaseId, given.userId);
        // The step depends on the kind of sign-in and not on its success: cases that give up end
        // on the same number as those that go through.
        EXPECT_EQ(static_cast<int>(StartMenu::CurrentInitializationStep()), given.platformSignedIn ? 12 : 15);
    }
    EXPECT_FALSE(platform->debugLogging);
    EXPECT_THAT(logged, testing::Not(testing::Contains(testing::HasSubstr("secret-"))));
}

TEST_F(SignInTest, TheFallBackKeepsAUserWhoOnlyLacksAToken) {
    accounts.platformOwner = "owner";
    // Two faults use up both tries. The owner is then signed in but has no token, so the automatic
    // login reports failure.
    accounts.failures["token"] = {Fault, Fault};
    Names announced;
    AuthManager::Instance()->m_onFirebaseIdReceived.Add(this, [&](const std::string& id) { announced.push_back(id); });
    EXPECT_FALSE(AutoLogin());
    EXPECT_TRUE(AnonymousLogin());
    // The anonymous login keeps the owner instead of making a guest. A second success does not
    // announce the id again.
    EXPECT_TRUE(AnonymousLogin());
    EXPECT_EQ(auth->user, "owner");
    EXPECT_EQ(announced, Names{"owner"});
}

TEST_F(SignInTest, ARestoredSignInThatCannotBeRefreshedFailsOnlyOnline) {
    auth->user = "guest";
    accounts.failures["token"] = {Fault, Fault};
    // The user is already there, but both tries for a token fail, and online this makes Initialize
    // throw.
    EXPECT_THROW(Await(AuthManager::Instance()->Initialize()), IOException);

    accounts.calls.clear();
    // As a mock client the game restores the same user without a single call to the accounts.
    KettlewickConfigurationScriptable::Instance().m_clientType = ClientType::Mock;
    Await(AuthManager::Instance()->Initialize());
    EXPECT_EQ(accounts.calls, Names{});
}

TEST_F(SignInTest, ALinkTellsWhyItFailed) {
    using enum LinkAttemptResult;
    // Each entry disturbs one thing in a fresh state and names the result expected from it. The
    // first changes nothing and is the only one that succeeds.
    const std::vector<std::pair<std::function<void()>, LinkAttemptResult>> cases{
        {[] {}, Success},
        {[&] { accounts.platformOwner = "other"; }, AlreadyLinked},
        {[&] { accounts.failures["link"] = {Fault}; }, LinkFailed},
        {[&] { accounts.failures["link"] = {Cancel}; }, LinkCanceled},
        {[&] { accounts.platformSignedIn = false; }, CredentialFailed},
        {[&] { accounts.codesLeft = 0; }, CredentialFailed},
        {[&] { accounts.failures["custom"] = {Fault}; }, CredentialFailed},
        {[&] { accounts.failures["custom"] = {Cancel}; }, CredentialCanceled},
    };
    for (const auto& [arrange, expected] : cases) {
        StartOnline();
        auth->user = "guest";
        // Has to follow StartOnline, which resets the accounts that the entry changes.
        arrange();
        EXPECT_EQ(OutcomeOf<LinkAttemptResult>(
                      [](auto callback) { AuthManager::LinkWithCustomToken("secret-far", callback); }),
                  expected);
        // Whatever the reason for a failure, the player must not count as linked afterwards.
        EXPECT_EQ(AuthManager::GetPlayerProviderLinkState() == PlayerProviderLinkState::IsLinked, expected == Success);
    }
}

TEST_F(SignInTest, TheLocalIdentityIsForItsOwnerLastsAndIsNeverReplaced) {
    const ScratchFolder folder;
    DiskFileStore disk(folder.Path());
    // Builds a new world on the same disk, as a restart of the game would. An empty result stands
    // for a failed sign-in.
    const auto signIn = [&] {
        world.emplace(WorldSetup{host, disk, audio, FindContentFolder()});
        KettlewickConfigurationScriptable::Instance().m_clientType = ClientType::HTTP;
        return AnonymousLogin() ? AuthManager::Instance()->FirebaseId : "";
    };
    const std::string first = signIn();
    EXPECT_NE(first, "");
    EXPECT_EQ(signIn(), first);
    using std::filesystem::perms;
    // Only the owner may read or write the identity. The unqualified status is found in
    // std::filesystem through its path argument.
    EXPECT_EQ(status(folder.Path() / Authentication::LocalIdentityFile).permissions(),
              perms::owner_read | perms::owner_write);

    disk.Write(Authentication::LocalIdentityFile, "damaged");
    // A damaged identity makes the sign-in fail. Making a new one would lose the old user, so the
    // file must also be left as it is.
    EXPECT_EQ(signIn(), "");
    EXPECT_EQ(disk.Read(Authentication::LocalIdentityFile), "damaged");
    // The world uses disk, which is local to this test and gone before the fixture's destructor
    // runs.
    world.reset();
}

} // namespace
} // namespace Velmor
