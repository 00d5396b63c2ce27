/*
 * Ties the editor's animal toggles and body sliders to the avatar record that the builder holds.
 * Both menus need Setup first, and the builder must have its record by the time it is read: the
 * animal menu reads it in OnStart, the body menu already within Setup. Controls are put in step
 * with the record quietly and listened to only afterwards. From then on a change reaches the
 * builder only if it differs from the record.
 */
#include "client/characters/avatar/AvatarTypeMenus.h"

#include <cmath>

#include "client/characters/avatar/AvatarEditorMenus.h"
#include "client/characters/avatar/PlayerAvatarEditorMB.h"
#include "core/Errors.h"
#include "core/Format.h"
#include "engine/state/player/PlayerAvatar.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/controls/Toggle.h"

namespace Velmor {
namespace {

/// A slider stands at the body type less one: 0 feminine, 1 masculine.
float SliderValueOf(BodyType type) {
    return static_cast<float>(static_cast<int>(type) - 1);
}

BodyType BodyTypeOf(float value) {
    return static_cast<BodyType>(static_cast<int>(std::lround(value)) + 1);
}

} // namespace

void AvatarAnimalTypeMenu::Describe(Type<AvatarAnimalTypeMenu>& type) {
    type.Base<Component>()
        .Field("m_catToggle", &AvatarAnimalTypeMenu::m_catToggle)
        .Field("m_humanToggle", &AvatarAnimalTypeMenu::m_humanToggle)
        .Field("m_dogToggle", &AvatarAnimalTypeMenu::m_dogToggle);
}

void AvatarAnimalTypeMenu::Setup(Handle<AvatarEditorSubMenu> menu, Handle<PlayerAvatarEditorMB> builder) {
    m_editorMenu = std::move(menu);
    m_avatarEditor = std::move(builder);
}

void AvatarAnimalTypeMenu::OnStart() {
    const AnimalPreset current = m_avatarEditor->m_avatarState->animalType;
    GetAnimalToggle(current)->SetOnQuietly(true);
    m_editorMenu->AnimalTypeSet(current);
    // The handlers ignore the on/off flag and pass their own preset; AnimalToggleSet tells the two
    // reports of one click apart by the record.
    m_catToggle->OnChanged.Add(this, [this](bool) { AnimalToggleSet(AnimalPreset::Cat); });
    m_humanToggle->OnChanged.Add(this, [this](bool) { AnimalToggleSet(AnimalPreset::Human); });
    m_dogToggle->OnChanged.Add(this, [this](bool) { AnimalToggleSet(AnimalPreset::Dog); });
}

// Going from cat to dog, the cat toggle reports Cat, which the record still holds, and is dropped;
// the dog toggle then reports Dog and goes through.
void AvatarAnimalTypeMenu::AnimalToggleSet(AnimalPreset preset) {
    // The toggle that goes off reports first, with the preset that the avatar still has.
    if (preset == m_avatarEditor->m_avatarState->animalType) {
        return;
    }
    m_avatarEditor->SetAnimalType(preset);
    m_editorMenu->AnimalTypeSet(preset);
}

Handle<Toggle> AvatarAnimalTypeMenu::GetAnimalToggle(AnimalPreset preset) const {
    switch (preset) {
        case AnimalPreset::Human: return m_humanToggle;
        case AnimalPreset::Cat: return m_catToggle;
        case AnimalPreset::Dog: return m_dogToggle;
        case AnimalPreset::Undefined: throw ArgumentException("An avatar is always a person, a cat or a dog");
    }
    // Reached by a value that no case above names.
    throw InvalidOperationException(Format("No toggle for the animal type {0}", static_cast<int>(preset)));
}

void AvatarBodyTypeMenu::Describe(Type<AvatarBodyTypeMenu>& type) {
    type.Base<Component>()
        .Field("m_headTypeSlider", &AvatarBodyTypeMenu::m_headTypeSlider)
        .Field("m_torsoTypeSlider", &AvatarBodyTypeMenu::m_torsoTypeSlider)
        .Field("m_legsTypeSlider", &AvatarBodyTypeMenu::m_legsTypeSlider);
}

void AvatarBodyTypeMenu::Setup(Handle<AvatarEditorSubMenu> menu, Handle<PlayerAvatarEditorMB> builder) {
    m_editorMenu = std::move(menu);
    m_avatarEditor = std::move(builder);
    const PlayerAvatar& avatar = *m_avatarEditor->m_avatarState;
    m_headTypeSlider->SetValueQuietly(SliderValueOf(avatar.headType));
    m_torsoTypeSlider->SetValueQuietly(SliderValueOf(avatar.torsoType));
    m_legsTypeSlider->SetValueQuietly(SliderValueOf(avatar.legType));
    m_headTypeSlider->OnChanged.Add(this, &AvatarBodyTypeMenu::HeadSliderChanged);
    m_torsoTypeSlider->OnChanged.Add(this, &AvatarBodyTypeMenu::TorsoSliderChanged);
    m_legsTypeSlider->OnChanged.Add(this, &AvatarBodyTypeMenu::LegsSliderChanged);
}

void AvatarBodyTypeMenu::HeadSliderChanged(float value) {
    // Many slider positions round to the same type, so the comparison keeps a drag from redressing
    // the part at each step. With the record at type 1, a value of 0.2 gives 1 and does nothing,
    // while 0.7 gives 2 and calls the builder.
    if (const BodyType type = BodyTypeOf(value); type != m_avatarEditor->m_avatarState->headType) {
        m_avatarEditor->SetBodyShapeHead(type);
    }
}

void AvatarBodyTypeMenu::TorsoSliderChanged(float value) {
    if (const BodyType type = BodyTypeOf(value); type != m_avatarEditor->m_avatarState->torsoType) {
        m_avatarEditor->SetBodyShapeTorso(type);
    }
}

void AvatarBodyTypeMenu::LegsSliderChanged(float value) {
    if (const BodyType type = BodyTypeOf(value); type != m_avatarEditor->m_avatarState->legType) {
        m_avatarEditor->SetBodyShapeLegs(type);
    }
}

} // namespace Velmor
