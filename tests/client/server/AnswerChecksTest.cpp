#include "client/frame/save/SaveManager.h"
#include "client/server/wrappers/AllianceValidation.h"
#include "client/server/wrappers/LiveOpsValidation.h"
#include "client/server/wrappers/ShopValidation.h"
#include "core/serial/Serializer.h"
#include "engine/base/JsonDefaultSettings.h"
#include "engine/protocol/requests/LiveOpsRequests.h"
#include "engine/protocol/responses/CraftResponses.h"
#include "engine/save/AllianceSaveData.h"
#include "engine/save/CraftSaveData.h"
#include "engine/save/ResourceSaveData.h"
#include "engine/state/city/Alliance.h"
#include "engine/state/city/AllianceBigOrder.h"
#include "engine/state/craft/CraftSlot.h"
#include "engine/state/resources/CraftedItemRecord.h"
#include "engine/state/resources/Inventory.h"
#include "engine/state/resources/ResourceRecord.h"
#include "tests/client/server/OnlineTest.h"
#include "tests/support/engine/BoardDesign.h"
#include "tests/support/engine/TestDesign.h"

namespace Velmor {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class AnswerChecksTest : public OnlineTest {
protected:
    void SetUp() override { LogIn(); }

    static std::string SaveText() {
        return ToJson(SaveManager::SaveInstance(), JsonDefaultSettings::GetDefaultAndLiveDataCompressedSettings());
    }

    /// The player's alliance as the server would send it, less its batches of big orders.
    std::string AllianceWithoutOrders() {
        BaseResponse answer(ResponseStatus::OK);
        answer.alliance = server.account.Save()->allianceData->alliance->DeepClone();
        answer.alliance->Id = 15;
        answer.alliance->batchOrders.clear();
        return ToJson(answer, JsonDefaultSettings::GetDefaultSettings());
    }
};

std::string Gift(const std::string& members) {
    return R"({"status":2,"redeemCodeAmountData":{)" + members + "}}";
}

std::string Mail(const std::string& gift) {
    return R"({"status":2,"mailBoxState":{"mailBoxSaveStates":[{"mailBoxLiveCrossSave":)"
           R"({"liveDataId":7,"title":"t","message":"m","redeemCodeAmountData":)" +
           gift + "}}]}}";
}

std::string Craft(int quality, int amount) {
    return R"({"status":2,"craftSlotId":1,"randomedQuality":)" + std::to_string(quality) + R"(,"craftAmount":)" +
           std::to_string(amount) + "}";
}

std::string CraftEndingAt(DateTime completion) {
    return ToJson(StartCraftServerResponse(ResponseStatus::OK, {}, completion, 1, ItemQuality::Common, 1, false),
                  JsonDefaultSettings::GetDefaultSettings());
}

Ref<CraftSlot> SlotOf(int good, int amount) {
    const auto slot = MakeRef<CraftSlot>();
    slot->Id = 2;
    slot->craftedResource = Resource::GetInstanceOrEmpty(good);
    slot->amount = amount;
    slot->itemQuality = ItemQuality::Common;
    return slot;
}

std::string BoughtSlot(int good, int amount) {
    return ToJson(UnlockNextCraftSlotServerResponse(ResponseStatus::OK, SlotOf(good, amount)),
                  JsonDefaultSettings::GetDefaultSettings());
}

/// The members of a gift of board items, "Id:count" each.
std::string Items(std::initializer_list<std::pair<int, int64_t>> entries) {
    std::string members;
    for (const auto& [id, count] : entries) {
        members += (members.empty() ? "" : ",") + std::string(R"({"gridItemData":)") + std::to_string(id) +
                   R"(,"amount":)" + std::to_string(count) + "}";
    }
    return R"("gridItemAmounts":[)" + members + "]";
}

TEST_F(AnswerChecksTest, AHostileAnswerIsRefusedWithItsReasonAndTheSaveIsLeftAsItWas) {
    const auto redeem = [this] {
        RedeemCodeValidation::ClaimRedeemCode(MakeRef<RedeemCodeValidationData>("CODE"), Note("applied"));
    };
    const auto mails = [this] { MailBoxValidation::GetMails(Note("applied")); };
    const auto craft = [this] {
        CraftValidationWrapper::StartCraftItem(*CraftRecipe::GetInstance(TestResource::Potion), [] {}, Note("applied"));
    };
    const auto buySlot = [this] { CraftValidationWrapper::UnlockNextCraftSlot(true, Note("applied")); };
    struct Case {
        std::string name;
        std::function<void()> send;
        std::string body;
        std::string reason;
    };
    const Case cases[] = {
        {"countless items", redeem, Gift(Items({{TestItem::Seed, 2147483647}})),
         "count of board items is 2147483647, outside 0"},
        {"items beyond the bound in two entries", redeem, Gift(Items({{TestItem::Seed, 60}, {TestItem::Seed, 60}})),
         "count of board items is 60, outside 0 to 40"},
        {"a negative count of items", redeem, Gift(Items({{TestItem::Seed, -3}})), "is -3, outside"},
        {"an unknown item", redeem, Gift(Items({{9999, 1}})),
         "gift board item names 9999, which this game does not know"},
        {"no item", redeem, Gift(R"("gridItemAmounts":[{"amount":1}])"), "gift board item is missing"},
        {"negative gems", redeem, Gift(R"("resourceAmounts":["2,-1000"])"), "amount of gem is -1000"},
        {"negative tokens", redeem, Gift(R"("tokenAmounts":[{"trustCharId":1,"amount":-5}])"), "tokens is -5"},
        {"a letter of countless items", mails, Mail("{" + Items({{TestItem::Seed, 2147483647}}) + "}"),
         "mail's gift count of board items is 2147483647"},
        {"a letter of an unknown item", mails, Mail("{" + Items({{9999, 1}}) + "}"), "names 9999"},
        {"a letter of negative gems", mails, Mail(R"({"resourceAmounts":["2,-1000"]})"), "amount of gem is -1000"},
        {"no letter", mails, R"({"status":2,"mailBoxState":{"mailBoxSaveStates":[null]}})", "mail is missing"},
        {"a quality beyond epic", craft, Craft(99, 1), "randomedQuality is 99, which is no ItemQuality"},
        {"a negative craft", craft, Craft(2, -5), "craftAmount is -5, outside 1"},
        {"no craft", craft, Craft(2, 0), "craftAmount is 0, outside 1"},
        {"more than a double craft", craft, Craft(2, 3), "craftAmount is 3, outside 1 to 2"},
        {"countless goods", craft, Craft(2, 2147483647), "craftAmount is 2147483647, outside 1 to 2"},
        {"a craft that ends at the end of time", craft, CraftEndingAt(TimeWrapper::MaxValue),
         "completionTime is the end of time"},
        {"no bought slot", buySlot, R"({"status":2})", "craftSlot is missing"},
        {"a bought slot of a thousand goods", buySlot, BoughtSlot(TestResource::Potion, 1000),
         "craft slot's amount is 1000, outside 1 to 2"},
        {"a bought slot of an unknown good", buySlot, BoughtSlot(9999, 1), "craftedResource names 9999"},
    };
    const std::string before = SaveText();
    const int alliance = AllianceSaveData::Instance().alliance->Id;
    for (const Case& given : cases) {
        SCOPED_TRACE(given.name);
        events.clear();
        complaints.clear();
        server.AnswerNext(WireAnswer::Ok(given.body));
        given.send();
        Settle();
        EXPECT_THAT(events, Not(Contains("applied")));
        EXPECT_THAT(complaints, Contains(HasSubstr(given.reason)));
        EXPECT_EQ(SaveText(), before);
        EXPECT_EQ(AllianceSaveData::Instance().alliance->Id, alliance);
    }
}

TEST_F(AnswerChecksTest, AnAllianceThatLacksAPartIsSetAsideOnceAndTheRestOfTheAnswerIsTaken) {
    const int alliance = AllianceSaveData::Instance().alliance->Id;
    for (int time = 0; time < 2; ++time) {
        server.AnswerNext(WireAnswer::Ok(AllianceWithoutOrders()));
        AllianceValidationWrapper::CompleteOrder(AllianceBigOrder(), InvestmentBuildingType::Bank, Note("applied"));
        Settle();
    }
    EXPECT_THAT(events, ElementsAre("applied", "applied"));
    EXPECT_THAT(complaints, ElementsAre(HasSubstr("alliance 15 lacks a part")));
    EXPECT_EQ(AllianceSaveData::Instance().alliance->Id, alliance);
}

TEST_F(AnswerChecksTest, ABoughtSlotThatIsRefusedIsToldOfAndNothingIsPaid) {
    const size_t slots = CraftSaveData::Instance().craftSlots.size();
    server.AnswerNext(WireAnswer::Ok(BoughtSlot(TestResource::Potion, 1000)));
    CraftValidationWrapper::UnlockNextCraftSlot(true, Note("applied"));
    Settle();
    EXPECT_THAT(events, Not(Contains("applied")));
    EXPECT_EQ(ShownTooltip(), "error parsing json from server");
    EXPECT_EQ(CraftSaveData::Instance().craftSlots.size(), slots);

    server.AnswerNext(WireAnswer::Ok(BoughtSlot(TestResource::Potion, 0)));
    CraftValidationWrapper::UnlockNextCraftSlot(true, Note("applied"));
    Settle();
    EXPECT_THAT(events, Contains("applied")) << "An empty slot is what a purchase brings.";
}

TEST_F(AnswerChecksTest, ASlotOrACountThatNoPlayMakesInTheSaveOfALoginIsSetAsideAndTheRestIsInstalled) {
    server.account.Edit([](PlayerSave& save) {
        CraftSlot& slot = *save.craftSaveData->craftSlots.at(0);
        slot.craftedResource = Resource::GetInstance(TestResource::Potion);
        slot.amount = 2147483647;
        slot.itemQuality = ItemQuality::Common;
        slot.completionTime = TimeWrapper::UtcNow() - TimeSpan::FromMinutes(1);
        Inventory& purse = *save.resourceSaveData->inventory;
        purse.GetRecord<CountedRecord>(Resource::GetInstance(TestResource::Gem))->amount = -1000;
        purse.GetRecord<CountedRecord>(Resource::GetInstance(TestResource::Silver))->amount = 70;
    });
    complaints.clear();
    LogIn();
    EXPECT_THAT(complaints, testing::UnorderedElementsAre(
                                HasSubstr("The craft slot 1 is set aside: The craft slot's amount is 2147483647"),
                                HasSubstr("resource record's amount is -1000, outside 0")));
    const CraftSlot& installed = *CraftSaveData::Instance().craftSlots.at(0);
    EXPECT_EQ(installed.amount, 2147483647) << "The slot is kept as it came.";
    EXPECT_TRUE(installed.Fault());
    const Inventory& held = *ResourceSaveData::Instance().inventory;
    EXPECT_EQ(held.GetAmount(Resource::GetInstance(TestResource::Gem)), 0);
    EXPECT_EQ(held.GetAmount(Resource::GetInstance(TestResource::Silver)), 70);
}

TEST_F(AnswerChecksTest, ASoundAnswerOfTheSameKindsIsTakenIn) {
    server.AnswerNext(WireAnswer::Ok(Gift(Items({{TestItem::Seed, 60}, {TestItem::Seed, 40}}))));
    RedeemCodeValidation::ClaimRedeemCode(MakeRef<RedeemCodeValidationData>("CODE"), Note("redeemed"));
    server.AnswerNext(WireAnswer::Ok(Mail(R"({"resourceAmounts":["2,0"]})")));
    MailBoxValidation::GetMails(Note("mailed"));
    Settle();
    EXPECT_THAT(events, ElementsAre("redeemed", "mailed"));
    EXPECT_THAT(complaints, IsEmpty());
}

} // namespace
} // namespace Velmor
