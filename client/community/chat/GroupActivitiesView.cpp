/*
 * Shows the alliance group's posts and keeps track of how far the player has read them.
 * LoadChatViewInternal asks the service for the group and starts the base class's load without
 * waiting for the answer; GroupLoaded then shows the group, joins it or closes the chat. Posts
 * arrive through LoadMore and AddNewItems, which move the last seen time in ClientChatSaveData
 * forward. AddNewItems also clears HasUnread, the flag that OpenChatButton sets.
 */
#include "client/community/chat/GroupActivitiesView.h"

#include "client/community/chat/ChatMenu.h"
#include "client/community/chat/ChatUtilities.h"
#include "client/community/chat/GetSocialManager.h"
#include "client/frame/input/EventSystemController.h"
#include "client/frame/save/ClientSaveSections.h"
#include "client/ui/tooltips/TooltipManager.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Velmor {
namespace {

constexpr float TooltipSeconds = 2;

} // namespace

void GroupActivitiesView::Describe(Type<GroupActivitiesView>& type) {
    type.Base<ActivitiesView>()
        .Field("m_tryToAutoJoinGroup", &GroupActivitiesView::m_tryToAutoJoinGroup)
        .OptionalField("m_groupAvatarImage", &GroupActivitiesView::m_groupAvatarImage)
        .Field("m_groupNameText", &GroupActivitiesView::m_groupNameText)
        .Field("m_groupDescText", &GroupActivitiesView::m_groupDescText)
        .Field("m_fakeWelcomeActivity", &GroupActivitiesView::m_fakeWelcomeActivity);
}

bool GroupActivitiesView::IsUnlocked() const {
    return GetSocialManager::GroupChatIsAvailable();
}

bool GroupActivitiesView::IsShowingWelcome() const {
    return m_fakeWelcomeActivity->IsActiveSelf();
}

// The query is the group's id, which LoadChatViewInternal passes to GetGroup, so it has to be set
// before a load.
void GroupActivitiesView::UpdateCurrentQuery() {
    SetCurrentQuery(GetSocialManager::AllianceGroupID());
}

// Ignores the reload argument: the group is fetched on each load, and the base class is told false
// each time.
void GroupActivitiesView::LoadChatViewInternal(bool) {
    m_fakeWelcomeActivity->SetActive(false);
    m_chatManager->ShowLoadingOverlay();
    GetSocialManager::Service().GetGroup(
        m_currentQuery,
        [view = Handle<GroupActivitiesView>(this)](const CommunityGroup& group) {
            // The answer can come after the view is gone, so the handle is tested before use. The
            // error is logged in either case.
            if (view) {
                view->GroupLoaded(group);
            }
        },
        [view = Handle<GroupActivitiesView>(this)](const CommunityError& error) {
            GetSocialManager::PrintError(error, "GetGroup");
            if (view) {
                view->RefuseGroup();
            }
        });
    ActivitiesView::LoadChatViewInternal(false);
}

void GroupActivitiesView::RefuseGroup() {
    TooltipManager::GlobalMessage("ERROR", std::nullopt, TooltipSeconds);
    m_chatManager->Hide();
}

// A member gets a reload queued at once. Someone who is not a member is joined first if
// m_tryToAutoJoinGroup allows it, and the reload waits for the join to succeed; a failed join is
// only logged. Otherwise the chat closes.
void GroupActivitiesView::GroupLoaded(const CommunityGroup& group) {
    if (group.membership) {
        QueueReloadTimer(true);
    } else if (m_tryToAutoJoinGroup) {
        GetSocialManager::Service().JoinGroup(
            group.id,
            [view = Handle<GroupActivitiesView>(this)] {
                if (view) {
                    view->QueueReloadTimer(true);
                }
            },
            [](const CommunityError& error) { GetSocialManager::PrintError(error, "JoinGroup"); });
    } else {
        RefuseGroup();
        // Leaves before ShowGroup, so a refused group never becomes m_currentGroup.
        return;
    }
    ShowGroup(group);
}

void GroupActivitiesView::ShowGroup(const CommunityGroup& group) {
    m_currentGroup = group;
    if (!group.avatarUrl.empty() && m_groupAvatarImage) {
        // The routine belongs to EventSystemController and not to this view. Without an avatar
        // address or an image to fill, nothing is downloaded.
        EventSystemController::Instance()->StartRoutine(
            ChatUtilities::DownloadTextureAndDisplay(group.avatarUrl, m_groupAvatarImage));
    }
    m_groupNameText->SetText(group.title);
    m_groupDescText->SetText(group.description);
}

void GroupActivitiesView::LoadMore(const std::string& cursor, bool updateNextCursor, bool resetScrollView) {
    ClientChatSaveData& seen = ClientChatSaveData::Instance();
    // The callback holds the save data by reference, so that object has to outlive the load.
    LoadMoreBehindWelcome(
        *m_fakeWelcomeActivity, seen.HasOpenedAllianceChatAtAll(),
        [&seen](int64_t createdAt) { seen.UpdatemLastSeenAllianceActivityTimestamp(createdAt); }, cursor,
        updateNextCursor, resetScrollView);
}

void GroupActivitiesView::AddNewItems(std::vector<CommunityActivity> items) {
    // The base class has to take the items in first, because NewestShownCreatedAt below is meant
    // to count them too.
    ActivitiesView::AddNewItems(std::move(items));
    ClientChatSaveData::Instance().UpdatemLastSeenAllianceActivityTimestamp(NewestShownCreatedAt());
    *HasUnread = false;
    // Comes after the flag is cleared, since HasNotification reads that flag.
    UpdateTabButton();
}

bool GroupActivitiesView::SendInput(const std::string& input, std::function<void(bool)> postCallback) {
    // While the welcome shows, this returns false and the callback is neither moved nor called
    // here.
    return !IsShowingWelcome() && ActivitiesView::SendInput(input, std::move(postCallback));
}

void GroupActivitiesView::MainButtonClicked(Handle<Element> row) {
    Log::Info("Main button clicked on element " + row->DisplayedItemId());
}

void GroupActivitiesView::ReplyButtonClicked(Handle<ActivityElement> row) {
    if (row->DisplayedItem) {
        ReplyTo(*row->DisplayedItem);
    }
}

} // namespace Velmor
