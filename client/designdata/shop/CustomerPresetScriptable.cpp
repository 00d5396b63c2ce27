/*
 * Converts a customer's look between the form designers edit, which points to assets, and the
 * PlayerAvatar the engine uses, which points to their records. ToPlayerAvatar follows each asset
 * to its m_baseData, and ApplyPlayerAvatar goes back from record to asset through the Of lookups.
 * Both directions share a pair of swatch helpers, so a new field in the look has to be added to
 * both conversions and to Describe.
 */
#include "client/designdata/shop/CustomerPresetScriptable.h"

#include "client/designdata/avatar/AvatarPartScriptables.h"
#include "client/designdata/avatar/AvatarSwatchScriptables.h"
#include "client/designdata/format/Fields.h"

namespace Velmor {
void EditorSwatchSetup::Describe(Type<EditorSwatchSetup>& type) {
    type.OptionalField("baseSwatch", &EditorSwatchSetup::m_baseSwatch)
        .OptionalField("primaryDecal", &EditorSwatchSetup::m_primaryDecal)
        .OptionalField("secondaryDecal", &EditorSwatchSetup::m_secondaryDecal);
}

void EditorChosenAvatarPart::Describe(Type<EditorChosenAvatarPart>& type) {
    type.Field("avatarPart", &EditorChosenAvatarPart::m_avatarPart)
        .OptionalField("chosenSwatch", &EditorChosenAvatarPart::m_chosenSwatch);
}

void EditorPlayerAvatar::Describe(Type<EditorPlayerAvatar>& type) {
    type.Field("animalType", &EditorPlayerAvatar::m_animalType)
        .Field("chosenParts", &EditorPlayerAvatar::m_chosenParts)
        .OptionalField("skinSwatch", &EditorPlayerAvatar::m_skinSwatch)
        .OptionalField("hair", &EditorPlayerAvatar::m_hair)
        .OptionalField("hairSwatch", &EditorPlayerAvatar::m_hairSwatch)
        .Field("torsoType", &EditorPlayerAvatar::m_torsoType)
        .Field("legType", &EditorPlayerAvatar::m_legType)
        .Field("headType", &EditorPlayerAvatar::m_headType);
}

void CustomerPresetScriptable::Describe(Type<CustomerPresetScriptable>& type) {
    type.Base<BaseDataScriptable>()
        .Field("identifier", &CustomerPresetScriptable::m_identifier)
        .Field("preset", &CustomerPresetScriptable::m_preset);
}

Ref<PlayerAvatar> CustomerPresetScriptable::ToPlayerAvatar() const {
    const Ref<PlayerAvatar> avatar = MakeRef<PlayerAvatar>();
    avatar->animalType = m_preset.m_animalType;
    avatar->torsoType = m_preset.m_torsoType;
    avatar->legType = m_preset.m_legType;
    avatar->headType = m_preset.m_headType;
    avatar->skinSwatch = ApplySwatchToEngineClass(m_preset.m_skinSwatch);
    avatar->hairSwatch = ApplySwatchToEngineClass(m_preset.m_hairSwatch);
    // Hair is optional in a preset, and without it the avatar holds a null hair.
    avatar->hair = m_preset.m_hair ? m_preset.m_hair->m_baseData : nullptr;
    for (const EditorChosenAvatarPart& part : m_preset.m_chosenParts) {
        // Every chosen part needs its m_avatarPart, which is followed here for the record and its
        // part type. Only the swatch beside it may be left out.
        const Ptr<const AvatarPart> design = part.m_avatarPart->m_baseData;
        // The part type is the key, which is why a preset can hold just one part of each type.
        avatar->chosenParts.Add(design->partType, {design, ApplySwatchToEngineClass(part.m_chosenSwatch)});
    }
    return avatar;
}

void CustomerPresetScriptable::ApplyPlayerAvatar(const PlayerAvatar& playerAvatar) {
    // The new look is built aside and moved in at the end, so old parts do not linger, and an
    // exception on the way leaves m_preset as it was. m_identifier is not touched.
    EditorPlayerAvatar preset;
    preset.m_animalType = playerAvatar.animalType;
    preset.m_torsoType = playerAvatar.torsoType;
    preset.m_legType = playerAvatar.legType;
    preset.m_headType = playerAvatar.headType;
    preset.m_skinSwatch = ApplySwatchToEditorClass(playerAvatar.skinSwatch);
    preset.m_hairSwatch = ApplySwatchToEditorClass(playerAvatar.hairSwatch);
    preset.m_hair = AvatarHairStyleScriptable::Of(playerAvatar.hair);
    // The key is dropped, because ToPlayerAvatar takes the part type from the part's own record
    // again.
    for (const auto& [partType, part] : playerAvatar.chosenParts) {
        preset.m_chosenParts.push_back({.m_avatarPart = AvatarPartScriptable::Of(part.avatarPart),
                                        .m_chosenSwatch = ApplySwatchToEditorClass(part.chosenSwatch)});
    }
    m_preset = std::move(preset);
}

EditorSwatchSetup CustomerPresetScriptable::ApplySwatchToEditorClass(const std::optional<SwatchSetup>& swatch) {
    if (!swatch) {
        return {};
    }
    return {.m_baseSwatch = AvatarSwatchScriptable::Of(swatch->baseSwatch),
            .m_primaryDecal = AvatarPartDecalScriptable::Of(swatch->primaryDecal),
            .m_secondaryDecal = AvatarPartDecalScriptable::Of(swatch->secondaryDecal)};
}

// The result is always a setup, even when nothing was picked: it then holds three null pointers.
// An absent swatch that goes through ApplySwatchToEditorClass and back therefore returns as an
// empty setup and not as std::nullopt.
SwatchSetup CustomerPresetScriptable::ApplySwatchToEngineClass(const EditorSwatchSetup& swatch) {
    return {.baseSwatch = swatch.m_baseSwatch ? swatch.m_baseSwatch->m_baseData : nullptr,
            .primaryDecal = swatch.m_primaryDecal ? swatch.m_primaryDecal->m_baseData : nullptr,
            .secondaryDecal = swatch.m_secondaryDecal ? swatch.m_secondaryDecal->m_baseData : nullptr};
}

} // namespace Velmor
