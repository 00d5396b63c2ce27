/*
 * Fits the common ActivitiesView to a group: queries and post targets are both made from the
 * group's id, and the tab is open only while the group chat is available. Whether anything is
 * unread is shared through a static flag, so the chat button can set it without holding a view.
 */
#pragma once

#include "client/community/chat/ActivitiesView.h"
#include "platform/scene/PerRun.h"

namespace Velmor {

/// The alliance's chat: the posts of the alliance's group, under its name and description.
class GroupActivitiesView final : public ActivitiesView {
public:
    static void Describe(Type<GroupActivitiesView>& type);

    /// There are posts that the player has not seen; the chat button says so.
    static inline PerRun<bool> HasUnread;

    // Asks GetSocialManager on each call, so the answer follows the alliance's chat as it comes
    // and goes.
    bool IsUnlocked() const override;
    bool HasNotification() const override { return *HasUnread; }

    void UpdateCurrentQuery() override;
    void LoadChatViewInternal(bool reload) override;
    bool SendInput(const std::string& input, std::function<void(bool)> postCallback) override;
    void BackButtonClicked() override {}
    PostTarget GetTarget(const std::string& query) const override { return PostTarget::InGroup(query); }
    void AuthorAvatarClicked(Handle<ActivityElement>) override {}
    void ReplyButtonClicked(Handle<ActivityElement> row) override;

    bool IsShowingWelcome() const;
    const std::optional<CommunityGroup>& CurrentGroup() const { return m_currentGroup; }

protected:
    void OnShow(bool) override {}
    void OnHide() override {}
    ActivitiesQuery CreateQuery(const std::string& query) const override { return ActivitiesQuery::InGroup(query); }
    void LoadMore(const std::string& cursor, bool updateNextCursor, bool resetScrollView) override;
    void AddNewItems(std::vector<CommunityActivity> items) override;
    void MainButtonClicked(Handle<Element> row) override;

private:
    void GroupLoaded(const CommunityGroup& group);
    void ShowGroup(const CommunityGroup& group);
    void RefuseGroup();

    // If false, a player outside the group gets an error message and the chat closes.
    bool m_tryToAutoJoinGroup = true;
    // Optional in the scene; without it the avatar is not downloaded.
    Handle<TextureImage> m_groupAvatarImage;
    Handle<Label> m_groupNameText;
    Handle<Label> m_groupDescText;
    // While this object is active, SendInput refuses to post.
    Handle<SceneObject> m_fakeWelcomeActivity;
    // Empty until a group has been accepted by GroupLoaded.
    std::optional<CommunityGroup> m_currentGroup;
};

} // namespace Velmor
