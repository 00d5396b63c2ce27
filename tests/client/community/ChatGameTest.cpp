/*
 * Runs the chat in a started game on a community service that passes calls to the local one, can
 * make group queries and joins fail, and counts them. The service is provided before the game
 * starts, so the game and the test hold the same object. OpenChat() leads to the menu by touch,
 * Post() puts posts into the service without going through the menu, and ShownTexts() reads back
 * what a view displays. The online fixture sets up a loopback server before the same start, which
 * changes the chat's provider and group.
 */
#include "client/community/chat/ChatMenu.h"
#include "client/community/chat/CommentActivitiesView.h"
#include "client/community/chat/GetSocialManager.h"
#include "client/community/chat/GroupActivitiesView.h"
#include "client/community/chat/OpenChatButton.h"
#include "client/community/chat/TopicActivitiesView.h"
#include "client/frame/save/ClientSaveSections.h"
#include "client/ui/windows/DialogWindow.h"
#include "client/ui/windows/WindowManager.h"
#include "engine/save/AllianceSaveData.h"
#include "platform/services/Service.h"
#include "platform/ui/controls/InputField.h"
#include "tests/support/client/GameTest.h"
#include "tests/support/server/LoopbackServer.h"

namespace Velmor {
namespace {

using testing::ElementsAre;

/// The stand-in, but for the calls that are told to fail, which it counts.
class FailingCommunity final : public CommunityService {
public:
    void Init() override { real->Init(); }
    bool IsInitialized() const override { return real->IsInitialized(); }
    void WhenInitialized(Done work) override { real->WhenInitialized(std::move(work)); }
    std::optional<CommunityUser> CurrentUser() const override { return real->CurrentUser(); }
    void AddIdentity(CommunityIdentity identity, Done success, Done conflict, Failure failure) override {
        real->AddIdentity(std::move(identity), std::move(success), std::move(conflict), std::move(failure));
    }
    void SwitchUser(CommunityIdentity identity, Done success, Failure failure) override {
        real->SwitchUser(std::move(identity), std::move(success), std::move(failure));
    }
    void UpdateUser(CommunityUserUpdate update, Done success, Failure failure) override {
        real->UpdateUser(std::move(update), std::move(success), std::move(failure));
    }
    // Push notifications are left out: registering does nothing, and the click handler below is
    // dropped, so it is never called.
    void RegisterForPushNotifications() override {}
    void SetPushNotificationsEnabled(bool enabled, Done success, Failure failure) override {
        real->SetPushNotificationsEnabled(enabled, std::move(success), std::move(failure));
    }
    void SetNotificationClickedHandler(std::function<void(const CommunityNotification&)>) override {}
    void HandleNotificationAction(const std::string&) override {}
    // A refused query is counted too, as the count is raised first. The failure comes from asking
    // the inner service for a group it does not have, so it arrives the way its own failures do;
    // the success callback is empty because its type differs from the caller's.
    void GetGroups(Result<std::vector<CommunityGroup>> success, Failure failure) override {
        ++groupQueries;
        if (failGroups) {
            return real->GetGroup("no such group", {}, std::move(failure));
        }
        real->GetGroups(std::move(success), std::move(failure));
    }
    void GetGroup(std::string groupId, Result<CommunityGroup> success, Failure failure) override {
        real->GetGroup(std::move(groupId), std::move(success), std::move(failure));
    }
    void JoinGroup(std::string groupId, Done success, Failure failure) override {
        ++joins;
        real->JoinGroup(failJoins ? "no such group" : std::move(groupId), std::move(success), std::move(failure));
    }
    void RemoveGroupMembers(std::string groupId, std::vector<std::string> userIds, Done success,
                            Failure failure) override {
        real->RemoveGroupMembers(std::move(groupId), std::move(userIds), std::move(success), std::move(failure));
    }
    void GetActivities(ActivitiesQuery query, std::string cursor, int limit,
                       Result<CommunityPage<CommunityActivity>> success, Failure failure) override {
        real->GetActivities(std::move(query), std::move(cursor), limit, std::move(success), std::move(failure));
    }
    void GetActivity(std::string activityId, Result<CommunityActivity> success, Failure failure) override {
        real->GetActivity(std::move(activityId), std::move(success), std::move(failure));
    }
    void PostActivity(std::string text, PostTarget target, Result<CommunityActivity> success,
                      Failure failure) override {
        real->PostActivity(std::move(text), std::move(target), std::move(success), std::move(failure));
    }
    void RemoveActivities(std::vector<std::string> activityIds, Done success, Failure failure) override {
        real->RemoveActivities(std::move(activityIds), std::move(success), std::move(failure));
    }
    void ReportActivity(std::string activityId, CommunityReportReason reason, std::string explanation, Done success,
                        Failure failure) override {
        real->ReportActivity(std::move(activityId), reason, std::move(explanation), std::move(success),
                             std::move(failure));
    }
    void AddReaction(std::string reaction, std::string activityId, Done success, Failure failure) override {
        real->AddReaction(std::move(reaction), std::move(activityId), std::move(success), std::move(failure));
    }
    void RemoveReaction(std::string reaction, std::string activityId, Done success, Failure failure) override {
        real->RemoveReaction(std::move(reaction), std::move(activityId), std::move(success), std::move(failure));
    }

    Ref<CommunityService> real = CommunityService::MakeLocal();
    bool failGroups = false;
    bool failJoins = false;
    int groupQueries = 0;
    int joins = 0;
};

class ChatGameTest : public GameTest {
protected:
    void SetUp() override {
        // Has to come before StartGame(), or the game would start on another service than the one
        // the tests steer.
        Service<CommunityService>::Provide(community);
        StartGame();
    }

    Handle<ChatMenu> OpenChat() {
        TapOn("ChatButton");
        RunUntil([] { return WindowManager::GetExistingWindow<ChatMenu>(true) && !WindowManager::IsLoadingWindow(); });
        RunSeconds(1);
        return WindowManager::GetExistingWindow<ChatMenu>(true);
    }

    std::vector<std::string> ShownTexts(const ChatView<>& view) {
        std::vector<std::string> texts;
        for (const Handle<ChatElement<>>& row : view.ShownRows()) {
            texts.push_back(Cast<ChatElement<CommunityActivity>>(row)->DisplayedItem->text);
        }
        return texts;
    }

    // The callback writes into a local variable, so the method may not return before it has run.
    // The activity returned carries the id that comments need.
    CommunityActivity Post(const std::string& text, PostTarget target) {
        std::optional<CommunityActivity> posted;
        community->PostActivity(text, std::move(target), [&](const CommunityActivity& activity) { posted = activity; },
                                {});
        RunUntil([&] { return posted.has_value(); });
        return *posted;
    }

    Ref<FailingCommunity> community = MakeRef<FailingCommunity>();
};

TEST_F(ChatGameTest, OfflineTheAllianceChatIsTheMockGroupAndOpensWithoutAnIdentity) {
    EXPECT_EQ(GetSocialManager::EnvironmentString(), "mock");
    EXPECT_EQ(GetSocialManager::AllianceGroupID(), "mock-client-group");
    EXPECT_EQ(GetSocialManager::GlobalChatTopic(), "development-global-chat");
    RunUntil([] { return GetSocialManager::GroupChatIsAvailable(); });
    EXPECT_EQ(GetSocialManager::CorrectGroup()->id, "mock-client-group");
    EXPECT_TRUE(community->CurrentUser()->identities.empty());
}

TEST_F(ChatGameTest, AFailedMembershipUpdateWaitsBeforeItTriesAgain) {
    // The first membership has to succeed before failures are switched on, or the retries counted
    // below could belong to the start of the game.
    RunUntil([] { return GetSocialManager::GroupChatIsAvailable(); });
    community->failGroups = true;
    // Another alliance, whose group is still to be found.
    AllianceSaveData::OnAllianceUpdated.Raise(nullptr);
    GetSocialManager::UpdateAllianceChatAvailability();
    const int before = community->groupQueries;
    RunSeconds(30);
    const int tries = community->groupQueries - before;
    EXPECT_GE(tries, 2);
    // Two tries show that it goes on, and the upper bound shows that it waits in between. With a
    // delay of 10 seconds, for example, at most 30 / 10 + 1 = 4 tries fit, the extra one being for
    // a try at the very start.
    EXPECT_LE(tries, 30 / GetSocialManager::RetryDelaySeconds + 1);
    EXPECT_FALSE(GetSocialManager::GroupChatIsAvailable());

    community->failGroups = false;
    RunSeconds(GetSocialManager::RetryDelaySeconds + 1);
    EXPECT_TRUE(GetSocialManager::GroupChatIsAvailable());
    complaints.clear();
}

TEST_F(ChatGameTest, TheCommentsOfAnotherPostStartFromNothing) {
    GetSocialManager::Service().GetActivities(ActivitiesQuery::InTopic("development-global-chat"), "", 20,
                                              [](const auto&) {}, {});
    RunFrames(2);
    const CommunityActivity first = Post("First", PostTarget::InTopic("development-global-chat"));
    const CommunityActivity second = Post("Second", PostTarget::InTopic("development-global-chat"));
    Post("On the first", PostTarget::CommentsOn(first.id));
    ClientChatSaveData::Instance().UpdateLastSeenGlobalChatActivityTimestamp(1);

    const Handle<ChatMenu> menu = OpenChat();
    const Handle<CommentActivitiesView> comments = menu->m_commentActivitiesView;
    // Throws when no row has the id, so a missing post ends the test with a message and no empty
    // handle reaches GoToComments().
    const auto rowOf = [&](const std::string& id) {
        for (const Handle<ChatElement<>>& row : menu->m_topicActivitiesView->ShownRows()) {
            if (row->DisplayedItemId() == id) {
                return Cast<ChatElement<CommunityActivity>>(row);
            }
        }
        throw InvalidOperationException("The post is not shown");
    };
    RunUntil([&] { return menu->m_topicActivitiesView->ShownRows().size() == 3; });

    menu->GoToComments(rowOf(first.id));
    RunUntil([&] { return ShownTexts(*comments) == std::vector<std::string>{"On the first"}; });
    menu->GoToComments(rowOf(second.id));
    // After one frame the first post's comment must be gone; it may not stay until the answer for
    // the second arrives. The empty cursor means that paging starts over as well.
    RunFrames(1);
    EXPECT_THAT(ShownTexts(*comments), ElementsAre());
    EXPECT_EQ(comments->NextCursor(), "");
    RunSeconds(12);
    EXPECT_THAT(ShownTexts(*comments), ElementsAre());
}

TEST_F(ChatGameTest, TheBadgeCountsOthersNewPostsAndAFeedNeverOpened) {
    ClientChatSaveData& seen = ClientChatSaveData::Instance();
    const std::string user = community->CurrentUser()->userId;
    const auto activity = [&](std::string author, int64_t createdAt) {
        CommunityActivity made;
        made.author.userId = std::move(author);
        made.createdAt = createdAt;
        return made;
    };
    // No feed has been loaded and neither chat has been opened, yet the count is 1 and not 2: a
    // chat never opened does not add up with the other.
    EXPECT_EQ(OpenChatButton::CountUnread(nullptr), 1) << "The alliance's chat was never opened";
    const std::vector<CommunityActivity> mine{activity(user, 5)};
    // Counting has a side effect here: finding the player's own post while there is no stamp yet
    // sets the alliance's to 1. The order of these checks therefore matters.
    EXPECT_EQ(OpenChatButton::CountUnread(&mine), 1) << "Nothing new, and the island's chat never opened";
    EXPECT_EQ(seen.LastSeenAllianceActivityTimestamp(), 1) << "A post of one's own counts as a visit";

    seen.UpdateLastSeenGlobalChatActivityTimestamp(1);
    seen.UpdatemLastSeenAllianceActivityTimestamp(100);
    // With the stamp at 100, the post at 90 is old, the one at exactly 100 counts as seen, and the
    // one at 200 is the player's own, which leaves 0.
    std::vector<CommunityActivity> feed{activity(user, 200), activity("other", 90), activity("other", 100)};
    EXPECT_EQ(OpenChatButton::CountUnread(&feed), 0);
    // These posts run from 101 to 111, all after the stamp, so all 11 count. The player's post at
    // 200 must not move the stamp forward, or they would pass for seen. The number is not capped
    // here; that is left to the badge's text.
    for (int index = 0; index < 11; ++index) {
        feed.push_back(activity("other", 101 + index));
    }
    EXPECT_EQ(OpenChatButton::CountUnread(&feed), 11);
    EXPECT_EQ(OpenChatButton::CountUnread(nullptr), 0);
}

TEST_F(ChatGameTest, ABannedPlayerHearsUntilWhenAndWhyAndKeepsWhatTheyTyped) {
    RunUntil([] { return GetSocialManager::GroupChatIsAvailable(); });
    std::string stored = *files.Read(CommunityService::LocalFile);
    // Replaces the 8 characters that open the user object with the same opening and a ban. The
    // comma at the end relies on another field following in the object, and the date that the
    // dialog shows below comes from the expiration.
    stored.replace(stored.find("\"user\":{"), 8,
                   R"("user":{"ban":{"expiration":638900000000000000,"reason":"Rude words"},)");
    files.Write(CommunityService::LocalFile, stored);
    RestartGame();
    ClientChatSaveData::Instance().UpdateLastSeenGlobalChatActivityTimestamp(1);

    const Handle<ChatMenu> menu = OpenChat();
    menu->m_inputField->SetText("Hello?");
    TapOn("Send");
    RunUntil([] { return WindowManager::GetExistingWindow<DialogWindow>(true) != nullptr; });
    RunSeconds(1);
    EXPECT_TRUE(Shows("can't chat"));
    EXPECT_TRUE(Shows("Rude words"));
    EXPECT_TRUE(Shows("08/05/2025"));
    EXPECT_EQ(menu->m_inputField->Text(), "Hello?");
    complaints.clear();
}

class OnlineChatGameTest : public ChatGameTest {
protected:
    void SetUp() override {
        configuration.UseLocalServer(server.Address());
        server.ServeThisRun();
        ChatGameTest::SetUp();
    }

    // The configuration belongs to a base class and is therefore built before this member, which
    // reads the version from it.
    LoopbackServer server{configuration.m_engineVersion};
};

TEST_F(OnlineChatGameTest, AnAllianceOfOneHasNoChatAndTheTokenGoesOnlyToTheService) {
    EXPECT_EQ(GetSocialManager::ProviderName(), "kettlewick-local");
    EXPECT_EQ(GetSocialManager::AllianceGroupID(), "local-" + GetSocialManager::AllianceId());
    RunSeconds(3);
    EXPECT_FALSE(GetSocialManager::GroupChatIsAvailable());
    // Zero queries says more than an unavailable chat: for an alliance of one, the groups are not
    // even asked for.
    EXPECT_EQ(community->groupQueries, 0);

    const std::string token = "eyJ0eXAi.very-secret-part.sig";
    GetSocialManager::SetJWT(token);
    RunUntil([] { return GetSocialManager::UserIsLoggedIn(); });
    // Shows that the token was used, so the searches below do not pass merely because it went
    // nowhere. They look for its middle part alone, which also finds a token that was cut or
    // split.
    EXPECT_TRUE(community->CurrentUser()->identities.contains("kettlewick-local"));
    for (const std::string& line : logged) {
        EXPECT_EQ(line.find("very-secret-part"), std::string::npos) << line;
    }
    EXPECT_EQ(files.Read(CommunityService::LocalFile)->find("very-secret-part"), std::string::npos);
    complaints.clear();
}

} // namespace
} // namespace Velmor
