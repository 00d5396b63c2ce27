#pragma once

#include "engine/data/avatar/AvatarTypes.h"
#include "platform/scene/Component.h"

namespace Velmor {

class AvatarEditorSubMenu;
class PlayerAvatarEditorMB;
class Slider;
class Toggle;

/// Three toggles of one group that make the avatar a person, a cat or a dog.
class AvatarAnimalTypeMenu final : public Component {
public:
    static void Describe(Type<AvatarAnimalTypeMenu>& type);

    void Setup(Handle<AvatarEditorSubMenu> menu, Handle<PlayerAvatarEditorMB> builder);
    void AnimalToggleSet(AnimalPreset preset);
    /// Throws ArgumentException for `Undefined`, InvalidOperationException for any other value without a toggle.
    Handle<Toggle> GetAnimalToggle(AnimalPreset preset) const;

private:
    void OnStart() override;

    Handle<Toggle> m_catToggle;
    Handle<Toggle> m_humanToggle;
    Handle<Toggle> m_dogToggle;
    Handle<AvatarEditorSubMenu> m_editorMenu;
    Handle<PlayerAvatarEditorMB> m_avatarEditor;
};

/// Sliders between the feminine and the masculine shape of the head, the torso and the legs.
class AvatarBodyTypeMenu final : public Component {
public:
    static void Describe(Type<AvatarBodyTypeMenu>& type);

    void Setup(Handle<AvatarEditorSubMenu> menu, Handle<PlayerAvatarEditorMB> builder);

private:
    void HeadSliderChanged(float value);
    void TorsoSliderChanged(float value);
    void LegsSliderChanged(float value);

    Handle<Slider> m_headTypeSlider;
    Handle<Slider> m_torsoTypeSlider;
    Handle<Slider> m_legsTypeSlider;
    Handle<AvatarEditorSubMenu> m_editorMenu;
    Handle<PlayerAvatarEditorMB> m_avatarEditor;
};

} // namespace Velmor
