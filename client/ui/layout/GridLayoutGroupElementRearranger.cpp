/*
 * Measures how many columns and rows a grid has after layout, then moves chosen children to the
 * sibling index that suits this shape. UpdateElements only raises a flag; LateUpdate takes it
 * down, measures once and places the elements in their listed order.
 */
#include "client/ui/layout/GridLayoutGroupElementRearranger.h"

#include "platform/assets/Authoring.h"

namespace Velmor {
namespace {

using RearrangeElement = GridLayoutGroupElementRearranger::RearrangeElement;
using RearrangeSetting = RearrangeElement::RearrangeSetting;

// Stays 0 by 0 for a grid without children, which matches only settings that leave both counts
// open.
struct GridShape {
    int columns = 0;
    int rows = 0;
};

/// A child below the first begins a row; the others in the first row are its columns.
GridShape CountShape(const UiRect& grid) {
    if (grid.Children().empty()) {
        return {};
    }
    // The positions read below are only current once the layout has been rebuilt.
    grid.RebuildLayout();
    const auto xOf = [&](int index) { return Cast<UiRect>(grid.Child(index))->AnchoredPosition().x; };
    GridShape shape{1, 1};
    for (int index = 1; index < grid.ChildCount(); ++index) {
        if (!grid.Child(index)->Owner()->IsActiveSelf()) {
            continue;
        }
        // With five children in three columns, indexes 1 and 2 raise the columns to 3, index 3 is
        // back at the first x and makes a second row, and index 4 is no longer counted.
        if (xOf(index) == xOf(0)) {
            ++shape.rows;
        } else if (shape.rows == 1) {
            ++shape.columns;
        }
    }
    return shape;
}

} // namespace

void RearrangeSetting::Describe(Type<RearrangeSetting>& type) {
    type.Field("m_placeFirst", &RearrangeSetting::m_placeFirst)
        .Field("m_placeLast", &RearrangeSetting::m_placeLast)
        .Field("m_elementIndex", &RearrangeSetting::m_elementIndex)
        .Field("m_targetConstraint", &RearrangeSetting::m_targetConstraint)
        .Field("m_targetRowCount", &RearrangeSetting::m_targetRowCount)
        .Field("m_targetColumnCount", &RearrangeSetting::m_targetColumnCount);
}

void RearrangeElement::Describe(Type<RearrangeElement>& type) {
    type.Field("m_element", &RearrangeElement::m_element)
        .Field("m_defaultPlaceFirst", &RearrangeElement::m_defaultPlaceFirst)
        .Field("m_defaultPlaceLast", &RearrangeElement::m_defaultPlaceLast)
        .Field("m_defaultIndex", &RearrangeElement::m_defaultIndex)
        .Field("m_settings", &RearrangeElement::m_settings);
}

std::optional<RearrangeSetting> RearrangeElement::GetCurrentSetting(GridConstraint constraint, int columnCount,
                                                                    int rowCount) const {
    const auto matches = [](int wanted, int count) { return wanted <= 0 || wanted == count; };
    // The constraint has no wildcard, unlike the counts. Where settings overlap, the narrower one
    // must be listed first or it is never reached.
    for (const RearrangeSetting& setting : m_settings) {
        if (setting.m_targetConstraint == constraint && matches(setting.m_targetColumnCount, columnCount) &&
            matches(setting.m_targetRowCount, rowCount)) {
            return setting;
        }
    }
    return std::nullopt;
}

void GridLayoutGroupElementRearranger::Describe(Type<GridLayoutGroupElementRearranger>& type) {
    type.Base<Component>()
        .Field("m_gridLayoutGroup", &GridLayoutGroupElementRearranger::m_gridLayoutGroup)
        .Field("m_rearrangeElements", &GridLayoutGroupElementRearranger::m_rearrangeElements);
}

void GridLayoutGroupElementRearranger::LateUpdate() {
    // Several requests before this point cost one pass. The flag falls before the work, so a
    // request made during the pass is kept for the next one.
    if (!std::exchange(m_doLateUpdate, false)) {
        return;
    }
    const UiRect& grid = *m_gridLayoutGroup->GetRect();
    const GridShape shape = CountShape(grid);
    for (const RearrangeElement& element : m_rearrangeElements) {
        const RearrangeSetting place =
            element.GetCurrentSetting(m_gridLayoutGroup->Constraint(), shape.columns, shape.rows)
                .value_or(
                    RearrangeSetting{element.m_defaultPlaceFirst, element.m_defaultPlaceLast, element.m_defaultIndex});
        // First beats last, and last beats the index: among 6 children, m_placeLast gives index 5
        // unless m_placeFirst is set too.
        const int unlessFirst = place.m_placeLast ? grid.ChildCount() - 1 : place.m_elementIndex;
        element.m_element->SetSiblingIndex(place.m_placeFirst ? 0 : unlessFirst);
    }
}

} // namespace Velmor
