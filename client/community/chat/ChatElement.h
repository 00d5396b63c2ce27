#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/scene/Transform.h"

namespace Velmor {

class Button;
class Label;
class TextureImage;

template <class T = void>
class ChatElement;

/// One row of a chat: a post with its author. Rows are pooled, and a free row shows nothing.
template <>
class ChatElement<void> : public Component {
public:
    static void Describe(Type<ChatElement>& type);

    /// "" for a free row.
    virtual std::string DisplayedItemId() const = 0;
    virtual void ClearDisplayedItem() = 0;

    Handle<TextureImage> m_rawImage;
    Handle<Label> m_headerText;
    Handle<Label> m_contentText;
    // Each may be absent.
    Handle<Button> m_mainButton;
    Handle<Button> m_optionsButton;
    Handle<Button> m_deleteButton;
    Handle<Button> m_reportButton;
};

/// The same, for items of one type.
template <class T>
class ChatElement : public ChatElement<> {
public:
    void ClearDisplayedItem() override { DisplayedItem.reset(); }

    std::optional<T> DisplayedItem;
};

/// One choice of the option popup.
template <class T>
struct ChatOptionArguments {
    /// The button's text.
    std::string m_displayString;
    /// Given the row; none only closes the popup.
    std::function<void(Handle<ChatElement<T>>)> m_clickAction;
};

} // namespace Velmor
