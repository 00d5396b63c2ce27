#pragma once

#include <functional>
#include <string>
#include <vector>

#include "client/community/chat/ChatElement.h"
#include "client/ui/windows/tabs/Tab.h"
#include "core/Format.h"
#include "core/time/DateTime.h"
#include "platform/scene/Log.h"
#include "platform/services/CommunityService.h"

namespace Velmor {

class ChatMenu;
class RefreshControl;
class ScrollView;
class UiRect;

template <class TQuery = void, class T = void>
class ChatView;

/// One feed of the chat menu: a list of posts that loads pages as the player pulls, reloads itself while it is open,
/// and keeps the posts that it has shown. This half knows nothing of what the posts are.
template <>
class ChatView<void, void> : public Tab {
public:
    static void Describe(Type<ChatView>& type);

    static constexpr const char* OPTION_DELETE = "ChatOption_Delete";
    static constexpr const char* OPTION_REPORT = "CharOption_Report";
    /// The least time between two reloads of its own, in seconds.
    static constexpr float HARD_RELOAD_COOLDOWN = 10;

    virtual void UpdateCurrentQuery() {}
    void LoadChatView(bool reload);
    virtual void LoadChatViewInternal(bool reload);
    virtual void Setup(Handle<ChatMenu> chatMenu, const std::optional<std::string>& startQuery) = 0;
    /// Tells whether anything was sent; the callback then hears whether it arrived.
    virtual bool SendInput(const std::string& input, std::function<void(bool)> postCallback) = 0;
    virtual void BackButtonClicked() = 0;

    /// The feed's key: a topic, a group or a post. A new key forgets the rows and the paging of the old one.
    const std::string& CurrentQuery() const { return m_currentQuery; }
    void SetCurrentQuery(const std::string& query);
    void QueueReloadTimer(bool forceScrollReset);
    bool IsLastPage() const { return m_isLastPage; }
    const std::string& NextCursor() const { return m_nextCursor; }
    /// The rows that show a post, from the top down.
    std::vector<Handle<ChatElement<>>> ShownRows() const;

    bool m_showBackButton = true;
    bool m_showInputField = true;
    bool m_canPressElement = false;
    /// The newest post at the bottom, as in a chat; else at the top.
    bool m_activitiesStartAtBottom = true;
    bool m_hasMenuButton = true;

protected:
    void OnWake() override;
    void LateUpdate() override;

    virtual void Reload(bool updateNextCursor, bool resetScrollView) = 0;
    virtual void LoadMore(const std::string& cursor, bool updateNextCursor, bool resetScrollView) = 0;
    virtual void OnUpperRefresh();
    virtual void OnLowerRefresh();

    void ResetScrollView() const;
    void FinishLoading() const;
    void UpdateRefreshEnds() const;
    bool IsAtNewestEnd() const;
    /// The pool's row that shows the id; else a free one, or a new one. Made tells which.
    std::pair<bool, Handle<ChatElement<>>> GetFreeChatElement(const std::string& newItemId, bool insertFirst,
                                                              bool isSelf);
    void DeactivateElement(const Handle<ChatElement<>>& row, bool isSelf);
    std::vector<Handle<ChatElement<>>>& PoolOf(bool isSelf) {
        return isSelf ? m_selfElementInstances : m_elementInstances;
    }
    /// Puts the rows in the order of their posts' times, the newest at the feed's newest end.
    void ArrangeRows(const std::function<int64_t(const ChatElement<>&)>& createdAt) const;

    bool m_autoReload = false;
    float m_autoReloadIntervalSeconds = 5;
    std::string m_currentQuery;
    Handle<ChatElement<>> m_elementTemplate;
    Handle<ChatElement<>> m_selfElementTemplate;
    Handle<ScrollView> m_scrollRect;
    Handle<UiRect> m_verticalLayoutGroup;
    Handle<Transform> m_elementParent;
    Handle<RefreshControl> m_refreshControl;
    std::vector<Handle<ChatElement<>>> m_elementInstances;
    std::vector<Handle<ChatElement<>>> m_selfElementInstances;
    Handle<ChatMenu> m_chatManager;
    int m_limit = 20;
    std::string m_nextCursor;
    bool m_currentlyLoading = false;
    bool m_isLastPage = false;
    bool m_forceScrollReset = true;
    float m_reloadMoreTimer = 1;
    DateTime m_lastReload;
    bool m_allowedToAutoReload = false;
};

/// The same for posts of one type, asked for with queries of another.
template <class TQuery, class T>
class ChatView : public ChatView<> {
public:
    using Element = ChatElement<T>;
    using Options = std::vector<ChatOptionArguments<T>>;

protected:
    virtual std::string GetItemId(const T& item) const = 0;
    virtual int64_t GetCreatedAtTicks(const T& item) const = 0;
    virtual TQuery CreateQuery(const std::string& query) const = 0;
    virtual void Load(const TQuery& query, const std::string& cursor, int limit,
                      std::function<void(const CommunityPage<T>&)> success,
                      std::function<void(const CommunityError&)> failure) = 0;
    virtual void SetUpElement(Handle<Element> row, const T& item, bool newElement) = 0;
    virtual void UpdateElement(Handle<Element> row) = 0;
    virtual void SetButtonListeners(Handle<Element> row) = 0;
    virtual Options BuildOptionArgumentsList(Handle<Element>) { return {}; }
    virtual Options BuildDeleteArgumentsList(Handle<Element>) { return {}; }
    virtual Options BuildReportArgumentsList(Handle<Element>) { return {}; }
    virtual bool IsSelfElement(const T& item) const = 0;
    virtual void MainButtonClicked(Handle<Element> row) = 0;
    virtual void OptionsButtonClicked(Handle<Element> row) = 0;
    virtual void DeleteButtonClicked(Handle<Element> row) = 0;
    virtual void ReportButtonClicked(Handle<Element> row) = 0;
    /// Failed queries are named by this and the query's text.
    virtual std::string QueryTypeName() const = 0;
    virtual void PrintError(const CommunityError& error, const std::string& context) const = 0;

    void Reload(bool updateNextCursor, bool resetScrollView) override {
        m_isLastPage = false;
        LoadMore("", updateNextCursor, resetScrollView);
    }

    void LoadMore(const std::string& cursor, bool updateNextCursor, bool resetScrollView) override {
        if (m_currentlyLoading) {
            return;
        }
        if (m_isLastPage) {
            Log::Info("ChatView.LoadMore | Can't load more activities, LastPage has been reached");
            return;
        }
        m_currentlyLoading = true;
        const TQuery query = CreateQuery(m_currentQuery);
        const auto answered = [view = Handle<ChatView>(this), key = m_currentQuery]() {
            return view && view->m_currentQuery == key;
        };
        Load(
            query, cursor, m_limit,
            [view = Handle<ChatView>(this), answered, updateNextCursor, resetScrollView](const CommunityPage<T>& page) {
                if (!view) {
                    return;
                }
                view->m_currentlyLoading = false;
                // A page of a feed that the view has left belongs to nothing that it shows.
                if (answered()) {
                    if (updateNextCursor) {
                        view->m_isLastPage = page.isLastPage;
                        view->m_nextCursor = page.nextCursor;
                    }
                    view->AddNewItems(page.entries);
                }
                view->FinishLoading();
                if (resetScrollView) {
                    view->ResetScrollView();
                }
            },
            [view = Handle<ChatView>(this), query](const CommunityError& error) {
                if (!view) {
                    return;
                }
                view->m_currentlyLoading = false;
                view->PrintError(error, Format("Query|{0}|{1}", view->QueryTypeName(), query.ToString()));
                view->FinishLoading();
            });
    }

    virtual void AddNewItems(std::vector<T> items) {
        for (const bool isSelf : {false, true}) {
            for (const Handle<ChatElement<>>& row : PoolOf(isSelf)) {
                const Handle<Element> typed = Cast<Element>(row);
                if (typed->DisplayedItem && !std::ranges::any_of(items, [&](const T& item) {
                        return GetItemId(item) == GetItemId(*typed->DisplayedItem);
                    })) {
                    items.push_back(*typed->DisplayedItem);
                }
            }
        }
        std::ranges::stable_sort(items, std::greater{}, [this](const T& item) { return GetCreatedAtTicks(item); });
        for (const T& item : items) {
            const auto [made, row] = GetFreeChatElement(GetItemId(item), false, IsSelfElement(item));
            SetUpElement(Cast<Element>(row), item, made);
        }
        for (const bool isSelf : {false, true}) {
            for (const Handle<ChatElement<>>& row : PoolOf(isSelf)) {
                row->Owner()->SetActive(!row->DisplayedItemId().empty());
            }
        }
        ArrangeRows([this](const ChatElement<>& row) {
            const auto& shown = static_cast<const Element&>(row).DisplayedItem;
            return shown ? GetCreatedAtTicks(*shown) : 0;
        });
        UpdateRefreshEnds();
    }
};

} // namespace Velmor
