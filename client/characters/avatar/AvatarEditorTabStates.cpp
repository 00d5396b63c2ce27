/*
 * Answers what the editor needs to know of a page: its super tab, its part type, whether it lists
 * parts, and which swatches it lists. The first three come from one table indexed by the page's
 * enum value, the colours from two switches that have to name the same pages. Nothing here keeps
 * state, so the functions may be called in any order. A value outside the table gives Undefined or
 * false, but AvatarTabToSwatch throws for any page without colours.
 */
#include "client/characters/avatar/AvatarEditorTabStates.h"

#include <array>

#include "core/Errors.h"
#include "core/Format.h"

namespace Velmor::AvatarEditorTabStateExtension {
namespace {

using enum AvatarEditorSubTabState;

// The part type and listsParts are separate because a clothes colour page has a part type but
// lists no parts. ClothesTorsoColor needs Torso to find the garment being worn, yet its buttons
// are swatches.
struct Row {
    AvatarSuperTabState superTab;
    AvatarPartType partType;
    /// It lists parts of its part type.
    bool listsParts;
};

// The rows must stand in the order of the enum's values, since the position is the only link:
// value 5 reads the sixth row. The names at the ends are not checked. One row too many fails to
// compile, but one too few leaves a zeroed row at the end without an error.
constexpr std::array<Row, LastSubTabState + 1> Rows{{
    {AvatarSuperTabState::Race, AvatarPartType::Undefined, false},            // RaceAnimalType
    {AvatarSuperTabState::Race, AvatarPartType::Undefined, false},            // RaceNails
    {AvatarSuperTabState::Race, AvatarPartType::Undefined, false},            // RaceSkinColor
    {AvatarSuperTabState::Race, AvatarPartType::Undefined, false},            // RacePatterns
    {AvatarSuperTabState::Body, AvatarPartType::Undefined, false},            // BodyType
    {AvatarSuperTabState::Body, AvatarPartType::Wing, true},                  // BodyWings
    {AvatarSuperTabState::Body, AvatarPartType::Tail, true},                  // BodyTails
    {AvatarSuperTabState::Head, AvatarPartType::Undefined, false},            // HeadEyes
    {AvatarSuperTabState::Head, AvatarPartType::Undefined, false},            // HeadBrows
    {AvatarSuperTabState::Head, AvatarPartType::Ears, true},                  // HeadEars
    {AvatarSuperTabState::Head, AvatarPartType::Undefined, false},            // HeadInnerEar
    {AvatarSuperTabState::Hair, AvatarPartType::Bangs, true},                 // HairBangs
    {AvatarSuperTabState::Hair, AvatarPartType::Undefined, false},            // HairBangsColor
    {AvatarSuperTabState::Hair, AvatarPartType::MainHair, true},              // HairMain
    {AvatarSuperTabState::Hair, AvatarPartType::Undefined, false},            // HairMainColor
    {AvatarSuperTabState::Makeup, AvatarPartType::Undefined, false},          // MakeupLashes
    {AvatarSuperTabState::Makeup, AvatarPartType::Undefined, false},          // MakeupShadow
    {AvatarSuperTabState::Makeup, AvatarPartType::Undefined, false},          // MakeupBlush
    {AvatarSuperTabState::Makeup, AvatarPartType::Undefined, false},          // MakeupLipstick
    {AvatarSuperTabState::ClothesHead, AvatarPartType::Hat, true},            // ClothesHeadHats
    {AvatarSuperTabState::ClothesHead, AvatarPartType::HeadAccessory, true},  // ClothesHeadAccessories
    {AvatarSuperTabState::ClothesTorso, AvatarPartType::Torso, true},         // ClothesTorsoShirts
    {AvatarSuperTabState::ClothesTorso, AvatarPartType::Torso, true},         // ClothesTorsoJackets
    {AvatarSuperTabState::ClothesTorso, AvatarPartType::Torso, false},        // ClothesTorsoColor
    {AvatarSuperTabState::ClothesLegs, AvatarPartType::Legs, true},           // ClothesLegsPants
    {AvatarSuperTabState::ClothesLegs, AvatarPartType::Legs, true},           // ClothesLegsSkirts
    {AvatarSuperTabState::ClothesLegs, AvatarPartType::Legs, false},          // ClothesLegsColor
    {AvatarSuperTabState::ClothesFeet, AvatarPartType::Feet, true},           // ClothesFeetShoes
    {AvatarSuperTabState::ClothesFeet, AvatarPartType::Feet, false},          // ClothesFeetColor
    {AvatarSuperTabState::ClothesHands, AvatarPartType::Hands, true},         // ClothesHandsGloves
    {AvatarSuperTabState::ClothesHands, AvatarPartType::HandAccessory, true}, // ClothesHandsAccessories
}};

// Gives null for a value outside the table, which each caller turns into its own fallback.
const Row* RowOf(AvatarEditorSubTabState state) {
    const int value = static_cast<int>(state);
    // The sign is tested before the cast, as -1 would become a huge index when made unsigned.
    return value >= 0 && value <= LastSubTabState ? &Rows[static_cast<size_t>(value)] : nullptr;
}

} // namespace

AvatarSuperTabState ToSuperType(AvatarEditorSubTabState state) {
    const Row* row = RowOf(state);
    return row ? row->superTab : AvatarSuperTabState::Undefined;
}

// Several pages can share a part type: shirts, jackets and torso colours all give Torso, so a page
// cannot be found back from it. The hair colour pages give Undefined.
AvatarPartType AvatarTabToPartType(AvatarEditorSubTabState state) {
    const Row* row = RowOf(state);
    return row ? row->partType : AvatarPartType::Undefined;
}

// True for HairMain too, so a caller that treats hair styles apart has to test for that page
// first.
bool IsPartTypeTab(AvatarEditorSubTabState state) {
    const Row* row = RowOf(state);
    return row && row->listsParts;
}

// Keep these cases in step with AvatarTabToSwatch. SetupAvatarParts calls it for each page
// accepted here, so a page added to this switch alone would throw while its buttons are being
// made.
bool IsColorTab(AvatarEditorSubTabState state) {
    switch (state) {
        case RaceSkinColor:
        case HairBangsColor:
        case HairMainColor:
        case ClothesTorsoColor:
        case ClothesLegsColor:
        case ClothesFeetColor: return true;
        default: return false;
    }
}

Swatch AvatarTabToSwatch(AvatarEditorSubTabState state) {
    switch (state) {
        // The sub type is compared for skin as well, so the page lists skin swatches whose own sub
        // type is Undefined.
        case RaceSkinColor: return {SwatchType::Skin, SwatchSubType::Undefined};
        case HairBangsColor: return {SwatchType::Hair, SwatchSubType::HairBangs};
        case HairMainColor: return {SwatchType::Hair, SwatchSubType::HairMain};
        case ClothesTorsoColor: return {SwatchType::Clothes, SwatchSubType::ClothesTorso};
        case ClothesLegsColor: return {SwatchType::Clothes, SwatchSubType::ClothesLegs};
        case ClothesFeetColor: return {SwatchType::Clothes, SwatchSubType::ClothesFeet};
        default: throw InvalidOperationException(Format("The avatar editor tab {0} lists no colours", state));
    }
}

} // namespace Velmor::AvatarEditorTabStateExtension
