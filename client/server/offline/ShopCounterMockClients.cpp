#include "client/server/ValidationWrapper.h"
#include "client/server/clients/ShopClients.h"
#include "client/server/offline/OfflineBackend.h"
#include "client/server/offline/OfflineClients.h"
#include "core/Lists.h"
#include "engine/base/Sequences.h"
#include "engine/data/buyables/RelicPackData.h"
#include "engine/logic/craft/CraftLogic.h"
#include "engine/logic/customers/CustomerLogic.h"
#include "engine/logic/customers/OrderLogic.h"
#include "engine/logic/trust/RelicPacksLogic.h"
#include "engine/logic/trust/StoryChainLogic.h"
#include "engine/logic/trust/TrustOrderLogic.h"
#include "engine/state/craft/CraftRecipeRecord.h"
#include "engine/state/craft/CraftSlot.h"
#include "engine/state/craft/RecipeInventory.h"
#include "engine/state/customers/BaseCustomer.h"
#include "engine/state/customers/CustomerManager.h"
#include "engine/state/shop/ShopGrid.h"
#include "engine/state/trust/TrustOrders.h"
#include "engine/state/trust/UnlockedTrustCharacter.h"

namespace Velmor::Offline {
namespace {

class CraftMockClient final : public ICraftClient {
public:
    /// The wrapper decides a start on the save as it was before the client predicted it, which has counted the craft.
    RequestTask StartCraftItem(const Ref<StartCraftValidationData>& data,
                               const Reply<StartCraftServerResponse>& success) override {
        return Decide(success, [&](ServerSave& copy) {
            CraftSaveData& crafts = *copy.save.craftSaveData;
            CraftRecipeRecord& recipe = *crafts.recipeInventory->GetRecord(data->craftRecipeId);
            CraftSlot& slot = *First(crafts.craftSlots, [](const Ref<CraftSlot>& any) {
                return any->Empty() || any->completionTime == TimeWrapper::MaxValue;
            });
            const bool refundCost = CraftLogic::StartCraftServer(
                recipe, slot, *crafts.recipeBuffManager, *copy.save.shopGridSaveData->furnitureInventory, copy.missions,
                copy.claim, copy.save.allianceData->alliance);
            return StartCraftServerResponse(OK, recipe.previouslyCrafted, slot.completionTime, slot.Id,
                                            slot.itemQuality, slot.amount, refundCost);
        });
    }

    RequestTask CompleteCraftItem(const Ref<CompleteCraftValidationData>&,
                                  const Reply<CompleteCraftServerResponse>& success) override {
        return Answer(success, {}, CompleteCraftServerResponse(OK, 1));
    }

    RequestTask UnlockNextCraftSlot(const Ref<UnlockNextCraftSlotValidationData>&,
                                    const Reply<UnlockNextCraftSlotServerResponse>& success) override {
        return Decide(success, [](ServerSave& copy) {
            const Ref<CraftSlot> slot = MakeRef<CraftSlot>();
            slot->Id = MaxBy(copy.save.craftSaveData->craftSlots, &CraftSlot::Id)->Id + 1;
            return UnlockNextCraftSlotServerResponse(OK, slot);
        });
    }
};

CustomerManager& CustomersOf(const ServerSave& copy) {
    return *copy.save.customerSaveData->customerManager;
}

/// Brings customers, and checks trust orders and story chains. Serving and haggling are never refused.
class CustomerMockClient final : public ICustomerClient {
public:
    RequestTask CreateCustomers(DateTime timeNow, const Reply<CreateCustomersResponse>& success) override {
        return Decide(success, [&](ServerSave& copy) {
            CraftSaveData& crafts = *copy.save.craftSaveData;
            const int floorTiles = CountOf(copy.save.shopGridSaveData->ShopGrid->moduleGrid->availableTiles);
            const auto customers = CustomerLogic::CreateQueuedCustomersServer(
                CustomersOf(copy), floorTiles, copy.save.playerData->playerLevel, *crafts.recipeInventory,
                copy.inventory, copy.save.allianceData->alliance, crafts.recipeInventory->GetRecentlyCrafted(),
                *crafts.recipeBuffManager, copy.missions, timeNow);
            return CreateCustomersResponse(OK, customers);
        });
    }

    RequestTask CompleteOrder(const Ref<GenericValidationData>&, const Reply<BaseResponse>& success) override {
        return Accept(success);
    }
    RequestTask RejectOrder(const Ref<GenericValidationData>&, const Reply<BaseResponse>& success) override {
        return Accept(success);
    }
    RequestTask DiscountOrder(const Ref<GenericValidationData>&, const Reply<BaseResponse>& success) override {
        return Accept(success);
    }
    RequestTask SurchargeOrder(const Ref<GenericValidationData>&, const Reply<BaseResponse>& success) override {
        return Accept(success);
    }
    RequestTask ProposeOrder(const Ref<ProposeOrderValidationData>& data,
                             const Reply<ProposeOrderResponse>& success) override {
        return Answer(success, {}, ProposeOrderResponse(OK, data->customerId, data->proposedOrder));
    }

    RequestTask ChatWithCustomer(const Ref<GenericValidationData>& data,
                                 const Reply<ChatWithCustomerResponse>& success) override {
        return Decide(success, [&](ServerSave& copy) {
            const auto& customer =
                First(CustomersOf(copy).activeCustomers, [&](const auto& any) { return any->customerId == data->id; });
            const auto chat =
                CustomerLogic::ChatWithCustomerServer(*customer, *copy.save.customerSaveData->haggleManager);
            return ChatWithCustomerResponse(OK, data->id, chat.randomMultiplier);
        });
    }

    /// Offline the time windows lie by UTC, and there is no drift to allow for.
    RequestTask ActivateTrustOrder(const Reply<ActivatedTrustOrderResponse>& success) override {
        return Decide(success, [](ServerSave& copy) {
            const DateTime now = TimeWrapper::UtcNow();
            if (!CustomerLogic::CanActivateTrustOrder(CustomersOf(copy), copy.characters, copy.missions, 0, now, 0)) {
                return ActivatedTrustOrderResponse(Refused, nullptr, TimeWrapper::MinValue, -1);
            }
            CraftSaveData& crafts = *copy.save.craftSaveData;
            const auto activated = CustomerLogic::ActivateTrustOrderServer(
                CustomersOf(copy), copy.characters, copy.grid.cloudAreas, *crafts.recipeInventory,
                *crafts.recipeBuffManager, copy.missions, 0, now, 0);
            return ActivatedTrustOrderResponse(OK, activated.order, activated.resetTime, activated.timeWindowIndex);
        });
    }

    RequestTask CompleteTrustSubOrder(const Ref<GenericValidationData>& data,
                                      const Reply<BaseResponse>& success) override {
        return Decide(success, [&](ServerSave& copy) {
            const ActiveSubTrustOrder& order = *CustomersOf(copy).currentTrustOrder->SubOrder(data->id);
            return BaseResponse(OkIf(CustomerLogic::CanTryCompleteTrustSubOrders(CustomersOf(copy)) &&
                                     !order.orderComplete && OrderLogic::CanCompleteOrder(order, copy.inventory)));
        });
    }

    RequestTask FinishTrustOrder(const Reply<BaseResponse>& success) override {
        return Decide(success, [](ServerSave& copy) {
            return BaseResponse(OkIf(CustomerLogic::CanFinishTrustOrder(CustomersOf(copy))));
        });
    }

    RequestTask RejectTrustOrder(const Reply<BaseResponse>& success) override {
        return Decide(success, [](ServerSave& copy) {
            return BaseResponse(OkIf(CustomerLogic::CanRejectTrustOrder(CustomersOf(copy))));
        });
    }

    RequestTask StartStoryChain(const Ref<GenericValidationData>& data, const Reply<BaseResponse>& success) override {
        return Decide(success, [&](ServerSave& copy) {
            const auto& character =
                First(copy.characters, [&](const auto& any) { return any->trustCharacter->Id == data->id; });
            const bool can = CustomerLogic::CanStartStoryChain(*character, copy.characters);
            if (can) {
                CustomerLogic::StartStoryChain(data->id, CustomersOf(copy), copy.characters, copy.missions, copy.claim);
            }
            return BaseResponse(OkIf(can));
        });
    }

    RequestTask CompleteStorySubOrder(const Ref<GenericValidationData>& data,
                                      const Reply<BaseResponse>& success) override {
        return Decide(success, [&](ServerSave& copy) {
            const bool can = CustomerLogic::CanCompleteStorySubOrder(data->id, CustomersOf(copy), copy.inventory);
            if (can) {
                CustomerLogic::CompleteStorySubOrder(data->id, CustomersOf(copy), copy.inventory, copy.missions,
                                                     copy.claim);
            }
            return BaseResponse(OkIf(can));
        });
    }

    RequestTask FinishStoryChain(const Reply<BaseResponse>& success) override {
        return Decide(success, [](ServerSave& copy) {
            const bool can = CustomerLogic::CanFinishStoryChain(CustomersOf(copy));
            if (can) {
                CustomerLogic::FinishStoryChain(CustomersOf(copy), copy.characters, copy.missions, copy.claim);
            }
            return BaseResponse(OkIf(can));
        });
    }
};

class RelicPackMockClient final : public IRelicPackClient {
public:
    RequestTask ShowOffer(const Ref<BaseValidationData>&, const Reply<BaseResponse>& success) override {
        return Decide(success, [](ServerSave& copy) {
            const auto& packs = RelicPackData::instances.Values();
            RelicPacksLogic::ShowOffer(*copy.save.trustCharacterSaveData->RelicPackState,
                                       packs.empty() ? nullptr : packs.front());
            return BaseResponse(OK);
        });
    }
};

} // namespace

[[maybe_unused]] const bool s_installed[] = {
    OfflineInstalls::Add<ICraftClient, CraftMockClient>(),
    OfflineInstalls::Add<ICustomerClient, CustomerMockClient>(),
    OfflineInstalls::Add<IRelicPackClient, RelicPackMockClient>(),
};

} // namespace Velmor::Offline
