/*
 * Turns one sprite into quads or polygons in a draw list. DrawSprite sets the cutout, draws the
 * ring of outline copies and then the picture, each through a SpritePainter. The painter reduces a
 * straight fill to a window, a part of the unit square, and hands it down to DrawPatch, which
 * clips against it and finds the matching part of the texture. Round fills take another path and
 * cut the content into wedges. Fractions become real coordinates only at the last step, so a
 * mirrored rectangle needs no special case there.
 */
#include "platform/render/SpriteDrawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Velmor {
namespace {

constexpr float HalfTurn = std::numbers::pi_v<float>;
constexpr int OutlineCopies = 12;
constexpr float MostSegments = 256;
constexpr float MostTilesASide = 256;
/// The gap between segments, as a fraction of the whole bar and at most of one segment.
constexpr float SegmentGapOfBar = 0.02f;
constexpr float SegmentGapOfSegment = 0.25f;

/// The fraction of `whole` that `part` is: the inverse of Rect::PartAt.
Rect FractionOf(const Rect& part, const Rect& whole) {
    return {(part.x - whole.x) / whole.width, (part.y - whole.y) / whole.height, part.width / whole.width,
            part.height / whole.height};
}

/// The four cuts along one side of a nine-slice, as fractions. Borders that do not fit shrink together.
std::array<float, 4> Cuts(float near, float far, float length) {
    // With borders 10 and 30 on a length of 100 the cuts are 0, 0.1, 0.7 and 1. On a length of 20,
    // room becomes 40 and both inner cuts fall at 0.25, which leaves the middle empty.
    const float room = std::max(length, near + far);
    return {0, near / room, 1 - far / room, 1};
}

/// What is left of a rectangle after a straight cut or two.
struct Polygon {
    // A cut adds at most one corner to a convex shape, so a rectangle cut twice has at most six.
    std::array<Vector2, 8> corners;
    size_t count = 0;

    /// The part on the side of the line through `origin` that `normal` points to.
    Polygon Cut(Vector2 origin, Vector2 normal) const {
        Polygon kept;
        for (size_t i = 0; i < count; ++i) {
            const Vector2 from = corners[i];
            const Vector2 to = corners[(i + 1) % count];
            const float fromSide = glm::dot(from - origin, normal);
            const float toSide = glm::dot(to - origin, normal);
            if (fromSide >= 0) {
                kept.Add(from);
            }
            if (fromSide * toSide < 0) {
                // The signed distances give the crossing: from 1 to -3 it lies at 1 / (1 + 3), a
                // quarter of the way.
                kept.Add(glm::mix(from, to, fromSide / (fromSide - toSide)));
            }
        }
        return kept;
    }

    void Add(Vector2 corner) {
        if (count < corners.size()) {
            corners[count++] = corner;
        }
    }
};

/// Draws a sprite once, in one ink. It works in fractions: of the rectangle that is covered, and of the sprite.
class SpritePainter {
public:
    SpritePainter(DrawList& list, const Sprite& sprite, const Rect& rect, const Matrix4& transform,
                  const SpritePaint& paint, const Material& material, Ink ink)
        : m_list(list),
          m_sprite(sprite),
          m_rect(rect),
          m_transform(transform),
          m_paint(paint),
          m_material(material),
          m_ink(ink) {}

    void Draw() const {
        const float amount = std::min(m_paint.fillAmount * m_material.GetFloat(Material::FillAmount), 1.0f);
        // The negated test also turns away NaN.
        if (!(amount > 0)) {
            return;
        }
        // A round fill that is not full takes precedence over segments, tiles and borders. A full
        // one goes on to the branches below, where FilledPart gives it the whole width.
        if (amount < 1 && (m_paint.fill == SpriteFill::Clockwise || m_paint.fill == SpriteFill::CounterClockwise)) {
            DrawRound(amount);
        } else if (m_material.GetFloat(Material::TotalSegments) > 0) {
            DrawSegments(FilledPart(amount));
        } else if (amount < 1 || m_paint.fit != SpriteFit::Stretched) {
            DrawWithin(FilledPart(amount));
        } else {
            m_list.AddQuad(m_sprite.texture, m_rect.PartAt(m_sprite.content), m_sprite.uv, m_transform, m_ink);
        }
    }

private:
    Rect FilledPart(float amount) const {
        switch (m_paint.fill) {
            case SpriteFill::FromRight: return {1 - amount, 0, amount, 1};
            case SpriteFill::FromBottom: return {0, 0, 1, amount};
            case SpriteFill::FromTop: return {0, 1 - amount, 1, amount};
            default: return {0, 0, amount, 1};
        }
    }

    // A mirrored rectangle has a negative size, but borders and tiles need lengths.
    Vector2 SizeInDesignPixels() const { return glm::abs(m_rect.Size()) * m_paint.pixelsPerUnit; }

    void DrawSegments(const Rect& window) const {
        const float total = m_material.GetFloat(Material::TotalSegments);
        const float visible = std::min(m_material.GetFloat(Material::VisibleSegments), total);
        // Above the limit the bar is drawn in one piece, which also bounds the loop below.
        if (total > MostSegments) {
            DrawWithin(window.Intersection({0, 0, visible / total, 1}));
            return;
        }
        // Four segments get a gap of 0.02 and a step of 0.255, so each is 0.235 wide and the last
        // ends at 1. From 13 segments on, the quarter-segment limit is the smaller one.
        const float gap = std::min(SegmentGapOfBar, SegmentGapOfSegment / total);
        const float step = (1 + gap) / total;
        for (int i = 0; static_cast<float>(i) < visible; ++i) {
            const auto before = static_cast<float>(i);
            // A fractional count shortens the last segment: with 2.5 visible, the third gets half
            // its width.
            DrawWithin(window.Intersection({before * step, 0, (step - gap) * std::min(visible - before, 1.0f), 1}));
        }
    }

    void DrawWithin(const Rect& window) const {
        if (m_paint.fit == SpriteFit::Sliced && m_sprite.HasBorder()) {
            DrawSliced(window);
        } else if (m_paint.fit == SpriteFit::Tiled && m_sprite.texture) {
            DrawTiled(window);
        } else {
            DrawPatch(UnitRect, UnitRect, window);
        }
    }

    void DrawSliced(const Rect& window) const {
        const Insets& border = m_sprite.border;
        const Vector2 size = SizeInDesignPixels();
        // The borders are measured against the rectangle for x and y, but against the sprite's own
        // size for u and v. Each of the nine cells pairs the two.
        const auto x = Cuts(border.left, border.right, size.x);
        const auto y = Cuts(border.bottom, border.top, size.y);
        const auto u = Cuts(border.left, border.right, m_sprite.size.x);
        const auto v = Cuts(border.bottom, border.top, m_sprite.size.y);
        for (size_t row = 0; row < 3; ++row) {
            for (size_t column = 0; column < 3; ++column) {
                const auto cell = [&](const auto& across, const auto& up) {
                    return Rect{across[column], up[row], across[column + 1] - across[column], up[row + 1] - up[row]};
                };
                DrawPatch(cell(x, y), cell(u, v), window);
            }
        }
    }

    void DrawTiled(const Rect& window) const {
        // The lower limit keeps the loops finite: a side has at most 256 tiles, however small the
        // sprite is. Tiles of 0.4 start at 0, 0.4 and 0.8, and the window cuts the last.
        const Vector2 tile = glm::max(m_sprite.size / SizeInDesignPixels(), 1 / MostTilesASide);
        for (Vector2 cell; cell.y * tile.y < window.YMax(); ++cell.y) {
            for (cell.x = 0; cell.x * tile.x < window.XMax(); ++cell.x) {
                DrawPatch({cell.x * tile.x, cell.y * tile.y, tile.x, tile.y}, UnitRect, window);
            }
        }
    }

    /// Stretches the sprite's `source` over `place`, leaving out its empty margin and what is outside `window`.
    void DrawPatch(const Rect& place, const Rect& source, const Rect& window) const {
        const Rect inked = source.Intersection(m_sprite.content);
        if (inked.IsEmpty()) {
            return;
        }
        const Rect shown = place.PartAt(FractionOf(inked, source)).Intersection(window);
        if (shown.IsEmpty()) {
            return;
        }
        // Goes back from the clipped place to the source, then to a fraction of the content. If
        // the content spans 0.25 to 0.75 of the width and the window ends at 0.5, what shows is
        // 0.25 to 0.5, which is the left half of uv.
        const Rect uv = m_sprite.uv.PartAt(FractionOf(source.PartAt(FractionOf(shown, place)), m_sprite.content));
        m_list.AddQuad(m_sprite.texture, m_rect.PartAt(shown), uv, m_transform, m_ink);
    }

    void DrawRound(float amount) const {
        const float sweep = amount * 2 * HalfTurn;
        const float start = glm::radians(m_paint.fillStartAngle) - (m_paint.fill == SpriteFill::Clockwise ? 0 : sweep);
        // Two half-planes can bound only a wedge of less than half a turn, so the sweep is halved:
        // 0.75 of a turn becomes two wedges of 135 degrees.
        DrawWedge(start, start + sweep / 2);
        DrawWedge(start + sweep / 2, start + sweep);
    }

    /// The angles are clockwise from the top, and less than half a turn apart.
    void DrawWedge(float from, float to) const {
        const Rect& content = m_sprite.content;
        const Vector2 middle = UnitRect.Center();
        // The way a clockwise hand moves at this angle. At the top it is (1, 0), so the first cut
        // keeps what lies after `from`, and the negated one what lies before `to`. Angles are
        // measured in the unit square, so 45 degrees points at a corner whatever the rectangle's
        // proportions.
        const auto onwards = [](float angle) { return Vector2(std::cos(angle), -std::sin(angle)); };
        const Polygon whole{{content.Min(), content.PointAt({1, 0}), content.Max(), content.PointAt({0, 1})}, 4};
        const Polygon wedge = whole.Cut(middle, onwards(from)).Cut(middle, -onwards(to));
        std::array<MeshVertex, 8> corners;
        for (size_t i = 0; i < wedge.count; ++i) {
            corners[i].position = {m_rect.PointAt(wedge.corners[i]), 0};
            corners[i].uv = m_sprite.uv.PointAt((wedge.corners[i] - content.Min()) / content.Size());
        }
        m_list.AddPolygon(m_sprite.texture, std::span(corners).first(wedge.count), m_transform, m_ink);
    }

    DrawList& m_list;
    const Sprite& m_sprite;
    /// Its width or height is negative when the sprite is mirrored.
    Rect m_rect;
    const Matrix4& m_transform;
    const SpritePaint& m_paint;
    const Material& m_material;
    Ink m_ink;
};

// Starts at the far edge and runs backwards: x 10 with width 20 becomes x 30 with width -20, where
// a quarter of the way is 25.
Rect Mirrored(const Rect& rect, const SpritePaint& paint) {
    return {paint.flipX ? rect.XMax() : rect.x, paint.flipY ? rect.YMax() : rect.y,
            paint.flipX ? -rect.width : rect.width, paint.flipY ? -rect.height : rect.height};
}

/// An outline is the sprite's shape drawn in a ring of places, which needs no margin in the atlas and no other shader.
void DrawOutline(DrawList& list, const Sprite& sprite, const Rect& rect, const Matrix4& transform,
                 const SpritePaint& paint, const Material& material) {
    const Vector2 designPixel =
        paint.fit == SpriteFit::Stretched ? rect.Size() / sprite.size : Vector2(1 / paint.pixelsPerUnit);
    const Vector2 radius = designPixel * material.GetFloat(Material::OutlineWidth);
    const Color color = material.GetColor(Material::OutlineColor);
    // Copies pile up, so each is faint enough for about half of them to make the wanted alpha.
    const float alpha = 1 - std::pow(1 - std::clamp(color.a * paint.tint.a, 0.0f, 1.0f), 2.0f / OutlineCopies);
    // For a wanted alpha of 0.5 each copy gets about 0.109, and six of them laid over each other
    // give 0.5.
    const Ink ink = Ink::Shape(color.WithAlpha(alpha), 0.6f);
    for (int copy = 0; copy < OutlineCopies; ++copy) {
        const float angle = 2 * HalfTurn * static_cast<float>(copy) / OutlineCopies;
        const Rect moved = rect.Moved(radius * Vector2(std::cos(angle), std::sin(angle)));
        SpritePainter(list, sprite, moved, transform, paint, material, ink).Draw();
    }
}

} // namespace

void DrawSprite(DrawList& list, const Sprite& sprite, const Rect& rect, const Matrix4& transform,
                const SpritePaint& paint) {
    // Checked before Mirrored can make the size negative.
    if (rect.IsEmpty() || !(paint.tint.a > 0)) {
        return;
    }
    const Material& material = paint.material ? *paint.material : Material::Default();
    const Rect mirrored = Mirrored(rect, paint);
    const Vector4& hole = material.GetVector(Material::CutoutRect);
    const bool hasHole = hole.z > hole.x && hole.w > hole.y;
    // The cutout is state of the list, so it is set before both draws and reset at the end, or
    // later sprites would have the hole too.
    if (hasHole) {
        list.SetCutout(Rect::FromCorners({hole.x, hole.y}, {hole.z, hole.w}));
    }
    // The outline goes first, so that the picture covers the inner part of the ring.
    if (material.GetFloat(Material::OutlineWidth) > 0) {
        DrawOutline(list, sprite, mirrored, transform, paint, material);
    }
    if (material.GetFloat(Material::OutlineOnly) <= 0) {
        SpritePainter(list, sprite, mirrored, transform, paint, material, Ink::Picture(paint.tint, material)).Draw();
    }
    if (hasHole) {
        list.SetCutout({});
    }
}

} // namespace Velmor
