#pragma once

#include <functional>

#include "platform/assets/AssetReference.h"
#include "platform/input/PointerHandler.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/Anchor.h"
#include "platform/ui/Graphic.h"
#include "platform/world/Drawable.h"

namespace Velmor {

/// Rich text in a rectangle. Unless told not to, it shrinks a text that would not fit.
class Label : public Graphic, public PointerHandler {
public:
    static void Describe(Type<Label>& type);

    /// Says what a text key stands for, and has every label with a key ask again. Until then a key is shown as it is.
    static void SetTranslator(std::function<std::string(std::string_view key)> translate);

    Label() : Graphic(false) {}

    const std::string& Text() const { return m_text; }
    /// Setting the same text again costs nothing. The label forgets its key.
    void SetText(std::string_view text);
    void SetKey(TextKey key);
    /// Without tags and pictures.
    std::string PlainText() const { return Layout().PlainText(); }

    /// The largest size, when it sizes itself.
    float FontSize() const { return m_fontSize; }
    void SetFontSize(float size) { SetForLayout(m_fontSize, size); }
    void SetAutoSize(bool autoSize) { m_autoSize = autoSize; }
    void SetAlignment(Anchor alignment) { m_alignment = alignment; }
    void SetBold(bool bold) { SetForLayout(m_bold, bold); }
    void SetRichText(bool richText) { SetForLayout(m_richText, richText); }
    Color OutlineColor() const { return m_outlineColor; }
    void SetOutlineColor(Color color) { m_outlineColor = color; }

    int CharacterCount() const { return Layout().CharacterCount(); }
    int VisibleCharacters() const { return m_visibleCharacters; }
    void SetVisibleCharacters(int count) { m_visibleCharacters = count; }

    /// True if the text does not fit its rectangle, even at its smallest.
    bool IsClipped() const;
    /// Where the text is, in the space of its rectangle.
    Rect TextBounds() const;
    std::optional<std::string> LinkAt(Vector2 screenPoint) const;
    /// The caret position nearest to that point.
    int CaretAt(Vector2 screenPoint) const;
    /// For an input field: marks a range of characters, and shows a caret before one.
    void ShowEditing(int selectionStart, int selectionEnd, std::optional<int> caret);

    /// With the id of the `<link>` that was tapped. While it has handlers, the links catch pointers.
    Event<const std::string&> OnLinkClicked;

    void Draw(DrawList& list, const Rect& rect, const Matrix4& transform, float alpha) const override;
    bool Catches(Vector2 screenPoint) const override;
    std::optional<float> ContentWidth() const override;
    std::optional<float> ContentHeight(float width) const override;

    PressClaim ClaimPress(const Touch& touch) override;
    void OnPointerUp(const Touch& touch, bool clicked) override;

protected:
    virtual std::optional<Vector2> ScreenToText(Vector2 screenPoint) const;

private:
    void ChangeText(std::string_view text);
    void Translate();
    TextStyle Style() const;
    /// With the present text and style, and whatever box it last had.
    TextLayout& Layout() const;
    const TextLayout& PlacedLayout() const;
    void DrawEditing(DrawList& list, const Matrix4& transform, const Color& color) const;

    std::string m_text;
    TextKey m_key;
    float m_fontSize = 40;
    bool m_autoSize = true;
    /// Three fifths of the size, unless it is set.
    std::optional<float> m_minFontSize;
    Anchor m_alignment;
    bool m_wrap = true;
    bool m_ellipsis = false;
    bool m_richText = true;
    bool m_bold = false;
    bool m_italic = false;
    float m_lineSpacing = 1;
    float m_outline = 0;
    Color m_outlineColor = Color::Black;
    Color m_shadowColor = Color::Clear;
    Vector2 m_shadowOffset = TextPaint().shadowOffset;
    int m_visibleCharacters = TextPaint().visibleCharacters;

    int m_selectionStart = 0;
    int m_selectionEnd = 0;
    std::optional<int> m_caret;
    mutable TextLayout m_layout;
};

/// A label that stands in the world and is sorted among its sprites. Its position is in the world's units; its size
/// and that of its font are in pixels of the art.
class WorldLabel : public InWorld<Label> {
public:
    static void Describe(Type<WorldLabel>& type);

    bool IsShown() const override;
    Rect ScreenRect() const override;
    bool IsSurface() const override { return true; }

protected:
    std::optional<Rect> LocalBounds() const override;
    void DrawInWorld(DrawList& list) override;
    std::optional<Vector2> ScreenToText(Vector2 screenPoint) const override;

private:
    Matrix4 TextToWorld() const;

    float m_pixelsPerUnit = DefaultPixelsPerUnit;
};

} // namespace Velmor
