/*
 * Keeps a scrolling, paged list of chat rows, drawn from two pools: one for the player's own items
 * and one for the rest. A reload is not started directly: LoadChatView and QueueReloadTimer set
 * the timer to zero, and LateUpdate calls Reload once the cooldown has passed. Older pages are
 * loaded at once through LoadMore, from the stored cursor. Whether the newest item sits at the
 * bottom or the top decides which end reloads, which end loads older items, and how rows are
 * ordered.
 */
#include "client/community/chat/ChatView.h"

#include "client/community/chat/ChatMenu.h"
#include "client/community/chat/RefreshControl.h"
#include "client/frame/input/EventSystemController.h"
#include "core/time/Clock.h"
#include "platform/assets/Authoring.h"
#include "platform/assets/Instantiate.h"
#include "platform/scene/FrameTime.h"
#include "platform/scene/Routine.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/controls/ScrollView.h"

namespace Velmor {
namespace {

// A floor in seconds for the configured interval: a view set to 2 still waits 5.
constexpr float LeastReloadInterval = 5;
/// How near the end a list counts as showing its newest post.
constexpr float NewestEndSlack = 0.03f;

/// Runs on the input gate, which outlives the chat menu.
Routine ScrollToEnd(Handle<ScrollView> view, bool bottom) {
    // Rows added during this frame change the height of the content, so the position is set at the
    // frame's end. The view can be destroyed in the meantime, hence the test after the wait.
    co_await EndOfFrame();
    if (view) {
        view->StopMovement();
        view->SetVerticalPosition(bottom ? 0 : 1);
    }
}

} // namespace

void ChatView<>::Describe(Type<ChatView>& type) {
    type.Base<Tab>()
        .Field("m_showBackButton", &ChatView::m_showBackButton)
        .Field("m_showInputField", &ChatView::m_showInputField)
        .Field("m_canPressElement", &ChatView::m_canPressElement)
        .Field("m_activitiesStartAtBottom", &ChatView::m_activitiesStartAtBottom)
        .Field("m_hasMenuButton", &ChatView::m_hasMenuButton)
        .Field("m_autoReload", &ChatView::m_autoReload)
        .Field("m_autoReloadIntervalSeconds", &ChatView::m_autoReloadIntervalSeconds)
        .Field("m_elementTemplate", &ChatView::m_elementTemplate)
        .Field("m_selfElementTemplate", &ChatView::m_selfElementTemplate)
        .Field("m_scrollRect", &ChatView::m_scrollRect)
        .Field("m_verticalLayoutGroup", &ChatView::m_verticalLayoutGroup)
        .Field("m_elementParent", &ChatView::m_elementParent)
        .Field("m_refreshControl", &ChatView::m_refreshControl)
        .Field("m_limit", &ChatView::m_limit);
}

void ChatView<>::OnWake() {
    Tab::OnWake();
    m_refreshControl->OnLowerRefresh.Add(this, &ChatView::OnLowerRefresh);
    m_refreshControl->OnUpperRefresh.Add(this, &ChatView::OnUpperRefresh);
}

void ChatView<>::LoadChatView(bool reload) {
    UpdateCurrentQuery();
    LoadChatViewInternal(reload);
}

// Allows LateUpdate to work and asks for a scroll to the newest end with the next reload. Without
// `reload`, the timer keeps its value and no overlay appears.
void ChatView<>::LoadChatViewInternal(bool reload) {
    m_allowedToAutoReload = true;
    m_forceScrollReset = true;
    if (reload) {
        m_chatManager->ShowLoadingOverlay();
        m_reloadMoreTimer = 0;
    }
    UpdateRefreshEnds();
    ResetScrollView();
}

// The same query keeps its rows, cursor and scroll position. A new one frees every row and drops
// the cursor, which belongs to the old query's pages.
void ChatView<>::SetCurrentQuery(const std::string& query) {
    if (query == m_currentQuery) {
        return;
    }
    m_currentQuery = query;
    for (const bool isSelf : {false, true}) {
        // The loop runs over a copy, because DeactivateElement removes the row from the pool and
        // appends it again.
        for (const Handle<ChatElement<>>& row : std::vector(PoolOf(isSelf))) {
            DeactivateElement(row, isSelf);
        }
    }
    m_nextCursor.clear();
    m_isLastPage = false;
    m_forceScrollReset = true;
}

void ChatView<>::QueueReloadTimer(bool forceScrollReset) {
    m_reloadMoreTimer = 0;
    // A request for a scroll reset stays pending until the next reload; a later call with false
    // does not cancel it.
    m_forceScrollReset |= forceScrollReset;
}

void ChatView<>::LateUpdate() {
    if (!m_allowedToAutoReload) {
        return;
    }
    const DateTime now = Clock::Current().LocalNow();
    // Both conditions must hold, so repeated pulls cannot reload faster than the cooldown allows.
    // A timer that reaches zero early simply waits for it.
    if (m_reloadMoreTimer <= 0 && (now - m_lastReload).TotalSeconds() > HARD_RELOAD_COOLDOWN) {
        m_reloadMoreTimer = std::max(m_autoReloadIntervalSeconds, LeastReloadInterval);
        m_lastReload = now;
        // The scroll reset is passed on when the newest item is in view or a reset is pending, so
        // a player reading older posts is not pulled away from them.
        Reload(m_nextCursor.empty(), IsAtNewestEnd() || m_forceScrollReset);
        m_forceScrollReset = false;
    } else if (m_autoReload) {
        m_reloadMoreTimer -= FrameTime::Delta();
    }
}

// The vertical position runs from 0 at the bottom to 1 at the top. With the newest item at the
// bottom, 0.02 counts as the newest end; with it at the top, 0.98 does.
bool ChatView<>::IsAtNewestEnd() const {
    const float position = m_scrollRect->NormalizedPosition().y;
    return m_activitiesStartAtBottom ? position < NewestEndSlack : position > 1 - NewestEndSlack;
}

void ChatView<>::ResetScrollView() const {
    EventSystemController::Instance()->StartRoutine(ScrollToEnd(m_scrollRect, m_activitiesStartAtBottom));
}

void ChatView<>::FinishLoading() const {
    m_refreshControl->EndRefreshing();
    m_chatManager->HideLoadingOverlay();
}

// The newest end can always be pulled, as new posts may have come. The other end can be pulled
// until the last page is reached. This has to be called again after m_isLastPage changes.
void ChatView<>::UpdateRefreshEnds() const {
    m_refreshControl->m_canRefreshUpper = !m_activitiesStartAtBottom || !m_isLastPage;
    m_refreshControl->m_canRefreshLower = m_activitiesStartAtBottom || !m_isLastPage;
}

void ChatView<>::OnUpperRefresh() {
    if (m_activitiesStartAtBottom) {
        LoadMore(m_nextCursor, true, false);
    } else {
        QueueReloadTimer(false);
    }
    // If no load is under way after LoadMore, there may be no FinishLoading to come, so the
    // indicator is ended here. The reload case keeps it until LateUpdate has had its turn.
    if (!m_currentlyLoading && m_activitiesStartAtBottom) {
        m_refreshControl->EndRefreshing();
    }
}

// The mirror of OnUpperRefresh: here the lower end reloads when the newest item is at the bottom,
// and loads older items otherwise.
void ChatView<>::OnLowerRefresh() {
    if (m_activitiesStartAtBottom) {
        QueueReloadTimer(false);
    } else {
        LoadMore(m_nextCursor, true, false);
    }
    if (!m_currentlyLoading && !m_activitiesStartAtBottom) {
        m_refreshControl->EndRefreshing();
    }
}

// Looks first for the row that already shows the item, then for an inactive row, and clones a
// template last; the returned flag is true just for a clone. Reusing the item's own row keeps a
// repeated item from appearing twice in one pool. The row comes back active but perhaps unfilled,
// so the caller has to give it its item.
std::pair<bool, Handle<ChatElement<>>> ChatView<>::GetFreeChatElement(const std::string& newItemId, bool insertFirst,
                                                                      bool isSelf) {
    std::vector<Handle<ChatElement<>>>& pool = PoolOf(isSelf);
    Handle<ChatElement<>> row;
    bool made = false;
    if (!newItemId.empty()) {
        row = FirstOrDefault(pool, [&](const auto& each) { return each->DisplayedItemId() == newItemId; });
    }
    if (!row) {
        const auto free = std::ranges::find_if(pool, [](const auto& each) { return !each->Owner()->IsActiveSelf(); });
        if (free != pool.end()) {
            row = *free;
            if (insertFirst) {
                pool.erase(free);
            }
        }
    }
    if (!row) {
        row = Clone(isSelf ? m_selfElementTemplate : m_elementTemplate, m_elementParent);
        if (!insertFirst) {
            pool.push_back(row);
        }
        m_scrollRect->StopMovement();
        made = true;
    }
    // The row goes to the front of the pool and to the newest end on screen. These differ when the
    // newest item is at the bottom: first in the pool, last among the siblings.
    if (insertFirst) {
        std::erase(pool, row);
        pool.insert(pool.begin(), row);
        if (m_activitiesStartAtBottom) {
            row->GetTransform()->SetAsLastSibling();
        } else {
            row->GetTransform()->SetAsFirstSibling();
        }
        ResetScrollView();
    }
    row->Owner()->SetActive(true);
    return {made, row};
}

// `row` must not refer to an element of the pool itself, since the erase would change the handle
// it refers to. `isSelf` must name the pool the row came from, or the row moves into the other
// one. Being inactive is what marks it as free for GetFreeChatElement.
void ChatView<>::DeactivateElement(const Handle<ChatElement<>>& row, bool isSelf) {
    std::vector<Handle<ChatElement<>>>& pool = PoolOf(isSelf);
    std::erase(pool, row);
    pool.push_back(row);
    row->GetTransform()->SetAsLastSibling();
    row->Owner()->SetActive(false);
    row->ClearDisplayedItem();
}

// Rows of both pools share one parent, so this is where they are merged by time. Times 10, 30, 20
// become 10, 20, 30 with the newest at the bottom, and 30, 20, 10 otherwise. Equal times keep
// their present order, because the sort is stable.
void ChatView<>::ArrangeRows(const std::function<int64_t(const ChatElement<>&)>& createdAt) const {
    std::vector<Handle<ChatElement<>>> rows = ShownRows();
    std::ranges::stable_sort(rows, [&](const auto& a, const auto& b) {
        return m_activitiesStartAtBottom ? createdAt(*a) < createdAt(*b) : createdAt(*a) > createdAt(*b);
    });
    // The rows were collected beforehand, as moving siblings changes the child order that
    // ShownRows reads. Free rows end up behind the shown ones.
    for (int index = 0; index < CountOf(rows); ++index) {
        rows[index]->GetTransform()->SetSiblingIndex(index);
    }
}

// Gives the rows in sibling order. An active row without an item is left out, such as one just
// handed out and not yet filled.
std::vector<Handle<ChatElement<>>> ChatView<>::ShownRows() const {
    std::vector<Handle<ChatElement<>>> rows;
    for (int index = 0; index < m_elementParent->ChildCount(); ++index) {
        if (const Handle<ChatElement<>> row = m_elementParent->Child(index)->Owner()->Find<ChatElement<>>();
            row && row->Owner()->IsActiveSelf() && !row->DisplayedItemId().empty()) {
            rows.push_back(row);
        }
    }
    return rows;
}

} // namespace Velmor
