/*
 * Shows one menu of the customisation window at a time and keeps the headline, the button marks
 * and the back button in step with it. A tap on an AvatarMenuButton passes its index to OpenMenu,
 * which finds the entry in m_menus and treats it as a main or a sub menu. While a sub menu is
 * open, m_currentMenu still records the hidden main menu, so that CloseSubMenu can bring it back.
 * OnStart has to run before any tap, since it gives the buttons their index and window.
 */
#include "client/characters/avatar/AvatarCustomizationWindow.h"

#include "client/ui/text/TextLocalizer.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/controls/Button.h"

namespace Velmor {

void AvatarMenu::Describe(Type<AvatarMenu>& type) {
    type.Base<Component>();
}

void AvatarMenuItem::Describe(Type<AvatarMenuItem>& type) {
    type.Field("m_isSubMenu", &AvatarMenuItem::m_isSubMenu)
        .Field("m_headerName", &AvatarMenuItem::m_headerName)
        .Field("m_button", &AvatarMenuItem::m_button)
        .Field("m_menu", &AvatarMenuItem::m_menu);
}

void AvatarCustomizationWindow::Describe(Type<AvatarCustomizationWindow>& type) {
    type.Base<Window>()
        .Field("m_startMenu", &AvatarCustomizationWindow::m_startMenu)
        .Field("m_menus", &AvatarCustomizationWindow::m_menus)
        .Field("m_backButton", &AvatarCustomizationWindow::m_backButton)
        .Field("m_headlineLocalizer", &AvatarCustomizationWindow::m_headlineLocalizer)
        .Operation("CloseSubMenu", &AvatarCustomizationWindow::CloseSubMenu);
}

void AvatarCustomizationWindow::OnStart() {
    // Each button learns its place in m_menus, so the third entry's button gets 2 and a tap on it
    // calls OpenMenu(2).
    for (int index = 0; index < static_cast<int>(m_menus.size()); ++index) {
        m_menus[static_cast<size_t>(index)].m_button->Setup(index, this);
    }
    m_backButton->OnClick().Clear();
    m_backButton->OnClick().Add(this, &AvatarCustomizationWindow::CloseSubMenu);
    m_backButton->Owner()->SetActive(false);
    OpenMenu(m_startMenu);
}

void AvatarCustomizationWindow::SetHeadline(const AvatarMenuItem& item) const {
    m_headlineLocalizer->SetString(item.m_headerName);
}

void AvatarCustomizationWindow::OpenMenu(int index) {
    // With five entries, -1 and 5 are turned away before m_menus is indexed. An index already
    // recorded as open is turned away too; otherwise the main menu path would show the menu and
    // then hide it again as its own predecessor.
    if (index < 0 || index >= static_cast<int>(m_menus.size()) || index == m_currentMenu || index == m_currentSubMenu) {
        return;
    }
    const AvatarMenuItem& item = m_menus[static_cast<size_t>(index)];
    if (item.m_isSubMenu) {
        // Only the root is hidden: m_currentMenu and the button's mark stay as they are for the
        // way back.
        if (m_currentMenu != _unset_menu) {
            m_menus[static_cast<size_t>(m_currentMenu)].m_menu->Owner()->SetActive(false);
        }
        if (m_currentSubMenu != _unset_menu) {
            const AvatarMenuItem& open = m_menus[static_cast<size_t>(m_currentSubMenu)];
            open.m_menu->Owner()->SetActive(false);
            open.m_button->OnHide();
        }
        item.m_menu->Owner()->SetActive(true);
        item.m_button->OnShow();
        SetHeadline(item);
        m_backButton->Owner()->SetActive(true);
        m_currentSubMenu = index;
        return;
    }
    item.m_button->OnShow();
    item.m_menu->Owner()->SetActive(true);
    SetHeadline(item);
    if (m_currentMenu != _unset_menu) {
        const AvatarMenuItem& previous = m_menus[static_cast<size_t>(m_currentMenu)];
        previous.m_button->OnHide();
        previous.m_menu->Owner()->SetActive(false);
    }
    m_currentMenu = index;
    // Runs after SetHeadline without harm, because closing a sub menu leaves the headline alone.
    // It also takes the back button away, which a main menu does not need.
    CloseOpenSubMenu();
}

void AvatarCustomizationWindow::CloseOpenSubMenu() {
    if (m_currentSubMenu == _unset_menu) {
        return;
    }
    const AvatarMenuItem& open = m_menus[static_cast<size_t>(m_currentSubMenu)];
    open.m_menu->Owner()->SetActive(false);
    open.m_button->OnHide();
    m_backButton->Owner()->SetActive(false);
    m_currentSubMenu = _unset_menu;
}

void AvatarCustomizationWindow::CloseSubMenu() {
    if (m_currentSubMenu == _unset_menu) {
        return;
    }
    // This resets only the sub menu. With main menu 0 and sub menu 3 open, m_currentMenu is still
    // 0 afterwards, and menu 0 is shown again with its own headline.
    CloseOpenSubMenu();
    if (m_currentMenu != _unset_menu) {
        ShowMainMenu(m_menus[static_cast<size_t>(m_currentMenu)]);
    }
}

void AvatarCustomizationWindow::ShowMainMenu(const AvatarMenuItem& item) {
    item.m_menu->Owner()->SetActive(true);
    item.m_button->OnShow();
    SetHeadline(item);
}

void AvatarMenuButton::Describe(Type<AvatarMenuButton>& type) {
    type.Base<Component>()
        .OptionalField("m_shadow", &AvatarMenuButton::m_shadow)
        .Field("m_realButton", &AvatarMenuButton::m_realButton);
}

void AvatarMenuButton::OnWake() {
    OnHide();
}

void AvatarMenuButton::Setup(int index, Handle<AvatarCustomizationWindow> window) {
    m_index = index;
    m_windowRef = std::move(window);
    m_realButton->OnClick().Clear();
    m_realButton->OnClick().Add(this, &AvatarMenuButton::ButtonClicked);
}

void AvatarMenuButton::ButtonClicked() {
    m_windowRef->OpenMenu(m_index);
}

void AvatarMenuButton::OnShow() {
    // The shadow is an optional field, so a button without one just goes unmarked.
    if (m_shadow) {
        m_shadow->SetActive(true);
    }
}

void AvatarMenuButton::OnHide() {
    if (m_shadow) {
        m_shadow->SetActive(false);
    }
}

void NewAvatarEditorSceneInitalizer::Describe(Type<NewAvatarEditorSceneInitalizer>& type) {
    type.Base<SceneInitBehaviour>();
}

Routine NewAvatarEditorSceneInitalizer::InitializeScene() {
    co_await NextFrame();
}

} // namespace Velmor
