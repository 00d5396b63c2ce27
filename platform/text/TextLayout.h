#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Rect.h"
#include "platform/text/TextStyle.h"

namespace Velmor {

class DrawList;
class Font;

/// A text set in a box. Setting what is already set costs nothing, and the work is done when a result is first asked
/// for. Positions are in the space of the box. Characters are counted without the tags, a picture as one.
class TextLayout {
public:
    TextLayout();
    TextLayout(const TextLayout& other);
    TextLayout& operator=(const TextLayout& other);
    ~TextLayout();

    /// The font must outlive the layout. Without one the text takes no room and draws nothing.
    void SetFont(const Font* font);
    void SetText(std::string_view text);
    void SetStyle(const TextStyle& style);
    void SetBox(const Rect& box);

    const std::string& Text() const { return m_text; }
    const TextStyle& Style() const { return m_style; }
    const Rect& Box() const { return m_box; }

    /// The room that the text wants when wrapped at `width`, at its largest size. The box plays no part.
    Vector2 PreferredSize(float width = std::numeric_limits<float>::infinity()) const;
    /// The size that auto-sizing chose.
    float FontSize() const;
    /// True when the whole text does not fit the box.
    bool Overflows() const;
    Rect Bounds() const;
    int LineCount() const;
    int CharacterCount() const;
    /// The text as it is read: without tags and pictures.
    std::string PlainText() const;

    /// The id of the `<link>` at that point.
    std::optional<std::string> LinkAt(Vector2 point) const;
    /// A line without width before that character; CharacterCount() is the end of the text.
    Rect CaretRect(int character) const;
    /// The caret position nearest to the point.
    int CaretAt(Vector2 point) const;
    /// One rectangle for each line that holds characters from `first` up to, but not including, `last`.
    std::vector<Rect> SelectionRects(int first, int last) const;

    void Draw(DrawList& list, const Matrix4& transform, const TextPaint& paint = {}) const;

private:
    struct Cache;

    Cache& Shaped() const;
    const Cache& Placed() const;

    const Font* m_font = nullptr;
    std::string m_text;
    TextStyle m_style;
    Rect m_box;
    std::unique_ptr<Cache> m_cache;
};

} // namespace Velmor
