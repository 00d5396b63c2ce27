/*
 * These tests drive the local community service through its callbacks, against files that the test
 * can read and rewrite. Answers come in later frames, so the fixture's helpers wrap each call,
 * play frames until it succeeds or is refused, and hand the result back as a plain value. A
 * refusal lands in a shared field that stays set until a test resets it. Restarting replaces the
 * service with a new one on the same files, which is how the tests check what is kept, what is
 * repaired and what a changed file does.
 */
#include "core/Format.h"
#include "platform/services/CommunityService.h"
#include "tests/support/client/ClientTest.h"

namespace Velmor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr const char* Topic = "development-global-chat";

/// The stand-in, on the test's files, and what it answered.
class CommunityServiceTest : public ClientTest {
protected:
    void SetUp() override { Start(); }

    // Returns only once the service reports that it is initialised, so the calls that follow need
    // not wait for it.
    void Start() {
        service = CommunityService::MakeLocal();
        service->Init();
        RunUntil([this] { return service->IsInitialized(); });
    }

    void StartAgain() {
        Restart();
        Start();
    }

    /// Plays frames until the call has been answered, and fails on a refusal.
    template <class Call>
    void Answer(Call call) {
        // A refusal ends the wait just as success does, and is stored for the test to inspect.
        // Success does not clear an earlier refusal, so a test that expects a new one must reset
        // the field first. The callbacks refer to this local, so the function must not return
        // before one of them has run.
        bool answered = false;
        call([&] { answered = true; },
             [&](const CommunityError& error) {
                 refusal = error;
                 answered = true;
             });
        RunUntil([&] { return answered; });
    }

    // Gives back the activity as the service stored it, or a default one if the post was refused.
    // Check the refusal before relying on the result.
    CommunityActivity Post(const std::string& text, PostTarget target = PostTarget::InTopic(Topic)) {
        CommunityActivity posted;
        Answer([&](auto done, auto failed) {
            service->PostActivity(
                text, target,
                [&, done](const CommunityActivity& activity) {
                    // The inner callback runs after the lambda around it has returned, so it holds
                    // its own copy of done; the local it writes to lives on because Answer is
                    // still waiting.
                    posted = activity;
                    done();
                },
                failed);
        });
        return posted;
    }

    // An empty cursor starts at the newest entry, and a page's nextCursor continues from where
    // that page ended. A refused read gives back an empty page.
    CommunityPage<CommunityActivity> Read(ActivitiesQuery query, const std::string& cursor = "", int limit = 20) {
        CommunityPage<CommunityActivity> page;
        Answer([&](auto done, auto failed) {
            service->GetActivities(
                query, cursor, limit,
                [&, done](const auto& answer) {
                    page = answer;
                    done();
                },
                failed);
        });
        return page;
    }

    std::vector<std::string> Texts(const CommunityPage<CommunityActivity>& page) {
        std::vector<std::string> texts;
        for (const CommunityActivity& activity : page.entries) {
            texts.push_back(activity.text);
        }
        return texts;
    }

    Ref<CommunityService> service;
    std::optional<CommunityError> refusal;
};

TEST_F(CommunityServiceTest, AnswersInALaterFrameAndNeverDuringTheCall) {
    bool answered = false;
    service->GetGroups([&](const auto&) { answered = true; }, {});
    EXPECT_FALSE(answered);
    RunFrames(2);
    EXPECT_TRUE(answered);

    bool ready = false;
    // The service is initialised already, yet even then the callback waits for a later frame, so
    // callers meet one order of events in both cases.
    service->WhenInitialized([&] { ready = true; });
    EXPECT_FALSE(ready);
    RunFrames(2);
    EXPECT_TRUE(ready);
}

TEST_F(CommunityServiceTest, AFeedGreetsItsFirstReaderOnceAndPagesNewestFirst) {
    EXPECT_THAT(Texts(Read(ActivitiesQuery::InTopic(Topic))), ElementsAre(HasSubstr("Welcome, neighbour!")));
    for (int index = 1; index <= 4; ++index) {
        Post(Format("Tea {0}", index));
        clock.Advance(TimeSpan::FromSeconds(3));
    }

    // The feed holds five entries, the greeting and four posts. A limit of 3 leaves two for the
    // second page, which is therefore the last.
    const CommunityPage<CommunityActivity> newest = Read(ActivitiesQuery::InTopic(Topic), "", 3);
    EXPECT_THAT(Texts(newest), ElementsAre("Tea 4", "Tea 3", "Tea 2"));
    EXPECT_FALSE(newest.isLastPage);
    const CommunityPage<CommunityActivity> older = Read(ActivitiesQuery::InTopic(Topic), newest.nextCursor, 3);
    EXPECT_THAT(Texts(older), ElementsAre("Tea 1", HasSubstr("Welcome")));
    EXPECT_TRUE(older.isLastPage);
}

TEST_F(CommunityServiceTest, KeepsPostsReactionsAndMembershipsFromOneRunToTheNext) {
    Read(ActivitiesQuery::InTopic(Topic));
    const CommunityActivity posted = Post("Kept?");
    Answer([&](auto done, auto failed) { service->AddReaction("Heart", posted.id, done, failed); });
    Answer([&](auto done, auto failed) { service->JoinGroup("development-12", done, failed); });
    const std::string user = service->CurrentUser()->userId;

    StartAgain();
    EXPECT_EQ(service->CurrentUser()->userId, user);
    const CommunityPage<CommunityActivity> page = Read(ActivitiesQuery::InTopic(Topic));
    ASSERT_EQ(page.entries.front().text, "Kept?");
    EXPECT_THAT(page.entries.front().myReactions, ElementsAre("Heart"));
    EXPECT_EQ(page.entries.front().reactionsCount->at("Heart"), 1);
    // A refused read would give back no entries, so the single entry shows that the membership
    // outlived the restart.
    EXPECT_EQ(Read(ActivitiesQuery::InGroup("development-12")).entries.size(), 1u);
}

TEST_F(CommunityServiceTest, MakesAnAlliancesGroupOnDemandAndRefusesOtherUnknownNames) {
    std::optional<CommunityGroup> group;
    Answer([&](auto done, auto failed) {
        service->GetGroup(
            "production-4711",
            [&, done](const CommunityGroup& found) {
                group = found;
                done();
            },
            failed);
    });
    ASSERT_TRUE(group);
    EXPECT_FALSE(group->membership);

    // Each name misses part of the accepted form, a known prefix followed by a number. The refusal
    // is reset in every round, or the first one would make the later names pass as well.
    for (const char* name : {"nonsense", "../mock-client-group", "production-", "-4711"}) {
        refusal.reset();
        Answer([&](auto done, auto failed) { service->GetGroup(name, [done](const auto&) { done(); }, failed); });
        EXPECT_TRUE(refusal) << name;
    }
    refusal.reset();
    Read(ActivitiesQuery::InGroup("production-4711"));
    EXPECT_TRUE(refusal) << "Only members read a group";
}

TEST_F(CommunityServiceTest, RefusesFloodingBannedPostersAndOthersRemovingAPost) {
    // Read before any post is made, so the front entry is the greeting, whose ID serves further
    // down for the removal.
    const CommunityPage<CommunityActivity> page = Read(ActivitiesQuery::InTopic(Topic));
    // Eight posts in a row, with no clock.Advance between them, are accepted; the ninth is
    // refused.
    for (int index = 0; index < 8; ++index) {
        Post("Again");
    }
    EXPECT_FALSE(refusal);
    Post("Again");
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->code, CommunityError::PostingTooFast);

    refusal.reset();
    Answer([&](auto done, auto failed) { service->RemoveActivities({page.entries.front().id}, done, failed); });
    EXPECT_TRUE(refusal) << "The greeting is not the player's";

    std::string stored = *files.Read(CommunityService::LocalFile);
    // The eight characters replaced are exactly the opening of the user object. The new text opens
    // it again, puts the ban first and ends in a comma, so the fields already stored follow on as
    // valid JSON.
    stored.replace(stored.find("\"user\":{"), 8, R"("user":{"ban":{"expiration":638000000000000000,"reason":"Rude"},)");
    files.Write(CommunityService::LocalFile, stored);
    // The service reads the edited file only when it starts, so the ban needs a restart to take
    // effect.
    StartAgain();
    refusal.reset();
    Post("Still here");
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->code, CommunityError::BannedFromPosting);
    EXPECT_EQ(service->CurrentUser()->ban->reason, "Rude");
}

TEST_F(CommunityServiceTest, KeepsNoTokenAndKnowsTheSameTokenAsTheSameAccount) {
    const std::string token = "eyJhbGciOi.secret-part.signature";
    bool conflict = false;
    Answer([&](auto done, auto failed) { service->AddIdentity({"kettlewick-local", token}, done, {}, failed); });
    EXPECT_FALSE(service->CurrentUser()->isAnonymous);
    EXPECT_THAT(*files.Read(CommunityService::LocalFile), Not(HasSubstr("secret-part")));

    Answer([&](auto done, auto failed) {
        service->AddIdentity(
            {"kettlewick-local", "another"}, done,
            [&, done] {
                // The account already has an identity from this provider, so a different token is
                // a conflict. That has a callback of its own, which must also call done or the
                // wait would not end.
                conflict = true;
                done();
            },
            failed);
    });
    EXPECT_TRUE(conflict);
}

TEST_F(CommunityServiceTest, ADamagedFileStartsAfreshAndEachIsKeptAsideAndToldOf) {
    const std::string file = CommunityService::LocalFile;
    // The contents fail in different ways: broken syntax, no user, an empty user ID, no
    // nextSequence, and in the last a post whose sequence equals nextSequence.
    const char* damaged[] = {
        "{not json",
        "{}",
        "null",
        R"({"nextSequence":3,"activities":[]})",
        R"({"user":{"userId":""},"nextSequence":3})",
        R"({"user":{"userId":"local-1"}})",
        R"({"user":{"userId":"local-1"},"nextSequence":2,"activities":[{"id":"a2","sequence":2,"text":"mine"}]})",
    };
    for (size_t round = 0; round < std::size(damaged); ++round) {
        SCOPED_TRACE(damaged[round]);
        files.Write(file, damaged[round]);
        complaints.clear();
        StartAgain();
        // The first copy has no number and the second ends in -2, so an earlier copy is not
        // overwritten by a later one.
        const std::string copy = file + (round == 0 ? ".damaged" : Format(".damaged-{0}", round + 1));
        EXPECT_EQ(files.Read(copy), damaged[round]);
        EXPECT_THAT(complaints, ElementsAre(HasSubstr("keeps the old one as " + copy)));
        EXPECT_THAT(service->CurrentUser()->userId, HasSubstr("local-"));
        EXPECT_THAT(Texts(Read(ActivitiesQuery::InTopic(Topic))), ElementsAre(HasSubstr("Welcome")));
    }
    complaints.clear();
}

TEST_F(CommunityServiceTest, APostPastTheLastNumberIsRefused) {
    // This is the largest signed 64-bit value, so no number can follow it. The file itself still
    // loads, and it is the post that is refused.
    files.Write(CommunityService::LocalFile, R"({"user":{"userId":"local-1"},"nextSequence":9223372036854775807})");
    StartAgain();
    Post("One too many");
    ASSERT_TRUE(refusal);
    EXPECT_THAT(refusal->message, HasSubstr("numbered"));
}

} // namespace
} // namespace Velmor
