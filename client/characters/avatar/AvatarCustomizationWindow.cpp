#include "client/characters/avatar/AvatarCustomizationWindow.h"

#include "client/frame/assets/ContentLoader.h"
#include "client/ui/text/TextLocalizer.h"
#include "client/ui/tooltips/TooltipManager.h"
#include "core/Format.h"
#include "engine/base/EngineMath.h"
#include "platform/assets/Authoring.h"
#include "platform/assets/Instantiate.h"
#include "platform/scene/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/controls/Toggle.h"

namespace Velmor {
namespace {

constexpr float LockTooltipSeconds = 2;
constexpr float LockChance = 0.2f;

} // namespace

void AvatarCustomizationGroupButton::Describe(Type<AvatarCustomizationGroupButton>& type) {
    type.Base<Component>()
        .Field("m_colorButtonSprite", &AvatarCustomizationGroupButton::m_colorButtonSprite)
        .Field("m_nonColorButtonSprite", &AvatarCustomizationGroupButton::m_nonColorButtonSprite)
        .Field("m_levelLockedSprite", &AvatarCustomizationGroupButton::m_levelLockedSprite)
        .Field("m_gemsLockedSprite", &AvatarCustomizationGroupButton::m_gemsLockedSprite)
        .Field("m_prestigeLockedSprite", &AvatarCustomizationGroupButton::m_prestigeLockedSprite)
        .Field("m_button", &AvatarCustomizationGroupButton::m_button)
        .Field("m_text", &AvatarCustomizationGroupButton::m_text)
        .Field("m_cornerImage", &AvatarCustomizationGroupButton::m_cornerImage)
        .Field("m_cornerText", &AvatarCustomizationGroupButton::m_cornerText);
}

void AvatarCustomizationGroupButton::Setup(const AvatarGroupButtonInfo& info) {
    m_info = info;
    m_button->OnClick().Clear();
    m_button->OnClick().Add(this, &AvatarCustomizationGroupButton::Tapped);
    const Handle<Image> picture = m_button->Owner()->Require<Image>();
    if (m_info.IsColorButton()) {
        ContentLoader::SetSprite(m_colorButtonSprite, picture);
        picture->SetColor(*m_info.m_color);
        m_text->SetText("");
    } else {
        ContentLoader::SetSprite(m_nonColorButtonSprite, picture);
        picture->SetColor(Color::Black);
        m_text->SetText(Format("{0}", m_info.m_index + 1));
    }
    const bool locked = m_info.m_lockedType != ButtonLockedType::None;
    m_cornerImage->Owner()->SetActive(locked);
    m_cornerText->Owner()->SetActive(locked);
    if (locked) {
        ContentLoader::SetSprite(GetSpriteFromLockedType(m_info.m_lockedType), m_cornerImage);
        m_cornerText->SetText(Format("{0}", m_info.m_requiredAmount));
    }
}

void AvatarCustomizationGroupButton::Tapped() {
    if (m_info.m_callback) {
        m_info.m_callback();
    }
}

SpriteReference AvatarCustomizationGroupButton::GetSpriteFromLockedType(ButtonLockedType lockedType) const {
    switch (lockedType) {
        case ButtonLockedType::Level: return m_levelLockedSprite;
        case ButtonLockedType::Gems: return m_gemsLockedSprite;
        case ButtonLockedType::Prestige: return m_prestigeLockedSprite;
        default: return {};
    }
}

void AvatarCustomizationGroup::Describe(Type<AvatarCustomizationGroup>& type) {
    type.Base<Component>()
        .Field("m_scrollArrowVisibilityDistance", &AvatarCustomizationGroup::m_scrollArrowVisibilityDistance)
        .Field("m_leftHandContainer", &AvatarCustomizationGroup::m_leftHandContainer)
        .Field("m_rightHandContainer", &AvatarCustomizationGroup::m_rightHandContainer)
        .Field("m_buttonTemplate", &AvatarCustomizationGroup::m_buttonTemplate)
        .OptionalField("m_leftScroll", &AvatarCustomizationGroup::m_leftScroll)
        .OptionalField("m_leftScrollArrow", &AvatarCustomizationGroup::m_leftScrollArrow)
        .OptionalField("m_rightScroll", &AvatarCustomizationGroup::m_rightScroll)
        .OptionalField("m_rightScrollArrow", &AvatarCustomizationGroup::m_rightScrollArrow);
}

void AvatarCustomizationGroup::Setup(const std::vector<AvatarGroupButtonInfo>* left,
                                     const std::vector<AvatarGroupButtonInfo>* right) {
    if (left) {
        Fill(*left, m_leftHandContainer, m_leftHandContainerItems);
    }
    if (right) {
        Fill(*right, m_rightHandContainer, m_rightHandContainerItems);
    }
    // A group of a menu that is not open sets its rows up once it is shown.
    m_scrollsPending = true;
    if (Owner()->IsActiveInHierarchy()) {
        StartPendingScrollSetup();
    }
}

void AvatarCustomizationGroup::OnEnable() {
    StartPendingScrollSetup();
}

void AvatarCustomizationGroup::StartPendingScrollSetup() {
    if (std::exchange(m_scrollsPending, false)) {
        StartRoutine(SetupScrolls(this));
    }
}

void AvatarCustomizationGroup::Fill(const std::vector<AvatarGroupButtonInfo>& infos, const Handle<Transform>& container,
                                    std::vector<Handle<AvatarCustomizationGroupButton>>& items) {
    for (const AvatarGroupButtonInfo& info : infos) {
        const Handle<AvatarCustomizationGroupButton> button = Clone(m_buttonTemplate, container);
        button->Setup(info);
        items.push_back(button);
    }
}

Routine AvatarCustomizationGroup::SetupScrolls(Handle<AvatarCustomizationGroup> self) {
    // The rows have their sizes once the layout has run.
    co_await NextFrame();
    self->SetupScroll(self->m_leftScroll, self->m_leftScrollArrow);
    self->SetupScroll(self->m_rightScroll, self->m_rightScrollArrow);
}

float AvatarCustomizationGroup::Overflow(const ScrollView& scroll) {
    const float content = scroll.Content() ? scroll.Content()->Size().x : 0;
    const float view = scroll.GetRect()->Size().x;
    const float slack = std::max(0.f, content - view);
    const float anchoredX = -scroll.NormalizedPosition().x * slack;
    return content - view + anchoredX;
}

void AvatarCustomizationGroup::SetupScroll(const Handle<ScrollView>& scroll, const Handle<SceneObject>& arrow) {
    if (!scroll) {
        return;
    }
    if (Overflow(*scroll) <= m_scrollArrowVisibilityDistance) {
        if (arrow) {
            arrow->SetActive(false);
        }
        return;
    }
    scroll->OnScrolled.Add(this, [this, scroll, arrow](Vector2) {
        if (arrow) {
            arrow->SetActive(Overflow(*scroll) >= m_scrollArrowVisibilityDistance);
        }
    });
}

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
    if (index < 0 || index >= static_cast<int>(m_menus.size()) || index == m_currentMenu || index == m_currentSubMenu) {
        return;
    }
    const AvatarMenuItem& item = m_menus[static_cast<size_t>(index)];
    if (item.m_isSubMenu) {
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
    if (m_shadow) {
        m_shadow->SetActive(true);
    }
}

void AvatarMenuButton::OnHide() {
    if (m_shadow) {
        m_shadow->SetActive(false);
    }
}

void NToggle::Describe(Type<NToggle>& type) {
    type.Base<Component>()
        .Field("m_normalColor", &NToggle::m_normalColor)
        .Field("m_onColor", &NToggle::m_onColor)
        .Field("m_startToggle", &NToggle::m_startToggle)
        .Field("m_toggles", &NToggle::m_toggles);
}

void NToggle::OnWake() {
    m_toggleImages.clear();
    for (const Handle<Toggle>& toggle : m_toggles) {
        const Handle<Image> image = toggle->Owner()->Require<Image>();
        image->SetColor(m_normalColor);
        m_toggleImages.push_back(image);
    }
    if (m_startToggle >= 0 && m_startToggle < static_cast<int>(m_toggles.size())) {
        // The row always starts at its first toggle.
        m_startToggle = 0;
        ToggleSet(0);
    }
    for (int index = 0; index < static_cast<int>(m_toggles.size()); ++index) {
        m_toggles[static_cast<size_t>(index)]->OnChanged.Add(this, [this, index](bool) { ToggleSet(index); });
    }
}

void NToggle::ToggleSet(int index) {
    if (index == m_currentToggle || index < 0 || index >= static_cast<int>(m_toggles.size())) {
        return;
    }
    if (m_currentToggle >= 0) {
        m_toggles[static_cast<size_t>(m_currentToggle)]->SetOnQuietly(false);
        m_toggleImages[static_cast<size_t>(m_currentToggle)]->SetColor(m_normalColor);
    }
    m_toggles[static_cast<size_t>(index)]->SetOnQuietly(true);
    m_toggleImages[static_cast<size_t>(index)]->SetColor(m_onColor);
    m_currentToggle = index;
    m_onToggleChanged.Raise(index);
}

void TestAvatarMenuController::Describe(Type<TestAvatarMenuController>& type) {
    type.Base<Component>()
        .Field("m_gemSpriteReference", &TestAvatarMenuController::m_gemSpriteReference)
        .Field("m_prestigeSpriteReference", &TestAvatarMenuController::m_prestigeSpriteReference)
        .Field("m_levelSpriteReference", &TestAvatarMenuController::m_levelSpriteReference)
        .Field("m_customizationGroups", &TestAvatarMenuController::m_customizationGroups);
}

void TestAvatarMenuController::OnStart() {
    for (const Handle<AvatarCustomizationGroup>& group : m_customizationGroups) {
        const std::vector<AvatarGroupButtonInfo> left = RandomRow(true, group, true);
        const std::vector<AvatarGroupButtonInfo> right = RandomRow(false, group, false);
        group->Setup(&left, &right);
    }
}

std::vector<AvatarGroupButtonInfo> TestAvatarMenuController::RandomRow(bool colors,
                                                                       const Handle<AvatarCustomizationGroup>& group,
                                                                       bool left) {
    std::vector<AvatarGroupButtonInfo> row;
    const int count = EngineMath::Random(7, 17);
    for (int index = 0; index < count; ++index) {
        AvatarGroupButtonInfo info;
        info.m_index = index;
        if (colors) {
            const float red = EngineMath::Random(0.f, 1.f);
            const float green = EngineMath::Random(0.f, 1.f);
            const float blue = EngineMath::Random(0.f, 1.f);
            info.m_color = Color(red, green, blue, 1);
        }
        if (EngineMath::RandomRoll(LockChance)) {
            constexpr std::array Locks{ButtonLockedType::None, ButtonLockedType::Level, ButtonLockedType::Gems,
                                       ButtonLockedType::Prestige};
            info.m_lockedType = Locks[static_cast<size_t>(EngineMath::Random(static_cast<int>(Locks.size())))];
            info.m_requiredAmount = EngineMath::Random(3, 50);
        }
        info.m_callback = [controller = Handle<TestAvatarMenuController>(this), group, info, left] {
            if (!controller) {
                return;
            }
            controller->ConditionalShowLockTooltip(info);
            Log::Info(Format(
                left ? "Clicked left button index: {0}, group: {1}." : "Clicked right button index: {0}, group: {1}.",
                info.m_index, group ? group->Owner()->Name() : std::string()));
        };
        row.push_back(std::move(info));
    }
    return row;
}

SpriteReference TestAvatarMenuController::GetSpriteReferenceFromLockType(ButtonLockedType lockedType) const {
    switch (lockedType) {
        case ButtonLockedType::Level: return m_levelSpriteReference;
        case ButtonLockedType::Gems: return m_gemSpriteReference;
        case ButtonLockedType::Prestige: return m_prestigeSpriteReference;
        default: return {};
    }
}

std::string TestAvatarMenuController::GetDummyString(const AvatarGroupButtonInfo& info) {
    const char* what = info.IsColorButton() ? "color" : "pattern";
    switch (info.m_lockedType) {
        case ButtonLockedType::Level: return Format("Reach level {0} to unlock this {1}", info.m_requiredAmount, what);
        case ButtonLockedType::Gems: return Format("Pay {0} gems to unlock this {1}", info.m_requiredAmount, what);
        case ButtonLockedType::Prestige:
            return Format("Reach Prestige level {0} to unlock this {1}", info.m_requiredAmount, what);
        default: return "";
    }
}

void TestAvatarMenuController::ConditionalShowLockTooltip(const AvatarGroupButtonInfo& info) const {
    if (info.m_lockedType == ButtonLockedType::None) {
        return;
    }
    TooltipManager::ImageMessage(GetSpriteReferenceFromLockType(info.m_lockedType), GetDummyString(info),
                                 LockTooltipSeconds, true);
}

void NewAvatarEditorSceneInitalizer::Describe(Type<NewAvatarEditorSceneInitalizer>& type) {
    type.Base<SceneInitBehaviour>();
}

Routine NewAvatarEditorSceneInitalizer::InitializeScene() {
    co_await NextFrame();
}

} // namespace Velmor
