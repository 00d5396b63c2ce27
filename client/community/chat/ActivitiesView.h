#pragma once

#include "client/community/chat/ActivityElement.h"
#include "client/community/chat/ChatView.h"

namespace Velmor {

/// A feed of the community service's posts, with reactions, reports, deletion and posting.
class ActivitiesView : public ChatView<ActivitiesQuery, CommunityActivity> {
public:
    static void Describe(Type<ActivitiesView>& type);

    void Setup(Handle<ChatMenu> chatMenu, const std::optional<std::string>& startQuery) override;
    bool SendInput(const std::string& input, std::function<void(bool)> postCallback) override;

    virtual PostTarget GetTarget(const std::string& query) const = 0;
    virtual void AuthorAvatarClicked(Handle<ActivityElement> row) = 0;
    virtual void ReplyButtonClicked(Handle<ActivityElement> row) = 0;
    virtual void ReactButtonClicked(Handle<ActivityElement> row, Handle<ActivityReactButton> button);
    virtual void UpdateReactions(Handle<ActivityElement> row);
    virtual void ReportAsSpam(Handle<Element> row);
    virtual void ReportAsInappropriate(Handle<Element> row);
    virtual void DeleteActivity(Handle<Element> row);

protected:
    std::string GetItemId(const CommunityActivity& item) const override { return item.id; }
    int64_t GetCreatedAtTicks(const CommunityActivity& item) const override { return item.createdAt; }
    void Load(const ActivitiesQuery& query, const std::string& cursor, int limit,
              std::function<void(const CommunityPage<CommunityActivity>&)> success,
              std::function<void(const CommunityError&)> failure) override;
    void SetUpElement(Handle<Element> row, const CommunityActivity& item, bool newElement) override;
    void UpdateElement(Handle<Element> row) override;
    void SetButtonListeners(Handle<Element> row) override;
    Options BuildOptionArgumentsList(Handle<Element> row) override;
    Options BuildDeleteArgumentsList(Handle<Element> row) override;
    Options BuildReportArgumentsList(Handle<Element> row) override;
    bool IsSelfElement(const CommunityActivity& item) const override;
    void OptionsButtonClicked(Handle<Element> row) override;
    void DeleteButtonClicked(Handle<Element> row) override;
    void ReportButtonClicked(Handle<Element> row) override;
    std::string QueryTypeName() const override { return "ActivitiesQuery"; }
    void PrintError(const CommunityError& error, const std::string& context) const override;

    /// Fetches the post again, and shows it in the row.
    void RefreshRow(Handle<Element> row);
    bool IsOwnPost(const Handle<Element>& row) const;
    /// Loads the posts of a chat that the player has opened before, from the top when its welcome was up; a first
    /// visit shows only the welcome, marks the chat seen by `markSeen` and does not reload by itself.
    void LoadMoreBehindWelcome(SceneObject& welcome, bool openedBefore, const std::function<void(int64_t)>& markSeen,
                               const std::string& cursor, bool updateNextCursor, bool resetScrollView);
    /// When the newest post shown was made; 1 when none is shown.
    int64_t NewestShownCreatedAt() const;
    /// Puts "@name " into the chat's input, and the keyboard on it.
    void ReplyTo(const CommunityActivity& activity) const;

    bool m_showReactions = false;
    bool m_showReplies = false;

private:
    void Report(Handle<Element> row, CommunityReportReason reason, const std::string& text, const std::string& context);
    void ShowPostRefusal(const CommunityError& error) const;
};

} // namespace Velmor
