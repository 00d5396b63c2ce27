/*
 * Draws what choice buttons have in common: the label's text, size and colour, and the marker of
 * the chosen one. A derived button calls NoteAuthoredSizes before the rest, since sizes are scaled
 * from the remembered values. The label, marker and layout element are optional, and a part that
 * is absent is passed over.
 */
#include "client/ui/windows/tabs/ChoiceButton.h"

#include "client/ui/text/TextLocalizer.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"

namespace Velmor {

void ChoiceButton::Describe(Type<ChoiceButton>& type) {
    type.Base<Component>()
        .Field("m_button", &ChoiceButton::m_button)
        .OptionalField("m_text", &ChoiceButton::m_text)
        .OptionalField("m_textLocalizer", &ChoiceButton::m_textLocalizer)
        .OptionalField("m_selectedMarker", &ChoiceButton::m_selectedMarker)
        .OptionalField("m_notifImg", &ChoiceButton::m_notifImg)
        .OptionalField("m_layoutElement", &ChoiceButton::m_layoutElement)
        .Field("m_largeWidthScaleFactor", &ChoiceButton::m_largeWidthScaleFactor)
        .Field("m_smallIconScaleFactor", &ChoiceButton::m_smallIconScaleFactor)
        .Field("m_alwaysLarge", &ChoiceButton::m_alwaysLarge)
        .Field("m_tintsIcons", &ChoiceButton::m_tintsIcons);
}

// The alpha is not kept: {1, 0.5, 0, 0.3} becomes {0.5, 0.25, 0, 1}.
Color ChoiceButton::Dimmed(Color color) {
    return {color.r / 2, color.g / 2, color.b / 2, 1};
}

void ChoiceButton::NoteAuthoredSizes() {
    // Noted once only, because these same properties are later overwritten with scaled values, and
    // a second reading would scale them twice.
    if (!m_orgWidth && m_layoutElement) {
        m_orgWidth = m_layoutElement->PreferredWidth();
    }
    if (!m_startMaxSize && m_text) {
        m_startMaxSize = m_text->FontSize();
    }
}

void ChoiceButton::ShowLabel(const std::string& icon, bool selected) const {
    if (m_text) {
        // With a width factor of 1 or less a chosen button gains no room, so it goes on showing
        // only its icon.
        const bool isLarge = m_alwaysLarge || (selected && m_largeWidthScaleFactor > 1);
        ShowText(isLarge ? icon + m_localizedText : icon);
        // Throws if the sizes were not noted first. At a scale of 1.2, an authored size of 20
        // becomes 24 for an icon alone.
        m_text->SetFontSize(m_startMaxSize.value() * (isLarge ? 1 : m_smallIconScaleFactor));
    }
}

void ChoiceButton::ShowText(std::string text) const {
    constexpr std::string_view Tag = "<sprite";
    // The search goes on from at + 1, since the tag just handled is still at its old place.
    // "<sprite name=x>" becomes "<sprite tint=1 name=x>".
    for (size_t at = text.find(Tag); m_tintsIcons && at != text.npos; at = text.find(Tag, at + 1)) {
        text.insert(at + Tag.size(), " tint=1");
    }
    m_text->SetText(text);
}

void ChoiceButton::ShowLabelColor(Color color) const {
    if (m_text) {
        m_text->SetColor(m_button->IsEnabled() ? color : Dimmed(color));
    }
}

void ChoiceButton::ShowMarker(bool shown) const {
    if (m_selectedMarker) {
        m_selectedMarker->SetEnabled(shown);
    }
}

} // namespace Velmor
