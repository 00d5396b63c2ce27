#pragma once

#include <optional>

#include "platform/math/Color.h"
#include "platform/scene/Transform.h"

namespace Velmor {

class Button;
class Image;
class Label;
class TextLocalizer;
class UiRect;

/// One of a row of buttons of which one is chosen: a tab's, or a filter's. The chosen one is wide and shows its icon
/// and its name, and the others only their icons.
class ChoiceButton : public Component {
public:
    static void Describe(Type<ChoiceButton>& type);

    Handle<Button> m_button;

protected:
    explicit ChoiceButton(float largeWidthScaleFactor) : m_largeWidthScaleFactor(largeWidthScaleFactor) {}

    /// Halfway to black.
    static Color Dimmed(Color color);

    /// Remembers the authored width and font size, the first time.
    void NoteAuthoredSizes();
    float WidthWhen(bool large) const { return m_orgWidth.value_or(0) * (large ? m_largeWidthScaleFactor : 1); }
    void ShowLabel(const std::string& icon, bool selected) const;
    void ShowText(std::string text) const;
    /// Dimmed while the button is disabled.
    void ShowLabelColor(Color color) const;
    void ShowMarker(bool shown) const;

    Handle<Label> m_text;
    Handle<TextLocalizer> m_textLocalizer;
    Handle<Image> m_selectedMarker;
    Handle<Image> m_notifImg;
    Handle<UiRect> m_layoutElement;
    float m_largeWidthScaleFactor;
    float m_smallIconScaleFactor = 1.2f;
    /// It shows its name also while it is not chosen.
    bool m_alwaysLarge = false;
    std::string m_localizedText;

private:
    /// Whether icons take the label's colour, which suits those drawn in white.
    bool m_tintsIcons = true;
    std::optional<float> m_orgWidth;
    std::optional<float> m_startMaxSize;
};

} // namespace Velmor
