#pragma once

#include <vector>

#include "client/characters/avatar/AvatarEditorTabStates.h"
#include "client/ui/windows/tabs/Tab.h"

namespace Velmor {

class AvatarAnimalTypeMenu;
class AvatarBodyTypeMenu;
class AvatarEditorColorButton;
class AvatarEditorHairButton;
class AvatarEditorItemButton;
class AvatarEditorPartButton;
class AvatarEditorSubMenu;
class AvatarHairStyle;
class AvatarPart;
class AvatarPartScriptable;
class AvatarSwatch;
class PlayerAvatarEditorMB;

/// One page of the avatar editor: the parts, hair styles or colours of its kind as buttons, each of which dresses the
/// avatar at once. It shows only the buttons that suit the avatar as it is now.
class AvatarEditorSubTab final : public Tab {
public:
    static void Describe(Type<AvatarEditorSubTab>& type);

    void Setup(Handle<AvatarEditorSubMenu> menu, AvatarEditorSubTabState state, Handle<PlayerAvatarEditorMB> builder);
    void AddButton(Handle<AvatarEditorItemButton> button);
    void AvatarPartTabButtonClicked(Ptr<const AvatarPart> part);
    void HairStyleTabButtonClicked(Ptr<const AvatarHairStyle> hairStyle);
    void SwatchTabButtonClicked(Ptr<const AvatarSwatch> swatch);
    void UpdateButtonsVisibility();

    bool IsUnlocked() const override { return true; }
    bool HasNotification() const override { return false; }

    AvatarEditorSubTabState SubTabType() const { return m_subTabType; }
    const std::vector<Handle<AvatarEditorPartButton>>& PartButtons() const { return m_instantiatedPartButtons; }
    const std::vector<Handle<AvatarEditorColorButton>>& SwatchButtons() const { return m_instantiatedSwatchButtons; }
    const std::vector<Handle<AvatarEditorHairButton>>& HairButtons() const { return m_instantiatedHairButtons; }

private:
    void OnShow(bool firstCall) override;
    void OnHide() override {}

    void SetupAvatarParts();
    void AvatarPartSet(Ptr<const AvatarPartScriptable> part);
    void AvatarHairSet(Ptr<const AvatarHairStyle> hairStyle);
    void AvatarSwatchSkinSet(Ptr<const AvatarSwatch> swatch);
    void AvatarSwatchHairSet(Ptr<const AvatarSwatch> swatch);
    void AvatarClothesSwatchSet(Ptr<const AvatarSwatch> swatch);
    /// Every button of the item's kind whose item is another is deselected.
    template <class T>
    void DeselectOthers(Ptr<const T> item);

    Handle<AvatarEditorPartButton> m_buttonTemplate;
    Handle<AvatarEditorColorButton> m_buttonColorTemplate;
    Handle<AvatarEditorHairButton> m_buttonHairTemplate;
    Handle<Transform> m_buttonSpawnTransform;
    Handle<AvatarBodyTypeMenu> m_avatarTypeMenu;
    Handle<AvatarAnimalTypeMenu> m_animalTypeMenu;
    /// Lists only what every player starts with.
    bool m_hideNonStarterItems = false;
    AvatarEditorSubTabState m_subTabType = AvatarEditorSubTabState::RaceAnimalType;
    std::vector<Handle<AvatarEditorPartButton>> m_instantiatedPartButtons;
    std::vector<Handle<AvatarEditorColorButton>> m_instantiatedSwatchButtons;
    std::vector<Handle<AvatarEditorHairButton>> m_instantiatedHairButtons;
    Handle<PlayerAvatarEditorMB> m_avatarEditor;
    /// Every button that has told this page of itself.
    std::vector<Handle<AvatarEditorItemButton>> m_buttons;
};

} // namespace Velmor
