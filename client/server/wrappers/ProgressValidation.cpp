/*
 * Turns progress in missions, looks and tutorials into server requests. A call packs what it is
 * given into a validation record where there is something to pack, hands that and the reply
 * callback to the matching operation of Client(), and passes the resulting request to Register.
 * The avatar takes the longest path, since its parts and swatches are first flattened from linked
 * objects into plain ids.
 */
#include "client/server/wrappers/ProgressValidation.h"

#include "engine/data/avatar/AvatarHairStyle.h"
#include "engine/data/avatar/AvatarPart.h"
#include "engine/data/avatar/AvatarSwatch.h"
#include "engine/data/missions/MissionDescription.h"
#include "engine/save/TutorialSaveData.h"
#include "engine/state/player/PlayerAvatar.h"

namespace Velmor {
namespace {

// An absent design travels as 0, so optional swatches and decals need no separate flag in the
// record.
template <class Design>
int IdOrZero(Ptr<const Design> design) {
    return design ? design->Id : 0;
}

} // namespace

void MissionValidationWrapper::CompleteMission(const std::vector<int>& completedMissions,
                                               const Reply<BaseResponse>& success) {
    Register(Client().CompleteMissions(MakeRef<CompleteMissionValidationData>(completedMissions), success));
}

void MissionValidationWrapper::GetDailyMissions(const Reply<GetDailyMissionsResponse>& success) {
    Register(Client().GetDailyMissions(success));
}

void MissionValidationWrapper::RedeemDailyMissionReward(const MissionDescription& mission,
                                                        const Reply<BaseResponse>& success) {
    // Only the mission's id is sent, not its reward or its state.
    Register(Client().RedeemDailyMissionReward(MakeRef<GenericValidationData>(mission.Id), success));
}

void MissionValidationWrapper::ClaimDailyMissionStreakReward(const Reply<BaseResponse>& success) {
    Register(Client().ClaimDailyMissionStreakReward(success));
}

// The conversion runs before the client is called, so an avatar that makes it throw leaves no
// request behind.
void PlayerAvatarValidationWrapper::SetPlayerAvatar(const PlayerAvatar& avatar, const Reply<BaseResponse>& success) {
    Register(Client().SetPlayerAvatar(TurnPlayerAvatarIntoValidationData(avatar), success));
}

Ref<PlayerAvatarValidationData> PlayerAvatarValidationWrapper::TurnPlayerAvatarIntoValidationData(
    const PlayerAvatar& avatar) {
    std::vector<ChosenAvatarPartValidationData> parts;
    // The key of the map is dropped; an entry names its part by id alone. A part without a chosen
    // swatch falls back to an empty setup, whose designs go through IdOrZero.
    for (const auto& [type, chosen] : avatar.chosenParts) {
        const SwatchSetup swatch = chosen.chosenSwatch.value_or(SwatchSetup());
        parts.push_back({chosen.avatarPart->Id, IdOrZero(swatch.baseSwatch), IdOrZero(swatch.primaryDecal),
                         IdOrZero(swatch.secondaryDecal)});
    }
    const SwatchSetup skin = avatar.skinSwatch.value_or(SwatchSetup());
    const SwatchSetup hair = avatar.hairSwatch.value_or(SwatchSetup());
    // The skin's base swatch and the hair are read without IdOrZero because an avatar must have
    // both. The hair's colour may be missing, and the hair's decals are not sent at all.
    return MakeRef<PlayerAvatarValidationData>(avatar.animalType, std::move(parts), skin.baseSwatch->Id,
                                               IdOrZero(skin.primaryDecal), IdOrZero(skin.secondaryDecal),
                                               avatar.hair->Id, IdOrZero(hair.baseSwatch), avatar.torsoType,
                                               avatar.legType, avatar.headType);
}

void TutorialValidationWrapper::SetTutorialProgress(const TutorialSaveData& tutorials,
                                                    const Reply<BaseResponse>& success) {
    Register(Client().SetTutorialProgress(Keep(&tutorials), success));
}

} // namespace Velmor
