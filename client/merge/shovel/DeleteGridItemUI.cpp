/*
 * Switches the board into delete mode and back. The panel, the item highlights and the
 * MERGE_DELETE_MODE state change together in Show and Hide, so the mode should be entered and left
 * through these two.
 */
#include "client/merge/shovel/DeleteGridItemUI.h"

#include "client/frame/state/CustomStates.h"
#include "client/frame/state/StateManager.h"
#include "client/merge/grid/GridItemManager.h"
#include "client/ui/windows/BackButtonBehaviour.h"
#include "client/ui/windows/WindowManager.h"
#include "platform/assets/Authoring.h"

namespace Velmor {

void DeleteGridItemUI::Describe(Type<DeleteGridItemUI>& type) {
    type.Base<Component>().Field("m_parent", &DeleteGridItemUI::m_parent).Operation("Hide", &DeleteGridItemUI::Hide);
}

void DeleteGridItemUI::Show() {
    // A second Show changes nothing, so the state is added once and the single removal in Hide
    // ends it.
    if (StateManager::HasState(CustomStates::MERGE_DELETE_MODE)) {
        return;
    }
    GridItemManager::Instance()->ObjectHighlightRelevantGridItems(nullptr, true);
    m_parent->SetActive(true);
    StateManager::AddState(CustomStates::MERGE_DELETE_MODE);
}

void DeleteGridItemUI::Hide() {
    m_parent->SetActive(false);
    GridItemManager::Instance()->RemoveObjectHighlightForAllGridItems();
    StateManager::RemoveState(CustomStates::MERGE_DELETE_MODE);
}

void DeleteGridItemUI::OnWake() {
    BackButtonBehaviour::OnBackButtonClicked->Add(this, &DeleteGridItemUI::OnBackButtonClicked);
}

void DeleteGridItemUI::OnBackButtonClicked() {
    // Open windows and cutscenes have first claim on the back button. An inactive panel means the
    // mode is off, and there is nothing to leave.
    if (m_parent->IsActiveSelf() && !WindowManager::IsShowing() && !WindowManager::PlayingCutscene()) {
        Hide();
    }
}

void ShovelButton::Describe(Type<ShovelButton>& type) {
    type.Base<Component>().Field("m_uiParent", &ShovelButton::m_uiParent).Operation("Click", &ShovelButton::Click);
}

} // namespace Velmor
