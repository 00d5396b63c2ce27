/*
 * Keeps a text, or the key it is translated from, and hands it with its style to a text layout
 * that measures, finds links and carets, and draws. Measuring, hit tests and drawing share that
 * one layout object, whose box is whatever was set last, so whatever depends on positions must set
 * the box first. The world label reuses all this with a matrix from text pixels to the world, and
 * maps screen points through the main camera.
 */
#include "platform/ui/Label.h"

#include "core/Numbers.h"
#include "platform/assets/Assets.h"
#include "platform/assets/Authoring.h"
#include "platform/render/SpriteDrawing.h"
#include "platform/scene/World.h"
#include "platform/world/Camera.h"

namespace Velmor {
namespace {

constexpr float SmallestByDefault = 0.6f;
constexpr float SelectionAlpha = 0.25f;
/// In ems.
constexpr float CaretWidth = 0.07f;

PerRun<std::function<std::string(std::string_view)>> s_translator;

} // namespace

void Label::Describe(Type<Label>& type) {
    type.Base<Graphic>()
        .Property("literal", &Label::Text, [](Label& label, const std::string& text) { label.SetText(text); })
        .Property(
            "text", [](const Label&) { return std::optional<TextOrKey>(); },
            [](Label& label, std::optional<TextOrKey> text) {
                // An absent value changes nothing. Keys and plain texts need different setters,
                // because SetText forgets the key while SetKey keeps it for the next change of
                // translator.
                if (text) {
                    text->IsKey() ? label.SetKey(*text) : label.SetText(*text);
                }
            })
        .Property(
            "key", [](const Label& label) { return label.m_key.empty() ? std::nullopt : std::optional(label.m_key); },
            [](Label& label, std::optional<TextKey> key) { label.SetKey(key.value_or("")); })
        .Field("fontSize", &Label::m_fontSize)
        .Field("autoSize", &Label::m_autoSize)
        .Field("minFontSize", &Label::m_minFontSize)
        .Field("align", &Label::m_alignment)
        .Field("wrap", &Label::m_wrap)
        .Field("ellipsis", &Label::m_ellipsis)
        .Field("richText", &Label::m_richText)
        .Field("bold", &Label::m_bold)
        .Field("italic", &Label::m_italic)
        .Field("lineSpacing", &Label::m_lineSpacing)
        .Field("outline", &Label::m_outline)
        .Field("outlineColor", &Label::m_outlineColor)
        .Field("shadowColor", &Label::m_shadowColor)
        .Field("shadowOffset", &Label::m_shadowOffset);
}

void Label::SetTranslator(std::function<std::string(std::string_view key)> translate) {
    *s_translator = std::move(translate);
    // Without a world there are no labels to refresh. Inactive ones are included, or they would
    // come back later with words from the previous translator.
    if (World::Exists()) {
        for (const Handle<Label>& label : World::FindAll<Label>(Inactive::Include)) {
            label->Translate();
        }
    }
}

void Label::SetText(std::string_view text) {
    // If the key stayed, the next change of translator would overwrite this text.
    m_key.clear();
    ChangeText(text);
}

void Label::SetKey(TextKey key) {
    m_key = std::move(key);
    Translate();
}

bool Label::IsClipped() const {
    return !m_text.empty() && PlacedLayout().Overflows();
}

Rect Label::TextBounds() const {
    return PlacedLayout().Bounds();
}

std::optional<std::string> Label::LinkAt(Vector2 screenPoint) const {
    const std::optional<Vector2> point = ScreenToText(screenPoint);
    return point ? PlacedLayout().LinkAt(*point) : std::nullopt;
}

int Label::CaretAt(Vector2 screenPoint) const {
    // A point that cannot be mapped counts as the origin of the text's space, so that there is a
    // caret position to return in any case.
    return PlacedLayout().CaretAt(ScreenToText(screenPoint).value_or(Vector2()));
}

void Label::ShowEditing(int selectionStart, int selectionEnd, std::optional<int> caret) {
    m_selectionStart = selectionStart;
    m_selectionEnd = selectionEnd;
    m_caret = caret;
}

void Label::Draw(DrawList& list, const Rect& rect, const Matrix4& transform, float alpha) const {
    const auto look = [this](Color color) { return IsGreyed() ? color.Greyed() : color; };
    const Color color = look(DrawnColor(alpha));
    // Layout() brings text and style up to date and the box follows, both before DrawEditing,
    // which reads m_layout as it stands. The selection and caret are drawn first and so lie
    // beneath the characters.
    Layout().SetBox(rect);
    DrawEditing(list, transform, color);
    m_layout.Draw(list, transform,
                  {.color = color,
                   .outlineWidth = m_outline,
                   .outlineColor = look(m_outlineColor),
                   .shadowColor = look(m_shadowColor),
                   .shadowOffset = m_shadowOffset,
                   .visibleCharacters = m_visibleCharacters});
}

bool Label::Catches(Vector2 screenPoint) const {
    return IsTouchable() || (OnLinkClicked.HasHandlers() && LinkAt(screenPoint));
}

std::optional<float> Label::ContentWidth() const {
    return Layout().PreferredSize().x;
}

std::optional<float> Label::ContentHeight(float width) const {
    return Layout().PreferredSize(width).y;
}

PressClaim Label::ClaimPress(const Touch& touch) {
    return OnLinkClicked.HasHandlers() && LinkAt(touch.position) ? PressClaim::Take : PressClaim::None;
}

void Label::OnPointerUp(const Touch& touch, bool clicked) {
    // The link is looked up anew from the touch's position at release, not remembered from
    // ClaimPress.
    if (const std::optional<std::string> link = clicked ? LinkAt(touch.position) : std::nullopt) {
        OnLinkClicked.Raise(*link);
    }
}

std::optional<Vector2> Label::ScreenToText(Vector2 screenPoint) const {
    return Area().ScreenToLocal(screenPoint);
}

void Label::ChangeText(std::string_view text) {
    // SetText and Translate both end here, so a new translator causes a new layout only for labels
    // whose words really differ.
    if (m_text != text) {
        m_text = text;
        MarkLayoutDirty();
    }
}

void Label::Translate() {
    if (!m_key.empty()) {
        ChangeText(*s_translator ? (*s_translator)(m_key) : std::string(m_key));
    }
}

TextStyle Label::Style() const {
    // The smallest size is capped by the font size: 40 with no minimum set gives 24, and a minimum
    // of 60 gives 40. The casts depend on the order of the alignment enumerations: x of 0, 0.5 and
    // 1 becomes 0, 1 and 2, while y is turned round, so that 1 becomes 0 and 0 becomes 2.
    return {.size = m_fontSize,
            .autoSize = m_autoSize,
            .minSize = std::min(m_fontSize, m_minFontSize.value_or(m_fontSize * SmallestByDefault)),
            .maxSize = m_fontSize,
            .alignment = static_cast<TextAlignment>(ToInt(m_alignment.point.x * 2)),
            .verticalAlignment = static_cast<TextVerticalAlignment>(ToInt(2 - m_alignment.point.y * 2)),
            .wrap = m_wrap,
            .ellipsis = m_ellipsis,
            .richText = m_richText,
            .bold = m_bold,
            .italic = m_italic,
            .lineSpacing = m_lineSpacing};
}

TextLayout& Label::Layout() const {
    // The setters only store their values in the label, and the layout learns of them here. Code
    // that reads m_layout directly must have come through this first.
    m_layout.SetFont(&Assets::DefaultFont());
    m_layout.SetText(m_text);
    m_layout.SetStyle(Style());
    return m_layout;
}

const TextLayout& Label::PlacedLayout() const {
    const Rect box = Area().LocalRect();
    Layout().SetBox(box);
    return m_layout;
}

void Label::DrawEditing(DrawList& list, const Matrix4& transform, const Color& color) const {
    if (m_selectionEnd > m_selectionStart) {
        for (const Rect& part : m_layout.SelectionRects(m_selectionStart, m_selectionEnd)) {
            DrawSprite(list, Sprite::Plain(), part, transform, {.tint = color.WithAlpha(color.a * SelectionAlpha)});
        }
    }
    if (m_caret) {
        // Taken from the layout's font size, as automatic sizing can make that smaller than
        // m_fontSize. At 40 the half is 1.4, and shrinking by a negative amount widens the caret
        // by that on both sides.
        const float half = m_layout.FontSize() * CaretWidth / 2;
        const Rect caret = m_layout.CaretRect(*m_caret).Shrunk({.left = -half, .right = -half});
        DrawSprite(list, Sprite::Plain(), caret, transform, {.tint = color});
    }
}

void WorldLabel::Describe(Type<WorldLabel>& type) {
    type.Base<Label>().Field("pixelsPerUnit", &WorldLabel::m_pixelsPerUnit);
    DescribeSorting(type);
}

bool WorldLabel::IsShown() const {
    const Handle<Camera> camera = Camera::Main();
    return IsActiveAndEnabled() && camera && camera->IsActiveAndEnabled() &&
           ScreenRect().Overlaps(Rect::FromCorners({}, World::ScreenSize()));
}

Rect WorldLabel::ScreenRect() const {
    const Handle<Camera> camera = Camera::Main();
    const Rect rect = Area().LocalRect();
    return camera ? camera->ScreenRectOf(rect, TextToWorld()) : Rect();
}

std::optional<Rect> WorldLabel::LocalBounds() const {
    if (Text().empty()) {
        return Rect();
    }
    // Outlines, and a text that is too long, reach out of the rectangle.
    const float reach = -2 * FontSize();
    // At a font size of 40 the rectangle grows by 80 pixels on each side. The next line turns
    // pixels into the object's units.
    const Rect rect = Area().CurrentRect().Shrunk({reach, reach, reach, reach});
    return Rect::FromCorners(rect.Min() / m_pixelsPerUnit, rect.Max() / m_pixelsPerUnit);
}

void WorldLabel::DrawInWorld(DrawList& list) {
    Draw(list, Area().CurrentRect(), TextToWorld(), 1);
}

// LinkAt and CaretAt both map their point through this method, so overriding it is enough to make
// them work in the world. Without a main camera no link is found.
std::optional<Vector2> WorldLabel::ScreenToText(Vector2 screenPoint) const {
    const Handle<Camera> camera = Camera::Main();
    return camera ? camera->ScreenToPlane(screenPoint, TextToWorld()) : std::nullopt;
}

Matrix4 WorldLabel::TextToWorld() const {
    // The scaling applies before the object's own transform: at 100 pixels per unit, a text point
    // at 200 lies 2 units along the object's axis.
    return glm::scale(GetTransform()->LocalToWorld(), Vector3(1 / m_pixelsPerUnit));
}

} // namespace Velmor
