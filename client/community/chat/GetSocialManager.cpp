/*
 * Ties the game to the community service: it logs the player in, passes on the name, id and
 * notification setting, and keeps the player in the one group that belongs to the current
 * alliance. UpdateAllianceChatAvailability enters the group flow, which logs in, compares the
 * stored group and, if that does not fit, runs a chain of callbacks that fetches, leaves, finds
 * and joins groups. A shared flag admits one such pass at a time. When a pass succeeds or may be
 * tried again, the finish event runs the check once more, which confirms the group or starts the
 * next pass.
 */
#include "client/community/chat/GetSocialManager.h"

#include "client/community/chat/ChatMenu.h"
#include "client/frame/KettlewickConfigurationScriptable.h"
#include "client/frame/input/EventSystemController.h"
#include "client/frame/save/SaveManager.h"
#include "client/frame/services/AnalyticsManager.h"
#include "client/frame/settings/PlayerSettings.h"
#include "client/server/wrappers/AllianceValidation.h"
#include "client/ui/text/NonGameplayLocalizations.h"
#include "client/ui/tooltips/TooltipManager.h"
#include "client/ui/windows/WindowManager.h"
#include "core/Format.h"
#include "engine/base/DeploymentEnvironment.h"
#include "engine/save/AllianceSaveData.h"
#include "engine/state/city/Alliance.h"
#include "platform/scene/Log.h"
#include "platform/services/CrashReporter.h"
#include "platform/services/Service.h"

namespace Velmor {
namespace {

constexpr float TooltipSeconds = 2;

// Null until the save is loaded, so callers see a missing save and a missing alliance as the same
// case.
Ref<Alliance> CurrentAlliance() {
    return SaveManager::Loaded() ? AllianceSaveData::Instance().alliance : nullptr;
}

bool IsOffline() {
    return !Configuration().IsOnline();
}

// Throws for a URL type outside these three, so a new one needs its own case before an online
// group id can be built.
DeploymentEnvironment Environment() {
    switch (Configuration().m_urlType) {
        case URLType::Local: return DeploymentEnvironment::local;
        case URLType::Dev_Remote: return DeploymentEnvironment::development;
        case URLType::Production_Remote: return DeploymentEnvironment::production;
    }
    throw NotImplementedException(Format("There is no community environment for {0}", Configuration().m_urlType));
}

void ShowGroupNotFound() {
    TooltipManager::GlobalMessage(NonGameplayLocalizations::CouldNotFindAllianceChat(), std::nullopt, TooltipSeconds);
}

} // namespace

CommunityService& GetSocialManager::Service() {
    return Velmor::Service<CommunityService>::Get();
}

void GetSocialManager::Init() {
    Log::Info("GetSocialManager | Starting the community service");
    // Registered before the start below, so that the handler is in place by the time the service
    // becomes ready.
    Service().WhenInitialized(OnInitialized);
    if (Service().IsInitialized()) {
        return;
    }
    try {
        Service().Init();
    } catch (const std::exception& error) {
        // A failed start is noted and goes no further; the methods that ask IsInitialized first
        // then send nothing.
        Velmor::Service<CrashReporter>::Get().Note(Format("The community service did not start: {0}", error.what()));
    }
}

void GetSocialManager::OnInitialized() {
    Log::Info("GetSocialManager | The community service is ready");
    PlayerSettings::OnPlayerNameUpdate->Add(UpdateUserNameFromSettings);
    Service().RegisterForPushNotifications();
    // The service can be ready before the settings are; the subscription below then passes the
    // value on when its event fires.
    if (PlayerSettings::Loaded()) {
        UpdatePushNotificationsAreEnabled();
    }
    PlayerSettings::OnGetSocialNotificationEnabledUpdate->Add(UpdatePushNotificationsAreEnabled);
    // The event outlives the run, so a subscription of the run before must not be doubled.
    AllianceSaveData::OnAllianceUpdated.Remove(OnAllianceUpdated);
    AllianceSaveData::OnAllianceUpdated.Add(OnAllianceUpdated);
    // An id that was set before the service was ready has only been stored, so it is sent now.
    if (*_serverPlayerId) {
        SetPlayerIdProperty(**_serverPlayerId);
    }
    Service().SetNotificationClickedHandler(OnNotificationClicked);
}

void GetSocialManager::OnNotificationClicked(const CommunityNotification& notification) {
    Log::Info(Format("GetSocialManager | Notification clicked: {0} | {1} | {2}", notification.title, notification.text,
                     notification.action));
    Service().HandleNotificationAction(notification.action);
}

// Stores the token and, if the service is ready, logs in with it at once. A token that comes
// earlier waits for the next call of IdentifyUser. No callback is given, so this alone does not
// start the group check.
void GetSocialManager::SetJWT(std::optional<std::string> token) {
    *_jwt = std::move(token);
    if (Service().IsInitialized()) {
        IdentifyUser({});
    }
}

void GetSocialManager::SetPlayerIdProperty(int playerID) {
    *_serverPlayerId = playerID;
    if (Service().IsInitialized()) {
        // The last argument makes the property private.
        SetProperty(PLAYER_ID_PROPERTY, Format("{0}", playerID), false);
    }
}

void GetSocialManager::UpdatePushNotificationsAreEnabled() {
    if (!Service().IsInitialized()) {
        return;
    }
    const bool enabled = PlayerSettings::GetSocialNotificationsEnabled();
    Service().SetPushNotificationsEnabled(
        enabled,
        [enabled] { Log::Info(Format("GetSocialManager | Push notifications {0}", enabled ? "ENABLED" : "DISABLED")); },
        [](const CommunityError& error) { PrintError(error, "SetPushNotificationsEnabled"); });
}

void GetSocialManager::UpdateUserNameFromSettings() {
    const std::optional<CommunityUser> user = Service().CurrentUser();
    // An anonymous user gets no name, and an unchanged name sends nothing; the second test matters
    // because each IdentifyUser call of a logged-in user comes through here.
    if (!user || user->isAnonymous || user->displayName == PlayerSettings::PlayerName()) {
        return;
    }
    UpdateUserProperties({.displayName = PlayerSettings::PlayerName()});
}

void GetSocialManager::SetProperty(const std::string& propertyName, const std::string& propertyValue, bool isPublic) {
    CommunityUserUpdate update;
    (isPublic ? update.publicProperties : update.privateProperties)[propertyName] = propertyValue;
    UpdateUserProperties(update);
}

void GetSocialManager::UpdateUserProperties(const CommunityUserUpdate& update) {
    // Holds its own copy of the update, because it runs when the service answers and the caller's
    // object may be gone by then.
    const auto describe = [update] {
        std::string lines = "UserUpdate: ";
        if (update.displayName) {
            lines += "\n    - DisplayName: " + *update.displayName;
        }
        if (update.avatarUrl) {
            lines += "\n    - AvatarUrl: " + *update.avatarUrl;
        }
        for (const auto& [name, properties] : {std::pair{"_publicProperties", &update.publicProperties},
                                               std::pair{"_privateProperties", &update.privateProperties}}) {
            if (!properties->empty()) {
                lines += Format("\n    - {0} ({1}): ", name, properties->size());
                for (const auto& [key, value] : *properties) {
                    lines += "\n        * " + key + " : " + value;
                }
            }
        }
        Log::Info(lines);
    };
    Service().UpdateUser(update, describe,
                         [](const CommunityError& error) { PrintError(error, "UpdateUserProperties"); });
}

// Offline counts as logged in, which lets IdentifyUser go straight to its callback. Online, having
// a current user is not enough: that user must hold an identity of this provider.
bool GetSocialManager::UserIsLoggedIn() {
    if (IsOffline()) {
        return true;
    }
    const std::optional<CommunityUser> user = Service().CurrentUser();
    return user && user->identities.contains(ProviderName());
}

// Runs the callback at once if the player is logged in, else after the identity has been added. It
// is not run when there is no token, when the service reports a conflict or when the request
// fails, so callers can't rely on hearing back.
void GetSocialManager::IdentifyUser(std::function<void()> callback) {
    if (UserIsLoggedIn()) {
        UpdateUserNameFromSettings();
        if (callback) {
            callback();
        }
        return;
    }
    if (!*_jwt || (*_jwt)->empty()) {
        // A server that runs without the community service issues no token; the chat then waits for a login that does.
        Log::Info("GetSocialManager | Don't have a JWT to identify with");
        return;
    }
    const CommunityIdentity identity{ProviderName(), **_jwt};
    Service().AddIdentity(
        identity,
        [callback] {
            const std::optional<CommunityUser> user = Service().CurrentUser();
            // Without a user there is no map to search, so the iterator is an empty one; the test
            // of user below keeps it from being compared or read.
            const auto providerUser = user ? user->identities.find(ProviderName()) : decltype(user->identities.end()){};
            Log::Info("Successfully logged into " +
                      (user && providerUser != user->identities.end() ? providerUser->second : std::string()));
            UpdateUserNameFromSettings();
            if (callback) {
                callback();
            }
        },
        [identity] {
            // The identity conflicts with another user, so the session moves to that user instead
            // of adding the identity to this one.
            Service().SwitchUser(
                identity, [] { Log::Info("Switched to new user"); },
                [](const CommunityError& error) { PrintError(error, "SwitchingToConflictUser"); });
        },
        [](const CommunityError& error) { PrintError(error, "AddIdentity"); });
}

void GetSocialManager::UpdateAllianceChatAvailability() {
    IdentifyUser(CheckAllianceChatAvailability);
}

// Compares the stored group with the alliance's and starts an update if they differ. The chat
// stays available only on the early return; otherwise it is switched off here, and
// CorrectGroupFoundAndJoined switches it on again.
void GetSocialManager::CheckAllianceChatAvailability() {
    *_showPlayerTooltipErrors = false;
    // Taken off before it may be added again below, so that repeated checks leave one subscription
    // and a confirmed group leaves none.
    OnMembershipUpdateFlowFinish->Remove(UpdateAllianceChatAvailability);
    if (IsMemberOfRealAlliance() || IsOffline()) {
        const std::optional<CommunityGroup>& group = *_correctGroup;
        // The id alone is not enough: a group that was found but not joined has no membership and
        // still needs the update.
        if (group && group->id == AllianceGroupID() && group->membership) {
            return;
        }
        *_showPlayerTooltipErrors = true;
        // Subscribed before the update starts, so that even a pass that ends quickly is followed
        // by another check.
        OnMembershipUpdateFlowFinish->Add(UpdateAllianceChatAvailability);
        UpdateAllianceGroupChat(CurrentAlliance());
    }
    SetGroupChatIsAvailable(false);
}

void GetSocialManager::SetGroupChatIsAvailable(bool available) {
    // The exchange stores the new value and yields the old one, so listeners hear only real
    // changes: false to true raises the event, false to false does not.
    if (std::exchange(*_groupChatIsAvailable, available) != available) {
        OnGroupChatAvailabilityChanged->Raise(available);
    }
}

void GetSocialManager::UpdateAllianceGroupChat(const Ref<Alliance>& alliance) {
    // Offline needs no alliance at all. Online the alliance must exist, be a multiplayer one and
    // have an id other than -1.
    if (Service().IsInitialized() && (IsOffline() || (alliance && IsMemberOfRealAlliance() && alliance->Id != -1))) {
        UpdateGroups();
    }
}

void GetSocialManager::UpdateGroups() {
    // The exchange sets the flag and tests its old value in one step. Every way out of the
    // callbacks that follow has to clear it, or no later update could start.
    if (std::exchange(*_currentlyUpdatingMemberships, true)) {
        return;
    }
    Service().GetGroups(
        [](const std::vector<CommunityGroup>& groups) {
            *_currentMembershipGroups = groups;
            // Runs before the lookup, which searches the same list once it has been cut down to
            // the wanted group.
            RemoveSelfFromInvalidGroups();
            GetGroupForCurrentAlliance();
        },
        [](const CommunityError& error) {
            FinishFailedUpdate();
            PrintError(error, "GetGroups");
            if (*_showPlayerTooltipErrors) {
                ShowGroupNotFound();
            }
        });
}

// Keeps the flag set during the delay, so that other calls can't start a pass meanwhile. It is
// cleared before the event, because a listener that starts the next pass would otherwise be turned
// away by UpdateGroups.
void GetSocialManager::FinishFailedUpdate() {
    Delay(TimeSpan::FromSeconds(RetryDelaySeconds)).Then([](const Task<>&) {
        *_currentlyUpdatingMemberships = false;
        OnMembershipUpdateFlowFinish->Raise();
    });
}

// Asks the service to take the player out of each group but the current alliance's. The requests
// are not waited for, and a failed one is only logged.
void GetSocialManager::RemoveSelfFromInvalidGroups() {
    const std::string wanted = AllianceGroupID();
    const std::optional<CommunityUser> user = Service().CurrentUser();
    for (const CommunityGroup& group : *_currentMembershipGroups) {
        if (group.id == wanted || !user) {
            continue;
        }
        Service().RemoveGroupMembers(
            group.id, {user->userId}, [id = group.id] { Log::Info("Removed self from group with id: " + id); },
            [](const CommunityError& error) { PrintError(error, "RemoveSelfFromInvalidGroups.RemoveGroupMembers"); });
    }
    // Trims the local list whatever the requests do, and even when there was no user to remove.
    std::erase_if(*_currentMembershipGroups, [&](const CommunityGroup& group) { return group.id != wanted; });
}

// Looks first among the player's own groups, then asks the service for the group by id. If that
// fails, the game server is asked to validate the group, and the finish event lets the check begin
// a new pass that looks again.
void GetSocialManager::GetGroupForCurrentAlliance() {
    const std::string wanted = AllianceGroupID();
    const std::vector<CommunityGroup>& groups = *_currentMembershipGroups;
    const auto found = std::ranges::find(groups, wanted, &CommunityGroup::id);
    *_correctGroup = found != groups.end() ? std::optional(*found) : std::nullopt;
    if (*_correctGroup) {
        MakeSureUserIsMemberInGroup(**_correctGroup);
        return;
    }
    Service().GetGroup(wanted, MakeSureUserIsMemberInGroup, [](const CommunityError& error) {
        // Bounds that loop: with a limit of 3, three failed lookups go on to validation and the
        // fourth gives up. Giving up raises no finish event, so nothing restarts the flow from
        // here.
        if (*_groupCreationRetryCount >= _groupCreationRetries) {
            *_currentlyUpdatingMemberships = false;
            ShowGroupNotFound();
            PrintError(error, "GetCorrectGroup");
            return;
        }
        ++*_groupCreationRetryCount;
        AllianceValidationWrapper::ValidateGetSocialGroup(
            [](const BaseResponse&) {
                *_currentlyUpdatingMemberships = false;
                OnMembershipUpdateFlowFinish->Raise();
            },
            [error](const BaseResponse&) {
                *_currentlyUpdatingMemberships = false;
                ShowGroupNotFound();
                PrintError(error, "GetCorrectGroup");
            });
    });
}

void GetSocialManager::MakeSureUserIsMemberInGroup(const CommunityGroup& group) {
    if (group.membership) {
        CorrectGroupFoundAndJoined(group);
        return;
    }
    Service().JoinGroup(
        group.id,
        [group] {
            CommunityGroup joined = group;
            // The group was fetched before the join and so carries no membership; it is filled in
            // here because the check treats a group without one as not joined.
            if (const std::optional<CommunityUser> user = Service().CurrentUser()) {
                joined.membership = CommunityMembership{user->userId};
            }
            CorrectGroupFoundAndJoined(joined);
        },
        [](const CommunityError& error) {
            FinishFailedUpdate();
            PrintError(error, "JoinGroup");
        });
}

// The group and the flag are set before the event, since the check that it runs reads the group
// and may need to start another pass. Availability comes last, so that listeners find the group
// already stored.
void GetSocialManager::CorrectGroupFoundAndJoined(const CommunityGroup& group) {
    *_correctGroup = group;
    *_currentlyUpdatingMemberships = false;
    OnMembershipUpdateFlowFinish->Raise();
    SetGroupChatIsAvailable(true);
}

// Keeps the group while its id still fits the alliance in the save, so that other changes to the
// alliance don't interrupt the chat. A null alliance or a different id drops it; the new group is
// not looked up here.
void GetSocialManager::OnAllianceUpdated(Ref<Alliance> alliance) {
    const std::optional<CommunityGroup>& group = *_correctGroup;
    if (alliance && group && group->id == AllianceGroupID()) {
        return;
    }
    *_correctGroup = std::nullopt;
    SetGroupChatIsAvailable(false);
}

std::string GetSocialManager::EnvironmentString() {
    if (IsOffline()) {
        return "mock";
    }
    return Format("{0}", Environment());
}

std::string GetSocialManager::AllianceId() {
    const Ref<Alliance> alliance = CurrentAlliance();
    return alliance ? Format("{0}", alliance->Id) : "";
}

// Joins the environment and the alliance's id with a hyphen, so that alliance 42 has a different
// group in each environment. With no alliance the part after the hyphen is empty.
std::string GetSocialManager::AllianceGroupID() {
    return IsOffline() ? MOCK_CLIENT_GROUP_ID : EnvironmentString() + "-" + AllianceId();
}

std::string GetSocialManager::GlobalChatTopic() {
    // Local and remote development share one topic; only production has its own.
    return Configuration().m_urlType == URLType::Production_Remote ? "production-global-chat"
                                                                   : "development-global-chat";
}

bool GetSocialManager::IsMemberOfRealAlliance() {
    const Ref<Alliance> alliance = CurrentAlliance();
    return alliance && alliance->MultiplayerAlliance();
}

void GetSocialManager::ShowChatMenu(std::function<void()> hideAction) {
    EventSystemController::ClearDisableInputTimer();
    AnalyticsManager::Instance()->LogEvent("open_menu", "menu_opened", std::string("chat"));
    // The topic is set through the callback that is handed the menu, which spares callers from
    // knowing it.
    WindowManager::Show<ChatMenu>([](ChatMenu& menu) { menu.TopicsQuery = GlobalChatTopic(); },
                                  {.hideAction = std::move(hideAction)});
}

void GetSocialManager::GetActivitiesInCurrentGroup(
    std::function<void(const std::vector<CommunityActivity>*)> activitiesCallback) {
    // The empty cursor asks for the first page, as ChatView's Reload does; no further pages are
    // fetched.
    Service().GetActivities(
        ActivitiesQuery::InGroup(AllianceGroupID()), "", CommunityService::DefaultPageSize,
        [activitiesCallback](const CommunityPage<CommunityActivity>& page) { activitiesCallback(&page.entries); },
        [activitiesCallback](const CommunityError& error) {
            // Null means that the request failed; a group without posts gives a pointer to an
            // empty list instead.
            activitiesCallback(nullptr);
            PrintError(error, "GetActivitiesInCurrentGroup");
        });
}

void GetSocialManager::PrintError(const CommunityError& error, const std::string& callerContext) {
    Log::Error(Format("GetSocialManager | {0} | {1} (code {2})", callerContext, error.message, error.code));
}

} // namespace Velmor
