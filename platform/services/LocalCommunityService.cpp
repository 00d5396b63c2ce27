/*
 * Runs the community service within the game itself, from one store in memory that is written
 * whole to a JSON file after changes. Init loads the store in a later frame; until then every
 * request that goes through Answer is refused. Each such request hands Answer a function that
 * checks, changes and saves the store and then returns the callback to run, or throws a Refusal
 * that becomes the caller's failure. Posts from all feeds share one list and one rising number,
 * which gives them their ids, their order and the cursors of pages.
 */
#include <algorithm>
#include <limits>
#include <random>
#include <regex>

#include <fmt/format.h>

#include "core/Format.h"
#include "core/Lists.h"
#include "core/Type.h"
#include "core/serial/Document.h"
#include "core/serial/Serializer.h"
#include "core/time/Clock.h"
#include "platform/scene/Log.h"
#include "platform/scene/Task.h"
#include "platform/scene/World.h"
#include "platform/services/CommunityService.h"
#include "platform/services/files/FileStore.h"

namespace Velmor {

namespace {

// Stored as the author of greetings. ToActivity knows the greeter by this id and supplies the
// name, so the name can change without touching saved posts, but the id cannot.
constexpr const char* GreeterId = "kettlewick-greeter";
constexpr const char* GreeterName = "Marigold at the Post Office";
constexpr const char* WelcomeText =
    "Welcome, neighbour! This is where the island talks. Say hello, ask for a hand, and mind the kettle: it whistles.";
constexpr const char* GroupWelcomeText =
    "Welcome, neighbour! Only your alliance reads what is said here. Plan the town, swap spare goods, share the tea.";
// In bytes, as is the limit for names, so a text in a script of several bytes a letter reaches it
// with fewer letters.
constexpr size_t LongestPost = 1000;
constexpr size_t LongestName = 64;
/// More posts than this within the window are flooding.
constexpr int PostsPerWindow = 8;
constexpr int64_t FloodWindowSeconds = 10;
constexpr int BadRequest = 400;
constexpr int NotFound = 404;
constexpr int Forbidden = 403;

// The only names that AddReaction accepts. Names already stored are not checked against this list
// when they are shown or removed.
const std::vector<std::string> Reactions{"ThumbsUp", "Heart", "Laugh"};

struct StoredReaction {
    static void Describe(Type<StoredReaction>& type) {
        type.Field("userId", &StoredReaction::userId).Field("name", &StoredReaction::name);
    }
    // Compares both user and name, so one user may hold a Heart and a Laugh on the same post, but
    // AddReaction can tell when the same Heart is already there.
    bool operator==(const StoredReaction&) const = default;

    std::string userId;
    std::string name;
};

struct StoredActivity {
    static void Describe(Type<StoredActivity>& type) {
        type.Field("id", &StoredActivity::id)
            .Field("sequence", &StoredActivity::sequence)
            .Field("feedKind", &StoredActivity::feedKind)
            .Field("feedId", &StoredActivity::feedId)
            .Field("text", &StoredActivity::text)
            .Field("createdAt", &StoredActivity::createdAt)
            .Field("authorId", &StoredActivity::authorId)
            .Field("reactions", &StoredActivity::reactions)
            .Field("reports", &StoredActivity::reports);
    }

    // Made from the sequence by Add, such as "a7" for 7.
    std::string id;
    // Orders the posts and serves as the page cursor. It must stay below the store's nextSequence,
    // or ReadStore refuses the file.
    int64_t sequence = 0;
    CommunityFeedKind feedKind = CommunityFeedKind::Topic;
    // The id of the group or topic, or for a comment the id of the activity that it is on. It
    // means something only together with feedKind.
    std::string feedId;
    std::string text;
    int64_t createdAt = 0;
    std::string authorId;
    std::vector<StoredReaction> reactions;
    int reports = 0;
};

struct StoredGroup {
    static void Describe(Type<StoredGroup>& type) {
        type.Field("id", &StoredGroup::id)
            .Field("title", &StoredGroup::title)
            .Field("description", &StoredGroup::description)
            .Field("members", &StoredGroup::members);
    }

    std::string id;
    std::string title;
    std::string description;
    // User ids. Membership decides whether a group is listed by GetGroups and whether its feed may
    // be read or posted in.
    std::vector<std::string> members;
};

/// All that the stand-in knows, as its file holds it. No token is in it: an identity is kept as a digest.
struct StoredCommunity {
    static void Describe(Type<StoredCommunity>& type) {
        type.Field("user", &StoredCommunity::user)
            .Field("pushEnabled", &StoredCommunity::pushEnabled)
            .Field("nextSequence", &StoredCommunity::nextSequence)
            .Field("greetedFeeds", &StoredCommunity::greetedFeeds)
            .Field("groups", &StoredCommunity::groups)
            .Field("activities", &StoredCommunity::activities);
    }

    CommunityUser user;
    bool pushEnabled = true;
    // The number that the next post takes. It only rises, even when posts are removed, so an id is
    // not given out twice.
    int64_t nextSequence = 1;
    // The feeds that have had their greeting, in the form of CommunityFeed::ToString. It is kept
    // apart from the posts so that a greeting is added once and no search of the posts is needed.
    std::vector<std::string> greetedFeeds;
    std::vector<StoredGroup> groups;
    std::vector<StoredActivity> activities;
};

// Two draws of 32 bits, each padded to eight hex digits, make an id of one fixed length. Load
// calls this only when the store has no user id, and then saves the result so that the next run
// finds the same player.
std::string RandomUserId() {
    std::random_device source;
    return fmt::format("local-{:08x}{:08x}", source(), source());
}

/// FNV-1a, so that the same token always names the same account without being kept.
std::string Digest(std::string_view secret) {
    uint64_t hash = 14695981039346656037ULL;
    for (const char each : secret) {
        // The cast keeps a byte of 128 or more from being widened as a negative number, which
        // would flip all the high bits of the hash on platforms where char is signed. The product
        // wraps at 64 bits, as unsigned arithmetic defines and the hash expects.
        hash = (hash ^ static_cast<unsigned char>(each)) * 1099511628211ULL;
    }
    return fmt::format("{:016x}", hash);
}

// Turns ticks from the year 1 into whole seconds from 1970, dropping the fraction. With ticks of
// 100 ns, 25,000,000 ticks past the epoch give 2.
int64_t UnixNow() {
    return (Clock::Current().UtcNow().Ticks() - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond;
}

bool IsTopic(const std::string& id) {
    return id == "development-global-chat" || id == "production-global-chat";
}

/// "<environment>-<alliance id>", as the game server names an alliance's group.
bool IsAllianceGroupId(const std::string& id) {
    // Built once, since compiling a pattern is slow. The whole id must match: "production-42"
    // does, while "mock-client-group" and an id with 13 digits do not.
    static const std::regex pattern("[a-z]+-[0-9]{1,12}");
    return std::regex_match(id, pattern);
}

// The group starts with no members, so even the player who caused it to be made must join before
// reading its feed.
StoredGroup NewGroup(std::string id) {
    return {std::move(id), "Alliance chat", "Plans, trades and gossip, for your alliance only.", {}};
}

/// What a request is refused with, on its way to the caller's failure.
class Refusal final : public Exception {
public:
    // The message goes both to the base, for the log, and into the error that Answer passes on
    // with the code.
    Refusal(int code, const std::string& message) : Exception(message), error{code, message} {}

    CommunityError error;
};

class LocalCommunityService final : public CommunityService {
public:
    // Only the first call has an effect. The flag is set at once and not in the later step, so a
    // second call in the same frame cannot load the store twice.
    void Init() override {
        if (m_starting) {
            return;
        }
        m_starting = true;
        Later([self = Keep(this)] {
            self->Load();
            // Set before the waiting work runs, so that work which calls WhenInitialized again is
            // put off to a later frame. Were it still false, that work would join the list after
            // it had been taken, and would not run.
            self->m_initialized = true;
            for (const Done& work : std::exchange(self->m_waiting, {})) {
                work();
            }
        });
    }

    bool IsInitialized() const override { return m_initialized; }

    // May be called before Init; the work then waits in the list until Init's later step has
    // loaded the store.
    void WhenInitialized(Done work) override {
        if (m_initialized) {
            Later(std::move(work));
        } else {
            m_waiting.push_back(std::move(work));
        }
    }

    // Gives a copy, so a caller that holds on to it does not see later changes of name or
    // identity.
    std::optional<CommunityUser> CurrentUser() const override {
        return m_initialized ? std::optional(m_store.user) : std::nullopt;
    }

    void AddIdentity(CommunityIdentity identity, Done success, Done conflict, Failure failure) override {
        Answer(std::move(failure), [this, identity = std::move(identity), success, conflict]() -> Done {
            if (identity.providerId.empty() || identity.token.empty()) {
                throw Refusal(BadRequest, "The identity is incomplete.");
            }
            const std::string providerUser = Digest(identity.token);
            const auto known = m_store.user.identities.find(identity.providerId);
            // A provider already linked to another digest is a conflict, and nothing changes. If
            // the store holds the digest of token A, then token A succeeds again and token B gets
            // the conflict callback, which is returned as an outcome and so does not count as a
            // failure.
            if (known != m_store.user.identities.end() && known->second != providerUser) {
                return conflict;
            }
            m_store.user.identities[identity.providerId] = providerUser;
            m_store.user.isAnonymous = false;
            Store();
            return success;
        });
    }

    void SwitchUser(CommunityIdentity identity, Done success, Failure failure) override {
        Answer(std::move(failure), [this, identity = std::move(identity), success]() -> Done {
            // Replaces whatever digest the provider had, so there is no conflict here. The user id
            // stays, and with it the authorship of the player's posts and their memberships.
            m_store.user.identities[identity.providerId] = Digest(identity.token);
            m_store.user.isAnonymous = false;
            Store();
            return success;
        });
    }

    void UpdateUser(CommunityUserUpdate update, Done success, Failure failure) override {
        Answer(std::move(failure), [this, update = std::move(update), success]() -> Done {
            if (update.displayName) {
                // Checked before anything is assigned, so a refused name leaves the old one in
                // place. An update without a name changes nothing in the store.
                if (update.displayName->size() > LongestName) {
                    throw Refusal(BadRequest, "The name is too long.");
                }
                m_store.user.displayName = *update.displayName;
            }
            Store();
            return success;
        });
    }

    void RegisterForPushNotifications() override {}

    void SetPushNotificationsEnabled(bool enabled, Done success, Failure failure) override {
        Answer(std::move(failure), [this, enabled, success]() -> Done {
            m_store.pushEnabled = enabled;
            Store();
            return success;
        });
    }

    void SetNotificationClickedHandler(std::function<void(const CommunityNotification&)> handler) override {
        // Nothing is ever pushed to this device, so the handler is never called.
        m_notificationClicked = std::move(handler);
    }

    void HandleNotificationAction(const std::string&) override {}

    void GetGroups(Result<std::vector<CommunityGroup>> success, Failure failure) override {
        Answer(std::move(failure), [this, success]() -> Done {
            std::vector<CommunityGroup> groups;
            for (const StoredGroup& group : m_store.groups) {
                if (Contains(group.members, m_store.user.userId)) {
                    groups.push_back(ToGroup(group));
                }
            }
            // The outcome runs after this function has returned, so it must hold its own copy of
            // the list.
            return [success, groups] { success(groups); };
        });
    }

    void GetGroup(std::string groupId, Result<CommunityGroup> success, Failure failure) override {
        Answer(std::move(failure), [this, groupId = std::move(groupId), success]() -> Done {
            // Asking for an alliance's group is enough to create and save it, but not to join it:
            // the answer has no membership until JoinGroup.
            const CommunityGroup group = ToGroup(GroupOrMake(groupId));
            return [success, group] { success(group); };
        });
    }

    void JoinGroup(std::string groupId, Done success, Failure failure) override {
        Answer(std::move(failure), [this, groupId = std::move(groupId), success]() -> Done {
            StoredGroup& group = GroupOrMake(groupId);
            // Joining twice leaves one entry and still succeeds.
            if (!Contains(group.members, m_store.user.userId)) {
                group.members.push_back(m_store.user.userId);
            }
            Store();
            return success;
        });
    }

    void RemoveGroupMembers(std::string groupId, std::vector<std::string> userIds, Done success,
                            Failure failure) override {
        Answer(std::move(failure),
               [this, groupId = std::move(groupId), userIds = std::move(userIds), success]() -> Done {
                   // Uses KnownGroup, so leaving a group that does not exist is refused and does
                   // not create it.
                   StoredGroup& group = KnownGroup(groupId);
                   // All ids are checked before any is removed, so a list that names anyone else
                   // removes nobody. An empty list passes and changes nothing.
                   if (std::ranges::any_of(userIds, [&](const std::string& id) { return id != m_store.user.userId; })) {
                       throw Refusal(Forbidden, "Only members themselves may leave.");
                   }
                   std::erase_if(group.members, [&](const std::string& id) { return Contains(userIds, id); });
                   Store();
                   return success;
               });
    }

    void GetActivities(ActivitiesQuery query, std::string cursor, int limit,
                       Result<CommunityPage<CommunityActivity>> success, Failure failure) override {
        Answer(std::move(failure),
               [this, query = std::move(query), cursor = std::move(cursor), limit, success]() -> Done {
                   // The order matters. The check comes first so that no greeting is stored for an
                   // unknown topic or for a group that the player has not joined, and the greeting
                   // comes before the page so that the first reader already sees it.
                   CheckFeed(query);
                   Greet(query);
                   const CommunityPage<CommunityActivity> page = Page(query, cursor, limit);
                   return [success, page] { success(page); };
               });
    }

    void GetActivity(std::string activityId, Result<CommunityActivity> success, Failure failure) override {
        Answer(std::move(failure), [this, activityId = std::move(activityId), success]() -> Done {
            const CommunityActivity activity = ToActivity(KnownActivity(activityId));
            return [success, activity] { success(activity); };
        });
    }

    void PostActivity(std::string text, PostTarget target, Result<CommunityActivity> success,
                      Failure failure) override {
        Answer(std::move(failure), [this, text = std::move(text), target = std::move(target), success]() -> Done {
            CheckFeed(target);
            // Both checks come before Add, so a refused post uses up no number.
            CheckMayPost(text);
            StoredActivity& posted = Add(target, text, m_store.user.userId);
            Store();
            // Copied before the outcome is made, because the reference points into the list of
            // activities and the next post may move that list in memory.
            const CommunityActivity activity = ToActivity(posted);
            return [success, activity] { success(activity); };
        });
    }

    void RemoveActivities(std::vector<std::string> activityIds, Done success, Failure failure) override {
        Answer(std::move(failure), [this, activityIds = std::move(activityIds), success]() -> Done {
            // A first pass checks that every post exists and is the player's own, so one bad id in
            // the list refuses the whole request with nothing removed. The greeter's posts fail
            // this check too.
            for (const std::string& id : activityIds) {
                if (KnownActivity(id).authorId != m_store.user.userId) {
                    throw Refusal(Forbidden, "Only its author may remove a post.");
                }
            }
            // Comments on a removed post go with it, whoever wrote them, since their feed would no
            // longer exist. For "a7" this takes the activity "a7" and each comment whose feed id
            // is "a7".
            std::erase_if(m_store.activities, [&](const StoredActivity& each) {
                return Contains(activityIds, each.id) ||
                       (each.feedKind == CommunityFeedKind::Comments && Contains(activityIds, each.feedId));
            });
            Store();
            return success;
        });
    }

    void ReportActivity(std::string activityId, CommunityReportReason, std::string, Done success,
                        Failure failure) override {
        Answer(std::move(failure), [this, activityId = std::move(activityId), success]() -> Done {
            // Only the number of reports is kept, not the reason or the explanation.
            ++KnownActivity(activityId).reports;
            Store();
            return success;
        });
    }

    void AddReaction(std::string reaction, std::string activityId, Done success, Failure failure) override {
        Answer(std::move(failure),
               [this, reaction = std::move(reaction), activityId = std::move(activityId), success]() -> Done {
                   if (!Contains(Reactions, reaction)) {
                       throw Refusal(BadRequest, "There is no such reaction.");
                   }
                   const StoredReaction mine{m_store.user.userId, reaction};
                   StoredActivity& activity = KnownActivity(activityId);
                   // Repeating a reaction succeeds without adding to its count.
                   if (!Contains(activity.reactions, mine)) {
                       activity.reactions.push_back(mine);
                   }
                   Store();
                   return success;
               });
    }

    void RemoveReaction(std::string reaction, std::string activityId, Done success, Failure failure) override {
        Answer(std::move(failure),
               [this, reaction = std::move(reaction), activityId = std::move(activityId), success]() -> Done {
                   // Taking back a reaction that is not there also succeeds; only an unknown
                   // activity is refused.
                   std::erase(KnownActivity(activityId).reactions, StoredReaction{m_store.user.userId, reaction});
                   Store();
                   return success;
               });
    }

private:
    // Keeps the promise that answers come in a later frame than the call, so callers need not
    // expect a callback while they are still inside a request.
    static void Later(Done step) {
        AsTask(NextFrame()).Then([step = std::move(step)](const Task<>&) { step(); });
    }

    /// Decides in a later frame, and then calls what `decide` gives, or `failure` with the refusal that it threw.
    void Answer(Failure failure, std::function<Done()> decide) {
        // The functions passed as decide capture a plain this. The reference held in self beside
        // them is what keeps the service in existence until they have run.
        Later([self = Keep(this), failure = std::move(failure), decide = std::move(decide)] {
            Done outcome;
            try {
                // Tested when the step runs and not when the request is made, so a request made in
                // the same frame just after Init is accepted if Init's step runs first.
                if (!self->m_initialized) {
                    throw Refusal(1, "The community service has not been initialised.");
                }
                outcome = decide();
            } catch (const Refusal& refusal) {
                if (failure) {
                    failure(refusal.error);
                }
                return;
            }
            // Runs outside the try, so that an exception from the caller's own callback is not
            // mistaken for a refusal. A callback that was left empty is skipped.
            if (outcome) {
                outcome();
            }
        });
    }

    // Leaves a usable store whatever the file holds. No file means a new store, and a file that
    // cannot be read or fails ReadStore's checks is handed to KeepDamaged before the store starts
    // afresh. The gaps are then filled and the result saved.
    void Load() {
        try {
            if (const std::optional<std::string> text = World::Files().Read(LocalFile)) {
                m_store = ReadStore(*text);
            }
        } catch (const std::exception& error) {
            World::Files().KeepDamaged(LocalFile, error);
            m_store = {};
        }
        // True only for a new store, since ReadStore accepts no file with an empty user id.
        if (m_store.user.userId.empty()) {
            m_store.user.userId = RandomUserId();
        }
        // Made here because its id does not have the form that GroupOrMake creates on demand.
        if (!FindGroup("mock-client-group")) {
            m_store.groups.push_back(NewGroup("mock-client-group"));
        }
        try {
            Store();
        } catch (const Refusal& refusal) {
            // The first change tries again.
            Log::Warning(refusal.what());
        }
    }

    /// Throws unless the text is a store as Store writes it. Without its user, the player's own posts would become a
    /// stranger's; without its count, new posts would take the numbers of old ones.
    static StoredCommunity ReadStore(std::string_view text) {
        const Document document = ParseJson(text);
        const Node root = document.Root();
        const std::optional<Node> user = root.IsObject() ? root.Find("user") : std::nullopt;
        const std::optional<Node> userId = user && user->IsObject() ? user->Find("userId") : std::nullopt;
        // Looks at the raw document, because once it is turned into a StoredCommunity a missing
        // field could not be told from one that holds its default.
        if (!userId || !userId->IsString() || userId->AsString().empty() || !root.Find("nextSequence")) {
            throw JsonException("It holds no user, or no count of the posts.");
        }
        StoredCommunity store = FromNode<StoredCommunity>(root);
        // With a count of 5, a stored post numbered 4 is accepted and one numbered 5 is not, as
        // the next post would become a second "a5".
        if (store.nextSequence < 1 ||
            std::ranges::any_of(
                store.activities, [&](const StoredActivity& each) { return each.sequence >= store.nextSequence; })) {
            throw JsonException("Its count of the posts is behind the posts.");
        }
        return store;
    }

    // Writes the whole store each time, so a later write that succeeds also carries changes that
    // an earlier one could not save. A failure becomes a Refusal, which Answer reports to the
    // caller and Load only logs.
    void Store() {
        try {
            World::Files().Write(LocalFile, ToJson(m_store));
        } catch (const std::exception& error) {
            throw Refusal(500, Format("The community's file cannot be written: {0}", error.what()));
        }
    }

    // The pointer leads into the list of groups and is good only until a group is added.
    StoredGroup* FindGroup(const std::string& id) {
        const auto found = std::ranges::find(m_store.groups, id, &StoredGroup::id);
        return found != m_store.groups.end() ? &*found : nullptr;
    }

    StoredGroup& KnownGroup(const std::string& id) {
        if (StoredGroup* group = FindGroup(id)) {
            return *group;
        }
        throw Refusal(NotFound, Format("There is no group {0}.", id));
    }

    // Creates only groups whose id has the form of an alliance's; any other unknown id falls
    // through to KnownGroup, which refuses it. The group is looked up again after the push, since
    // that may have moved the list.
    StoredGroup& GroupOrMake(const std::string& id) {
        if (!FindGroup(id) && IsAllianceGroupId(id)) {
            m_store.groups.push_back(NewGroup(id));
            Store();
        }
        return KnownGroup(id);
    }

    StoredActivity& KnownActivity(const std::string& id) {
        const auto found = std::ranges::find(m_store.activities, id, &StoredActivity::id);
        if (found == m_store.activities.end()) {
            throw Refusal(NotFound, Format("There is no activity {0}.", id));
        }
        return *found;
    }

    // Throws unless the feed exists and the player may use it. It creates nothing, so a group must
    // already have been made through GetGroup or JoinGroup.
    void CheckFeed(const CommunityFeed& feed) {
        switch (feed.kind) {
            case CommunityFeedKind::Topic:
                if (!IsTopic(feed.id)) {
                    throw Refusal(NotFound, Format("There is no topic {0}.", feed.id));
                }
                break;
            case CommunityFeedKind::Group:
                if (!Contains(KnownGroup(feed.id).members, m_store.user.userId)) {
                    throw Refusal(Forbidden, "Only members may read and post in a group.");
                }
                break;
            // Called only for its refusal when the activity is unknown.
            case CommunityFeedKind::Comments: KnownActivity(feed.id); break;
        }
    }

    void CheckMayPost(const std::string& text) const {
        if (m_store.user.ban) {
            throw Refusal(CommunityError::BannedFromPosting, "The user is banned from posting.");
        }
        if (text.empty() || text.size() > LongestPost) {
            throw Refusal(BadRequest, "A post has from 1 to 1000 bytes.");
        }
        // At second 100 this gives 90, so posts from 91 on are counted. With eight of them a ninth
        // is refused until the oldest falls out of the window. Comments count as well, and posts
        // since removed do not.
        const int64_t since = UnixNow() - FloodWindowSeconds;
        const auto recent = std::ranges::count_if(m_store.activities, [&](const StoredActivity& each) {
            return each.authorId == m_store.user.userId && each.createdAt > since;
        });
        if (recent >= PostsPerWindow) {
            throw Refusal(CommunityError::PostingTooFast, "The user is posting too many messages.");
        }
    }

    /// A feed's first reader finds a greeting there.
    void Greet(const CommunityFeed& feed) {
        // Comments get no greeting. For other feeds the saved list decides, so a feed is not
        // greeted again in a later run.
        if (feed.kind == CommunityFeedKind::Comments || Contains(m_store.greetedFeeds, feed.ToString())) {
            return;
        }
        m_store.greetedFeeds.push_back(feed.ToString());
        Add(feed, feed.kind == CommunityFeedKind::Group ? GroupWelcomeText : WelcomeText, GreeterId);
        Store();
    }

    // Appends a post and leaves saving to the caller. The returned reference is good until the
    // list next changes.
    StoredActivity& Add(const CommunityFeed& feed, const std::string& text, const std::string& authorId) {
        // Stops short of the largest number, which keeps the count from overflowing and leaves
        // that value free for Page to use as "newer than every post".
        if (m_store.nextSequence == std::numeric_limits<int64_t>::max()) {
            throw Refusal(Forbidden, "No more posts can be numbered.");
        }
        const int64_t sequence = m_store.nextSequence++;
        return m_store.activities.emplace_back(
            StoredActivity{Format("a{0}", sequence), sequence, feed.kind, feed.id, text, UnixNow(), authorId, {}, 0});
    }

    CommunityPage<CommunityActivity> Page(const CommunityFeed& feed, const std::string& cursor, int limit) const {
        // An empty cursor starts above every post that Add can number. One that is not a number
        // becomes 0, below the first number Add gives, so it yields an empty last page and no
        // error.
        const int64_t before = cursor.empty() ? INT64_MAX : TryParse<int64_t>(cursor).value_or(0);
        std::vector<const StoredActivity*> older;
        for (const StoredActivity& each : m_store.activities) {
            if (each.feedKind == feed.kind && each.feedId == feed.id && each.sequence < before) {
                older.push_back(&each);
            }
        }
        std::ranges::stable_sort(older, std::greater{}, [](const StoredActivity* each) { return each->sequence; });
        CommunityPage<CommunityActivity> page;
        // The limit is brought into 1 to 100 before the cast, which would turn a negative limit
        // into a huge one. A limit of 0 gives one post and 500 gives at most 100.
        const size_t count = std::min(older.size(), static_cast<size_t>(std::clamp(limit, 1, 100)));
        for (size_t index = 0; index < count; ++index) {
            page.entries.push_back(ToActivity(*older[index]));
        }
        page.isLastPage = count == older.size();
        // The cursor is the number of the oldest post shown. For posts 1 to 5 and a limit of 2,
        // the first page is 5 and 4 with cursor "4", the next is 3 and 2 with "2", and the last is
        // 1. Cursors stay valid when newer posts arrive in between.
        page.nextCursor = count > 0 ? Format("{0}", older[count - 1]->sequence) : "";
        return page;
    }

    CommunityGroup ToGroup(const StoredGroup& group) const {
        CommunityGroup shown{group.id, group.title, group.description, "", std::nullopt};
        // Membership is filled in only for the current player, which is how a caller tells a
        // joined group from one it may only look at.
        if (Contains(group.members, m_store.user.userId)) {
            shown.membership = CommunityMembership{m_store.user.userId};
        }
        return shown;
    }

    CommunityActivity ToActivity(const StoredActivity& stored) const {
        CommunityActivity activity;
        activity.id = stored.id;
        activity.text = stored.text;
        activity.createdAt = stored.createdAt;
        // Posts store only the author's id. The player's present name is put in here, so a change
        // of name shows on old posts too.
        activity.author = stored.authorId == GreeterId ? CommunityAuthor{GreeterId, GreeterName, ""}
                                                       : CommunityAuthor{stored.authorId, m_store.user.displayName, ""};
        // Counted anew from the whole list each time, so there is no stored count to keep in step
        // when comments are added or removed.
        activity.commentsCount = static_cast<int>(std::ranges::count_if(m_store.activities, [&](const auto& each) {
            return each.feedKind == CommunityFeedKind::Comments && each.feedId == stored.id;
        }));
        for (const StoredReaction& reaction : stored.reactions) {
            // The map is created with the first reaction, so a post without reactions has none and
            // not an empty map. A Heart and a Laugh from the player give one of each, and both
            // names in myReactions.
            if (!activity.reactionsCount) {
                activity.reactionsCount.emplace();
            }
            ++(*activity.reactionsCount)[reaction.name];
            if (reaction.userId == m_store.user.userId) {
                activity.myReactions.push_back(reaction.name);
            }
        }
        return activity;
    }

    StoredCommunity m_store;
    // Set by the first Init and not cleared, while m_initialized follows once the store has been
    // loaded.
    bool m_starting = false;
    bool m_initialized = false;
    // Work given to WhenInitialized too early, kept in order of arrival and run by Init's later
    // step.
    std::vector<Done> m_waiting;
    std::function<void(const CommunityNotification&)> m_notificationClicked;
};

} // namespace

Ref<CommunityService> CommunityService::MakeLocal() {
    return MakeRef<LocalCommunityService>();
}

} // namespace Velmor
