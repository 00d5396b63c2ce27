/*
 * Declares the feed that pairs a post with its comments, using the post's id both to read the list
 * and to address new replies.
 */
#pragma once

#include "client/community/chat/ActivitiesView.h"

namespace Velmor {

/// The comments on one post of the global chat, below that post.
class CommentActivitiesView final : public ActivitiesView {
public:
    static void Describe(Type<CommentActivitiesView>& type);

    bool IsUnlocked() const override { return true; }
    bool HasNotification() const override { return false; }

    void LoadChatViewInternal(bool reload) override;
    void BackButtonClicked() override;
    // Has to name the same post as CreateQuery, or a comment sent from here would not turn up in
    // this list.
    PostTarget GetTarget(const std::string& query) const override { return PostTarget::CommentsOn(query); }
    void AuthorAvatarClicked(Handle<ActivityElement> row) override;
    void ReplyButtonClicked(Handle<ActivityElement> row) override;

protected:
    void OnShow(bool) override {}
    void OnHide() override {}
    ActivitiesQuery CreateQuery(const std::string& query) const override { return ActivitiesQuery::CommentsOn(query); }
    void MainButtonClicked(Handle<Element> row) override;
    void OptionsButtonClicked(Handle<Element>) override {}

private:
    // The row for the post itself, kept apart from the pooled rows that AddNewItems fills, sorts
    // and hides.
    Handle<ActivityElement> m_orgActivityElement;
};

} // namespace Velmor
