#pragma once

#include <vector>

#include "client/characters/avatar/AvatarEditorTabStates.h"
#include "client/ui/windows/tabs/TabMenu.h"

namespace Velmor {

class AvatarEditorOverview;
class AvatarEditorSubTab;
class AvatarEditorSuperTab;
class PlayerAvatarEditorMB;

/// The editor's pages of one group, such as those of the hair, under a row of their own buttons.
class AvatarEditorSubMenu final : public TabMenu {
public:
    static void Describe(Type<AvatarEditorSubMenu>& type);

    void Setup(Handle<PlayerAvatarEditorMB> builder);
    /// With a tails page here, its button shows only for cats and dogs.
    void AnimalTypeSet(AnimalPreset preset);

    AvatarSuperTabState SuperTabType() const { return m_superTabType; }
    const Handle<SceneObject>& TabButtonHolder() const { return m_tabButtonHolder; }
    /// None for a page that this group does not have.
    Handle<AvatarEditorSubTab> SubTab(AvatarEditorSubTabState state) const;

private:
    std::vector<Handle<Tab>> SetupMenu() override;
    void OnShowTabMenu() override;

    Handle<SceneObject> m_tabButtonHolder;
    AvatarSuperTabState m_superTabType = AvatarSuperTabState::Undefined;
    /// One for each of the group's pages, in their order.
    std::vector<Handle<AvatarEditorSubTab>> m_avatarTabReferences;
    OrderedMap<AvatarEditorSubTabState, Handle<AvatarEditorSubTab>> m_tabReferenceDict;
    Handle<PlayerAvatarEditorMB> m_avatarReference;
    std::vector<AvatarEditorSubTabState> m_applicableStates;
};

/// A button of the editor's top row, which opens the group of pages below it.
class AvatarEditorSuperTab final : public Tab {
public:
    static void Describe(Type<AvatarEditorSuperTab>& type);

    void Setup(Handle<PlayerAvatarEditorMB> builder, AvatarSuperTabState state);

    bool IsUnlocked() const override { return true; }
    bool HasNotification() const override { return false; }

    AvatarSuperTabState TabState() const { return m_tabState; }
    const Handle<AvatarEditorSubMenu>& SubMenu() const { return m_subMenu; }

private:
    void OnShow(bool firstCall) override;
    void OnHide() override;

    Handle<AvatarEditorSubTab> m_startSubTab;
    Handle<AvatarEditorSubMenu> m_subMenu;
    AvatarSuperTabState m_tabState = AvatarSuperTabState::Undefined;
};

/// The editor's two rows of tabs: ten groups, each with its pages. The camera follows the group.
class AvatarEditorSuperMenu final : public TabMenu {
public:
    static void Describe(Type<AvatarEditorSuperMenu>& type);

    void CloseMenu();

    const Handle<PlayerAvatarEditorMB>& AvatarReference() const { return m_avatarReference; }
    /// None before the menu's first show.
    Handle<AvatarEditorSuperTab> SuperTab(AvatarSuperTabState state) const;

private:
    std::vector<Handle<Tab>> SetupMenu() override;
    void OnTabButtonClicked(Handle<Tab> tab) override;
    void OnWake() override;
    void OnDestroy() override;
    /// The back key closes the menu, as it closes a window.
    void OnBackKey();

    Handle<PlayerAvatarEditorMB> m_avatarReference;
    Handle<AvatarEditorOverview> m_editorOverview;
    /// That of state s stands at s - 1.
    std::vector<Handle<AvatarEditorSuperTab>> m_superTabReferences;
};

} // namespace Velmor
