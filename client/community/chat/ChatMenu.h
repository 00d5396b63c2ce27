#pragma once

#include <optional>

#include "client/community/chat/ChatOptionPopup.h"
#include "client/community/chat/ChatView.h"
#include "client/ui/windows/tabs/TabMenu.h"

namespace Velmor {

class Button;
class CommentActivitiesView;
class GroupActivitiesView;
class InputField;
class TopicActivitiesView;

/// The chat: the global chat, the alliance's chat and the comments on one post, as pages that share one line to type
/// into and one send button.
class ChatMenu final : public TabMenu {
public:
    static void Describe(Type<ChatMenu>& type);

    void SetupChatView(Handle<ChatView<>> view, bool reloadView);
    void GoToComments(const Handle<ChatElement<CommunityActivity>>& row);
    void BackButtonClicked();
    void SendInput();
    void SendInputCallback(bool successfullySentInput);
    void ShowLoadingOverlay() const;
    void HideLoadingOverlay() const;
    /// Forgets the avatars that have been fetched.
    static void ClearDictionary();

    template <class T>
    void ShowOptionsMenu(const std::vector<ChatOptionArguments<T>>& optionArgs, Handle<ChatElement<T>> target,
                         const std::string& optionDesc) const {
        m_optionPopup->Show(optionArgs, std::move(target), optionDesc);
    }

    void SetupSample() override;

    const Handle<ChatView<>>& CurrentView() const { return m_currentView; }

    Handle<InputField> m_inputField;
    Handle<TopicActivitiesView> m_topicActivitiesView;
    Handle<CommentActivitiesView> m_commentActivitiesView;
    Handle<GroupActivitiesView> m_groupActivitiesView;
    /// The global chat's topic; the one who shows the menu sets it.
    std::string TopicsQuery = "test";
    /// Once set, it decides whether a change of page loads the page again.
    std::optional<bool> ShouldRefresh;

protected:
    std::vector<Handle<Tab>> SetupMenu() override;
    void OnTabButtonClicked(Handle<Tab> tab) override;

private:
    Handle<Button> m_viewBackButton;
    Handle<Button> m_sendButton;
    Handle<SceneObject> m_loadingOverlay;
    Handle<SceneObject> m_viewButtonsParent;
    Handle<ChatOptionPopup> m_optionPopup;
    Handle<ChatView<>> m_currentView;
};

} // namespace Velmor
