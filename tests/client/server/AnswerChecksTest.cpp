#include "client/frame/save/SaveManager.h"
#include "client/server/wrappers/AllianceValidation.h"
#include "client/server/wrappers/LiveOpsValidation.h"
#include "client/server/wrappers/ShopValidation.h"
#include "core/serial/Serializer.h"
#include "engine/base/JsonDefaultSettings.h"
#include "engine/protocol/requests/LiveOpsRequests.h"
#include "engine/save/AllianceSaveData.h"
#include "engine/state/city/Alliance.h"
#include "engine/state/city/AllianceBigOrder.h"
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
