/*
 * Feeds the client server answers and login saves that parse but hold values no play could make,
 * and checks what is kept of them. Small builders write the JSON bodies; a test arms the server
 * with one, sends a request through a validation wrapper or logs in, lets it settle, then looks at
 * the noted events, the complaints and the save singletons. Two treatments are told apart. A gift
 * or craft that fails is refused whole, while a letter, alliance or saved slot that fails is set
 * aside and the rest of its answer goes in.
 */
#include "client/community/liveops/MailBoxManagerMB.h"
#include "client/frame/save/SaveManager.h"
#include "client/server/login/LoginManager.h"
#include "client/server/wrappers/AllianceValidation.h"
#include "client/server/wrappers/LiveOpsValidation.h"
#include "client/server/wrappers/ShopValidation.h"
#include "core/serial/Serializer.h"
#include "engine/base/JsonDefaultSettings.h"
#include "engine/logic/liveops/MailBoxLogic.h"
#include "engine/protocol/requests/LiveOpsRequests.h"
#include "engine/protocol/responses/CraftResponses.h"
#include "engine/save/AllianceSaveData.h"
#include "engine/save/CraftSaveData.h"
#include "engine/save/GridSaveData.h"
#include "engine/save/ResourceSaveData.h"
#include "engine/save/SaveSections.h"
#include "engine/state/city/Alliance.h"
#include "engine/state/city/AllianceBigOrder.h"
#include "engine/state/craft/CraftSlot.h"
#include "engine/state/liveops/MailBoxState.h"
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
using testing::UnorderedElementsAre;

// Reads the live inventory afresh on each call, so a number kept before a claim can be compared
// with one taken after it.
int Gems() {
    return ResourceSaveData::Instance().inventory->GetAmount(Resource::GetInstance(TestResource::Gem));
}

// Follows the mailbox pointer unchecked, so a save that has a mailbox must be installed first.
MailBoxState& Box() {
    return *MailBoxSaveData::Instance().mailBoxLiveState;
}

// An id that is not in the box gives an empty Ref, so a test must assert that the letter is there
// before it looks inside.
Ref<MailBoxSaveState> LetterInBox(int id) {
    return FirstOrDefault(Box().mailBoxSaveStates, [&](const Ref<MailBoxSaveState>& letter) {
        return letter->mailBoxLiveCrossSave.liveDataId == id;
    });
}

/// Pays the letter as the mailbox does once the server has agreed.
bool Claim(int id) {
    // Runs the rule straight on the live box, bubbles and inventory with no request between, so
    // the outcome can be checked at once: false and unchanged gems for a letter set aside, true
    // and the gift paid for a sound one.
    return MailBoxLogic::ClaimMail(Box(), id, GridSaveData::Instance().bubbles, *ResourceSaveData::Instance().inventory,
                                   {});
}

/// How many of the lines hold the text.
int Told(const std::vector<std::string>& lines, std::string_view text) {
    // Counts lines and not occurrences, so a line that holds the text twice still counts once. A
    // result of 1 after two polls therefore proves that the second poll logged nothing more about
    // it.
    return CountIf(lines, [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

class AnswerChecksTest : public OnlineTest {
protected:
    void SetUp() override { LogIn(); }

    // Turns the whole live save into one string, so that a single comparison notices a change in
    // whatever is written of it.
    static std::string SaveText() {
        return ToJson(SaveManager::SaveInstance(), JsonDefaultSettings::GetDefaultAndLiveDataCompressedSettings());
    }

    /// The player's alliance as the server would send it, less its batches of big orders.
    std::string AllianceWithoutOrders() {
        BaseResponse answer(ResponseStatus::OK);
        // The clone keeps the new id and the cleared batches out of the alliance that the account
        // handed over.
        answer.alliance = server.account.Save()->allianceData->alliance->DeepClone();
        answer.alliance->Id = 15;
        // The missing batches are the one damage here; the id above merely tells this alliance
        // from the player's own.
        answer.alliance->batchOrders.clear();
        return ToJson(answer, JsonDefaultSettings::GetDefaultSettings());
    }
};

// Takes bare members and adds the braces itself, unlike a letter's gift, which must come with its
// own. Status 2 is success, so a refusal can come only from what the gift holds.
std::string Gift(const std::string& members) {
    return R"({"status":2,"redeemCodeAmountData":{)" + members + "}}";
}

/// One letter of a mail answer.
std::string Letter(int id, const std::string& gift) {
    // The gift goes in as it stands, so it must be a whole JSON object, braces included.
    return R"({"mailBoxLiveCrossSave":{"liveDataId":)" + std::to_string(id) +
           R"(,"title":"t","message":"m","redeemCodeAmountData":)" + gift + "}}";
}

// Puts the text between the brackets of the list, so the caller writes the commas between letters
// and may slip in something that is no letter, such as null.
std::string Mails(const std::string& letters) {
    return R"({"status":2,"mailBoxState":{"mailBoxSaveStates":[)" + letters + "]}}";
}

std::string Mail(const std::string& gift) {
    return Mails(Letter(7, gift));
}

// Plain numbers are written, not enum values or checked amounts, so a quality of 99 or an amount
// of -5 gets as far as the client's own checks.
std::string Craft(int quality, int amount) {
    return R"({"status":2,"craftSlotId":1,"randomedQuality":)" + std::to_string(quality) + R"(,"craftAmount":)" +
           std::to_string(amount) + "}";
}

// Built from the response type instead of by hand, so that the date is written in the form the
// serializer reads back.
std::string CraftEndingAt(DateTime completion) {
    return ToJson(StartCraftServerResponse(ResponseStatus::OK, {}, completion, 1, ItemQuality::Common, 1, false),
                  JsonDefaultSettings::GetDefaultSettings());
}

Ref<CraftSlot> SlotOf(int good, int amount) {
    const auto slot = MakeRef<CraftSlot>();
    slot->Id = 2;
    // An id without a design, such as 9999, must be carried into the JSON here, since it is the
    // reading of the answer that has to refuse it.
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
        // The comma goes before each entry but the first, so an empty list gives an empty array.
        // An id may be repeated: two entries of 60 seeds stay two objects, which lets a test reach
        // the bound by their sum.
        members += (members.empty() ? "" : ",") + std::string(R"({"gridItemData":)") + std::to_string(id) +
                   R"(,"amount":)" + std::to_string(count) + "}";
    }
    return R"("gridItemAmounts":[)" + members + "]";
}

// A code's answer holds one gift: one that fails is refused as the server's refusal is, which the player hears of, and
// no save is fetched again. A craft answer holds nothing that can be taken without its record.
TEST_F(AnswerChecksTest, AHostileAnswerIsRefusedWithItsReasonAndTheSaveIsLeftAsItWas) {
    const auto redeem = [this] {
        RedeemCodeValidation::ClaimRedeemCode(MakeRef<RedeemCodeValidationData>("CODE"), Note("applied"),
                                              Note("refused"));
    };
    const auto craft = [this] {
        CraftValidationWrapper::StartCraftItem(*CraftRecipe::GetInstance(TestResource::Potion), [] {}, Note("applied"));
    };
    const auto buySlot = [this] { CraftValidationWrapper::UnlockNextCraftSlot(true, Note("applied")); };
    // The reason is a part of the expected complaint, not its whole text. The gift flag marks the
    // cases sent with a refusal callback, whose events can be checked exactly.
    struct Case {
        std::string name;
        std::function<void()> send;
        std::string body;
        std::string reason;
        bool gift = false;
    };
    // The bound of 100 board items holds for the gift as a whole: the first entry of 60 leaves
    // room for 40, so the second 60 is reported as outside 0 to 40. For crafts the range is 1 to
    // 2, so both 0 and 3 lie one step outside it.
    const Case cases[] = {
        {"countless items", redeem, Gift(Items({{TestItem::Seed, 2147483647}})),
         "count of board items is 2147483647, outside 0", true},
        {"items beyond the bound in two entries", redeem, Gift(Items({{TestItem::Seed, 60}, {TestItem::Seed, 60}})),
         "count of board items is 60, outside 0 to 40", true},
        {"a negative count of items", redeem, Gift(Items({{TestItem::Seed, -3}})), "is -3, outside", true},
        {"an unknown item", redeem, Gift(Items({{9999, 1}})),
         "gift board item names 9999, which this game does not know", true},
        {"no item", redeem, Gift(R"("gridItemAmounts":[{"amount":1}])"), "gift board item is missing", true},
        {"negative gems", redeem, Gift(R"("resourceAmounts":["2,-1000"])"), "amount of gem is -1000", true},
        {"negative tokens", redeem, Gift(R"("tokenAmounts":[{"trustCharId":1,"amount":-5}])"), "tokens is -5", true},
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
    // One snapshot serves all the cases, because none of them may change the save; a slip in one
    // case would also fail those after it.
    const std::string before = SaveText();
    const int alliance = AllianceSaveData::Instance().alliance->Id;
    for (const Case& given : cases) {
        SCOPED_TRACE(given.name);
        events.clear();
        complaints.clear();
        // The answer has to be lined up before the request is sent, or the request would not meet
        // it.
        server.AnswerNext(WireAnswer::Ok(given.body));
        given.send();
        Settle();
        // Other events may follow a refused craft, which has no error callback, so here it matters
        // just that the success callback did not run.
        EXPECT_THAT(events, Not(Contains("applied")));
        if (given.gift) {
            EXPECT_THAT(events, ElementsAre("refused"));
        }
        EXPECT_THAT(complaints, Contains(HasSubstr(given.reason)));
        EXPECT_EQ(SaveText(), before);
        EXPECT_EQ(AllianceSaveData::Instance().alliance->Id, alliance);
    }
}

// Each letter that fails is set aside: it stays in the box, so that it is not delivered again and is written back as
// it came, but shows nowhere and pays nothing; the others come in, and a poll that brings it again fetches no save.
TEST_F(AnswerChecksTest, ALetterThatFailsIsSetAsideOnceAndTheRestOfTheMailIsTaken) {
    struct Case {
        std::string name;
        std::string gift;
        std::string reason;
    };
    // The 101 is one past the bound of 100 that its complaint names.
    const Case cases[] = {
        {"countless items", "{" + Items({{TestItem::Seed, 2147483647}}) + "}",
         "letter's gift count of board items is 2147483647"},
        {"items beyond the bound", "{" + Items({{TestItem::Seed, 101}}) + "}", "is 101, outside 0 to 100"},
        {"an unknown item", "{" + Items({{9999, 1}}) + "}", "names 9999"},
        {"negative gems", R"({"resourceAmounts":["2,-1000"]})", "amount of gem is -1000"},
    };
    // Taken before the loop, since the letters pile up in the box: four cases bring eight letters,
    // and the count must grow by four. The good ones are claimed by then, so claiming must not
    // lower it.
    const int unread = MailBoxManagerMB::UnreadCount(Box());
    int id = 100;
    for (const Case& given : cases) {
        SCOPED_TRACE(given.name);
        events.clear();
        complaints.clear();
        server.received.clear();
        // Ids run 101 and 102, then 103 and 104, and so on. Each case needs fresh ones, because a
        // letter already in the box is neither delivered nor complained of again.
        const int bad = ++id;
        const int good = ++id;
        const int gems = Gems();
        const std::string body = Mails(Letter(bad, given.gift) + "," + Letter(good, R"({"resourceAmounts":["2,5"]})"));
        // The second poll brings the same body again, to show that a letter already set aside
        // causes no new complaint.
        for (int poll = 0; poll < 2; ++poll) {
            server.AnswerNext(WireAnswer::Ok(body));
            MailBoxManagerMB::LoadMails();
            Settle();
        }
        EXPECT_THAT(events, IsEmpty());
        EXPECT_THAT(server.Paths(), ElementsAre("MailBox/GetMails", "MailBox/GetMails"));
        EXPECT_EQ(Told(complaints, Format("The letter {0} is set aside", bad)), 1);
        EXPECT_EQ(Told(complaints, given.reason), 1);
        // With one complaint in all, the two counts above must have found the same line, so it
        // names both the letter and the reason.
        EXPECT_EQ(complaints.size(), 1);
        // Both letters must be in the box, the bad one too, and the checks below follow these
        // pointers.
        ASSERT_TRUE(LetterInBox(bad) && LetterInBox(good));
        EXPECT_FALSE(MailBoxSaveState::IsSound(LetterInBox(bad)));
        EXPECT_TRUE(MailBoxSaveState::IsSound(LetterInBox(good)));
        EXPECT_FALSE(Claim(bad));
        EXPECT_FALSE(LetterInBox(bad)->rewardsClaimed);
        EXPECT_EQ(Gems(), gems);
        EXPECT_TRUE(Claim(good));
        // The text "2,5" means five of resource 2, the gem, so a good letter adds exactly 5.
        EXPECT_EQ(Gems(), gems + 5);
    }
    // The good letter of each case, and none of the bad.
    EXPECT_EQ(MailBoxManagerMB::UnreadCount(Box()), unread + std::ssize(cases));
}

// A null between the letters has no id to be remembered by, and still two polls must give a single
// complaint.
TEST_F(AnswerChecksTest, AGapInTheMailIsLeftOutAndTheLettersAroundItAreTaken) {
    for (int poll = 0; poll < 2; ++poll) {
        server.AnswerNext(WireAnswer::Ok(Mails("null," + Letter(9, R"({"resourceAmounts":["2,5"]})"))));
        MailBoxManagerMB::LoadMails();
        Settle();
    }
    EXPECT_THAT(events, IsEmpty());
    EXPECT_THAT(complaints, ElementsAre(HasSubstr("letter is missing")));
    EXPECT_TRUE(MailBoxSaveState::IsSound(LetterInBox(9)));
}

TEST_F(AnswerChecksTest, AnAllianceThatLacksAPartIsSetAsideOnceAndTheRestOfTheAnswerIsTaken) {
    const int alliance = AllianceSaveData::Instance().alliance->Id;
    // The same alliance comes twice: both requests succeed, but it is complained of once.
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
    // The player sees the same text as for a body that cannot be read at all.
    EXPECT_EQ(ShownTooltip(), "error parsing json from server");
    EXPECT_EQ(CraftSaveData::Instance().craftSlots.size(), slots);

    // An amount of 0 passes, although the complaint about 1000 goods names a range of 1 to 2: a
    // slot with nothing in it is not held to that range.
    server.AnswerNext(WireAnswer::Ok(BoughtSlot(TestResource::Potion, 0)));
    CraftValidationWrapper::UnlockNextCraftSlot(true, Note("applied"));
    Settle();
    EXPECT_THAT(events, Contains("applied")) << "An empty slot is what a purchase brings.";
}

TEST_F(AnswerChecksTest, ASlotOrACountThatNoPlayMakesInTheSaveOfALoginIsSetAsideAndTheRestIsInstalled) {
    // The account is changed after the login of SetUp, so it takes the second login below to bring
    // the damage to the client.
    server.account.Edit([](PlayerSave& save) {
        CraftSlot& slot = *save.craftSaveData->craftSlots.at(0);
        slot.craftedResource = Resource::GetInstance(TestResource::Potion);
        slot.amount = 2147483647;
        slot.itemQuality = ItemQuality::Common;
        // The end lies a minute back, so the slot is one whose craft is over and the amount is all
        // that is wrong with it.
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
    // The two faults end differently: the slot keeps its impossible amount and reports a fault,
    // while the gem record of -1000 reads as 0. The 70 silver beside it come through.
    const CraftSlot& installed = *CraftSaveData::Instance().craftSlots.at(0);
    EXPECT_EQ(installed.amount, 2147483647) << "The slot is kept as it came.";
    EXPECT_TRUE(installed.Fault());
    const Inventory& held = *ResourceSaveData::Instance().inventory;
    EXPECT_EQ(held.GetAmount(Resource::GetInstance(TestResource::Gem)), 0);
    EXPECT_EQ(held.GetAmount(Resource::GetInstance(TestResource::Silver)), 70);
}

TEST_F(AnswerChecksTest, ASoundAnswerOfTheSameKindsIsTakenIn) {
    // The upper edge of the bound: 60 leaves room for 40, and 40 is just what the second entry
    // asks for. The letter below tries the lower edge with 0 gems.
    server.AnswerNext(WireAnswer::Ok(Gift(Items({{TestItem::Seed, 60}, {TestItem::Seed, 40}}))));
    RedeemCodeValidation::ClaimRedeemCode(MakeRef<RedeemCodeValidationData>("CODE"), Note("redeemed"));
    server.AnswerNext(WireAnswer::Ok(Mail(R"({"resourceAmounts":["2,0"]})")));
    MailBoxValidation::GetMails(Note("mailed"));
    Settle();
    EXPECT_THAT(events, ElementsAre("redeemed", "mailed"));
    EXPECT_THAT(complaints, IsEmpty());
}

/// Logs in by hand, so that each request of the login is seen.
class HostileLoginTest : public OnlineTest {};

// What fails of the server's alliance and of the letters in its save is set aside, and the player gets in: the login
// is taken once with the rest of its save, and no save is fetched again.
TEST_F(HostileLoginTest, ALoginWhoseAllianceAndLettersFailIsTakenAndThePlayerPlaysOnTheirOwnAlliance) {
    const SerializerSettings settings = JsonDefaultSettings::GetDefaultSettings();
    int alliance = 0;
    std::string stored;
    server.account.Edit([&](PlayerSave& save) {
        Alliance& own = *save.allianceData->alliance;
        alliance = own.Id;
        // Without the batches of one building type the alliance is no longer whole, though all
        // else in it is sound.
        std::erase_if(own.batchOrders, [](const Ref<AllianceBatchOrder>& batch) {
            return batch->buildingType == InvestmentBuildingType::Bank;
        });
        // Must be written after the batches are gone, since this text is what the alliance set
        // aside and the one saved to disk are compared with. The comparisons use the same
        // settings, or equal alliances could give different texts.
        stored = ToJson(own, settings);
        const auto letter = [](int id, int gems) {
            const Ref<MailBoxSaveState> mail = MakeRef<MailBoxSaveState>();
            mail->mailBoxLiveCrossSave = {.liveDataId = id, .title = "t"};
            mail->mailBoxLiveCrossSave.redeemCodeAmountData.resourceAmounts = {
                ResourceAmount(Resource::GetInstance(TestResource::Gem), gems)};
            return mail;
        };
        save.mailBoxSaveData->mailBoxLiveState->mailBoxSaveStates = {letter(7, -1000), letter(8, 5)};
    });

    SignIn();
    server.acceptsToken = [](const std::string& token) { return token == Token(); };
    bool installed = false;
    // A failed assertion inside the callback leaves just the callback. The flag then stays false,
    // and the assertion on it after the frames have run ends the test.
    LoginManager::ServerLogin([&](bool success, Ptr<const PlayerLoginResponse> answer) {
        ASSERT_TRUE(success);
        SaveManager::LoadLocalSaveAndSetSaveFromLoginResponse(*answer,
                                                              [&](bool done, const std::string&) { installed = done; });
    });
    Settle();
    // The extra frames give a second login or a fetch of the save time to be sent, so that the
    // path checks below would catch it.
    RunFrames(30);
    Settle();

    ASSERT_TRUE(installed);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_EQ(CountIf(server.Paths(), [](const std::string& path) { return path == "Player/Login"; }), 1);
    EXPECT_THAT(server.Paths(), Not(Contains("Player/GetSave")));
    const AllianceSaveData& section = AllianceSaveData::Instance();
    // The player goes on with a whole alliance of another id, while the one from the server is
    // kept beside it unchanged.
    EXPECT_TRUE(section.alliance->IsWhole());
    EXPECT_NE(section.alliance->Id, alliance);
    ASSERT_TRUE(section.setAside);
    EXPECT_EQ(ToJson(*section.setAside, settings), stored);
    EXPECT_EQ(Told(complaints, Format("The alliance {0} is set aside", alliance)), 1);
    EXPECT_EQ(Told(complaints, "The letter 7 is set aside"), 1);
    EXPECT_EQ(complaints.size(), 2);

    const int gems = Gems();
    EXPECT_FALSE(Claim(7));
    EXPECT_EQ(Gems(), gems);
    EXPECT_TRUE(Claim(8));
    EXPECT_EQ(Gems(), gems + 5);

    // Saving must write the alliance that was set aside, not the one the player plays on
    // meanwhile, or the server's data would be lost from the disk.
    SaveManager::Save();
    const Ref<PlayerSave> written = SaveManager::LoadPlayerSaveFromDisk();
    EXPECT_EQ(ToJson(*written->allianceData->alliance, settings), stored) << "It was not written back as it came";
}

} // namespace
} // namespace Velmor
