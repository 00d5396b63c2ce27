/*
 * Lists the fields of chat rows and reaction buttons, and puts a post's text into its label with
 * oversized size tags brought down. SetContentText passes the text, the row's own limit and the
 * label's font size to CapTextSizes, which keeps no state and returns a new string. Text outside
 * the replaced tags passes through unchanged.
 */
#include "client/community/chat/ActivityElement.h"

#include <cmath>

#include "core/Format.h"
#include "platform/assets/Authoring.h"
#include "platform/text/RichText.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"

namespace Velmor {

void ChatElement<>::Describe(Type<ChatElement>& type) {
    type.Base<Component>()
        .OptionalField("m_rawImage", &ChatElement::m_rawImage)
        .Field("m_headerText", &ChatElement::m_headerText)
        .Field("m_contentText", &ChatElement::m_contentText)
        .OptionalField("m_mainButton", &ChatElement::m_mainButton)
        .OptionalField("m_optionsButton", &ChatElement::m_optionsButton)
        .OptionalField("m_deleteButton", &ChatElement::m_deleteButton)
        .OptionalField("m_reportButton", &ChatElement::m_reportButton);
}

void ActivityReactButton::Describe(Type<ActivityReactButton>& type) {
    type.Base<Component>()
        .Field("m_reactType", &ActivityReactButton::m_reactType)
        .Field("m_button", &ActivityReactButton::m_button)
        .OptionalField("m_reactText", &ActivityReactButton::m_reactText)
        .Field("m_reactCountText", &ActivityReactButton::m_reactCountText);
}

void ActivityElement::Describe(Type<ActivityElement>& type) {
    type.Base<ChatElement<>>()
        .OptionalField("m_avatarButton", &ActivityElement::m_avatarButton)
        .Field("m_reactButtons", &ActivityElement::m_reactButtons)
        .OptionalField("m_replyButton", &ActivityElement::m_replyButton)
        .OptionalField("m_repliesCountText", &ActivityElement::m_repliesCountText)
        .Field("m_createdAtText", &ActivityElement::m_createdAtText)
        .Field("m_maxTextSize", &ActivityElement::m_maxTextSize);
}

// `done` is the first character not yet copied; text is copied when a tag is replaced, and once
// more at the end. With a limit of 50, "a<size=80>b" has its tag at 1 to 9, so "a<size=50>" is
// written, `done` becomes 10 and "b" follows.
std::string ActivityElement::CapTextSizes(const std::string& text, int maxSize, float labelSize) {
    // Every '<' is looked at, as the label's reader looks at every one that no tag before it has taken.
    std::string capped;
    size_t done = 0;
    for (size_t start = text.find('<'); start != std::string::npos; start = text.find('<', start + 1)) {
        const size_t end = text.find('>', start);
        if (end == std::string::npos || end - start >= RichText::LongestTag) {
            // This '<' stays as it is, but the scan goes on, since a shorter tag may open before
            // the same '>'.
            continue;
        }
        const std::string_view tag = std::string_view(text).substr(start + 1, end - start - 1);
        const std::optional<float> number = RichText::SizeTagNumber(tag);
        // A relative size is capped as what it comes to in this label, as well as by its number.
        const float limit = static_cast<float>(maxSize);
        // Being a negated "within the limit", the test also replaces a number that is NaN, as
        // every comparison with NaN fails.
        if (number && !(std::abs(*number) <= limit && RichText::SizeTagSize(tag, labelSize).value() <= limit)) {
            capped.append(text, done, start - done) += Format("<size={0}>", maxSize);
            done = end + 1;
            start = end;
        }
    }
    return capped.append(text, done);
}

void ActivityElement::SetContentText(const std::string& text) const {
    m_contentText->SetText(CapTextSizes(text, m_maxTextSize, m_contentText->FontSize()));
}

} // namespace Velmor
