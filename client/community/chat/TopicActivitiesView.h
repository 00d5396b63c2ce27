/*
 * Fits the common ActivitiesView to a topic: the same query string makes both the feed's query and
 * the target of new posts. Unlike the alliance's chat, this tab is open to everyone and never
 * reports a notification.
 */
#pragma once

#include "client/community/chat/ActivitiesView.h"

namespace Velmor {

/// The global chat: the posts of one topic, with comments. A player's first visit shows only a welcome.
class TopicActivitiesView final : public ActivitiesView {
public:
    static void Describe(Type<TopicActivitiesView>& type);

    bool IsUnlocked() const override { return true; }
    bool HasNotification() const override { return false; }

    void LoadChatViewInternal(bool reload) override;
    bool SendInput(const std::string& input, std::function<void(bool)> postCallback) override;
    void BackButtonClicked() override {}
    PostTarget GetTarget(const std::string& query) const override { return PostTarget::InTopic(query); }
    void AuthorAvatarClicked(Handle<ActivityElement> row) override;
    void ReplyButtonClicked(Handle<ActivityElement> row) override;

    bool IsShowingWelcome() const;

protected:
    void OnShow(bool) override {}
    void OnHide() override {}
    ActivitiesQuery CreateQuery(const std::string& query) const override { return ActivitiesQuery::InTopic(query); }
    void LoadMore(const std::string& cursor, bool updateNextCursor, bool resetScrollView) override;
    void AddNewItems(std::vector<CommunityActivity> items) override;
    void MainButtonClicked(Handle<Element> row) override;

private:
    // Its active state is the only record of whether the welcome shows; IsShowingWelcome reads it.
    Handle<SceneObject> m_fakeWelcomeActivity;
    // The row whose comments were opened last, kept until the next load. It is empty if no row was
    // clicked since then.
    Handle<Element> m_clickedElement;
};

} // namespace Velmor
