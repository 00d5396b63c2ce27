#pragma once

#include <vector>

#include "platform/scene/Transform.h"
#include "platform/services/CommunityService.h"

namespace Velmor {

class Button;
class Label;

/// Opens the chat, and shows on a badge how many posts of the alliance's chat the player has not seen yet.
class OpenChatButton final : public Component {
public:
    static void Describe(Type<OpenChatButton>& type);

    static constexpr float _unread_count_check_interval_seconds = 10;

    void OpenGetSocialAllianceChat();
    void CheckForUnread();
    /// None after a failure, or without the alliance's chat.
    void UpdateUnreadCount(const std::vector<CommunityActivity>* activities);
    /// The number that the badge stands for.
    static int CountUnread(const std::vector<CommunityActivity>* activities);
    static std::string BadgeText(int count);

private:
    void OnStart() override;
    void Update() override;
    void OnDestroy() override;
    void OnGroupChatAvailabilityChanged(bool available);

    Handle<Button> m_button;
    Handle<SceneObject> m_unreadParent;
    Handle<Label> m_unreadCount;
    bool m_isCheckingForUnread = false;
    float m_timer = 0;
};

} // namespace Velmor
