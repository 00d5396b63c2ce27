// The builder's figure: its kind of animal, its body's shapes and its hair style, each swapping what no longer fits.
#include "client/characters/avatar/PlayerAvatarEditorMB.h"
#include "client/characters/avatar/PlayerAvatarEditorMBShared.h"
#include "core/Lists.h"
#include "engine/data/avatar/AvatarHairStyle.h"

namespace Velmor {
namespace {

using namespace PlayerAvatarEditorShared;

/// A part that fits every figure when it names none.
bool FitsAnimal(const AvatarPart& part, AnimalPreset animal) {
    // An empty list counts as a fit here, so a part that names no animal is kept through a change
    // of figure.
    return part.applicableAnimalPresets.empty() || Contains(part.applicableAnimalPresets, animal);
}

const std::vector<Ptr<const AvatarPart>>& PartsOfType(AvatarPartType type) {
    // The static list gives the returned reference something to bind to that outlives the call
    // when the type has no entry.
    static const std::vector<Ptr<const AvatarPart>> none;
    const auto found = AvatarPart::CustomizationTypeIndexedAvatarParts.Find(type);
    return found ? *found : none;
}

} // namespace

// Records the style and swatch in the state only when asked to, then picks the human or the animal
// preset by the animalType the state holds at that moment. A caller that changes the animal must
// therefore write animalType first.
void PlayerAvatarEditorMB::ApplyHairStyle(Ptr<const AvatarHairStyle> hairStyle, Ptr<const AvatarSwatch> swatch,
                                          bool updateAvatarState) {
    if (!m_avatarState) {
        return;
    }
    if (updateAvatarState) {
        m_avatarState->hair = hairStyle;
        m_avatarState->hairSwatch = SwatchSetup{.baseSwatch = swatch};
    }
    if (!hairStyle) {
        // Without a style the figure shows no hair.
        InternalApplyHairStyle(std::nullopt, swatch);
        return;
    }
    InternalApplyHairStyle(
        m_avatarState->animalType == AnimalPreset::Human ? hairStyle->humanHairPreset : hairStyle->animalHairPreset,
        swatch);
}

// Works in two passes: the shown pieces of the three hair types are hidden first, then the pieces
// of the new preset are put on, so a type the preset leaves out ends up bare.
void PlayerAvatarEditorMB::InternalApplyHairStyle(const std::optional<HairPreset>& preset,
                                                  Ptr<const AvatarSwatch> swatch) {
    for (const AvatarPartType type : HairTypes) {
        // A piece still loading for the style before must not turn up after this one.
        NewRequest(type);
        if (const Handle<SceneObject> shown = ShownPart(type)) {
            SetShown(shown, false);
        }
    }
    // A fringe that the player picked is worn with any style, in place of the style's own.
    const Ptr<const ChosenAvatarPart> fringe =
        m_avatarState ? m_avatarState->chosenParts.Find(AvatarPartType::Bangs) : nullptr;
    // An entry in chosenParts may hold no part, which counts as having no fringe picked.
    const bool ownFringe = fringe && fringe->avatarPart;
    if (ownFringe) {
        // The fringe keeps the swatch picked with it, and takes the style's swatch only when it
        // has none of its own.
        const Ptr<const AvatarSwatch> chosen = BaseOf(fringe->chosenSwatch);
        ApplyAvatarPart(fringe->avatarPart, chosen ? chosen : swatch, false);
    }
    // This check comes after the fringe, so a missing preset drops the style's pieces but not a
    // fringe the player picked.
    if (!preset) {
        return;
    }
    // With a picked fringe the preset's bangs become null here, and the loop skips them just as it
    // skips a piece whose Id is 0 or less.
    for (const Ptr<const AvatarPart>& piece :
         {ownFringe ? nullptr : preset->bangs, preset->mainHair, preset->extraHair}) {
        if (piece && piece->Id > 0) {
            ApplyAvatarPart(piece, swatch, false);
        }
    }
}

// Changes the figure in an order that matters: ears and tail come off for a human, parts that no
// longer fit are replaced, animalType is written, and hair and skin follow. m_avatarState must be
// set before the call.
void PlayerAvatarEditorMB::SetAnimalType(AnimalPreset animalType) {
    PlayerAvatar& avatar = *m_avatarState;
    if (animalType == AnimalPreset::Human) {
        for (const AvatarPartType type : {AvatarPartType::Ears, AvatarPartType::Tail}) {
            // Ears or a tail still loading for the figure before stay off too.
            NewRequest(type);
            if (!avatar.chosenParts.contains(type) || !m_instantiatedTemplateDict->contains(type)) {
                continue;
            }
            // Goes through every template of the type, not just the one shown, and hides each copy
            // that belongs to this builder.
            for (const Ref<InstantiatedAvatarTemplate>& entry : m_instantiatedTemplateDict->At(type).Values()) {
                if (const Handle<SceneObject> copy = entry->InstanceOf(*this)) {
                    SetShown(copy, false);
                }
            }
            avatar.chosenParts.erase(type);
        }
    }
    for (const AvatarPartType type : {AvatarPartType::Head, AvatarPartType::Hands, AvatarPartType::Feet,
                                      AvatarPartType::Ears, AvatarPartType::Tail}) {
        const Ptr<const ChosenAvatarPart> chosen = avatar.chosenParts.Find(type);
        if (chosen && chosen->avatarPart && FitsAnimal(*chosen->avatarPart, animalType)) {
            // A part for the figure before may still be loading: the one kept is what shows.
            if (IsLoading(type)) {
                ApplyAvatarPart(chosen->avatarPart, BaseOf(chosen->chosenSwatch), false);
            }
            continue;
        }
        const BodyType bodyType = avatar.GetBodyTypeForPartType(type);
        // The first match in the list wins. Unlike FitsAnimal, this search wants the animal named,
        // so a part with an empty list can be kept when worn but is not picked as a replacement. A
        // part of Undefined shape matches whatever bodyType is.
        const Ptr<const AvatarPart> replacement =
            FirstOrDefault(PartsOfType(type), [&](const Ptr<const AvatarPart>& part) {
                return Contains(part->applicableAnimalPresets, animalType) &&
                       (part->bodyShape == bodyType || part->bodyShape == BodyType::Undefined);
            });
        // With nothing to swap in, the type is left as it is. A human gets no ears, for example,
        // when no part of that type names Human.
        if (!replacement) {
            continue;
        }
        // Its own start colour, which the avatar check accepts; none if it has none.
        const Ptr<const AvatarSwatch> swatch =
            FirstOrDefault(AvatarSwatch::instances.Values(), [&](const Ptr<const AvatarSwatch>& candidate) {
                return candidate->PartType() == type && candidate->startUnlocked &&
                       candidate->targetPart == replacement->Id;
            });
        ApplyAvatarPart(replacement, swatch, true);
    }
    // Has to precede ApplyHairStyle, which reads it to choose between humanHairPreset and
    // animalHairPreset.
    avatar.animalType = animalType;
    // The style and swatch come from the state itself, so they are not written back.
    ApplyHairStyle(avatar.hair, BaseOf(avatar.hairSwatch), false);
    // The first unlocked skin that suits the new animal replaces the one worn, even if that one
    // would have suited too. When none is found the skin stays.
    const Ptr<const AvatarSwatch> skin =
        FirstOrDefault(AvatarSwatch::instances.Values(), [&](const Ptr<const AvatarSwatch>& candidate) {
            return candidate->swatchType == SwatchType::Skin && candidate->AnimalTypeApplicable(animalType) &&
                   candidate->startUnlocked;
        });
    if (skin) {
        ApplySkinSwatch(skin);
    }
}

void PlayerAvatarEditorMB::SetBodyShapeHead(BodyType type) {
    SetBodyShape(AvatarPartType::Head, type);
    m_avatarState->headType = type;
}

void PlayerAvatarEditorMB::SetBodyShapeTorso(BodyType type) {
    SetBodyShape(AvatarPartType::Torso, type);
    m_avatarState->torsoType = type;
}

// Feet follow the legs only when legs had a shape before and the feet's shape differs from the new
// one. While legType is still Undefined, the first choice of legs leaves the feet alone.
void PlayerAvatarEditorMB::SetBodyShapeLegs(BodyType type) {
    PlayerAvatar& avatar = *m_avatarState;
    SetBodyShape(AvatarPartType::Legs, type);
    const Ptr<const ChosenAvatarPart> feet = avatar.chosenParts.Find(AvatarPartType::Feet);
    if (feet && feet->avatarPart && feet->avatarPart->bodyShape != type && avatar.legType != BodyType::Undefined) {
        SetBodyShape(AvatarPartType::Feet, type);
    }
    // Written last because the check above needs the shape from before this call.
    avatar.legType = type;
}

// Puts on the first unlocked part that has the shape, or Undefined, and fits the present animal.
// With no match the worn part stays, although the callers still record the new shape.
void PlayerAvatarEditorMB::SetBodyShape(AvatarPartType partType, BodyType type) {
    const AnimalPreset animal = m_avatarState->animalType;
    const Ptr<const AvatarPart> part = FirstOrDefault(PartsOfType(partType), [&](const Ptr<const AvatarPart>& part) {
        return part->startUnlocked && (part->bodyShape == BodyType::Undefined || part->bodyShape == type) &&
               FitsAnimal(*part, animal);
    });
    if (part) {
        ApplyAvatarPart(part, nullptr, true);
    }
}

} // namespace Velmor
