/*
 * Sizes the cells and spacing of the grid on the same object so that the wanted columns and rows
 * fill its rectangle. SetSizes picks the phone or tablet counts, settles them with the grid's
 * constraint and then calculates twice, the second time with enlarged spacing.
 */
#include "client/ui/layout/GridLayoutMaximiser.h"

#include "core/Format.h"
#include "platform/assets/Authoring.h"
#include "platform/scene/Log.h"
#include "platform/scene/World.h"

namespace Velmor {
namespace {

constexpr float NarrowestTabletRatio = 1.7f;
constexpr float LargestPhoneInches = 6.5f;

} // namespace

void GridLayoutMaximiser::Describe(Type<GridLayoutMaximiser>& type) {
    type.Base<Component>()
        .Field("m_numColumnsOverride", &GridLayoutMaximiser::m_numColumnsOverride)
        .Field("m_numColumnsOverrideTABLET", &GridLayoutMaximiser::m_numColumnsOverrideTABLET)
        .Field("m_numRowsOverride", &GridLayoutMaximiser::m_numRowsOverride)
        .Field("m_numRowsOverrideTABLET", &GridLayoutMaximiser::m_numRowsOverrideTABLET)
        .Field("m_onlyOverrideLayoutCount", &GridLayoutMaximiser::m_onlyOverrideLayoutCount);
}

bool GridLayoutMaximiser::IsTablet() {
    const Vector2 size = World::ScreenSize();
    // Long side over short side, so turning the device changes nothing. A phone of 1080 by 2400 at
    // 400 dpi measures about 6.58 inches and passes the size test, but its ratio of 2.22 rules it
    // out.
    const float ratio = std::max(size.x, size.y) / std::min(size.x, size.y);
    return DeviceDiagonalSizeInInches() > LargestPhoneInches && ratio < NarrowestTabletRatio;
}

float GridLayoutMaximiser::DeviceDiagonalSizeInInches() {
    const ScreenInfo screen = World::Screen();
    const float inches = glm::length(screen.size.ToVector() / screen.dpi);
    Log::Info(Format("Getting device inches: {0}", inches));
    return inches;
}

void GridLayoutMaximiser::SetSizes() {
    m_sizesSet = true;
    GridLayout& grid = *Require<GridLayout>();
    const bool tablet = IsTablet();
    int columns = tablet ? m_numColumnsOverrideTABLET : m_numColumnsOverride;
    int rows = tablet ? m_numRowsOverrideTABLET : m_numRowsOverride;
    if (grid.Constraint() != GridConstraint::Flexible) {
        // Only the count that the grid fixes falls back to the grid's own; the other stays free at
        // 0 or less.
        int& count = grid.Constraint() == GridConstraint::FixedColumnCount ? columns : rows;
        count = count > 0 ? count : grid.ConstraintCount();
        grid.SetConstraintCount(count);
    }
    if (m_onlyOverrideLayoutCount) {
        return;
    }
    // Spacing grows as much as the cells would. For a width of 860, 4 columns, cells of 100 and
    // spacing of 20, the first pass gives 200, so growth is 2, spacing becomes 40 and the final
    // cell is 185 wide.
    const Vector2 growth =
        CalculateWidthAndHeight(grid.Padding(), grid.Spacing(), grid.CellSize(), columns, rows) / grid.CellSize();
    const Vector2 spacing = growth * grid.Spacing();
    const Vector2 cell = CalculateWidthAndHeight(grid.Padding(), spacing, grid.CellSize(), columns, rows);
    grid.SetSpacing(spacing);
    grid.SetCellSize(cell);
}

Vector2 GridLayoutMaximiser::CalculateWidthAndHeight(const Insets& padding, Vector2 spacing, Vector2 cellSize,
                                                     int columns, int rows) const {
    // A free count is taken as 1 here to keep the division valid.
    const Vector2 counts(std::max(columns, 1), std::max(rows, 1));
    const Vector2 fitting =
        (Cast<UiRect>(GetTransform())->Size() - padding.Total() - spacing * (counts - 1.0f)) / counts;
    if (columns > 0) {
        // With only columns given, the height keeps the proportions of the old cell; with only
        // rows, the cell is square.
        return rows > 0 ? fitting : Vector2(fitting.x, fitting.x * cellSize.y / cellSize.x);
    }
    return rows > 0 ? Vector2(fitting.y) : Vector2();
}

void GridLayoutMaximiser::OnStart() {
    if (!m_sizesSet) {
        SetSizes();
    }
}

} // namespace Velmor
