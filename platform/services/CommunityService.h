#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Enums.h"
#include "core/OrderedMap.h"
#include "core/Pointers.h"

namespace Velmor {

/// What the community service said when it refused.
struct CommunityError {
    static void Describe(Type<CommunityError>& type);

    // The codes that callers act on.
    static constexpr int BannedFromPosting = 208;
    static constexpr int BannedFromActivities = 6011;
    static constexpr int PostingTooFast = 6020;

    int code = 0;
    std::string message;
};

struct CommunityBan {
    static void Describe(Type<CommunityBan>& type);

    /// In ticks of 100 ns from the year 1.
    int64_t expiration = 0;
    std::string reason;
};

/// The player as the community service knows them.
struct CommunityUser {
    static void Describe(Type<CommunityUser>& type);

    std::string userId;
    std::string displayName;
    bool isAnonymous = true;
    /// The user's id at each identity provider, by the provider's id.
    OrderedMap<std::string, std::string> identities;
    std::optional<CommunityBan> ban;
};

/// A proof that the game vouches for the player. Its token is a secret: it is sent and never shown.
struct CommunityIdentity {
    std::string providerId;
    std::string token;
};

struct CommunityUserUpdate {
    std::optional<std::string> displayName;
    std::optional<std::string> avatarUrl;
    OrderedMap<std::string, std::string> publicProperties;
    OrderedMap<std::string, std::string> privateProperties;
};

struct CommunityMembership {
    static void Describe(Type<CommunityMembership>& type);

    std::string userId;
};

struct CommunityGroup {
    static void Describe(Type<CommunityGroup>& type);

    std::string id;
    std::string title;
    std::string description;
    std::string avatarUrl;
    /// None while the current user is no member.
    std::optional<CommunityMembership> membership;
};

struct CommunityAuthor {
    static void Describe(Type<CommunityAuthor>& type);

    std::string userId;
    std::string displayName;
    std::string avatarUrl;
};

/// A post, or a comment on one.
struct CommunityActivity {
    static void Describe(Type<CommunityActivity>& type);

    std::string id;
    std::string text;
    /// In seconds from 1970, UTC.
    int64_t createdAt = 0;
    CommunityAuthor author;
    int commentsCount = 0;
    /// By the reaction's name; none when nobody has reacted.
    std::optional<OrderedMap<std::string, int>> reactionsCount;
    /// The current user's own.
    std::vector<std::string> myReactions;
};

enum class CommunityFeedKind { Group, Topic, Comments };
BOOST_DESCRIBE_ENUM(CommunityFeedKind, Group, Topic, Comments)

/// The activities of a group or a topic, or the comments on an activity; also where a post goes.
struct CommunityFeed {
    static CommunityFeed InGroup(std::string id) { return {CommunityFeedKind::Group, std::move(id)}; }
    static CommunityFeed InTopic(std::string id) { return {CommunityFeedKind::Topic, std::move(id)}; }
    static CommunityFeed CommentsOn(std::string activityId) {
        return {CommunityFeedKind::Comments, std::move(activityId)};
    }

    std::string ToString() const;

    CommunityFeedKind kind = CommunityFeedKind::Topic;
    std::string id;
};

using ActivitiesQuery = CommunityFeed;
using PostTarget = CommunityFeed;

/// Newest first.
template <class T>
struct CommunityPage {
    std::vector<T> entries;
    /// Of the next older page.
    std::string nextCursor;
    bool isLastPage = true;
};

enum class CommunityReportReason { Spam, InappropriateContent };
BOOST_DESCRIBE_ENUM(CommunityReportReason, Spam, InappropriateContent)

struct CommunityNotification {
    std::string title;
    std::string text;
    std::string action;
};

/// A hosted service of players who talk: groups, feeds of activities with comments and reactions, reports, and push
/// notifications. It answers on the main thread, always in a later frame than that of the call.
class CommunityService : public Object {
public:
    template <class T>
    using Result = std::function<void(const T&)>;
    using Done = std::function<void()>;
    using Failure = std::function<void(const CommunityError&)>;

    /// Of a page that the caller leaves to the service.
    static constexpr int DefaultPageSize = 20;
    /// The file of the data folder in which the local stand-in keeps its groups and posts.
    static constexpr const char* LocalFile = "community.json";

    /// Has only the player and a greeter. It holds the group "mock-client-group", the topics "development-global-chat"
    /// and "production-global-chat", and makes a group "<environment>-<number>" when one is first asked for.
    static Ref<CommunityService> MakeLocal();

    virtual void Init() = 0;
    virtual bool IsInitialized() const = 0;
    /// Runs `work` once the service is ready: in a later frame, even when it is already.
    virtual void WhenInitialized(Done work) = 0;

    /// None before it is initialised.
    virtual std::optional<CommunityUser> CurrentUser() const = 0;
    /// `conflict` means that another user has the identity.
    virtual void AddIdentity(CommunityIdentity identity, Done success, Done conflict, Failure failure) = 0;
    virtual void SwitchUser(CommunityIdentity identity, Done success, Failure failure) = 0;
    virtual void UpdateUser(CommunityUserUpdate update, Done success, Failure failure) = 0;

    virtual void RegisterForPushNotifications() = 0;
    virtual void SetPushNotificationsEnabled(bool enabled, Done success, Failure failure) = 0;
    virtual void SetNotificationClickedHandler(std::function<void(const CommunityNotification&)> handler) = 0;
    /// What the service does with a notification's action when the game does nothing of its own.
    virtual void HandleNotificationAction(const std::string& action) = 0;

    /// Those that the current user is a member of.
    virtual void GetGroups(Result<std::vector<CommunityGroup>> success, Failure failure) = 0;
    virtual void GetGroup(std::string groupId, Result<CommunityGroup> success, Failure failure) = 0;
    virtual void JoinGroup(std::string groupId, Done success, Failure failure) = 0;
    virtual void RemoveGroupMembers(std::string groupId, std::vector<std::string> userIds, Done success,
                                    Failure failure) = 0;

    /// The page after `cursor`, or the newest for an empty one.
    virtual void GetActivities(ActivitiesQuery query, std::string cursor, int limit,
                               Result<CommunityPage<CommunityActivity>> success, Failure failure) = 0;
    virtual void GetActivity(std::string activityId, Result<CommunityActivity> success, Failure failure) = 0;
    virtual void PostActivity(std::string text, PostTarget target, Result<CommunityActivity> success,
                              Failure failure) = 0;
    virtual void RemoveActivities(std::vector<std::string> activityIds, Done success, Failure failure) = 0;
    virtual void ReportActivity(std::string activityId, CommunityReportReason reason, std::string explanation,
                                Done success, Failure failure) = 0;
    virtual void AddReaction(std::string reaction, std::string activityId, Done success, Failure failure) = 0;
    virtual void RemoveReaction(std::string reaction, std::string activityId, Done success, Failure failure) = 0;
};

} // namespace Velmor
