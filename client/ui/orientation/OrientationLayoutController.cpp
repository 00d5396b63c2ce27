/*
 * Copies one of two stored settings into a grid, and turns the scroll view to match. The screen's
 * orientation picks the setting, unless the other one has state filters that currently pass. The
 * choice is made again on each orientation report and, if either setting has filters, on each
 * state change.
 */
#include "client/ui/orientation/OrientationLayoutController.h"

#include "client/frame/state/StateManager.h"
#include "client/ui/layout/GridLayoutGroupElementRearranger.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/controls/ScrollView.h"

namespace Velmor {

void OrientationLayoutController::ConstraintSetting::Describe(Type<ConstraintSetting>& type) {
    type.Field("m_constraint", &ConstraintSetting::m_constraint)
        .Field("m_constraintCount", &ConstraintSetting::m_constraintCount)
        .Field("m_startAxis", &ConstraintSetting::m_startAxis)
        .Field("m_cellSize", &ConstraintSetting::m_cellSize)
        .Field("m_padding", &ConstraintSetting::m_padding)
        .Field("m_spacing", &ConstraintSetting::m_spacing)
        .Field("m_stateValidator", &ConstraintSetting::m_stateValidator)
        .Field("m_invertScrollOrientationFromThis", &ConstraintSetting::m_invertScrollOrientationFromThis);
}

void OrientationLayoutController::Describe(Type<OrientationLayoutController>& type) {
    type.Base<OrientationController>()
        .Field("m_gridLayoutGroup", &OrientationLayoutController::m_gridLayoutGroup)
        .Field("m_landscapeConstraint", &OrientationLayoutController::m_landscapeConstraint)
        .Field("m_portraitConstraint", &OrientationLayoutController::m_portraitConstraint)
        .OptionalField("m_scrollRect", &OrientationLayoutController::m_scrollRect)
        .OptionalField("m_layoutGroupElementRearranger", &OrientationLayoutController::m_layoutGroupElementRearranger);
}

void OrientationLayoutController::SetCurrentValuesToOrientation(ScreenOrientation orientation) {
    const GridLayout& grid = *m_gridLayoutGroup;
    ConstraintSetting& setting = SettingFor(IsLandscape(orientation));
    setting.m_startAxis = grid.StartAxis();
    setting.m_constraint = grid.Constraint();
    setting.m_constraintCount = grid.ConstraintCount();
    setting.m_cellSize = grid.CellSize();
    setting.m_padding = grid.Padding();
    setting.m_spacing = grid.Spacing();
}

void OrientationLayoutController::OnOrientationChanged(ScreenOrientation orientation) {
    bool landscape = IsLandscape(orientation);
    // Only the other setting's filters are checked. On a portrait screen, a landscape setting
    // whose filters pass is used; from here on, landscape means the chosen setting and not the
    // screen.
    if (const ConstraintSetting& other = SettingFor(!landscape);
        other.FollowsStates() && other.m_stateValidator.GetStatesAreValid()) {
        landscape = !landscape;
    }
    const ConstraintSetting& setting = SettingFor(landscape);
    if (m_scrollRect) {
        // The landscape setting scrolls horizontally and the portrait one vertically, unless its
        // invert flag is set: landscape with the flag gives true != true, so vertical.
        TurnScrolling(landscape != setting.m_invertScrollOrientationFromThis);
    }

    GridLayout& grid = *m_gridLayoutGroup;
    grid.SetStartAxis(setting.m_startAxis);
    grid.SetConstraint(setting.m_constraint);
    grid.SetConstraintCount(setting.m_constraintCount);
    grid.SetCellSize(setting.m_cellSize);
    grid.SetPadding(setting.m_padding);
    grid.SetSpacing(setting.m_spacing);
    // Runs last, so that the elements are rearranged with the grid's new values in place.
    if (m_layoutGroupElementRearranger) {
        m_layoutGroupElementRearranger->UpdateElements();
    }
}

void OrientationLayoutController::SetupOnStart() {
    // Without filters the choice depends on the orientation alone, so state changes needn't be
    // followed.
    if (m_landscapeConstraint.FollowsStates() || m_portraitConstraint.FollowsStates()) {
        StateManager::OnStateChanged->Add(this, &OrientationLayoutController::OnStateChanged);
    }
}

void OrientationLayoutController::TurnScrolling(bool horizontal) {
    m_scrollRect->SetHorizontal(horizontal);
    m_scrollRect->SetVertical(!horizontal);
    // The routine is started only while the owner is active in the hierarchy; otherwise the scroll
    // position stays as it was.
    if (Owner()->IsActiveInHierarchy()) {
        StartRoutine(ScrollToStart());
    }
}

Routine OrientationLayoutController::ScrollToStart() {
    // TurnScrolling runs before the grid gets its new values. Waiting for the end of the frame
    // puts the reset after those changes.
    co_await EndOfFrame();
    m_scrollRect->SetNormalizedPosition({0, 1});
}

} // namespace Velmor
