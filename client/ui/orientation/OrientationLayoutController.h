/*
 * Declares a controller that holds two complete grid settings and can apply either one in either
 * orientation. Orientation reports and state changes both end in OnOrientationChanged, which picks
 * the setting and passes it to the grid.
 */
#pragma once

#include "client/frame/state/StateValidator.h"
#include "client/ui/orientation/OrientationController.h"
#include "platform/ui/Layouts.h"

namespace Velmor {

class GridLayoutGroupElementRearranger;
class ScrollView;

/// Reshapes a grid, and turns the way that it scrolls, with the screen.
class OrientationLayoutController final : public OrientationController {
public:
    struct ConstraintSetting {
        static void Describe(Type<ConstraintSetting>& type);

        bool FollowsStates() const { return !m_stateValidator.m_stateFilters.empty(); }

        GridConstraint m_constraint = GridConstraint::Flexible;
        int m_constraintCount = 1;
        GridAxis m_startAxis = GridAxis::Horizontal;
        Vector2 m_cellSize{100, 100};
        Insets m_padding;
        Vector2 m_spacing;
        /// While it has filters and passes, the setting also holds in the other orientation.
        StateValidator m_stateValidator;
        // Swaps the scroll direction that goes with this setting. It has an effect only if a
        // scroll view is set.
        bool m_invertScrollOrientationFromThis = false;
    };

    static void Describe(Type<OrientationLayoutController>& type);

    void SetCurrentValuesToOrientation(ScreenOrientation orientation) override;

private:
    void OnOrientationChanged(ScreenOrientation orientation) override;
    void SetupOnStart() override;
    // Asks for the orientation as it is now, and skips the base class's wrapper, so OnUpdate isn't
    // raised for a state change.
    void OnStateChanged() { OnOrientationChanged(OrientationManager::GetOrientation()); }

    // Returns a reference, so that recording the current values writes into the member itself.
    ConstraintSetting& SettingFor(bool landscape) { return landscape ? m_landscapeConstraint : m_portraitConstraint; }
    void TurnScrolling(bool horizontal);
    Routine ScrollToStart();

    Handle<GridLayout> m_gridLayoutGroup;
    ConstraintSetting m_landscapeConstraint;
    ConstraintSetting m_portraitConstraint;
    Handle<ScrollView> m_scrollRect;
    Handle<GridLayoutGroupElementRearranger> m_layoutGroupElementRearranger;
};

} // namespace Velmor
