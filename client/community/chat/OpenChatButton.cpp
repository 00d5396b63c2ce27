/*
 * Keeps the chat button's badge up to date by polling the alliance's feed. OnStart waits for the
 * group chat to become available, after which Update repeats the check on a timer. CheckForUnread
 * fetches the posts, and UpdateUnreadCount turns them into a badge and into
 * GroupActivitiesView::HasUnread.
 */
#include "client/community/chat/OpenChatButton.h"

#include "client/community/chat/GetSocialManager.h"
#include "client/community/chat/GroupActivitiesView.h"
#include "client/frame/save/ClientSaveSections.h"
#include "core/Format.h"
#include "platform/assets/Authoring.h"
#include "platform/scene/FrameTime.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"

namespace Velmor {
namespace {

constexpr int MostShown = 10;

} // namespace

void OpenChatButton::Describe(Type<OpenChatButton>& type) {
    type.Base<Component>()
        .Field("m_button", &OpenChatButton::m_button)
        .Field("m_unreadParent", &OpenChatButton::m_unreadParent)
        .Field("m_unreadCount", &OpenChatButton::m_unreadCount)
        .Operation("OpenGetSocialAllianceChat", &OpenChatButton::OpenGetSocialAllianceChat);
}

void OpenChatButton::OnStart() {
    m_unreadParent->SetActive(false);
    OnGroupChatAvailabilityChanged(false);
}

void OpenChatButton::OnDestroy() {
    GetSocialManager::OnGroupChatAvailabilityChanged->Remove(this, &OpenChatButton::OnGroupChatAvailabilityChanged);
}

// The argument is ignored and the present state is asked for instead, which lets OnStart call this
// directly. The button listens only while the chat is unavailable; removing itself first keeps it
// from being added twice.
void OpenChatButton::OnGroupChatAvailabilityChanged(bool) {
    GetSocialManager::OnGroupChatAvailabilityChanged->Remove(this, &OpenChatButton::OnGroupChatAvailabilityChanged);
    if (GetSocialManager::GroupChatIsAvailable()) {
        CheckForUnread();
    } else {
        // Subscribed before the request below, so that a change raised during that call is not
        // missed.
        GetSocialManager::OnGroupChatAvailabilityChanged->Add(this, &OpenChatButton::OnGroupChatAvailabilityChanged);
        GetSocialManager::UpdateAllianceChatAvailability();
    }
}

void OpenChatButton::CheckForUnread() {
    if (!GetSocialManager::GroupChatIsAvailable()) {
        UpdateUnreadCount(nullptr);
        return;
    }
    m_isCheckingForUnread = true;
    GetSocialManager::GetActivitiesInCurrentGroup(
        [button = Handle<OpenChatButton>(this)](const std::vector<CommunityActivity>* activities) {
            if (button) {
                button->UpdateUnreadCount(activities);
            }
        });
}

// The timer stays at zero while a check runs or the button cannot be used, so the interval counts
// from the end of a check.
void OpenChatButton::Update() {
    if (m_isCheckingForUnread || !m_button->IsInteractable()) {
        m_timer = 0;
        return;
    }
    if (m_timer >= _unread_count_check_interval_seconds) {
        CheckForUnread();
    }
    m_timer += FrameTime::Delta();
}

// With a last seen time of 100 and posts at 90, 120 and 130, the last by the player, the result is
// 1. Without unread posts, a global chat that was never opened still counts as 1.
int OpenChatButton::CountUnread(const std::vector<CommunityActivity>* activities) {
    ClientChatSaveData& seen = ClientChatSaveData::Instance();
    const std::optional<CommunityUser> user = GetSocialManager::Service().CurrentUser();
    if (!seen.HasOpenedAllianceChatAtAll()) {
        const bool hasPosted = activities && user && std::ranges::any_of(*activities, [&](const auto& activity) {
                                   return activity.author.userId == user->userId;
                               });
        // No feed, no known user or no post of their own gives 1, which draws a new player to the
        // chat.
        if (!hasPosted) {
            return 1;
        }
        // A player who has posted must know the chat. The earliest mark is stored, so that others'
        // posts on this page can count as unread.
        seen.UpdatemLastSeenAllianceActivityTimestamp(1);
    }
    const int globalNeverOpened = seen.HasOpenedGlobalChatAtAll() ? 0 : 1;
    if (!activities) {
        return globalNeverOpened;
    }
    const int64_t lastSeen = seen.LastSeenAllianceActivityTimestamp();
    const int count = static_cast<int>(std::ranges::count_if(*activities, [&](const CommunityActivity& activity) {
        return activity.createdAt > lastSeen && !(user && activity.author.userId == user->userId);
    }));
    return count > 0 ? count : count + globalNeverOpened;
}

// 10 gives "10" and 11 gives "10+".
std::string OpenChatButton::BadgeText(int count) {
    return Format("{0}{1}", std::min(count, MostShown), count > MostShown ? "+" : "");
}

void OpenChatButton::UpdateUnreadCount(const std::vector<CommunityActivity>* activities) {
    m_isCheckingForUnread = false;
    const int count = CountUnread(activities);
    m_unreadParent->SetActive(count > 0);
    m_unreadCount->SetText(BadgeText(count));
    *GroupActivitiesView::HasUnread = count > 1;
}

void OpenChatButton::OpenGetSocialAllianceChat() {
    m_unreadParent->SetActive(false);
    GetSocialManager::ShowChatMenu([button = Handle<OpenChatButton>(this)] {
        if (button) {
            // A full timer makes the next Update check at once after the chat closes, unless a
            // check is already running or the button is disabled.
            button->m_timer = _unread_count_check_interval_seconds;
        }
    });
}

} // namespace Velmor
