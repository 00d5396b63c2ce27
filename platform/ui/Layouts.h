#pragma once

#include "core/Enums.h"
#include "platform/ui/Anchor.h"
#include "platform/ui/Widget.h"

namespace Velmor {

/// Places its object's children, leaving out those that are inactive or ignore the layout. A rectangle with no size of
/// its own takes the size that they need.
class Layout : public Widget {
public:
    static void Describe(Type<Layout>& type);

    const Insets& Padding() const { return m_padding; }
    void SetPadding(const Insets& padding) { SetForLayout(m_padding, padding); }
    /// Where the children gather when they leave room over.
    Anchor Alignment() const { return m_alignment; }
    void SetAlignment(Anchor alignment) { SetForLayout(m_alignment, alignment); }

    bool ArrangesChildren() const override { return true; }

protected:
    void OnEnable() override { MarkLayoutDirty(); }
    void OnDisable() override { MarkLayoutDirty(); }

    /// It lasts until the next call.
    const std::vector<UiRect*>& Members() const;
    /// What is inside the padding, measured from the top left corner.
    Rect Inside(Vector2 size) const;

private:
    Insets m_padding;
    Anchor m_alignment;
    mutable std::vector<UiRect*> m_members;
};

/// What a Row and a Column share. Children get their preferred size along the line; room that is left over goes to
/// those that grow, and room that is lacking is taken from those that can shrink.
class LineLayout : public Layout {
public:
    static void Describe(Type<LineLayout>& type);

    float Spacing() const { return m_spacing; }
    void SetSpacing(float spacing) { SetForLayout(m_spacing, spacing); }

    std::optional<float> ContentWidth() const override;
    std::optional<float> ContentHeight(float width) const override;
    void Arrange(Vector2 size) override;

protected:
    explicit LineLayout(int axis) : m_axis(axis) {}

private:
    /// A child and its size, margins included.
    struct Cell {
        UiRect* child;
        Vector2 size;
    };

    void MeasureCells(float width) const;
    void ShareOut(float length) const;
    /// Of all cells along the line, with the gaps.
    float Length() const;

    int m_axis;
    float m_spacing = 0;
    mutable std::vector<Cell> m_cells;
};

class Row : public LineLayout {
public:
    static void Describe(Type<Row>& type);

    Row() : LineLayout(0) {}
};

class Column : public LineLayout {
public:
    static void Describe(Type<Column>& type);

    Column() : LineLayout(1) {}
};

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };
BOOST_DESCRIBE_ENUM(GridConstraint, Flexible, FixedColumnCount, FixedRowCount)

enum class GridAxis { Horizontal, Vertical };
BOOST_DESCRIBE_ENUM(GridAxis, Horizontal, Vertical)

/// Cells of one size, filled from the top left.
class GridLayout : public Layout {
public:
    static void Describe(Type<GridLayout>& type);

    GridLayout();

    Vector2 CellSize() const { return m_cellSize; }
    void SetCellSize(Vector2 size) { SetForLayout(m_cellSize, size); }
    Vector2 Spacing() const { return m_spacing; }
    void SetSpacing(Vector2 spacing) { SetForLayout(m_spacing, spacing); }
    GridConstraint Constraint() const { return m_constraint; }
    void SetConstraint(GridConstraint constraint) { SetForLayout(m_constraint, constraint); }
    int ConstraintCount() const { return m_constraintCount; }
    void SetConstraintCount(int count) { SetForLayout(m_constraintCount, count); }
    GridAxis StartAxis() const { return m_startAxis; }
    void SetStartAxis(GridAxis axis) { SetForLayout(m_startAxis, axis); }

    std::optional<float> ContentWidth() const override;
    std::optional<float> ContentHeight(float width) const override;
    void Arrange(Vector2 size) override;

private:
    /// The columns and rows that the children take in a rectangle of that width.
    glm::ivec2 Counts(float width) const;
    Vector2 Extent(glm::ivec2 counts) const;

    Vector2 m_cellSize{100, 100};
    Vector2 m_spacing;
    GridConstraint m_constraint = GridConstraint::Flexible;
    int m_constraintCount = 2;
    GridAxis m_startAxis = GridAxis::Horizontal;
};

} // namespace Velmor
