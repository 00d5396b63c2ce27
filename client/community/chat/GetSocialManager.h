#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Event.h"
#include "platform/scene/PerRun.h"
#include "platform/services/CommunityService.h"

namespace Velmor {

class Alliance;

/// The game's one connection with the hosted community service, where the alliance chat and the global chat live. It
/// signs the player in with the token of the login answer, keeps their name and their notification switch there, and
/// keeps them a member of the one group of their present alliance. None of it is saved, and the token is never logged.
class GetSocialManager {
public:
    static constexpr const char* MOCK_CLIENT_GROUP_ID = "mock-client-group";
    static constexpr const char* PLAYER_ID_PROPERTY = "player_id";
    /// Server validations of the alliance's group in one run.
    static constexpr int _groupCreationRetries = 5;
    /// Between a failed membership update and the next try.
    static constexpr float RetryDelaySeconds = 5;

    using RefreshDelegate = Event<>;
    using AvailableDelegate = Event<bool>;

    static inline PerRun<RefreshDelegate> OnMembershipUpdateFlowFinish;
    static inline PerRun<AvailableDelegate> OnGroupChatAvailabilityChanged;

    static CommunityService& Service();

    static void Init();
    /// The token is a secret: it goes to the service and nowhere else.
    static void SetJWT(std::optional<std::string> token);
    static void SetPlayerIdProperty(int playerID);
    static void UpdatePushNotificationsAreEnabled();
    static void UpdateUserNameFromSettings();
    static void SetProperty(const std::string& propertyName, const std::string& propertyValue, bool isPublic);
    static void UpdateUserProperties(const CommunityUserUpdate& update);
    /// Calls back once the user carries this game's identity.
    static void IdentifyUser(std::function<void()> callback);
    static bool UserIsLoggedIn();
    static void UpdateAllianceChatAvailability();

    static bool GroupChatIsAvailable() { return *_groupChatIsAvailable; }
    static void SetGroupChatIsAvailable(bool available);

    static std::string EnvironmentString();
    static std::string ProviderName() { return "kettlewick-" + EnvironmentString(); }
    static std::string AllianceId();
    static std::string AllianceGroupID();
    static std::string GlobalChatTopic();
    static bool IsMemberOfRealAlliance();

    static void ShowChatMenu(std::function<void()> hideAction);
    /// The first page of the alliance's feed, or none after a failure.
    static void GetActivitiesInCurrentGroup(
        std::function<void(const std::vector<CommunityActivity>*)> activitiesCallback);
    static void PrintError(const CommunityError& error, const std::string& callerContext);

    /// The group of the present alliance, once it has been found and joined.
    static const std::optional<CommunityGroup>& CorrectGroup() { return *_correctGroup; }

private:
    static void OnInitialized();
    static void CheckAllianceChatAvailability();
    static void UpdateAllianceGroupChat(const Ref<Alliance>& alliance);
    static void UpdateGroups();
    static void RemoveSelfFromInvalidGroups();
    static void GetGroupForCurrentAlliance();
    static void MakeSureUserIsMemberInGroup(const CommunityGroup& group);
    static void CorrectGroupFoundAndJoined(const CommunityGroup& group);
    /// Ends a failed update after the delay, so that the check that waits for it does not ask again at once.
    static void FinishFailedUpdate();
    static void OnAllianceUpdated(Ref<Alliance> alliance);
    static void OnNotificationClicked(const CommunityNotification& notification);

    static inline PerRun<std::optional<CommunityGroup>> _correctGroup;
    static inline PerRun<std::vector<CommunityGroup>> _currentMembershipGroups;
    static inline PerRun<bool> _currentlyUpdatingMemberships;
    static inline PerRun<bool> _showPlayerTooltipErrors;
    static inline PerRun<int> _groupCreationRetryCount;
    static inline PerRun<std::optional<int>> _serverPlayerId;
    static inline PerRun<std::optional<std::string>> _jwt;
    static inline PerRun<bool> _groupChatIsAvailable;
};

} // namespace Velmor
