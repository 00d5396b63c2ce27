#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "client/designdata/BaseDataScriptable.h"
#include "client/frame/scenes/SceneInitBehaviour.h"
#include "client/ui/text/LocalizationString.h"
#include "client/ui/windows/Window.h"
#include "platform/math/Color.h"

namespace Velmor {

class AvatarCustomizationWindow;
class AvatarMenuButton;
class Button;
class Image;
class Label;
class ScrollView;
class TextLocalizer;
class Toggle;

/// What keeps a button of the customisation window locked.
enum class ButtonLockedType { None = 0, Level = 1, Gems = 2, Prestige = 4 };
BOOST_DESCRIBE_ENUM(ButtonLockedType, None, Level, Gems, Prestige)

struct AvatarGroupButtonInfo {
    bool IsColorButton() const { return m_color.has_value(); }

    std::function<void()> m_callback;
    /// Its place in its row.
    int m_index = 0;
    /// Set for a colour button.
    std::optional<Color> m_color;
    ButtonLockedType m_lockedType = ButtonLockedType::None;
    /// The level, price or prestige level that unlocks it.
    int m_requiredAmount = 0;
};

/// A colour or a numbered pattern, with the lock that keeps it in its corner.
class AvatarCustomizationGroupButton final : public Component {
public:
    static void Describe(Type<AvatarCustomizationGroupButton>& type);

    void Setup(const AvatarGroupButtonInfo& info);
    /// None for `None`.
    SpriteReference GetSpriteFromLockedType(ButtonLockedType lockedType) const;
    const AvatarGroupButtonInfo& Info() const { return m_info; }

private:
    void Tapped();

    SpriteReference m_colorButtonSprite;
    SpriteReference m_nonColorButtonSprite;
    SpriteReference m_levelLockedSprite;
    SpriteReference m_gemsLockedSprite;
    SpriteReference m_prestigeLockedSprite;
    Handle<Button> m_button;
    Handle<Label> m_text;
    Handle<Image> m_cornerImage;
    Handle<Label> m_cornerText;
    AvatarGroupButtonInfo m_info;
};

/// Two rows of buttons that scroll sideways, the left hand's and the right hand's. A row's arrow shows while there is
/// enough of it still out of sight to the right.
class AvatarCustomizationGroup final : public Component {
public:
    static void Describe(Type<AvatarCustomizationGroup>& type);

    /// Either list may be none.
    void Setup(const std::vector<AvatarGroupButtonInfo>* left, const std::vector<AvatarGroupButtonInfo>* right);
    /// The width of the row that lies beyond the view's right edge.
    static float Overflow(const ScrollView& scroll);

    const std::vector<Handle<AvatarCustomizationGroupButton>>& LeftItems() const { return m_leftHandContainerItems; }
    const std::vector<Handle<AvatarCustomizationGroupButton>>& RightItems() const { return m_rightHandContainerItems; }

private:
    void OnEnable() override;
    void StartPendingScrollSetup();
    static Routine SetupScrolls(Handle<AvatarCustomizationGroup> self);
    void SetupScroll(const Handle<ScrollView>& scroll, const Handle<SceneObject>& arrow);
    void Fill(const std::vector<AvatarGroupButtonInfo>& infos, const Handle<Transform>& container,
              std::vector<Handle<AvatarCustomizationGroupButton>>& items);

    float m_scrollArrowVisibilityDistance = 40;
    Handle<Transform> m_leftHandContainer;
    Handle<Transform> m_rightHandContainer;
    Handle<AvatarCustomizationGroupButton> m_buttonTemplate;
    Handle<ScrollView> m_leftScroll;
    Handle<SceneObject> m_leftScrollArrow;
    Handle<ScrollView> m_rightScroll;
    Handle<SceneObject> m_rightScrollArrow;
    std::vector<Handle<AvatarCustomizationGroupButton>> m_leftHandContainerItems;
    std::vector<Handle<AvatarCustomizationGroupButton>> m_rightHandContainerItems;
    bool m_scrollsPending = false;
};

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

/// A row of toggles of which one is on, coloured as it is.
class NToggle final : public Component {
public:
    static void Describe(Type<NToggle>& type);

    void SetToggle(int index) { ToggleSet(index); }
    int CurrentToggle() const { return m_currentToggle; }

    /// With the index of the toggle that came on.
    using ToggleChangedEvent = Event<int>;

    ToggleChangedEvent m_onToggleChanged;

private:
    void OnWake() override;
    void ToggleSet(int index);

    Color m_normalColor = Color::White;
    Color m_onColor = Color::White;
    int m_startToggle = 0;
    std::vector<Handle<Toggle>> m_toggles;
    int m_currentToggle = -1;
    std::vector<Handle<Image>> m_toggleImages;
};

/// Fills every group of the customisation window with random buttons, some of them locked, to try the screen with.
class TestAvatarMenuController final : public Component {
public:
    static void Describe(Type<TestAvatarMenuController>& type);

    /// None for `None`.
    SpriteReference GetSpriteReferenceFromLockType(ButtonLockedType lockedType) const;
    /// What the lock tooltip says of a button.
    static std::string GetDummyString(const AvatarGroupButtonInfo& info);

private:
    void OnStart() override;
    std::vector<AvatarGroupButtonInfo> RandomRow(bool colors, const Handle<AvatarCustomizationGroup>& group, bool left);
    void ConditionalShowLockTooltip(const AvatarGroupButtonInfo& info) const;

    SpriteReference m_gemSpriteReference;
    SpriteReference m_prestigeSpriteReference;
    SpriteReference m_levelSpriteReference;
    std::vector<Handle<AvatarCustomizationGroup>> m_customizationGroups;
};

/// The scene that goes with the customisation window needs nothing set up.
class NewAvatarEditorSceneInitalizer final : public SceneInitBehaviour {
public:
    static void Describe(Type<NewAvatarEditorSceneInitalizer>& type);

    Routine InitializeScene() override;
};

} // namespace Velmor
