#pragma once

#include "engine/state/player/PlayerAvatar.h"

/// Judges whether the parts and colours of an avatar fit each other, and whether the player owns them.
namespace Velmor::PlayerAvatarLogic {

struct Verdict {
    explicit operator bool() const { return invalidMessage.empty(); }

    /// The first thing that is wrong. Empty when all is well.
    std::string invalidMessage;
};

/// For each kind of part that the figure needs, whether it has been seen.
using RequiredParts = OrderedMap<AvatarPartType, bool>;

Verdict PlayerAvatarValid(const PlayerAvatar& playerAvatar, const AvatarUnlockState& avatarUnlockState);
/// Ticks the part's kind off in `requiredParts`, valid or not.
Verdict AvatarPartValid(const ChosenAvatarPart& chosenPart, const PlayerAvatar& playerAvatar,
                        const AvatarUnlockState& avatarUnlockState, RequiredParts& requiredParts);

} // namespace Velmor::PlayerAvatarLogic
