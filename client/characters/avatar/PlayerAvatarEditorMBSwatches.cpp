// The builder's colours: skin, hair and eyebrows, and the garments, put into the shown parts' materials.
#include "client/characters/avatar/PlayerAvatarEditorMB.h"
#include "client/characters/avatar/PlayerAvatarEditorMBShared.h"
#include "platform/scene/Log.h"
#include "platform/world/MeshRenderer.h"

namespace Velmor {
namespace {

using namespace PlayerAvatarEditorShared;

// The three hair types are left out, as their colour comes from a hair swatch.
constexpr AvatarPartType SkinColouredTypes[] = {AvatarPartType::Head,  AvatarPartType::Ears, AvatarPartType::Torso,
                                                AvatarPartType::Hands, AvatarPartType::Tail, AvatarPartType::Legs,
                                                AvatarPartType::Feet};

// Offers the swatch to every material of every renderer, one at a time as a span of one, without
// choosing among them. The head's materials thus receive both the skin swatch and, through
// ApplyEyebrowSwatch, a hair swatch.
void Colour(const AvatarSwatchScriptable& swatch, const std::vector<Handle<MeshRenderer>>& renderers) {
    for (const Handle<MeshRenderer>& renderer : renderers) {
        for (size_t index = 0; index < renderer->MaterialCount(); ++index) {
            swatch.SetSwatch(std::span(&renderer->GetMaterial(index), 1));
        }
    }
}

} // namespace

// A swatch whose asset is not a skin asset changes neither the state nor the figure. There is no
// flag as for hair and clothes: an accepted skin is recorded each time, so m_avatarState must be
// set.
void PlayerAvatarEditorMB::ApplySkinSwatch(Ptr<const AvatarSwatch> swatch) {
    const auto asset = As<SkinSwatchScriptable>(AssetOf(swatch));
    if (!asset) {
        return;
    }
    m_avatarState->skinSwatch = SwatchSetup{.baseSwatch = swatch};
    InternalApplySkinSwatch(*asset);
}

// Colours what is shown at this moment; a type without a shown part is passed over.
void PlayerAvatarEditorMB::InternalApplySkinSwatch(const SkinSwatchScriptable& swatch) {
    for (const AvatarPartType type : SkinColouredTypes) {
        if (const Handle<SceneObject> shown = ShownPart(type)) {
            Colour(swatch, RenderersOf(shown));
        }
    }
}

void PlayerAvatarEditorMB::ApplyHairSwatch(Ptr<const AvatarSwatch> swatch, bool updateAvatarState) {
    const auto asset = As<HairSwatchScriptable>(AssetOf(swatch));
    if (!asset) {
        return;
    }
    for (const AvatarPartType type : HairTypes) {
        if (const Handle<SceneObject> shown = ShownPart(type)) {
            Colour(*asset, RenderersOf(shown));
        }
    }
    // The head gets the same swatch, so the eyebrows match the hair until ApplyEyebrowSwatch is
    // called with another one.
    ApplyEyebrowSwatch(swatch);
    if (updateAvatarState) {
        m_avatarState->hairSwatch = SwatchSetup{.baseSwatch = swatch};
    }
}

// Recolours the shown head and leaves m_avatarState alone, unlike ApplyHairSwatch.
void PlayerAvatarEditorMB::ApplyEyebrowSwatch(Ptr<const AvatarSwatch> swatch) {
    const auto asset = As<HairSwatchScriptable>(AssetOf(swatch));
    if (!asset) {
        return;
    }
    if (const Handle<SceneObject> head = ShownPart(AvatarPartType::Head)) {
        Colour(*asset, RenderersOf(head));
    }
}

// The swatch's subtype decides which garment is coloured. With no such part shown, nothing is
// coloured or recorded, whatever updateAvatarState says.
void PlayerAvatarEditorMB::ApplyClothesSwatch(Ptr<const AvatarSwatch> swatch, bool updateAvatarState) {
    const auto asset = As<ClothesSwatchScriptable>(AssetOf(swatch));
    if (!asset) {
        return;
    }
    AvatarPartType type = AvatarPartType::Undefined;
    // The swatch can be read here because AssetOf gives null for a null swatch, which has already
    // ended the call above.
    switch (swatch->swatchSubType) {
        case SwatchSubType::ClothesTorso: type = AvatarPartType::Torso; break;
        case SwatchSubType::ClothesLegs: type = AvatarPartType::Legs; break;
        case SwatchSubType::ClothesFeet: type = AvatarPartType::Feet; break;
        case SwatchSubType::ClothesHands: type = AvatarPartType::Hands; break;
        default: Log::Error("Swatch is not of type clothes!"); return;
    }
    const Handle<SceneObject> shown = ShownPart(type);
    if (!shown) {
        return;
    }
    Colour(*asset, RenderersOf(shown));
    if (updateAvatarState) {
        // Only an existing choice is updated; a swatch does not add an entry for a type that has
        // none.
        if (const Ptr<ChosenAvatarPart> chosen = m_avatarState->chosenParts.Find(type)) {
            chosen->chosenSwatch = SwatchSetup{.baseSwatch = swatch};
        }
    }
}

} // namespace Velmor
