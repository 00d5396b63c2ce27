/*
 * Works out the sizes that rows, columns and grids ask for, and places their children in the size
 * they get. Line layouts fill m_cells in MeasureCells, adjust it in ShareOut and read it in Length
 * and Arrange, so the list means something only after measuring. Cell sizes include the children's
 * margins. A layout's top edge lies at y zero with its content below, which is why lines and grids
 * are filled downwards from the top.
 */
#include "platform/ui/Layouts.h"

#include "core/Lists.h"
#include "core/Numbers.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/Shorthand.h"

namespace Velmor {
namespace {

/// A child that is stretched along the line grows as well.
float ShareOf(const UiRect& child, int axis) {
    return child.Grow() > 0 ? child.Grow() : child.IsStretched(axis) ? 1 : 0;
}

/// How small a child may get, with its margins. Text can wrap into a narrower room, but not into a lower one.
float LeastLength(const UiRect& child, int axis, float preferred) {
    // A child can shrink if it has a minimum, takes a share of spare room or, in width only, has
    // no given size. Taking the smaller value keeps a minimum of 100 from enlarging a child of 80.
    const bool yields =
        child.MinSize()[axis] > 0 || ShareOf(child, axis) > 0 || (axis == 0 && !child.HasGivenSize(axis));
    return yields ? std::min(preferred, child.MinSize()[axis] + child.Margin().Total()[axis]) : preferred;
}

int DivideRoundingUp(int count, int by) {
    return (count + by - 1) / by;
}

} // namespace

void Layout::Describe(Type<Layout>& type) {
    type.Base<Widget>().Field("padding", &Layout::m_padding).Field("align", &Layout::m_alignment);
}

const std::vector<UiRect*>& Layout::Members() const {
    // The list is one buffer, refilled by each call, so a loop over it must not call Members() on
    // the same layout again.
    m_members.clear();
    for (const Handle<Transform>& child : GetTransform()->Children()) {
        if (const Ptr<UiRect> rect = UiRect::Of(child);
            rect && rect->Owner()->IsActiveSelf() && !rect->IgnoresLayout()) {
            m_members.push_back(rect.Get());
        }
    }
    return m_members;
}

Rect Layout::Inside(Vector2 size) const {
    return Rect{0, -size.y, size.x, size.y}.Shrunk(m_padding);
}

void LineLayout::Describe(Type<LineLayout>& type) {
    type.Base<Layout>().Field("spacing", &LineLayout::m_spacing);
}

std::optional<float> LineLayout::ContentWidth() const {
    float sum = 0;
    float widest = 0;
    const std::vector<UiRect*>& members = Members();
    for (const UiRect* child : members) {
        const float width = child->PreferredWidth() + child->Margin().Total().x;
        // The first child has no gap before it: widths of 30 and 50 with a spacing of 10 make 90
        // in a row and 50 in a column, before padding.
        sum += width + (child == members.front() ? 0 : m_spacing);
        widest = std::max(widest, width);
    }
    return (m_axis == 0 ? sum : widest) + Padding().Total().x;
}

std::optional<float> LineLayout::ContentHeight(float width) const {
    MeasureCells(width - Padding().Total().x);
    float tallest = 0;
    for (const Cell& cell : m_cells) {
        tallest = std::max(tallest, cell.size.y);
    }
    return (m_axis == 1 ? Length() : tallest) + Padding().Total().y;
}

void LineLayout::Arrange(Vector2 size) {
    const Rect inside = Inside(size);
    MeasureCells(inside.width);
    // A row has already shared out its width in MeasureCells; a column's heights are known only
    // now.
    if (m_axis == 1) {
        ShareOut(inside.height);
    }
    const Vector2 alignment = Alignment().point;
    const float spare = inside.Size()[m_axis] - Length();
    // A row with 40 to spare and an alignment of 0.5 starts 20 in. A column starts at the top for
    // an alignment of 1, and lower by all that is spare for 0.
    float pen = m_axis == 0 ? inside.x + spare * alignment.x : inside.YMax() - spare * (1 - alignment.y);
    for (Cell& cell : m_cells) {
        if (m_axis == 0 && (cell.child->Fills(1) || (!cell.child->HasGivenSize(1) && cell.size.y > inside.height))) {
            cell.size.y = inside.height;
        }
        Vector2 corner = inside.Min() + (inside.Size() - cell.size) * alignment;
        // Replaces the aligned value along the line. In a column the pen marks a cell's top edge,
        // so its corner lies one height below.
        corner[m_axis] = m_axis == 0 ? pen : pen - cell.size.y;
        pen += m_axis == 0 ? cell.size.x + m_spacing : -cell.size.y - m_spacing;
        cell.child->PlaceIn({corner.x, corner.y, cell.size.x, cell.size.y});
    }
}

/// Settles the children's widths, and finds the heights that they want at those.
void LineLayout::MeasureCells(float width) const {
    m_cells.clear();
    for (UiRect* child : Members()) {
        float wanted = child->PreferredWidth() + child->Margin().Total().x;
        if (m_axis == 1 && (child->Fills(0) || (!child->HasGivenSize(0) && wanted > width))) {
            wanted = width;
        }
        m_cells.push_back({child, {wanted, 0}});
    }
    // A row's widths have to be final before heights are asked for, since a height can depend on
    // the width.
    if (m_axis == 0) {
        ShareOut(width);
    }
    for (Cell& cell : m_cells) {
        const Vector2 margins = cell.child->Margin().Total();
        cell.size.y = cell.child->PreferredHeight(cell.size.x - margins.x) + margins.y;
    }
}

void LineLayout::ShareOut(float length) const {
    const auto shareOf = [this](const Cell& cell) { return ShareOf(*cell.child, m_axis); };
    // A spare 60 between shares of 1 and 2 adds 20 and 40. Without shares the room stays free, for
    // Arrange to align in.
    if (const float spare = length - Length(); spare >= 0) {
        const float shares = Sum(m_cells, shareOf);
        for (Cell& cell : m_cells) {
            cell.size[m_axis] += shares > 0 ? spare * shareOf(cell) / shares : 0;
        }
        return;
    }
    // Those that would take what is left over are the first to give way.
    for (const bool growers : {true, false}) {
        const auto give = [&](const Cell& cell) {
            const float now = cell.size[m_axis];
            return (shareOf(cell) > 0) == growers ? now - LeastLength(*cell.child, m_axis, now) : 0;
        };
        // Length() is asked anew in the second round. If the line is 30 too long and the growers
        // can give 20, they give it all; others that can give 40 then give a quarter, 10. If both
        // rounds fall short, the line stays too long.
        const float allGive = Sum(m_cells, give);
        const float part = allGive > 0 ? std::clamp((Length() - length) / allGive, 0.0f, 1.0f) : 0;
        for (Cell& cell : m_cells) {
            cell.size[m_axis] -= give(cell) * part;
        }
    }
}

float LineLayout::Length() const {
    // An empty list is handled apart because its unsigned size minus one would wrap round to a
    // huge number.
    const float gaps = m_cells.empty() ? 0 : m_spacing * static_cast<float>(m_cells.size() - 1);
    return Sum(m_cells, [this](const Cell& cell) { return cell.size[m_axis]; }) + gaps;
}

void Row::Describe(Type<Row>& type) {
    type.Base<LineLayout>();
}

void Column::Describe(Type<Column>& type) {
    type.Base<LineLayout>();
}

void GridLayout::Describe(Type<GridLayout>& type) {
    type.Base<Layout>()
        .Field("cell", &GridLayout::m_cellSize)
        .Field("spacing", &GridLayout::m_spacing)
        .Field("constraint", &GridLayout::m_constraint)
        .Field("count", &GridLayout::m_constraintCount)
        .Field("startAxis", &GridLayout::m_startAxis);
    const auto fixes = [](GridConstraint constraint) {
        return [constraint](GridLayout& grid, int count) {
            grid.m_constraint = constraint;
            grid.m_constraintCount = count;
        };
    };
    Shorthand<int>(type, "columns", fixes(GridConstraint::FixedColumnCount));
    Shorthand<int>(type, "rows", fixes(GridConstraint::FixedRowCount));
}

GridLayout::GridLayout() {
    SetAlignment({{0.5f, 1}});
}

std::optional<float> GridLayout::ContentWidth() const {
    return Extent(Counts(std::numeric_limits<float>::max())).x + Padding().Total().x;
}

std::optional<float> GridLayout::ContentHeight(float width) const {
    return Extent(Counts(width)).y + Padding().Total().y;
}

void GridLayout::Arrange(Vector2 size) {
    const Rect inside = Inside(size);
    // Counts takes off the padding itself, so it gets the full width. It gives zeros only without
    // members, and then the loop that divides by them does not run.
    const glm::ivec2 counts = Counts(size.x);
    const Vector2 extent = Extent(counts);
    const Vector2 corner = inside.Min() + (inside.Size() - extent) * Alignment().point;
    const Vector2 step = m_cellSize + m_spacing;
    int index = 0;
    for (UiRect* child : Members()) {
        // With 3 columns, index 4 filled horizontally lands in column 1 of row 1; with 2 rows
        // filled vertically, in column 2 of row 0.
        const Vector2 cell = m_startAxis == GridAxis::Horizontal ? Vector2(index % counts.x, index / counts.x)
                                                                 : Vector2(index / counts.y, index % counts.y);
        child->PlaceIn({corner.x + cell.x * step.x, corner.y + extent.y - m_cellSize.y - cell.y * step.y, m_cellSize.x,
                        m_cellSize.y});
        ++index;
    }
}

glm::ivec2 GridLayout::Counts(float width) const {
    const int cells = CountOf(Members());
    if (cells == 0) {
        return {0, 0};
    }
    // One spacing is added because n cells have only n - 1 gaps: cells of 100 with gaps of 10 fit
    // 3 times into 320, as 330 / 110. The 0.01 keeps rounding from losing a cell.
    const int fitting = FloorToInt((width - Padding().Total().x + m_spacing.x + 0.01f) / (m_cellSize.x + m_spacing.x));
    // At least one, however narrow the room, and no more than there are children. The early return
    // above keeps these bounds in order.
    const int fixed = std::clamp(m_constraint == GridConstraint::Flexible ? fitting : m_constraintCount, 1, cells);
    const int other = DivideRoundingUp(cells, fixed);
    return m_constraint == GridConstraint::FixedRowCount ? glm::ivec2(other, fixed) : glm::ivec2(fixed, other);
}

Vector2 GridLayout::Extent(glm::ivec2 counts) const {
    // Takes off the gap after the last cell: 3 by 2 cells of 100 by 50, spaced by 10, cover 320 by
    // 110.
    return counts.x == 0 ? Vector2() : Vector2(counts) * (m_cellSize + m_spacing) - m_spacing;
}

} // namespace Velmor
