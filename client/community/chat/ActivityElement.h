#pragma once

#include <vector>

#include "client/community/chat/ChatElement.h"
#include "core/Enums.h"
#include "platform/services/CommunityService.h"

namespace Velmor {

/// The service knows a reaction by this name.
enum class ReactType { None = 0, ThumbsUp = 1, Heart = 2, Laugh = 3 };
BOOST_DESCRIBE_ENUM(ReactType, None, ThumbsUp, Heart, Laugh)

/// A reaction's button on a post, with how many have reacted so.
class ActivityReactButton final : public Component {
public:
    static void Describe(Type<ActivityReactButton>& type);

    ReactType m_reactType = ReactType::None;
    Handle<Button> m_button;
    Handle<Label> m_reactText;
    Handle<Label> m_reactCountText;
};

/// A post of the community service as a row: its author, text, time, reactions and replies.
class ActivityElement final : public ChatElement<CommunityActivity> {
public:
    static void Describe(Type<ActivityElement>& type);

    std::string DisplayedItemId() const override { return DisplayedItem ? DisplayedItem->id : ""; }

    /// Shows the text with no size tag above the largest size; a peer's text cannot fill the screen.
    void SetContentText(const std::string& text) const;
    /// The text with every size tag above `maxSize` brought down to it: a tag whose number is above it, or one that
    /// would draw above it in a label of `labelSize`.
    static std::string CapTextSizes(const std::string& text, int maxSize, float labelSize);

    Handle<Button> m_avatarButton;
    std::vector<Handle<ActivityReactButton>> m_reactButtons;
    Handle<Button> m_replyButton;
    Handle<Label> m_repliesCountText;
    Handle<Label> m_createdAtText;
    int m_maxTextSize = 50;
};

} // namespace Velmor
