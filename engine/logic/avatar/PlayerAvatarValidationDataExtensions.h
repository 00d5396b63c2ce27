#pragma once

#include "engine/state/player/PlayerAvatar.h"

namespace Velmor {

struct ChosenAvatarPartValidationData;
struct PlayerAvatarValidationData;

} // namespace Velmor

/// Turns the bare ids of a request back into an avatar, refusing those that the design data lacks.
namespace Velmor::PlayerAvatarValidationDataExtensions {

/// A value, or the reason why there is none.
template <class T>
struct Parsed {
    explicit operator bool() const { return invalidMessage.empty(); }

    T value{};
    std::string invalidMessage{};
};

/// Of several parts of one kind, the first counts.
Parsed<Ref<PlayerAvatar>> TryParsePlayerAvatarValidationData(const PlayerAvatarValidationData& validationData);
Parsed<ChosenAvatarPart> TryParseChosenAvatarPart(const ChosenAvatarPartValidationData& validationPart);
/// An id of 0 or less leaves its place empty.
Parsed<SwatchSetup> TryParseSwatchSetup(int swatchId, int primaryDecalId, int secondaryDecalId);

} // namespace Velmor::PlayerAvatarValidationDataExtensions
