/*
 * Tests the two ways a gift reaches the player, by mail and by redeem code, and the payers in
 * Gifts. One gift with items, gems and trust tokens serves most tests, and its effects are read
 * from the grid's bubbles, the inventory and the miller's trust progress. A mail must first be put
 * in the box, and its claim pays every kind of content, while a code pays just one kind. The last
 * tests feed in faulty gifts and unusable codes and expect nothing to be paid.
 */
#include "engine/data/board/items/GridItemData.h"
#include "engine/data/resources/ResourceExtensions.h"
#include "engine/logic/liveops/Gifts.h"
#include "engine/logic/liveops/MailBoxLogic.h"
#include "engine/logic/liveops/RedeemCodeLogic.h"
#include "engine/state/base/RecordChecks.h"
#include "engine/state/board/GridItemBubble.h"
#include "engine/state/trust/UnlockedTrustCharacter.h"
#include "tests/support/engine/SaveTest.h"

namespace Velmor {
namespace {

using namespace TestResource;
using testing::ElementsAre;
using testing::IsEmpty;

class Gift : public SaveTest {
protected:
    // Fills only the cross-save part. The mail's own Id and Version, by which the registered list
    // is compared, are left to the caller.
    static Ref<MailBoxLiveData> Mail(int id, std::optional<int> toPlayerId = std::nullopt) {
        const auto mail = MakeRef<MailBoxLiveData>();
        mail->mailBoxLiveDataCrossSave = {id, "Hi", "Gift", toPlayerId, {}, "box"};
        return mail;
    }

    // Fetched from the save on each call, so that it still fits after a test reloads.
    MailBoxState& box() const { return *save->mailBoxSaveData->mailBoxLiveState; }
    bool ClaimMail(int id) const { return MailBoxLogic::ClaimMail(box(), id, grid().bubbles, inventory(), {miller}); }
    // Claims the fixture's gift as it stands, so clearing one of its lists changes what the next
    // call pays.
    bool Redeem() const { return RedeemCodeLogic::ClaimRedeemCodeClient(inventory(), grid().bubbles, {miller}, gift); }

    // The designs are declared before the gift because members are initialised in that order and
    // the gift finds its items by Id. Its lists pair up by position: two acorns and one cone, 100
    // gems, 9 tokens for character 7002 and 4 for the miller.
    const Ptr<const GridItemData> acorn = &AddDesign<GridItemData>(7001, "gift_acorn");
    const Ptr<const GridItemData> cone = &AddDesign<GridItemData>(7002, "gift_cone");
    const Ref<UnlockedTrustCharacter> miller =
        MakeRef<UnlockedTrustCharacter>(&AddDesign<TrustCharacterData>(7001, "miller"));
    /// Character 7002 is not unlocked.
    RedeemCodeAmountData gift =
        RedeemCodeAmountData::ConvertToRedeemCodeAmountData({7001, 7002}, {2, 1}, {Gem}, {100}, {7002, 7001}, {9, 4});
};

TEST_F(Gift, AMailIsDeliveredOnceToThoseItIsMeantFor) {
    const auto archived = Mail(4);
    archived->archived = true;
    // For player 7, mail 1 is open to everyone, mail 2 is addressed to them, mail 3 is another
    // player's and mail 4 is archived.
    const std::vector<Ref<const MailBoxLiveData>> live{Mail(1), Mail(2, 7), Mail(3, 8), archived};
    MailBoxLogic::AddNewMailsOnServer(box(), live, 7);
    EXPECT_TRUE(MailBoxLogic::DeleteMail(box(), 1));
    // The deleted mail keeps its entry in the box, which stops this second delivery from bringing
    // it back.
    MailBoxLogic::AddNewMailsOnServer(box(), live, 7);
    // Mail 2 comes again without a recipient. The entry already there wins, so its text below
    // still shows the 7.
    MailBoxLogic::GetMailsOnClient(box(), {Mail(2)->mailBoxLiveDataCrossSave, Mail(5)->mailBoxLiveDataCrossSave});
    EXPECT_TRUE(MailBoxLogic::ReadMail(box(), 5));
    EXPECT_FALSE(MailBoxLogic::ReadMail(box(), 3));

    const auto& entries = box().mailBoxSaveStates;
    EXPECT_THAT(Select(entries, [](const auto& entry) { return entry->mailBoxLiveCrossSave.ToString(); }),
                ElementsAre("MailBoxLiveDataCrossSave 1 Hi Gift  box", "MailBoxLiveDataCrossSave 2 Hi Gift 7 box",
                            "MailBoxLiveDataCrossSave 5 Hi Gift  box"));
    EXPECT_THAT(Select(entries, &MailBoxSaveState::Id), ElementsAre(0, 0, 2));
    EXPECT_THAT(Select(entries, &MailBoxSaveState::read), ElementsAre(false, false, true));
    // Deleting mail 1 and reading mail 5 marked them as modified, while mail 2 is still as it was
    // added.
    EXPECT_THAT(Select(entries, &MailBoxSaveState::isDirty),
                ElementsAre(TrackingStatus::MODIFIED, TrackingStatus::ADDED, TrackingStatus::MODIFIED));
}

TEST_F(Gift, TheServersMailsReplaceTheOldOnesWhenAnIdOrAVersionDiffers) {
    const auto live = [](int id, int version = 1) {
        const Ref<MailBoxLiveData> mail = Mail(id);
        mail->Id = id;
        mail->Version = version;
        return Ref<const MailBoxLiveData>(mail);
    };
    const auto registered = [] {
        return Select(MailBoxLiveData::AllMail(), [](const auto& mail) { return std::pair(mail->Id, mail->Version); });
    };
    using Mails = std::vector<std::pair<int, int>>;

    const Ref<const MailBoxLiveData> first = live(1);
    MailBoxLiveData::SetInstancesIfDifferent({first, live(2)});
    MailBoxLiveData::SetInstancesIfDifferent({live(1), live(2)});
    // Compares addresses: equal Ids and versions must leave the old objects in place, not swap in
    // equal ones.
    EXPECT_EQ(MailBoxLiveData::AllMail().at(0).Get(), first.Get());

    MailBoxLiveData::SetInstancesIfDifferent({live(1), live(3)});
    EXPECT_EQ(registered(), (Mails{{1, 1}, {3, 1}}));
    MailBoxLiveData::SetInstancesIfDifferent({live(1), live(3, 2)});
    EXPECT_EQ(registered(), (Mails{{1, 1}, {3, 2}}));
    // The first mail with Id 4 wins, even though the second has the higher version.
    MailBoxLiveData::SetInstancesIfDifferent({live(4), live(4, 2), live(5)});
    EXPECT_EQ(registered(), (Mails{{4, 1}, {5, 1}}));

    // Mail 6 is sound but must not get in either, because one bad Id refuses the whole list.
    EXPECT_THROW_WITH(MailBoxLiveData::SetInstancesIfDifferent({live(6), live(0)}), InvalidOperationException,
                      "BaseData Id 0 not allowed");
    EXPECT_EQ(registered(), (Mails{{4, 1}, {5, 1}}));
}

TEST_F(Gift, AMailPaysAllThatItHoldsOnceAndAdvancesNoMission) {
    // Keeps the Id rather than the mission, since the mission is looked up again after the reload.
    const int earned = Watch(MissionType::EarnResource)->MissionDescriptionId;
    MailBoxLogic::GetMailsOnClient(box(), {{1, "", "", {}, gift, ""}, {2, "", "", {}, gift, ""}});
    MailBoxLogic::DeleteMail(box(), 2);
    // The claims below run on what was saved, so both the gift and the deletion have to survive
    // it.
    Reload();

    EXPECT_TRUE(ClaimMail(1));
    EXPECT_FALSE(ClaimMail(1));
    EXPECT_FALSE(ClaimMail(2));

    ASSERT_EQ(grid().bubbles.size(), 1);
    // The items share one bubble, with an entry for each piece.
    EXPECT_THAT(grid().bubbles[0]->itemsInBubble, ElementsAre(acorn, acorn, cone));
    EXPECT_EQ(Held(Gem), 100);
    // The 9 tokens for the locked character are dropped without stopping the miller's 4.
    EXPECT_EQ(miller->trustProgress, 4);
    EXPECT_EQ(missions()[earned]->CurrentValue, 0);
}

TEST_F(Gift, ACodePaysOnlyTheFirstKindOfContentThatItHas) {
    // The totals add up over the calls, so each step should change just one of the three numbers.
    const auto paid = [&] { return std::tuple(CountOf(grid().bubbles), Held(Gem), miller->trustProgress); };
    EXPECT_TRUE(Redeem());
    // Items come before resources, and resources before tokens. A kind is reached only when those
    // before it are empty.
    EXPECT_EQ(paid(), std::tuple(1, 0, 0));
    gift.gridItemAmounts.clear();
    EXPECT_TRUE(Redeem());
    EXPECT_EQ(paid(), std::tuple(1, 100, 0));
    gift.resourceAmounts.clear();
    EXPECT_TRUE(Redeem());
    EXPECT_EQ(paid(), std::tuple(1, 100, 4));
    gift.tokenAmounts.clear();
    EXPECT_FALSE(Redeem());
}

// The payers do not lean on their callers' checks: what they cannot pay soundly they leave out.
TEST_F(Gift, ThePayersLeaveOutUnknownDesignsAndNegativeCountsAndPayAtMostTheBoundOfItems) {
    // The acorns alone use up the bound, so the three cones find no room. The unknown design and
    // the count of -5 add nothing and take nothing away.
    gift.gridItemAmounts = {{acorn, 1000}, {GridItemData::GetInstanceOrEmpty(987654), 1}, {cone, -5}, {cone, 3}};
    // One fault each: a negative amount, an unknown resource and a quality that has no name.
    gift.resourceAmounts = {ResourceAmount(Resource::GetInstance(Gem), -1000),
                            ResourceAmount(Resource::GetInstanceOrEmpty(999), 5),
                            ResourceExtensions::AsResourceCost(Resource::GetInstance(Potion), 1, ItemQuality(99))};
    gift.tokenAmounts = {{.trustCharId = 7001, .amount = -50}};
    // Called directly, without the checks that a mail's claim makes first.
    Gifts::PayGridItems(gift, grid().bubbles);
    Gifts::PayResources(gift, inventory());
    Gifts::PayTokens(gift, {miller});

    ASSERT_EQ(grid().bubbles.size(), 1);
    EXPECT_EQ(std::ssize(grid().bubbles[0]->itemsInBubble), RecordChecks::MaxGiftItems);
    EXPECT_TRUE(std::ranges::all_of(grid().bubbles[0]->itemsInBubble, [&](const auto& item) { return item == acorn; }));
    EXPECT_EQ(Held(Gem), 0);
    EXPECT_EQ(miller->trustProgress, 0);
}

// A letter whose gift fails its checks stays in the box as it came, and a claim pays nothing of it.
TEST_F(Gift, ALetterWithAFaultyGiftIsNotPaid) {
    RedeemCodeAmountData negative;
    negative.resourceAmounts = {ResourceAmount(Resource::GetInstance(Gem), -1000)};
    RedeemCodeAmountData countless{.gridItemAmounts = {{acorn, 1000}}};
    RedeemCodeAmountData unnamed;
    unnamed.resourceAmounts = {ResourceExtensions::AsResourceCost(Resource::GetInstance(Potion), 1, ItemQuality(99))};
    // The box accepts faulty letters. They are refused at the claim, not on arrival.
    MailBoxLogic::GetMailsOnClient(
        box(), {{1, "", "", {}, negative, ""}, {2, "", "", {}, countless, ""}, {3, "", "", {}, unnamed, ""}});

    EXPECT_FALSE(ClaimMail(1));
    EXPECT_FALSE(ClaimMail(2));
    EXPECT_FALSE(ClaimMail(3));
    EXPECT_THAT(grid().bubbles, IsEmpty());
    EXPECT_EQ(Held(Gem), 0);
    for (const Ref<MailBoxSaveState>& letter : box().mailBoxSaveStates) {
        EXPECT_FALSE(letter->rewardsClaimed);
        // A letter without a fault yields an empty text here, which fails the match instead of
        // throwing.
        EXPECT_THAT(letter->Fault().value_or(""), testing::HasSubstr("The letter's gift"));
    }
}

TEST_F(Gift, TheServerRefusesAMissingOrRedeemedCode) {
    const auto redeem = [&](const Ref<const RedeemCodeLiveData>& code) {
        // No trust characters are passed, which is enough because this gift pays its items first.
        return RedeemCodeLogic::ClaimRedeemCodeServer(inventory(), code, grid().bubbles, {});
    };
    const auto code = MakeRef<RedeemCodeLiveData>();
    code->redeemCodeAmountData = gift;
    code->redeemedBy = 8;
    EXPECT_FALSE(redeem(nullptr).paid);
    EXPECT_FALSE(redeem(code).paid);
    EXPECT_THAT(grid().bubbles, IsEmpty());

    // With the redeemer cleared, the same code pays, so that field alone caused the refusal above.
    code->redeemedBy.reset();
    EXPECT_EQ(redeem(code).claimedCode, code);
    EXPECT_EQ(grid().bubbles.size(), 1);
}

} // namespace
} // namespace Velmor
