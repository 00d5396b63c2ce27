#include "client/community/chat/ActivityElement.h"

#include <limits>

#include "core/Format.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"

namespace Velmor {
namespace {

constexpr std::string_view SizeTag = "<size=";
/// More digits than an int holds: the number saturates.
constexpr size_t LongestNumber = 9;

bool IsDigit(char each) {
    return each >= '0' && each <= '9';
}

/// The first number in the tag, saturated; none if it has no digit.
std::optional<int> FirstNumber(std::string_view tag) {
    const auto start = std::ranges::find_if(tag, IsDigit);
    if (start == tag.end()) {
        return std::nullopt;
    }
    const std::string_view digits(start, std::find_if_not(start, tag.end(), IsDigit));
    if (digits.size() > LongestNumber) {
        return std::numeric_limits<int>::max();
    }
    return Parse<int>(digits);
}

} // namespace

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

std::string ActivityElement::CapTextSizes(const std::string& text, int maxSize) {
    std::string capped;
    size_t done = 0;
    for (size_t start = text.find(SizeTag); start != std::string::npos; start = text.find(SizeTag, done)) {
        const size_t end = text.find('>', start + SizeTag.size());
        if (end == std::string::npos) {
            break;
        }
        const std::string_view tag = std::string_view(text).substr(start, end + 1 - start);
        const std::optional<int> size = FirstNumber(tag.substr(SizeTag.size()));
        capped.append(text, done, start - done);
        capped += size && *size > maxSize ? Format("<size={0}>", maxSize) : std::string(tag);
        done = end + 1;
    }
    return capped.append(text, done);
}

void ActivityElement::SetContentText(const std::string& text) const {
    m_contentText->SetText(CapTextSizes(text, m_maxTextSize));
}

} // namespace Velmor
