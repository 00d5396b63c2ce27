#pragma once

#include <vector>

#include "client/frame/scenes/SceneInitBehaviour.h"
#include "client/ui/text/LocalizationString.h"
#include "client/ui/windows/Window.h"

namespace Velmor {

class AvatarMenuButton;
class Button;
class TextLocalizer;

/// The root of one menu of the customisation window; the window shows and hides it.
class AvatarMenu final : public Component {
public:
    static void Describe(Type<AvatarMenu>& type);
};

struct AvatarMenuItem {
    static void Describe(Type<AvatarMenuItem>& type);

    bool m_isSubMenu = false;
    /// The window's headline while it is open.
    LocalizationString m_headerName;
    Handle<AvatarMenuButton> m_button;
    Handle<AvatarMenu> m_menu;
};

/// The grouped customisation screen: main menus, each of which may lead to sub menus with a way back.
class AvatarCustomizationWindow final : public Window {
public:
    static constexpr int _unset_menu = -1;

    static void Describe(Type<AvatarCustomizationWindow>& type);

    void OpenMenu(int index);
    void CloseSubMenu();

    int CurrentMenu() const { return m_currentMenu; }
    int CurrentSubMenu() const { return m_currentSubMenu; }

private:
    void OnStart() override;
    void ShowMainMenu(const AvatarMenuItem& item);
    void CloseOpenSubMenu();
    void SetHeadline(const AvatarMenuItem& item) const;

    int m_startMenu = 0;
    std::vector<AvatarMenuItem> m_menus;
    Handle<Button> m_backButton;
    Handle<TextLocalizer> m_headlineLocalizer;
    int m_currentMenu = _unset_menu;
    int m_currentSubMenu = _unset_menu;
};

/// Opens its menu of the customisation window, and marks it while it is open.
class AvatarMenuButton final : public Component {
public:
    static void Describe(Type<AvatarMenuButton>& type);

    void Setup(int index, Handle<AvatarCustomizationWindow> window);
    void ButtonClicked();
    void OnShow();
    void OnHide();

private:
    void OnWake() override;

    Handle<SceneObject> m_shadow;
    Handle<Button> m_realButton;
    Handle<AvatarCustomizationWindow> m_windowRef;
    int m_index = 0;
};

/// The scene that goes with the customisation window needs nothing set up.
class NewAvatarEditorSceneInitalizer final : public SceneInitBehaviour {
public:
    static void Describe(Type<NewAvatarEditorSceneInitalizer>& type);

    Routine InitializeScene() override;
};

} // namespace Velmor
