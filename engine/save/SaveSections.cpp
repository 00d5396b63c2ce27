/*
 * Names the saved fields of the simpler sections and makes the aggregates they start with. The
 * constructors see to it that a fresh section has an object to work on, except for the challenge
 * pass and the avatar, whose members stay null until something fills them. Missions and the shop
 * grid also override Init, to bring derived data up to date after a read or after the starter
 * content was added.
 */
#include "engine/save/SaveSections.h"

#include "core/Type.h"
#include "engine/state/board/MergeMarketState.h"
#include "engine/state/buyables/AdsState.h"
#include "engine/state/buyables/BuyableContainer.h"
#include "engine/state/buyables/RelicPackState.h"
#include "engine/state/liveops/ChallengePassProgress.h"
#include "engine/state/liveops/DailyLiveOpsState.h"
#include "engine/state/liveops/MailBoxState.h"
#include "engine/state/missions/MissionContainer.h"
#include "engine/state/player/PlayerAvatar.h"
#include "engine/state/shop/FurnitureInventory.h"
#include "engine/state/shop/ShopGrid.h"
#include "engine/state/trust/UnlockedTrustCharacter.h"

namespace Velmor {

void MissionSaveData::Describe(Type<MissionSaveData>& type) {
    // The string is the name in the save, so it must stay as it is for existing saves to be read,
    // whatever happens to the member's name.
    type.Field("MissionContainer", &MissionSaveData::MissionContainer);
}

// Inside the class the bare name means the member, so the type has to be written with its
// namespace.
MissionSaveData::MissionSaveData() : MissionContainer(MakeRef<Velmor::MissionContainer>()) {}

// Belongs to the first pass of PlayerSave::Init, so it is done before the container is registered
// as an alliance listener.
void MissionSaveData::Init() {
    MissionContainer->ResetTypeIndexedDict();
}

void ShopGridSaveData::Describe(Type<ShopGridSaveData>& type) {
    type.Field("ShopGrid", &ShopGridSaveData::ShopGrid)
        .Field("furnitureInventory", &ShopGridSaveData::furnitureInventory);
}

ShopGridSaveData::ShopGridSaveData()
    : ShopGrid(MakeRef<Velmor::ShopGrid>()), furnitureInventory(MakeRef<FurnitureInventory>()) {}

// The starter furniture is placed before Init runs, so this serves a new shop as well as one that
// was read.
void ShopGridSaveData::Init() {
    ShopGrid->RecalculateCachedData();
}

void TrustCharacterSaveData::Describe(Type<TrustCharacterSaveData>& type) {
    type.Field("unlockedTrustCharacters", &TrustCharacterSaveData::unlockedTrustCharacters)
        .Field("RelicPackState", &TrustCharacterSaveData::RelicPackState);
}

// Only the pack state needs making, as the list of characters is a plain vector and starts empty.
TrustCharacterSaveData::TrustCharacterSaveData() : RelicPackState(MakeRef<Velmor::RelicPackState>()) {}

void MergeMarketSaveData::Describe(Type<MergeMarketSaveData>& type) {
    type.Field("MergeMarketState", &MergeMarketSaveData::MergeMarketState);
}

MergeMarketSaveData::MergeMarketSaveData() : MergeMarketState(MakeRef<Velmor::MergeMarketState>()) {}

void BuyableSaveData::Describe(Type<BuyableSaveData>& type) {
    type.Field("buyableContainer", &BuyableSaveData::buyableContainer);
}

BuyableSaveData::BuyableSaveData() : buyableContainer(MakeRef<BuyableContainer>()) {}

void AdsSaveData::Describe(Type<AdsSaveData>& type) {
    type.Field("adsState", &AdsSaveData::adsState);
}

AdsSaveData::AdsSaveData() : adsState(MakeRef<AdsState>()) {}

void ChallengePassSaveData::Describe(Type<ChallengePassSaveData>& type) {
    type.Field("challengePassProgress", &ChallengePassSaveData::challengePassProgress);
}

std::vector<Ref<ChallengePassProgress>> ChallengePassSaveData::CheckCompletedChallenges(
    const ChallengePassChallengeParameters& challengePassChallengeParameters) {
    // Without a pass there is no progress to update, so the null test comes first. The result is a
    // list of one or none.
    if (challengePassProgress && challengePassProgress->TryUpdateProgress(challengePassChallengeParameters)) {
        return {challengePassProgress};
    }
    return {};
}

void DailyLiveOpsSaveData::Describe(Type<DailyLiveOpsSaveData>& type) {
    type.Field("dailyLiveOpsState", &DailyLiveOpsSaveData::dailyLiveOpsState);
}

// PlayerSave::Init hands this object on to the resource, craft and customer sections, so it has to
// exist in a new save too. The starter content does not make it.
DailyLiveOpsSaveData::DailyLiveOpsSaveData() : dailyLiveOpsState(MakeRef<DailyLiveOpsState>()) {}

void MailBoxSaveData::Describe(Type<MailBoxSaveData>& type) {
    type.Field("mailBoxLiveState", &MailBoxSaveData::mailBoxLiveState);
}

MailBoxSaveData::MailBoxSaveData() : mailBoxLiveState(MakeRef<MailBoxState>()) {}

// No constructor makes these two. StarterSaveData::SetPlayerAvatarData fills in whichever is still
// null.
void PlayerAvatarSaveData::Describe(Type<PlayerAvatarSaveData>& type) {
    type.Field("avatarUnlockState", &PlayerAvatarSaveData::avatarUnlockState)
        .Field("playerAvatar", &PlayerAvatarSaveData::playerAvatar);
}

} // namespace Velmor
