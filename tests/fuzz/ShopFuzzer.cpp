#include <cstdio>

#include "core/Lists.h"
#include "core/serial/Serializer.h"
#include "core/time/Clock.h"
#include "engine/base/JsonDefaultSettings.h"
#include "engine/base/TimeWrapper.h"
#include "engine/data/buyables/ShopBuyables.h"
#include "engine/logic/craft/CraftLogic.h"
#include "engine/logic/craft/UnlockCraftSlotLogic.h"
#include "engine/logic/customers/CustomerLogic.h"
#include "engine/logic/shop/ShopBuyableLogic.h"
#include "engine/logic/trust/TrustOrderLogic.h"
#include "engine/protocol/responses/BuyableResponses.h"
#include "engine/protocol/responses/CraftResponses.h"
#include "engine/protocol/responses/CustomerResponses.h"
#include "engine/save/AllianceSaveData.h"
#include "engine/save/CraftSaveData.h"
#include "engine/save/CustomerSaveData.h"
#include "engine/save/PlayerSave.h"
#include "engine/save/ResourceSaveData.h"
#include "engine/save/SaveSections.h"
#include "engine/state/city/Alliance.h"
#include "engine/state/city/InvestmentBuildingState.h"
#include "engine/state/craft/CraftRecipeRecord.h"
#include "engine/state/craft/CraftSlot.h"
#include "engine/state/craft/RecipeInventory.h"
#include "engine/state/customers/BaseCustomer.h"
#include "engine/state/customers/CustomerManager.h"
#include "engine/state/missions/ClaimMissionRewardParameters.h"
#include "engine/state/player/PlayerData.h"
#include "engine/state/shop/FurnitureInventory.h"
#include "engine/state/shop/ModuleGrid.h"
#include "engine/state/shop/ShopGrid.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/fuzz/ReadAnswer.h"
#include "tests/fuzz/ShippedRules.h"
#include "tools/bot/LateSave.h"

namespace Velmor {
namespace {

/// A save far into the game, with customers in the shop, every recipe and furniture to spare, as its file holds it.
const std::string& LateSaveFile() {
    static const std::string file = [] {
        // The bot plays two days at most, so that the save is older than the rules' still clock.
        ManualClock clock(DateTime::Utc(2024, 5, 6));
        const std::string written =
            ToBson(MakeLateSave(clock, 120), JsonDefaultSettings::GetDefaultAndLiveDataCompressedSettings());
        PlayerSave::UnloadInstances();
        return written;
    }();
    return file;
}

Ref<PlayerSave> InstallLateSave() {
    const auto save =
        FromBson<Ref<PlayerSave>>(LateSaveFile(), JsonDefaultSettings::GetDefaultAndLiveDataCompressedSettings());
    if (!ShippedRules::TryInstall(save)) {
        throw InvalidOperationException("The late save is refused");
    }
    // Room for the customers that arrive, who are due.
    CustomerManager& customers = *save->customerSaveData->customerManager;
    customers.activeCustomers.resize(std::min<size_t>(customers.activeCustomers.size(), 2));
    customers.timeSinceLastCustomer = TimeWrapper::MinValue;
    return save;
}

int TownHallLevel() {
    const Ref<InvestmentBuildingState> townHall =
        AllianceSaveData::Instance().alliance->GetInvestmentState(InvestmentBuildingType::TownHall);
    return townHall ? townHall->CurrentLevel() : 0;
}

// Each applies the body as the screen that sent the request applies its answer.

/// The customers that arrived, as the customers' director takes them in.
void ApplyArrivals(PlayerSave& save, Node body) {
    if (const auto arrived = ReadAnswer<CreateCustomersResponse>(body)) {
        const int floorTiles = static_cast<int>(save.shopGridSaveData->ShopGrid->moduleGrid->availableTiles.size());
        CustomerLogic::CreateQueuedCustomersClient(*save.customerSaveData->customerManager, arrived->CreatedCustomers,
                                                   floorTiles, TimeWrapper::UtcNow());
    }
}

void ApplyTrustOrder(PlayerSave& save, Node body) {
    if (const auto trust = ReadAnswer<ActivatedTrustOrderResponse>(body)) {
        CustomerLogic::ActivateTrustOrderClient(trust->activeTrustOrder, *save.customerSaveData->customerManager,
                                                save.trustCharacterSaveData->unlockedTrustCharacters, 0,
                                                trust->trustOrderResetTime, trust->trustWindow);
    }
}

/// The customer's panel chats with the customer that it shows.
void ApplyChat(PlayerSave& save, Node body) {
    const std::vector<Ref<BaseCustomer>>& customers = save.customerSaveData->customerManager->activeCustomers;
    if (const auto chat = ReadAnswer<ChatWithCustomerResponse>(body); chat && !customers.empty()) {
        CustomerLogic::ChatWithCustomer(*customers.front(), *save.customerSaveData->haggleManager,
                                        chat->randomMultiplier);
    }
}

/// A craft that the crafting menu started in the first free slot.
void ApplyStart(PlayerSave& save, Node body) {
    const std::vector<Ref<CraftSlot>>& slots = save.craftSaveData->craftSlots;
    const Ref<CraftSlot> slot = FirstOrDefault(slots, [](const Ref<CraftSlot>& each) { return each->Empty(); });
    const std::vector<Ref<CraftRecipeRecord>>& records = save.craftSaveData->recipeInventory->playerCraftRecipes;
    const auto started = ReadAnswer<StartCraftServerResponse>(body);
    if (!started || !slot || records.empty()) {
        return;
    }
    CraftRecipeRecord& record = *records.front();
    const std::vector<ResourceAmount> costs = CraftLogic::StartCraftItemClient_Predict(
        record, *slot, *save.shopGridSaveData->furnitureInventory, *save.missionSaveData->MissionContainer,
        ClaimMissionRewardParameters(save));
    CraftLogic::StartCraftItemClient(record, *slot, started->completionTime, started->previouslyCrafted,
                                     started->randomedQuality, started->craftAmount, started->refundCost,
                                     *save.shopGridSaveData->furnitureInventory, *save.resourceSaveData->inventory,
                                     costs);
}

/// A slot that was bought for silver.
void ApplySlot(PlayerSave& save, Node body) {
    if (const auto bought = ReadAnswer<UnlockNextCraftSlotServerResponse>(body)) {
        UnlockCraftSlotLogic::UnlockNextCraftSlotClient(
            false, save.craftSaveData->craftSlots, *save.playerData, *save.resourceSaveData->inventory,
            *save.missionSaveData->MissionContainer, ClaimMissionRewardParameters(save), bought->craftSlot);
    }
}

/// As the furniture shop applies a purchase, which the answer names.
void ApplyPurchase(PlayerSave& save, Node body) {
    const auto bought = ReadAnswer<PurchaseBuyableServerResponse>(body);
    const auto offer = bought ? As<ShopObjectBuyable>(Buyable::GetInstanceOrDefault(bought->buyableID)) : nullptr;
    if (offer) {
        ShopObjectBuyableLogic::Purchase(offer, *save.resourceSaveData->inventory,
                                         *save.shopGridSaveData->furnitureInventory, save.playerData->playerLevel,
                                         TownHallLevel(), *save.playerData, *save.buyableSaveData->buyableContainer,
                                         *save.missionSaveData->MissionContainer, ClaimMissionRewardParameters(save));
    }
}

} // namespace

/// Reads one body as each answer of the shop that its screens read, applies it to a late save as they do, and
/// writes the save and reads it again, as the next start would.
void Fuzz(std::string_view input) {
    // As the game's own start sets it.
    SaveData<>::ThrowErrorIfStaticInstanceUsed = false;
    const ShippedRules rules;
    const std::optional<Document> body = ParseBody(input);
    if (!body) {
        return;
    }
    LateSaveFile();
    const Ref<PlayerSave> save = InstallLateSave();
    for (void (*apply)(PlayerSave&, Node) :
         {ApplyArrivals, ApplyTrustOrder, ApplyChat, ApplyStart, ApplySlot, ApplyPurchase}) {
        try {
            apply(*save, body->Root());
        } catch (const std::exception& error) {
            // The request's dispatcher logs it, and the game goes on with what was applied.
            std::fprintf(stderr, "%s\n", error.what());
        }
    }
    const std::string written = ToBson(save, JsonDefaultSettings::GetDefaultAndLiveDataCompressedSettings());
    const auto loaded =
        FromBson<Ref<PlayerSave>>(written, JsonDefaultSettings::GetDefaultAndLiveDataCompressedSettings());
    if (!ShippedRules::TryInstall(loaded)) {
        throw InvalidOperationException("A save that took a shop's answer cannot be loaded again");
    }
}

} // namespace Velmor
