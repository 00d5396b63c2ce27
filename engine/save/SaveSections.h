/*
 * Declares sections that differ mainly in the aggregates they hold. Each passes itself to SaveData
 * as the template argument, which gives it a current instance of its own. PlayerSave makes one of
 * each and calls Init on them once the save has been read or built; the missions and the shop grid
 * override it, and the others here inherit the empty one.
 */
#pragma once

#include <vector>

#include "engine/save/SaveData.h"

// The sections of the save that do little more than hold an aggregate or two.
namespace Velmor {

// Forward declarations are enough for the Ref members. Code that makes or uses an aggregate has to
// include its header, as SaveSections.cpp does.
class AdsState;
class AvatarUnlockState;
class BuyableContainer;
class ChallengePassProgress;
class DailyLiveOpsState;
class FurnitureInventory;
class MailBoxState;
class MergeMarketState;
class MissionContainer;
class PlayerAvatar;
class RelicPackState;
class ShopGrid;
class UnlockedTrustCharacter;
struct ChallengePassChallengeParameters;

// It is the container, not this section, that PlayerSave registers as a listener to the alliance.
class MissionSaveData final : public SaveData<MissionSaveData> {
public:
    static void Describe(Type<MissionSaveData>& type);

    MissionSaveData();
    void Init() override;

    // The member shares its type's name, so the type is qualified: a bare name may not change its
    // meaning within a class. The same holds for the other members named like this.
    Ref<Velmor::MissionContainer> MissionContainer;
};

// The two aggregates are changed together: the starter code books a piece in furnitureInventory as
// well as putting it on the grid.
class ShopGridSaveData final : public SaveData<ShopGridSaveData> {
public:
    static void Describe(Type<ShopGridSaveData>& type);

    ShopGridSaveData();
    void Init() override;

    Ref<Velmor::ShopGrid> ShopGrid;
    Ref<FurnitureInventory> furnitureInventory;
};

class TrustCharacterSaveData final : public SaveData<TrustCharacterSaveData> {
public:
    static void Describe(Type<TrustCharacterSaveData>& type);

    TrustCharacterSaveData();

    // Starts empty, and the starter content adds nobody.
    std::vector<Ref<UnlockedTrustCharacter>> unlockedTrustCharacters;
    Ref<Velmor::RelicPackState> RelicPackState;
};

class MergeMarketSaveData final : public SaveData<MergeMarketSaveData> {
public:
    static void Describe(Type<MergeMarketSaveData>& type);

    MergeMarketSaveData();

    Ref<Velmor::MergeMarketState> MergeMarketState;
};

class BuyableSaveData final : public SaveData<BuyableSaveData> {
public:
    static void Describe(Type<BuyableSaveData>& type);

    BuyableSaveData();

    Ref<BuyableContainer> buyableContainer;
};

class AdsSaveData final : public SaveData<AdsSaveData> {
public:
    static void Describe(Type<AdsSaveData>& type);

    AdsSaveData();

    Ref<AdsState> adsState;
};

class ChallengePassSaveData final : public SaveData<ChallengePassSaveData> {
public:
    static void Describe(Type<ChallengePassSaveData>& type);

    /// Counts a deed towards the pass, and returns the progress if that changed it.
    std::vector<Ref<ChallengePassProgress>> CheckCompletedChallenges(
        const ChallengePassChallengeParameters& challengePassChallengeParameters);

    /// None until the player takes part in a pass.
    Ref<ChallengePassProgress> challengePassProgress;
};

class DailyLiveOpsSaveData final : public SaveData<DailyLiveOpsSaveData> {
public:
    static void Describe(Type<DailyLiveOpsSaveData>& type);

    DailyLiveOpsSaveData();

    // Also given to the resource, craft and customer sections when the save is initialised. A
    // replacement has to be handed to them too, which a further PlayerSave::Init does.
    Ref<DailyLiveOpsState> dailyLiveOpsState;
};

class MailBoxSaveData final : public SaveData<MailBoxSaveData> {
public:
    static void Describe(Type<MailBoxSaveData>& type);

    MailBoxSaveData();

    Ref<MailBoxState> mailBoxLiveState;
};

/// Both are none when the design data has no avatar parts.
class PlayerAvatarSaveData final : public SaveData<PlayerAvatarSaveData> {
public:
    static void Describe(Type<PlayerAvatarSaveData>& type);

    // Filled in separately from playerAvatar, so a save that has only one of the two can be given
    // the other.
    Ref<AvatarUnlockState> avatarUnlockState;
    Ref<PlayerAvatar> playerAvatar;
};

} // namespace Velmor
