/*
 * Plays the server's part for one player, whose save it keeps as JSON text. Most requests go
 * through Act, which loads a fresh PlayerSave from the text, compares row versions, runs a rule on
 * that copy and stores it only if the rule returns an answer; ChangeAlliance wraps Act for changes
 * to the player's alliance. A rule refuses by returning null, and its edits are then lost with the
 * copy. The engine's static state is shared with the game in this process, so ServerScope guards
 * the work on saves. The letters and the start of the challenge pass are kept outside the save and
 * are set on first use.
 */
#include "tests/support/server/ServerAccount.h"

#include "core/Lists.h"
#include "core/Numbers.h"
#include "core/ScopedValue.h"
#include "core/serial/Serializer.h"
#include "engine/base/JsonDefaultSettings.h"
#include "engine/base/StateEvent.h"
#include "engine/data/board/grid/GridTile.h"
#include "engine/data/board/items/GridItemData.h"
#include "engine/data/buyables/OfferBuyables.h"
#include "engine/data/buyables/RelicPackData.h"
#include "engine/data/city/InvestmentLevels.h"
#include "engine/data/liveops/ChallengePass.h"
#include "engine/data/liveops/ChallengePassData.h"
#include "engine/data/liveops/DailyBuffData.h"
#include "engine/data/liveops/DailyBuffLiveData.h"
#include "engine/data/liveops/RedeemCodeLiveData.h"
#include "engine/data/resources/Resource.h"
#include "engine/data/resources/ResourceExtensions.h"
#include "engine/logic/areas/LockedTileLogic.h"
#include "engine/logic/board/ChestLogic.h"
#include "engine/logic/board/MergeGridLogic.h"
#include "engine/logic/buyables/OfferBuyableLogic.h"
#include "engine/logic/city/CityLogic.h"
#include "engine/logic/liveops/ChallengePassLogic.h"
#include "engine/logic/liveops/DailyLiveOpsLogic.h"
#include "engine/logic/liveops/MailBoxLogic.h"
#include "engine/logic/liveops/RedeemCodeLogic.h"
#include "engine/logic/missions/MissionLogic.h"
#include "engine/logic/player/LoginLogic.h"
#include "engine/logic/trust/RelicPacksLogic.h"
#include "engine/protocol/requests/AdsRequests.h"
#include "engine/protocol/requests/AllianceRequests.h"
#include "engine/protocol/requests/BuyableRequests.h"
#include "engine/protocol/requests/CommonRequests.h"
#include "engine/protocol/requests/LiveOpsRequests.h"
#include "engine/protocol/requests/MergeMapRequests.h"
#include "engine/protocol/requests/PlayerRequests.h"
#include "engine/protocol/responses/BuyableResponses.h"
#include "engine/protocol/responses/LiveOpsResponses.h"
#include "engine/protocol/responses/MergeMapResponses.h"
#include "engine/protocol/responses/PlayerResponses.h"
#include "engine/save/PlayerSave.h"
#include "engine/save/SaveSections.h"
#include "engine/state/city/Alliance.h"
#include "engine/state/city/AllianceBatchOrder.h"
#include "engine/state/city/AllianceBigOrder.h"
#include "engine/state/liveops/ChallengePassProgress.h"
#include "engine/state/liveops/DailyLiveOpsState.h"
#include "engine/state/liveops/MailBoxState.h"
#include "engine/state/missions/ClaimMissionRewardParameters.h"
#include "engine/state/missions/MissionContainer.h"

namespace Velmor {
namespace {

/// While it lasts the rules behave as on a server: they announce nothing, and may not use the current save.
struct ServerScope {
    // Scopes nest, as when Act calls Save. Each one puts back the values it found, so the end of
    // the inner one leaves the outer in force.
    ScopedValue<bool> silent{CallEventState::CallEvents, false};
    ScopedValue<bool> noCurrentSave{SaveData<>::ThrowErrorIfStaticInstanceUsed, true};
};

/// A save that is initialised while the game has none becomes the game's.
void LeaveNotCurrent(const PlayerSave& save) {
    // ServerScope forbids the very look at the current save that the test below needs, so the ban
    // is lifted for this function alone.
    const ScopedValue<bool> mayLook(SaveData<>::ThrowErrorIfStaticInstanceUsed, false);
    // Addresses are compared, so the instances are unloaded only if they came from this save. A
    // save that the game had loaded itself stays current.
    if (save.gridSaveData == &SaveData<GridSaveData>::Instance()) {
        PlayerSave::UnloadInstances();
    }
}

// Null when nothing lies on the tile, which the callers turn into a refusal.
Ref<GridItem> ItemAt(const GridSaveData& grid, Point position) {
    const auto found = grid.gridTileItems.find(GridTile::GetTile(position));
    return found != grid.gridTileItems.end() ? found->second : nullptr;
}

// Counts on from the highest id on the grid: with 3 and 8 there, two new items become 9 and 10. On
// an empty grid the first becomes 1.
void NumberNewItems(const GridSaveData& grid, const GridItemList& items) {
    int64_t lastId = 0;
    for (const auto& [tile, item] : grid.gridTileItems) {
        lastId = std::max(lastId, item->Id);
    }
    for (const Ref<GridItem>& item : items) {
        item->Id = ++lastId;
    }
}

// A new object for each call, since Act writes the row version into it and ChangeAlliance the
// alliance.
Ref<BaseResponse> Accepted() {
    return MakeRef<BaseResponse>(ResponseStatus::OK);
}

/// The letters that the offline backend hands out, so that both backends greet a player alike.
std::vector<MailBoxLiveDataCrossSave> FixedMails() {
    const RedeemCodeAmountData item{.gridItemAmounts = {{GridItemData::GetInstance(1), 1}}};
    const RedeemCodeAmountData resource{
        .resourceAmounts = {ResourceExtensions::AsResourceCost(Resource::GetInstance(9), 3)}};
    // The ids run from 1 without a gap, which SendMail relies on when it takes the next id from
    // the count.
    return {
        {.liveDataId = 1, .title = "mockTitle1", .message = "mockMessage1", .redeemCodeAmountData = item},
        {.liveDataId = 2, .title = "mockTitle2", .message = "mockMessage2", .redeemCodeAmountData = item},
        {.liveDataId = 3, .title = "mockTitle3", .message = "mockMessage2", .redeemCodeAmountData = resource},
        {.liveDataId = 4, .title = "mockTitle4", .message = "mockMessage2", .redeemCodeAmountData = resource},
    };
}

/// Every buff of the design on every day, as the server's rotation of one day.
std::vector<Ref<const DailyBuffLiveData>> DailyBuffs() {
    std::vector<Ref<const DailyBuffLiveData>> buffs;
    for (const Ptr<const DailyBuffData> data : DailyBuffData::instances.Values()) {
        const Ref<DailyBuffLiveData> buff = MakeRef<DailyBuffLiveData>(0, data);
        // Taking the id of the design data keeps the ids the same from one call to the next,
        // although the objects are new.
        buff->Id = data->Id;
        buffs.push_back(buff);
    }
    return buffs;
}

} // namespace

// Builds a new object from the text on every call, so no two callers share state, and what one
// changes is lost unless it calls Store.
Ref<PlayerSave> ServerAccount::Save() {
    const ServerScope scope;
    // Even a new save is first written and then read back, so the first request works on the same
    // kind of object as later ones.
    if (m_storedSave.empty()) {
        Store(NewSave());
    }
    const auto save =
        FromJson<Ref<PlayerSave>>(m_storedSave, JsonDefaultSettings::GetDefaultAndLiveDataCompressedSettings());
    save->Init();
    // Follows Init directly, because it is the initialising that can make this save the game's
    // current one.
    LeaveNotCurrent(*save);
    save->allianceData->LinkAlliance();
    return save;
}

// For changes that no request has asked for: there is no check of the row version, and RowVersion
// stays as it was unless change alters it. A game that holds the older copy can therefore go on
// sending requests and is not told that anything differs.
void ServerAccount::Edit(const std::function<void(PlayerSave&)>& change) {
    const ServerScope scope;
    const Ref<PlayerSave> save = Save();
    // If this throws, Store is not reached and the stored text stays as it was.
    change(*save);
    Store(save);
}

Ref<BaseResponse> ServerAccount::Login(const PlayerLoginData& request) {
    // A request without a name keeps the present one. This comes before Edit, because the first
    // load may create the save, and NewSave enters the player in the alliance under playerName.
    playerName = request.firstTimeName.value_or(playerName);
    // Edit has stored the unlocked missions by the time Save is called below, so the save in the
    // answer includes them.
    Edit([](PlayerSave& save) {
        LoginLogic::UnlockMissions(*save.missionSaveData->MissionContainer, ClaimMissionRewardParameters(save));
    });
    // Read once for both time fields of the answer, so that they cannot differ.
    const DateTime now = TimeWrapper::UtcNow();
    const auto answer =
        MakeRef<PlayerLoginResponse>(ResponseStatus::OK, PlayerId, now, playerName, Save(), false, std::nullopt, now);
    // Taken from the save in the answer and not from another load, so both refer to one alliance
    // object.
    answer->alliance = answer->playerSave->allianceData->alliance;
    return answer;
}

// Asks for no row version, so a game that was told SAVE_ROWVERSIONOUTOFSYNC can fetch the save
// here and continue from it.
Ref<BaseResponse> ServerAccount::GetSave() {
    return MakeRef<PlayerSaveResponse>(ResponseStatus::OK, Save());
}

Ref<BaseResponse> ServerAccount::Move(const DragGridItemValidationData& request) {
    return Act(request, [&](PlayerSave& save) -> Ref<BaseResponse> {
        GridSaveData& grid = *save.gridSaveData;
        const Ref<GridItem> item = ItemAt(grid, request.startPosition);
        const Ptr<const GridTile> target = GridTile::GetTile(request.targetPosition);
        const GridTileSet locked = LockedTileLogic::CalculateLockedGridTiles(grid);
        // The order matters: item and tile must exist before the rules look at them, and the grid
        // is changed only once CanMoveGridItemToTile has agreed. Any false along the way ends as
        // null, which Act answers with VALIDATIONERROR.
        const bool moved = item && target &&
                           MergeGridLogic::CanMoveGridItemToTile(item, target, grid.gridTileItems, locked) &&
                           MergeGridLogic::MoveGridItemToTile(item, target, grid.gridTileItems, locked);
        return moved ? MakeRef<BaseResponse>(ResponseStatus::OK) : nullptr;
    });
}

Ref<BaseResponse> ServerAccount::Merge(const DragGridItemValidationData& request) {
    return Act(request, [&](PlayerSave& save) -> Ref<BaseResponse> {
        GridSaveData& grid = *save.gridSaveData;
        const Ref<GridItem> dragged = ItemAt(grid, request.startPosition);
        const Ref<GridItem> target = ItemAt(grid, request.targetPosition);
        const GridTileSet locked = LockedTileLogic::CalculateLockedGridTiles(grid);
        // An empty start or target gives an empty chain, so the one test below covers both a
        // missing item and a pair that does not merge.
        const GridItemList chain =
            dragged && target ? MergeGridLogic::GetMergeGridItemChain(dragged, target, grid.gridTileItems, locked)
                              : GridItemList();
        if (chain.empty()) {
            return nullptr;
        }
        const std::optional<GridItemList> spawned = MergeGridLogic::MergeGridItemsServer(
            dragged, chain, grid.gridTileItems, GridTile::GetTile(request.targetPosition), locked,
            *save.missionSaveData->MissionContainer, ClaimMissionRewardParameters(save), *grid.discoveryBook);
        // Only a missing list is a refusal. A list with nothing in it would still be answered with
        // OK.
        if (!spawned) {
            return nullptr;
        }
        // Comes before the answer is built, so that the game learns the final ids and can name
        // these items in later requests.
        NumberNewItems(grid, *spawned);
        return MakeRef<SpawnedItemsResponse>(ResponseStatus::OK, *spawned);
    });
}

Ref<BaseResponse> ServerAccount::OpenChest(const ClickGridItemValidationData& request) {
    return Act(request, [&](PlayerSave& save) -> Ref<BaseResponse> {
        GridSaveData& grid = *save.gridSaveData;
        // Null both for an empty tile and for an item that is not a chest.
        const Ref<Chest> chest = As<Chest>(ItemAt(grid, request.gridItemPosition));
        if (!chest) {
            return nullptr;
        }
        const ChestLogic::Opening opening = ChestLogic::OpenChestServer(
            chest, grid.gridTileItems, LockedTileLogic::CalculateLockedGridTiles(grid),
            *save.missionSaveData->MissionContainer, ClaimMissionRewardParameters(save), *grid.discoveryBook);
        // Numbered before the answer is made, as after a merge.
        NumberNewItems(grid, opening.spawnedItems);
        return MakeRef<OpenChestResponse>(ResponseStatus::OK, opening.spawnedItems, opening.randomedChestItems);
    });
}

// The gate for requests that may change the save. With the stored version at 7, a request must
// carry 7; if the rule accepts, 8 is stored and answered, and the next request must carry 8. A
// refusal leaves both the text and the 7 as they were. The rule runs before Act returns, so rules
// may capture the locals and the request of their caller by reference.
Ref<BaseResponse> ServerAccount::Act(const BaseValidationData& request, const Rule& rule) {
    const ServerScope scope;
    const Ref<PlayerSave> save = Save();
    // Compared before the rule runs, so a request that is sent again after it was accepted is
    // turned away instead of being applied twice.
    if (request.SRV != save->RowVersion) {
        return MakeRef<BaseResponse>(ResponseStatus::SAVE_ROWVERSIONOUTOFSYNC);
    }
    const Ref<BaseResponse> answer = rule(*save);
    // Leaving here skips Store, so a rule may refuse after it has already changed part of the
    // save.
    if (!answer) {
        return MakeRef<BaseResponse>(ResponseStatus::VALIDATIONERROR, "The rules do not allow it");
    }
    // Raised before Store, so that the stored save and the answer hold the same version.
    answer->rowVersion = ++save->RowVersion;
    Store(save);
    return answer;
}

Ref<PlayerSave> ServerAccount::NewSave() const {
    const Ref<PlayerSave> save = PlayerSave::CreateNewSaveServer(1);
    LeaveNotCurrent(*save);
    const Ref<Alliance> alliance = Alliance::CreateNewAlliance();
    alliance->Id = AllianceId;
    alliance->AddNewMember(PlayerId, playerName, *save, {});
    // As the game's own alliance of one, it starts with its batches of big orders.
    alliance->TryImmediateUpdate();
    // The save holds the alliance itself and, in playerData, its id, so the two are set together.
    save->allianceData->alliance = alliance;
    save->playerData->allianceId = AllianceId;
    return save;
}

void ServerAccount::Store(const Ref<PlayerSave>& save) {
    // Emptied before the writing, so that these lists do not come back with the next load. The
    // caller's object loses them too.
    save->missionSaveData->MissionContainer->ClearServerLists();
    // These have to be the settings that Save reads with, or the text would not come back as the
    // same save.
    m_storedSave = ToJson(save, JsonDefaultSettings::GetDefaultAndLiveDataCompressedSettings());
}

Ref<const ChallengePass> ServerAccount::CurrentChallengePass() {
    // Fixed on the first call, so that later calls build a pass with the same dates. Being set one
    // day back, the pass has already begun and, lasting seven days, has six left. The day is
    // counted from the server's clock as it stands at that first call.
    if (!m_challengePassStart) {
        m_challengePassStart = TimeWrapper::UtcNow().AddDays(-1);
    }
    const Ref<ChallengePass> pass = MakeRef<ChallengePass>();
    pass->Id = 1;
    // The first pass of the design serves; at throws if the design has none.
    pass->challengePassData = ChallengePassData::instances.Values().at(0);
    pass->Name = pass->challengePassData->Name;
    pass->startTime = *m_challengePassStart;
    pass->endTime = m_challengePassStart->AddDays(7);
    return pass;
}

// Changes nothing in the save, so it goes without Act, and its answer is given no new row version.
Ref<BaseResponse> ServerAccount::RecentChallengePasses() {
    return MakeRef<ChallengePassResponse>(ResponseStatus::OK,
                                          std::vector<Ref<const ChallengePass>>{CurrentChallengePass()});
}

Ref<BaseResponse> ServerAccount::ActivateChallengePass(const GenericValidationData& request) {
    return Act(request, [&](PlayerSave& save) -> Ref<BaseResponse> {
        const Ref<const ChallengePass> challengePass = CurrentChallengePass();
        // Only the pass that RecentChallengePasses hands out can be activated; another id is
        // refused.
        if (request.id != challengePass->Id) {
            return nullptr;
        }
        // New progress takes the place of whatever the save held before.
        save.challengePassSaveData->challengePassProgress = MakeRef<ChallengePassProgress>(challengePass);
        return Accepted();
    });
}

Ref<BaseResponse> ServerAccount::DeactivateChallengePass(const GenericValidationData& request) {
    return Act(request, [&](PlayerSave& save) -> Ref<BaseResponse> {
        // A reference, so that assigning null below clears the field in the save and not a local
        // copy.
        Ref<ChallengePassProgress>& progress = save.challengePassSaveData->challengePassProgress;
        if (progress && progress->challengePassId == request.id) {
            progress = nullptr;
        }
        // Accepted also when there is no progress or when it belongs to another pass, which is
        // then left alone. The row version goes up in each case.
        return Accepted();
    });
}

Ref<BaseResponse> ServerAccount::RedeemPassReward(const ChallengePassRewardValidationData& request) {
    return Act(request, [&](PlayerSave& save) -> Ref<BaseResponse> {
        const Ref<ChallengePassProgress> progress = save.challengePassSaveData->challengePassProgress;
        // The reward table is reached through the progress, so progress without its pass is
        // refused along with missing progress.
        if (!progress || !progress->challengePass) {
            return nullptr;
        }
        const std::vector<ChallengePassRewardRow>& rows = progress->RewardTable()->rewardRows;
        // The index comes from the request. Unchecked, a bad one would make at throw and be
        // reported as UNHANDLEDERROR instead of as a refusal.
        if (!HasIndex(rows, request.rewardIndex)) {
            return nullptr;
        }
        const ChallengePassRewardRow& row = rows.at(request.rewardIndex);
        // Each row has a free and a premium side with a status each, so taking one does not use up
        // the other.
        std::optional<ChallengePassProgress::ChallengePassRewardStatus> status =
            progress->GetChallengePassRewardStatus(request.premium ? row.premiumReward : row.freeRewards);
        // Points are the game's to count, here as offline, so a row that this side has not seen reached is not
        // refused; it is only not paid twice.
        if (!status || status->status == ChallengePassProgress::RewardStatus::Redeemed) {
            return nullptr;
        }
        ChallengePassLogic::RedeemReward(*progress, *status, save.gridSaveData->bubbles,
                                         *save.resourceSaveData->inventory, *save.resourceSaveData->workManager,
                                         *save.missionSaveData->MissionContainer, ClaimMissionRewardParameters(save));
        return Accepted();
    });
}

Ref<BaseResponse> ServerAccount::BuyChallengePass(const GenericValidationData& request) {
    return Act(request, [&](PlayerSave& save) -> Ref<BaseResponse> {
        const Ref<ChallengePassProgress> progress = save.challengePassSaveData->challengePassProgress;
        // Purchase stands last in the chain, so nothing is bought unless there is progress and it
        // belongs to the pass that the request names.
        const bool bought = progress && progress->challengePassId == request.id &&
                            ChallengePassBuyableLogic::Purchase(
                                progress, *save.resourceSaveData->inventory, *save.buyableSaveData->buyableContainer,
                                *save.missionSaveData->MissionContainer, ClaimMissionRewardParameters(save));
        return bought ? Accepted() : nullptr;
    });
}

Ref<BaseResponse> ServerAccount::UpdateDailyBuffs(const BaseValidationData& request) {
    return Act(request, [&](PlayerSave& save) -> Ref<BaseResponse> {
        // One list goes to the registered buffs, to the rules and into the answer, so the three
        // agree on the rotation.
        const std::vector<Ref<const DailyBuffLiveData>> buffs = DailyBuffs();
        // The rotation is read from the registered buffs, which in this process the game shares.
        DailyBuffLiveData::SetInstancesIfDifferent(buffs);
        DailyLiveOpsLogic::UpdateDailyLiveOpsState(*save.dailyLiveOpsSaveData->dailyLiveOpsState, buffs);
        return MakeRef<DailyBuffLiveDataResponse>(ResponseStatus::OK, buffs);
    });
}

void ServerAccount::SendMail(std::string title, std::string message) {
    // std::exchange returns the old flag, so the fixed letters are put in by whichever of SendMail
    // and GetMails comes first, and are not put in again by the other.
    if (!std::exchange(m_mailsFilled, true)) {
        m_mails = FixedMails();
    }
    // After the four fixed letters, the first one sent gets the id 5. Deleting works on the
    // mailbox in the save and not on m_mails, so it does not make an id come up twice.
    const int id = CountOf(m_mails) + 1;
    m_mails.push_back({.liveDataId = id, .title = std::move(title), .message = std::move(message)});
}

Ref<BaseResponse> ServerAccount::GetMails(const BaseValidationData& request) {
    if (!std::exchange(m_mailsFilled, true)) {
        m_mails = FixedMails();
    }
    return Act(request, [&](PlayerSave& save) -> Ref<BaseResponse> {
        const Ref<MailBoxState> box = save.mailBoxSaveData->mailBoxLiveState;
        // The whole list is handed over at every request, including letters that an earlier
        // request brought in; telling them apart is left to MailBoxLogic.
        MailBoxLogic::GetMailsOnClient(*box, m_mails);
        return MakeRef<MailBoxResponse>(ResponseStatus::OK, box);
    });
}

Ref<BaseResponse> ServerAccount::ReadMail(const MailBoxValidationData& request) {
    return Act(request, [&](PlayerSave& save) -> Ref<BaseResponse> {
        // Reading, claiming and deleting all find their letter by this one field of the request,
        // although it is named for claiming. A false from MailBoxLogic becomes VALIDATIONERROR in
        // Act.
        return MailBoxLogic::ReadMail(*save.mailBoxSaveData->mailBoxLiveState, ToInt(request.mailBoxSaveStateIdToClaim))
                   ? Accepted()
                   : nullptr;
    });
}

Ref<BaseResponse> ServerAccount::ClaimMail(const MailBoxValidationData& request) {
    return Act(request, [&](PlayerSave& save) -> Ref<BaseResponse> {
        // Takes more of the save than reading does, since a letter can carry grid items or
        // resources, as those of FixedMails do.
        return MailBoxLogic::ClaimMail(*save.mailBoxSaveData->mailBoxLiveState,
                                       ToInt(request.mailBoxSaveStateIdToClaim), save.gridSaveData->bubbles,
                                       *save.resourceSaveData->inventory,
                                       save.trustCharacterSaveData->unlockedTrustCharacters)
                   ? Accepted()
                   : nullptr;
    });
}

Ref<BaseResponse> ServerAccount::DeleteMail(const MailBoxValidationData& request) {
    return Act(request, [&](PlayerSave& save) -> Ref<BaseResponse> {
        return MailBoxLogic::DeleteMail(*save.mailBoxSaveData->mailBoxLiveState,
                                        ToInt(request.mailBoxSaveStateIdToClaim))
                   ? Accepted()
                   : nullptr;
    });
}

Ref<BaseResponse> ServerAccount::ClaimRedeemCode(const RedeemCodeValidationData& request) {
    return Act(request, [&](PlayerSave& save) -> Ref<BaseResponse> {
        // As offline, every code is worth fifty gems.
        const Ref<RedeemCodeLiveData> code = MakeRef<RedeemCodeLiveData>();
        // The gift is made up on the spot, and the code in the request is not looked at.
        code->redeemCodeAmountData.resourceAmounts = {
            ResourceExtensions::AsResourceCost(Resource::instances["gem"], 50)};
        const auto claim =
            RedeemCodeLogic::ClaimRedeemCodeServer(*save.resourceSaveData->inventory, code, save.gridSaveData->bubbles,
                                                   save.trustCharacterSaveData->unlockedTrustCharacters);
        // The answer repeats the gift as the claim returned it, so the game learns what the code
        // was worth.
        return claim.paid ? MakeRef<RedeemCodeResponse>(ResponseStatus::OK, claim.claimedCode->redeemCodeAmountData)
                          : nullptr;
    });
}

Ref<BaseResponse> ServerAccount::PurchaseResourceBuyable(const BuyableValidationData& request) {
    return Act(request, [&](PlayerSave& save) -> Ref<BaseResponse> {
        // An id without a buyable and a buyable of another kind both leave pack null and are
        // refused.
        const Ptr<const ResourceBuyable> pack = As<ResourceBuyable>(Buyable::GetInstanceOrDefault(request.buyableId));
        const bool bought = pack && ResourceBuyableLogic::Purchase(
                                        pack, *save.resourceSaveData->inventory, *save.resourceSaveData->workManager,
                                        *save.buyableSaveData->buyableContainer,
                                        *save.missionSaveData->MissionContainer, ClaimMissionRewardParameters(save));
        // The game gets back the id it sent, while what was paid and received stays in the stored
        // save.
        return bought ? MakeRef<PurchaseBuyableServerResponse>(ResponseStatus::OK, request.buyableId) : nullptr;
    });
}

Ref<BaseResponse> ServerAccount::PurchaseTrustPackBuyable(const BuyableValidationData& request) {
    return Act(request, [&](PlayerSave& save) -> Ref<BaseResponse> {
        // The cast decides what this path can sell: a buyable that is not a TrustPackBuyable is
        // refused here, even if its id is good.
        const Ptr<const TrustPackBuyable> pack = As<TrustPackBuyable>(Buyable::GetInstanceOrDefault(request.buyableId));
        const bool bought =
            pack && TrustPackBuyableLogic::Purchase(
                        pack, *save.resourceSaveData->inventory, save.trustCharacterSaveData->unlockedTrustCharacters,
                        *save.buyableSaveData->buyableContainer, *save.missionSaveData->MissionContainer,
                        ClaimMissionRewardParameters(save));
        return bought ? MakeRef<PurchaseBuyableServerResponse>(ResponseStatus::OK, request.buyableId) : nullptr;
    });
}

Ref<BaseResponse> ServerAccount::ShowRelicOffer(const BaseValidationData& request) {
    return Act(request, [&](PlayerSave& save) -> Ref<BaseResponse> {
        const auto& packs = RelicPackData::instances.Values();
        // front has no meaning on an empty list, so a design without relic packs passes null
        // instead.
        RelicPacksLogic::ShowOffer(*save.trustCharacterSaveData->RelicPackState,
                                   packs.empty() ? nullptr : packs.front());
        return Accepted();
    });
}

// The rule leaves the save alone, but the request must still match the row version, which then
// goes up.
Ref<BaseResponse> ServerAccount::RedeemAd(const RedeemAdValidationData& request) {
    return Act(request, [&](PlayerSave&) { return Accepted(); });
}

// Runs change on the alliance in the loaded save and sends the result back with the answer, so the
// game need not fetch its save again to see it.
Ref<BaseResponse> ServerAccount::ChangeAlliance(const BaseValidationData& request,
                                                const std::function<void(PlayerSave&, Alliance&)>& change) {
    return Act(request, [&](PlayerSave& save) -> Ref<BaseResponse> {
        Alliance& alliance = *save.allianceData->alliance;
        // An exception from change counts as a refusal, and Act then drops the half-changed copy.
        // Uncaught, it would reach the server and be answered with UNHANDLEDERROR instead of
        // VALIDATIONERROR.
        try {
            change(save, alliance);
        } catch (const std::exception&) {
            return nullptr;
        }
        const Ref<BaseResponse> answer = Accepted();
        // A copy of its own keeps the answer independent of the save, which Act goes on to store.
        answer->alliance = alliance.DeepClone();
        return answer;
    });
}

namespace {

// The result reaches into the alliance itself, although that comes in as const, so an assignment
// through it changes the order in the save.
AllianceBigOrder& OrderOf(const Alliance& alliance, const AllianceBigOrderValidationData& request) {
    return *alliance.GetBatchOrder(request.investmentBuildingType)->GetBigOrder(request.bigOrderInGameId);
}

} // namespace

Ref<BaseResponse> ServerAccount::ClaimOrder(const AllianceBigOrderValidationData& request) {
    return ChangeAlliance(
        request, [&](PlayerSave&, Alliance& alliance) { OrderOf(alliance, request).claimedByPlayer = PlayerId; });
}

Ref<BaseResponse> ServerAccount::UnclaimOrder(const AllianceBigOrderValidationData& request) {
    // An order whose claimedByPlayer is 0 is held by nobody.
    return ChangeAlliance(request,
                          [&](PlayerSave&, Alliance& alliance) { OrderOf(alliance, request).claimedByPlayer = 0; });
}

Ref<BaseResponse> ServerAccount::SwitchOrder(const AllianceBigOrderValidationData& request) {
    return ChangeAlliance(request, [&](PlayerSave&, Alliance& alliance) {
        // The request names only the order to take, so the one to let go has to be searched for.
        // Completed orders are passed over even if they still bear the player's id.
        const auto isHeld = [](const Ref<AllianceBigOrder>& order) {
            return order->claimedByPlayer == PlayerId && !order->completed;
        };
        const std::vector<Ref<AllianceBigOrder>> orders =
            alliance.GetBatchOrder(request.investmentBuildingType)->LiveOrders();
        // Let go before the other is claimed: the other way round, the search could find the newly
        // claimed order and release that one. Switching to the order already held releases it and
        // claims it again.
        First(orders, isHeld)->claimedByPlayer = 0;
        OrderOf(alliance, request).claimedByPlayer = PlayerId;
    });
}

Ref<BaseResponse> ServerAccount::CompleteOrder(const AllianceBigOrderValidationData& request) {
    return ChangeAlliance(request, [&](PlayerSave& save, Alliance& alliance) {
        CityLogic::CompleteBigOrder(alliance, *alliance.GetBatchOrder(request.investmentBuildingType),
                                    OrderOf(alliance, request), *save.resourceSaveData->inventory,
                                    *save.missionSaveData->MissionContainer, *save.dailyLiveOpsSaveData,
                                    ClaimMissionRewardParameters(save), PlayerId);
        // Purged only after the completion, which works on a reference to one of these orders.
        alliance.PurgeDeletedOrders();
    });
}

Ref<BaseResponse> ServerAccount::OpenAlliance(const BaseValidationData& request) {
    return ChangeAlliance(request, [](PlayerSave& save, Alliance& alliance) {
        // An alliance with room for one takes its size from the level of its town hall. One that
        // already has more room keeps its limit, so opening it twice does no more than opening it
        // once.
        if (alliance.maxMembers <= 1) {
            alliance.maxMembers = alliance.CurrentUpgrade(InvestmentBuildingType::TownHall).CityCapacity;
        }
        alliance.autojoin = true;
        // Asked after the limit has been raised, so that it judges the alliance as it now stands.
        if (alliance.MultiplayerAlliance()) {
            MissionLogic::CompleteAllianceJoinMission(*save.missionSaveData->MissionContainer);
        }
    });
}

namespace {

// Built anew from the test's entry for each request, so what happens to a joined alliance does not
// show in later searches.
Ref<Alliance> NeighboursAlliance(const ServerAccount::Neighbours& neighbours) {
    const Ref<Alliance> alliance = Alliance::CreateNewAlliance();
    alliance->Id = neighbours.id;
    alliance->Name = neighbours.name;
    alliance->currentMembers = neighbours.members;
    alliance->maxMembers = 10;
    alliance->autojoin = true;
    return alliance;
}

} // namespace

Ref<BaseResponse> ServerAccount::JoinAlliance(const AllianceIdValidationData& request) {
    const auto joined = std::ranges::find(neighbours, request.allianceId, &Neighbours::id);
    // An id that is not among the neighbours is no error; the player's own alliance is opened
    // instead.
    if (joined == neighbours.end()) {
        return OpenAlliance(request);
    }
    // Uses Act and not ChangeAlliance, which would hand over the old alliance and send a copy of
    // that. Here the alliance is replaced, so the answer has to be made from the new one.
    return Act(request, [&](PlayerSave& save) -> Ref<BaseResponse> {
        const Ref<Alliance> alliance = NeighboursAlliance(*joined);
        alliance->AddNewMember(PlayerId, playerName, save, {});
        // As in NewSave, this comes once the player is a member.
        alliance->TryImmediateUpdate();
        save.allianceData->alliance = alliance;
        MissionLogic::CompleteAllianceJoinMission(*save.missionSaveData->MissionContainer);
        const Ref<BaseResponse> answer = Accepted();
        answer->alliance = alliance->DeepClone();
        return answer;
    });
}

std::vector<Ref<Alliance>> ServerAccount::SuggestAlliances(const SearchAllianceData& request) const {
    // Only the alliance to skip is passed on, so a name in the request does not narrow the
    // suggestions.
    return FindAlliances(SearchAllianceData(request.allianceToSkip));
}

std::vector<Ref<Alliance>> ServerAccount::FindAlliances(const SearchAllianceData& request) const {
    std::vector<Ref<Alliance>> found;
    for (const Neighbours& each : neighbours) {
        // The name may match anywhere but must match in case: "ver" finds "River" and not
        // "Verona".
        if (each.id != request.allianceToSkip && each.name.find(request.searchName.value_or("")) != std::string::npos) {
            found.push_back(NeighboursAlliance(each));
        }
    }
    return found;
}

Ref<BaseResponse> ServerAccount::RenameAlliance(const ChangeNameAllianceData& request) {
    // Answers with the new name alone and not with the alliance, which is why it does not go
    // through ChangeAlliance.
    return Act(request, [&](PlayerSave& save) -> Ref<BaseResponse> {
        save.allianceData->alliance->Name = request.name;
        return MakeRef<StringResponse>(ResponseStatus::OK, request.name);
    });
}

Ref<BaseResponse> ServerAccount::KeepAlliance(const BaseValidationData& request) {
    // Even with nothing to change, the row version is checked and raised, and the answer carries
    // the alliance.
    return ChangeAlliance(request, [](PlayerSave&, Alliance&) {});
}

} // namespace Velmor
