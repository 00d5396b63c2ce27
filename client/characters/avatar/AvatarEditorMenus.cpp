/*
 * Builds the editor's two levels of tabs and moves the camera to suit the chosen group.
 * AvatarEditorSuperMenu sets up one super tab per group, each super tab sets up its sub menu, and
 * the sub menu matches its pages to the states of its group. The matching relies on order alone,
 * so the reference lists must follow the order of the state enums. A sub menu's Setup has to run
 * before its SetupMenu, which reads the states and the builder stored there.
 */
#include "client/characters/avatar/AvatarEditorMenus.h"

#include "client/characters/avatar/AvatarEditorScene.h"
#include "client/characters/avatar/AvatarEditorSubTab.h"
#include "client/characters/avatar/PlayerAvatarEditorMB.h"
#include "client/ui/windows/BackButtonBehaviour.h"
#include "client/ui/windows/WindowManager.h"
#include "client/ui/windows/tabs/TabButton.h"
#include "core/Errors.h"
#include "core/Format.h"
#include "platform/assets/Authoring.h"
#include "platform/scene/Log.h"

namespace Velmor {
namespace {

using namespace AvatarEditorTabStateExtension;

/// The groups whose pages are seen best with the whole avatar beside the menu; the others keep the whole avatar alone.
bool ShowsBesideMenu(AvatarSuperTabState state) {
    // A state not listed here, Undefined included, gets the plain full view.
    switch (state) {
        case AvatarSuperTabState::Race:
        case AvatarSuperTabState::Body:
        case AvatarSuperTabState::ClothesTorso:
        case AvatarSuperTabState::ClothesLegs:
        case AvatarSuperTabState::ClothesFeet:
        case AvatarSuperTabState::ClothesHands: return true;
        default: return false;
    }
}

} // namespace

void AvatarEditorSubMenu::Describe(Type<AvatarEditorSubMenu>& type) {
    type.Base<TabMenu>()
        .Field("m_tabButtonHolder", &AvatarEditorSubMenu::m_tabButtonHolder)
        .Field("m_superTabType", &AvatarEditorSubMenu::m_superTabType)
        .Field("m_avatarTabReferences", &AvatarEditorSubMenu::m_avatarTabReferences);
}

void AvatarEditorSubMenu::Setup(Handle<PlayerAvatarEditorMB> builder) {
    // Emptied first, so that a repeated Setup does not list the pages twice.
    m_applicableStates.clear();
    m_tabReferenceDict.clear();
    // Walks every sub tab state up to and including the last, so the pages of a group keep the
    // order of the enum.
    for (int value = 0; value <= LastSubTabState; ++value) {
        const auto state = static_cast<AvatarEditorSubTabState>(value);
        if (ToSuperType(state) == m_superTabType) {
            m_applicableStates.push_back(state);
        }
    }
    // The first state gets the first reference, and so on, up to the end of the shorter list. With
    // three states and two references the third state has no entry, and SetupMenu throws for it;
    // references beyond the states are not used.
    for (size_t index = 0; index < m_applicableStates.size() && index < m_avatarTabReferences.size(); ++index) {
        m_tabReferenceDict[m_applicableStates[index]] = m_avatarTabReferences[index];
    }
    m_avatarReference = std::move(builder);
}

Handle<AvatarEditorSubTab> AvatarEditorSubMenu::SubTab(AvatarEditorSubTabState state) const {
    const auto found = m_tabReferenceDict.Find(state);
    return found ? *found : nullptr;
}

std::vector<Handle<Tab>> AvatarEditorSubMenu::SetupMenu() {
    std::vector<Handle<Tab>> tabs;
    for (const AvatarEditorSubTabState state : m_applicableStates) {
        const Handle<AvatarEditorSubTab> subTab = SubTab(state);
        // This covers a state without an entry as well as an entry whose handle is empty.
        if (!subTab) {
            throw InvalidOperationException(
                Format("The avatar editor's {0} menu has no tab for {1}", m_superTabType, state));
        }
        subTab->Setup(this, state, m_avatarReference);
        tabs.push_back(subTab);
    }
    return tabs;
}

void AvatarEditorSubMenu::OnShowTabMenu() {
    Owner()->SetActive(true);
    m_tabButtonHolder->SetActive(true);
}

void AvatarEditorSubMenu::AnimalTypeSet(AnimalPreset preset) {
    // Groups without a tails page find nothing here, so the call can be made on any sub menu.
    const Handle<AvatarEditorSubTab> tails = SubTab(AvatarEditorSubTabState::BodyTails);
    if (!tails) {
        return;
    }
    tails->m_tabButton->Owner()->SetActive(preset == AnimalPreset::Cat || preset == AnimalPreset::Dog);
}

void AvatarEditorSuperTab::Describe(Type<AvatarEditorSuperTab>& type) {
    type.Base<Tab>()
        .OptionalField("m_startSubTab", &AvatarEditorSuperTab::m_startSubTab)
        .Field("m_subMenu", &AvatarEditorSuperTab::m_subMenu);
}

void AvatarEditorSuperTab::Setup(Handle<PlayerAvatarEditorMB> builder, AvatarSuperTabState state) {
    m_tabState = state;
    m_subMenu->Setup(std::move(builder));
    // Without a start tab of its own, the sub menu keeps the StartupTab it already has.
    if (m_startSubTab) {
        m_subMenu->StartupTab = m_startSubTab;
    }
    // A mismatch is only logged. The sub menu still builds its pages from its own type, while the
    // camera follows this tab's state.
    if (m_subMenu->SuperTabType() != m_tabState) {
        Log::Error(Format("Avatar editor Super Tab with tab type {0} references mismatched SubMenu with type {1}!",
                          m_tabState, m_subMenu->SuperTabType()));
    }
}

void AvatarEditorSuperTab::OnShow(bool) {
    m_subMenu->Show();
}

void AvatarEditorSuperTab::OnHide() {
    // The button row is switched separately from the menu's own object, just as OnShowTabMenu
    // turns both on.
    m_subMenu->TabButtonHolder()->SetActive(false);
    // Hiding it as a window also takes its page's state away.
    m_subMenu->Hide();
}

void AvatarEditorSuperMenu::Describe(Type<AvatarEditorSuperMenu>& type) {
    type.Base<TabMenu>()
        .Field("m_avatarReference", &AvatarEditorSuperMenu::m_avatarReference)
        .Field("m_editorOverview", &AvatarEditorSuperMenu::m_editorOverview)
        .Field("m_superTabReferences", &AvatarEditorSuperMenu::m_superTabReferences)
        .Operation("CloseMenu", &AvatarEditorSuperMenu::CloseMenu);
}

std::vector<Handle<Tab>> AvatarEditorSuperMenu::SetupMenu() {
    std::vector<Handle<Tab>> tabs;
    for (int value = static_cast<int>(AvatarSuperTabState::Race);
         value <= static_cast<int>(AvatarSuperTabState::ClothesHands); ++value) {
        // The group with value 1 stands at index 0. The checked access throws std::out_of_range
        // when the list is too short, whereas SuperTab returns null for the same gap.
        const Handle<AvatarEditorSuperTab>& superTab = m_superTabReferences.at(static_cast<size_t>(value - 1));
        superTab->Setup(m_avatarReference, static_cast<AvatarSuperTabState>(value));
        tabs.push_back(superTab);
    }
    return tabs;
}

Handle<AvatarEditorSuperTab> AvatarEditorSuperMenu::SuperTab(AvatarSuperTabState state) const {
    // A state with value 0 gives -1 and so no tab, the same as one past the end of the list.
    const int index = static_cast<int>(state) - 1;
    return index >= 0 && index < static_cast<int>(m_superTabReferences.size())
               ? m_superTabReferences[static_cast<size_t>(index)]
               : nullptr;
}

void AvatarEditorSuperMenu::OnTabButtonClicked(Handle<Tab> tab) {
    // The tab switches first, so a scene without camera positions still changes its page and only
    // the camera move is left out.
    TabMenu::OnTabButtonClicked(tab);
    const Handle<AvatarEditorCameraPositions> positions = AvatarEditorCameraPositions::Instance();
    const Handle<AvatarEditorSuperTab> superTab = As<AvatarEditorSuperTab>(tab);
    if (!positions || !superTab) {
        return;
    }
    AvatarEditorCameraPositions::MoveCameraTo(ShowsBesideMenu(superTab->TabState()) ? positions->m_fullViewMenuPosition
                                                                                    : positions->m_fullViewPosition);
}

void AvatarEditorSuperMenu::OnWake() {
    BackButtonBehaviour::OnBackButtonClicked->Add(this, &AvatarEditorSuperMenu::OnBackKey);
}

void AvatarEditorSuperMenu::OnDestroy() {
    // Pairs with the Add in OnWake; without it the event would keep a listener that no longer
    // exists.
    BackButtonBehaviour::OnBackButtonClicked->RemoveAll(this);
    TabMenu::OnDestroy();
}

// The listener stays attached from wake to destruction, so the key also arrives while this object
// is inactive, and the first check ignores it then.
void AvatarEditorSuperMenu::OnBackKey() {
    // A window over the editor, such as a purchase, is closed first.
    if (Owner()->IsActiveInHierarchy() && !WindowManager::IsShowing()) {
        CloseMenu();
    }
}

void AvatarEditorSuperMenu::CloseMenu() {
    if (const Handle<AvatarEditorCameraPositions> positions = AvatarEditorCameraPositions::Instance()) {
        AvatarEditorCameraPositions::MoveCameraTo(positions->m_fullViewPosition);
    }
    // The overview comes back whether or not there was a camera to move.
    m_editorOverview->Owner()->SetActive(true);
    Hide();
}

} // namespace Velmor
