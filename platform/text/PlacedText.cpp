/*
 * Fits shaped text into a box: it settles the size, breaks the lines, shortens them if asked to,
 * and then gives lines and characters their positions. The steps write straight into the
 * PlacedText, and each trial of a size replaces the lines of the one before. Alignment comes last
 * because it needs the final lines and their widths.
 */
#include "platform/text/PlacedText.h"

#include <algorithm>

namespace Velmor {
namespace {

// Each step halves the range: between sizes 10 and 42, eight steps leave an uncertainty of 32 /
// 256 = 0.125.
constexpr int SizeSearchSteps = 8;

/// How much of the spare room goes before the text.
float LeadingShare(TextAlignment alignment) {
    return alignment == TextAlignment::Left ? 0 : alignment == TextAlignment::Center ? 0.5f : 1;
}

float LeadingShare(TextVerticalAlignment alignment) {
    return alignment == TextVerticalAlignment::Top ? 0 : alignment == TextVerticalAlignment::Middle ? 0.5f : 1;
}

/// The steps of one PlacedText::Place.
struct Placer {
    const Font& font;
    const ShapedText& text;
    const TextStyle& style;
    const Rect& box;
    PlacedText& placed;

    bool IsTooWide(float width) const { return width > box.width * TextFitTolerance; }
    bool IsTooTall() const { return text.Extent(placed.lines, style.lineSpacing).y > box.height * TextFitTolerance; }

    /// True if the text then fits the box with its words whole.
    bool BreakAt(float size) const {
        placed.size = size;
        text.BreakLines(size, WrappingWidth(style, box.width), placed.lines);
        placed.overflows = IsTooWide(text.Extent(placed.lines, style.lineSpacing).x) || IsTooTall();
        // A split word makes the size search go on to something smaller, but does not count as
        // overflow, so it alone never brings an ellipsis.
        return !placed.overflows && std::ranges::none_of(placed.lines, &TextLine::splitsWord);
    }

    void BreakAtBestSize() const {
        if (BreakAt(style.autoSize ? style.maxSize : style.size) || !style.autoSize) {
            return;
        }
        // This lower end is taken on trust: if even it does not fit, the search closes in on it
        // and the text stays marked as overflowing. The minimum keeps the range in order when
        // minSize is above maxSize.
        float fits = std::min(style.minSize, style.maxSize);
        float tooLarge = style.maxSize;
        for (int step = 0; step < SizeSearchSteps; ++step) {
            const float middle = (fits + tooLarge) / 2;
            (BreakAt(middle) ? fits : tooLarge) = middle;
        }
        // The last trial may have been a size that was too large, so the lines are broken once
        // more at the one that is kept.
        BreakAt(fits);
    }

    void CutOffOverflow() const {
        // One line stays even if the box is lower than that.
        while (placed.lines.size() > 1 && IsTooTall()) {
            placed.lines.pop_back();
        }
        for (TextLine& line : placed.lines) {
            // A last line that stops short of the text's end had lines after it that were dropped,
            // so it gets the ellipsis even if it is narrow enough.
            if (IsTooWide(line.width) || (&line == &placed.lines.back() && line.next < text.Length())) {
                text.EndWithEllipsis(line, placed.size, box.width);
            }
        }
    }

    void Align() const {
        const float height = text.Extent(placed.lines, style.lineSpacing).y;
        // Y grows upwards. In a box 100 high, a text of 60 set to the middle starts 20 below the
        // top edge; one of 120 starts 10 above it and sticks out equally at both ends.
        float top = box.YMax() - (box.height - height) * LeadingShare(style.verticalAlignment);
        placed.pens.assign(text.Length() + 1, 0);
        for (TextLine& line : placed.lines) {
            line.origin = {box.x + (box.width - line.width) * LeadingShare(style.alignment),
                           top - font.Ascent() * line.size};
            top -= (font.Ascent() + font.Descent()) * line.size * style.lineSpacing;
            // The line before has left its own end at this index; the character belongs to the new
            // line, so the new start replaces it.
            placed.pens[line.first] = line.origin.x;
            for (int i = line.first; i < line.next; ++i) {
                placed.pens[i + 1] = placed.pens[i] + text.AdvanceOf(i, placed.size);
            }
        }
    }
};

} // namespace

void PlacedText::Place(const Font& font, const ShapedText& text, const TextStyle& style, const Rect& box) {
    const Placer placer{font, text, style, box, *this};
    placer.BreakAtBestSize();
    if (overflows && style.ellipsis) {
        placer.CutOffOverflow();
    }
    placer.Align();
}

float WrappingWidth(const TextStyle& style, float boxWidth) {
    // Without wrapping only line breaks in the text end a line, while overflow is still judged by
    // the real box width.
    return style.wrap ? boxWidth : std::numeric_limits<float>::infinity();
}

} // namespace Velmor
