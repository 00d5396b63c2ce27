/*
 * Runs the chat's pages behind one input line, one send button and one loading overlay. SetupMenu
 * prepares the pages that are present and returns them as tabs; a tab click or GoToComments then
 * goes through SetupChatView, which loads the page, fits the shared controls to it and makes it
 * the current one. Typed text and the back button go to that current page, and the answer to a
 * post comes back through SendInputCallback.
 */
#include "client/community/chat/ChatMenu.h"

#include "client/community/chat/ChatUtilities.h"
#include "client/community/chat/CommentActivitiesView.h"
#include "client/community/chat/GetSocialManager.h"
#include "client/community/chat/GroupActivitiesView.h"
#include "client/community/chat/TopicActivitiesView.h"
#include "client/frame/input/EventSystemController.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/InputField.h"

namespace Velmor {
namespace {

// Both block times are upper bounds in seconds: the post's answer or the end of loading clears the
// timer earlier.
constexpr float PostBlockSeconds = 2;
constexpr float LoadingBlockSeconds = 1;

void SetShown(const Handle<SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

} // namespace

void ChatMenu::Describe(Type<ChatMenu>& type) {
    type.Base<TabMenu>()
        .OptionalField("m_viewBackButton", &ChatMenu::m_viewBackButton)
        .Field("m_inputField", &ChatMenu::m_inputField)
        .Field("m_sendButton", &ChatMenu::m_sendButton)
        .Field("m_loadingOverlay", &ChatMenu::m_loadingOverlay)
        .OptionalField("m_viewButtonsParent", &ChatMenu::m_viewButtonsParent)
        .Field("m_optionPopup", &ChatMenu::m_optionPopup)
        .OptionalField("m_topicActivitiesView", &ChatMenu::m_topicActivitiesView)
        .OptionalField("m_commentActivitiesView", &ChatMenu::m_commentActivitiesView)
        .OptionalField("m_groupActivitiesView", &ChatMenu::m_groupActivitiesView)
        .Operation("BackButtonClicked", &ChatMenu::BackButtonClicked)
        .Operation("SendInput", &ChatMenu::SendInput);
}

// A page that is absent gives no tab, so a tab's place in the list depends on which pages exist.
// TopicsQuery is read here, so a value set later does not reach the topic page through this call.
// The comments page starts without a query and gets one in GoToComments.
std::vector<Handle<Tab>> ChatMenu::SetupMenu() {
    std::vector<Handle<Tab>> tabs;
    if (m_topicActivitiesView) {
        m_topicActivitiesView->Setup(this, TopicsQuery);
        tabs.push_back(m_topicActivitiesView);
    }
    if (m_groupActivitiesView) {
        m_groupActivitiesView->Setup(this, std::nullopt);
        tabs.push_back(m_groupActivitiesView);
    }
    if (m_commentActivitiesView) {
        m_commentActivitiesView->Setup(this, std::nullopt);
        tabs.push_back(m_commentActivitiesView);
    }
    return tabs;
}

// The page is loaded before the base class switches to it. While ShouldRefresh is unset, each
// switch reloads. The tab has to be a ChatView, since the cast result is used unchecked.
void ChatMenu::OnTabButtonClicked(Handle<Tab> tab) {
    SetupChatView(Cast<ChatView<>>(tab), ShouldRefresh.value_or(true));
    TabMenu::OnTabButtonClicked(std::move(tab));
}

// A draft does not survive a change of page, as the input line is shared. The object switched on
// or off is the parent of the input field, so whatever else sits under that parent goes with it.
// During LoadChatView, m_currentView is still the page before.
void ChatMenu::SetupChatView(Handle<ChatView<>> view, bool reloadView) {
    m_inputField->SetText("");
    view->LoadChatView(reloadView);
    m_inputField->Owner()->GetTransform()->Parent()->Owner()->SetActive(view->m_showInputField);
    if (m_viewBackButton) {
        m_viewBackButton->Owner()->SetActive(view->m_showBackButton);
    }
    SetShown(m_viewButtonsParent, view->m_hasMenuButton);
    m_currentView = std::move(view);
}

void ChatMenu::GoToComments(const Handle<ChatElement<CommunityActivity>>& row) {
    // A free row has an empty id, and there is no post to show comments for.
    if (!m_commentActivitiesView || row->DisplayedItemId().empty()) {
        return;
    }
    m_commentActivitiesView->Setup(this, row->DisplayedItemId());
    SetupChatView(m_commentActivitiesView, true);
    // The comments come to the front at once; the tab's own switch would load them a second time.
    TabMenu::OnTabButtonClicked(m_commentActivitiesView);
}

void ChatMenu::BackButtonClicked() {
    if (m_currentView) {
        m_currentView->BackButtonClicked();
    }
}

void ChatMenu::SendInput() {
    const std::string text = m_inputField->Text();
    if (text.empty() || !m_currentView) {
        return;
    }
    // The answer may come after the menu is gone, so the callback holds a handle and tests it
    // instead of using `this`.
    const bool sent = m_currentView->SendInput(text, [menu = Handle<ChatMenu>(this)](bool success) {
        if (menu) {
            menu->SendInputCallback(success);
        }
    });
    // When the page takes no post, the button stays usable and the text stays in the field.
    if (sent) {
        EventSystemController::StartDisableInputTimer(PostBlockSeconds);
        m_sendButton->SetInteractable(false);
    }
}

// Undoes the block set in SendInput whether the post succeeded or not. After a failure the text is
// kept, so the player can send it again.
void ChatMenu::SendInputCallback(bool successfullySentInput) {
    EventSystemController::ClearDisableInputTimer();
    m_sendButton->SetInteractable(true);
    if (successfullySentInput) {
        m_inputField->SetText("");
    }
}

void ChatMenu::ShowLoadingOverlay() const {
    EventSystemController::StartDisableInputTimer(LoadingBlockSeconds);
    m_loadingOverlay->SetActive(true);
}

void ChatMenu::HideLoadingOverlay() const {
    EventSystemController::ClearDisableInputTimer();
    m_loadingOverlay->SetActive(false);
}

void ChatMenu::ClearDictionary() {
    ChatUtilities::ClearTextureDictionary();
}

void ChatMenu::SetupSample() {
    TopicsQuery = GetSocialManager::GlobalChatTopic();
}

} // namespace Velmor
