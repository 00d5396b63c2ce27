/*
 * Shows the posts of the global topic and leads from a post to its comments. A click stores the
 * row and opens the comments through the chat manager; the next load that is not a reload
 * refreshes that row and then forgets it. LoadMore and AddNewItems record the newest post seen in
 * ClientChatSaveData.
 */
#include "client/community/chat/TopicActivitiesView.h"

#include "client/community/chat/ChatMenu.h"
#include "client/frame/save/ClientSaveSections.h"
#include "platform/assets/Authoring.h"

namespace Velmor {

void TopicActivitiesView::Describe(Type<TopicActivitiesView>& type) {
    type.Base<ActivitiesView>().Field("m_fakeWelcomeActivity", &TopicActivitiesView::m_fakeWelcomeActivity);
}

bool TopicActivitiesView::IsShowingWelcome() const {
    return m_fakeWelcomeActivity->IsActiveSelf();
}

void TopicActivitiesView::LoadChatViewInternal(bool reload) {
    m_fakeWelcomeActivity->SetActive(false);
    // Only a plain load refreshes the clicked row on its own.
    if (!reload && m_clickedElement) {
        RefreshRow(m_clickedElement);
    }
    ActivitiesView::LoadChatViewInternal(reload);
    // Cleared after any load, so a later one does not refresh the same row again.
    m_clickedElement = nullptr;
}

void TopicActivitiesView::LoadMore(const std::string& cursor, bool updateNextCursor, bool resetScrollView) {
    ClientChatSaveData& seen = ClientChatSaveData::Instance();
    LoadMoreBehindWelcome(
        *m_fakeWelcomeActivity, seen.HasOpenedGlobalChatAtAll(),
        [&seen](int64_t createdAt) { seen.UpdateLastSeenGlobalChatActivityTimestamp(createdAt); }, cursor,
        updateNextCursor, resetScrollView);
}

void TopicActivitiesView::AddNewItems(std::vector<CommunityActivity> items) {
    ActivitiesView::AddNewItems(std::move(items));
    // Has to follow the base call, so that the new items count in the newest time.
    ClientChatSaveData::Instance().UpdateLastSeenGlobalChatActivityTimestamp(NewestShownCreatedAt());
}

bool TopicActivitiesView::SendInput(const std::string& input, std::function<void(bool)> postCallback) {
    // Nothing can be posted while the welcome shows; the result is false and the callback is not
    // called here.
    return !IsShowingWelcome() && ActivitiesView::SendInput(input, std::move(postCallback));
}

void TopicActivitiesView::MainButtonClicked(Handle<Element> row) {
    // Remembered for LoadChatViewInternal.
    m_clickedElement = row;
    m_chatManager->GoToComments(row);
}

void TopicActivitiesView::ReplyButtonClicked(Handle<ActivityElement> row) {
    // A reply is written among the post's comments, so this takes the same path as a click on the
    // row.
    MainButtonClicked(row);
}

void TopicActivitiesView::AuthorAvatarClicked(Handle<ActivityElement> row) {
    Log::Info("SHOW AUTHOR PROFILE!! (" + (row->DisplayedItem ? row->DisplayedItem->author.displayName : "") + ")");
}

} // namespace Velmor
