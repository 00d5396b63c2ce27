/*
 * Loads and shows one post together with its comments, where the current query is the id of that
 * post. The post arrives through its own request into a row of its own, while the inherited
 * loading fetches the comments. The code does not depend on which of the two answers comes first.
 */
#include "client/community/chat/CommentActivitiesView.h"

#include "client/community/chat/ChatMenu.h"
#include "client/community/chat/GetSocialManager.h"
#include "client/community/chat/TopicActivitiesView.h"
#include "client/ui/windows/tabs/TabButton.h"
#include "platform/assets/Authoring.h"

namespace Velmor {

void CommentActivitiesView::Describe(Type<CommentActivitiesView>& type) {
    type.Base<ActivitiesView>().Field("m_orgActivityElement", &CommentActivitiesView::m_orgActivityElement);
}

void CommentActivitiesView::LoadChatViewInternal(bool reload) {
    // Hidden first, so that the row can't show the previous post while the request runs; after a
    // failure it stays hidden.
    m_orgActivityElement->Owner()->SetActive(false);
    GetSocialManager::Service().GetActivity(
        m_currentQuery,
        [view = Handle<CommentActivitiesView>(this), key = m_currentQuery](const CommunityActivity& activity) {
            // The player may have opened another post before the answer comes, and this one must
            // not appear above its comments.
            if (view && view->m_currentQuery == key) {
                view->SetUpElement(view->m_orgActivityElement, activity, true);
                view->m_orgActivityElement->Owner()->SetActive(true);
            }
        },
        [](const CommunityError& error) { GetSocialManager::PrintError(error, "GetActivity"); });
    ActivitiesView::LoadChatViewInternal(reload);
}

void CommentActivitiesView::BackButtonClicked() {
    // Cleared before the switch, so that the topic tab's handler already finds it off.
    m_chatManager->ShouldRefresh = false;
    m_chatManager->m_topicActivitiesView->m_tabButton->OnTabButtonClicked();
}

void CommentActivitiesView::MainButtonClicked(Handle<Element> row) {
    if (row->DisplayedItem) {
        ReplyTo(*row->DisplayedItem);
    }
}

void CommentActivitiesView::ReplyButtonClicked(Handle<ActivityElement> row) {
    MainButtonClicked(row);
}

void CommentActivitiesView::AuthorAvatarClicked(Handle<ActivityElement> row) {
    Log::Info("SHOW AUTHOR PROFILE!! (" + (row->DisplayedItem ? row->DisplayedItem->author.displayName : "") + ")");
}

} // namespace Velmor
