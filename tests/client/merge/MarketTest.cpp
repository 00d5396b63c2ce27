/*
 * Plays the market against a loopback server: buying, the paid refresh, the renewal of expired
 * offers and the prompts that lead to a resource. The fixture starts the game with a known stock,
 * expiry and purse; a test then queues answers by path, taps through the menu and compares labels,
 * amounts and received requests. Pausing the server shows what the game does before an answer, and
 * AwaitAnswers lets the open requests finish before results are read.
 */
#include "client/designdata/buyables/MergeMarketScriptables.h"
#include "client/merge/market/Market.h"
#include "client/merge/market/MergeMarketButton.h"
#include "client/merge/market/MergeMarketDisplay.h"
#include "client/server/ValidationRequestCallbackHandler.h"
#include "client/ui/lists/MenuFilterButton.h"
#include "client/ui/prompts/Prompt.h"
#include "core/serial/Serializer.h"
#include "engine/base/JsonDefaultSettings.h"
#include "engine/base/TimeWrapper.h"
#include "engine/protocol/requests/MergeMapRequests.h"
#include "engine/protocol/responses/MergeMapResponses.h"
#include "engine/save/ResourceSaveData.h"
#include "engine/state/resources/Inventory.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "tests/support/client/GameTest.h"
#include "tests/support/server/LoopbackServer.h"

namespace Velmor {
namespace {

constexpr const char* RenewalPath = "MergeMarket/RefreshMergeMarket";
constexpr const char* RefreshPath = "MergeMarket/PurchaseRefreshMarket";
constexpr const char* PurchasePath = "MergeMarket/Purchase";

// Gives the shared offer and not a copy, so a change made through it holds wherever that offer is
// used.
MergeMarketBuyable& Offer(const char* name) {
    return *MergeMarketBuyableScriptable::Instances[name]->m_baseData;
}

std::vector<Ref<MergeMarketRecord>> Stock(std::initializer_list<const char*> names, int amountLeft) {
    std::vector<Ref<MergeMarketRecord>> records;
    for (const char* name : names) {
        records.push_back(MakeRef<MergeMarketRecord>(&Offer(name), amountLeft));
    }
    return records;
}

void LetPriceRise(const char* name, int increase) {
    // The first purchase is at the base price and the next costs one increase more: with 10, the
    // timber offer goes from 45 to 55. The cast is needed because the instances are handed out as
    // const.
    const_cast<Buyable&>(*Buyable::instances[name]).IncrementalBuyableSteps = {{increase, 1}, {2 * increase, 1}};
}

class MarketTest : public GameTest {
protected:
    void SetUp() override {
        configuration.UseLocalServer(server.Address());
        // The loading screen would otherwise cover the market while an answer is kept waiting.
        configuration.m_slowResponseTime = 60;
        // The address and the server must be ready before the game starts, and the stock below is
        // set after it, so that starting cannot replace it.
        server.ServeThisRun();
        StartGame();
        Market::State().mergeMarketRecords = Stock({"timber_offer", "berry_offer", "herb_offer"}, 5);
        // The offers are still good for an hour and a half; tests of the renewal move this time
        // into the past.
        Market::State().expireTime = TimeWrapper::UtcNow().AddHours(1.5);
        inventory().AddResource(ResourceAmount(Resource::instances["silver"], 1000));
        inventory().AddResource(ResourceAmount(Resource::instances["gem"], 100));
    }

    static Inventory& inventory() { return *ResourceSaveData::Instance().inventory; }
    std::string TextOn(const char* button) { return Named(button)->GetTransform()->FindInChildren<Label>()->Text(); }

    void TapAndSettle(const char* button) {
        TapOn(button);
        RunSeconds(1);
    }
    void OpenMarket() { TapAndSettle("MarketButton"); }

    template <class Response>
    void AnswerNext(const char* path, const Ref<Response>& response) {
        server.AnswerNext(WireAnswer::Ok(ToJson(response, JsonDefaultSettings::GetDefaultSettings())), path);
    }

    void AwaitAnswers() {
        RunUntil([] { return !ValidationRequestCallbackHandler::Instance()->OnGoingRequests(); });
        // Two more frames give the menu time to show what the last answer changed.
        RunFrames(2);
    }

    std::vector<ReceivedRequest> RequestsFor(const char* path) const {
        return Where(server.received, [&](const ReceivedRequest& request) { return request.path == path; });
    }

    LoopbackServer server{configuration.m_engineVersion};
};

TEST_F(MarketTest, PurchasesNameTheirBubbleAndACardShowsTheRisenPrice) {
    LetPriceRise("timber_offer", 10);
    server.FailNext(ResponseStatus::OK, PurchasePath);
    server.FailNext(ResponseStatus::OK, PurchasePath);
    OpenMarket();

    TapOn("Buy");
    // No answer has been awaited yet: the card shows the risen price right after the tap.
    EXPECT_EQ(TextOn("Buy"), "<sprite name=silver> 55");
    TapOn("Buy");
    // Both prices are already paid here, before the answers are awaited.
    EXPECT_EQ(inventory().GetAmount(Resource::instances["silver"]), 1000 - 45 - 55);

    AwaitAnswers();
    const auto bubbleIdOf = [](const ReceivedRequest& request) {
        return FromJson<Ref<MergeMarketValidationData>>(request.body, JsonDefaultSettings::GetDefaultSettings())
            ->bubbleId;
    };
    EXPECT_EQ(Select(RequestsFor(PurchasePath), bubbleIdOf), (std::vector{-1, 1}));
}

TEST_F(MarketTest, APaidRefreshShowsItsPresentPriceAndTheNewExpiry) {
    LetPriceRise("refresh_buyable", 3);
    // 270.9 minutes are 4 hours and 30.9 minutes. The 54 seconds to spare keep the label at 4h 30m
    // while the test runs.
    const MergeMarketRefreshBuyableInfo fresh{Stock({"stone_offer"}, 8), TimeWrapper::UtcNow().AddMinutes(270.9),
                                              Buyable::instances["refresh_buyable"]};
    AnswerNext(RefreshPath, MakeRef<MergeMarketRefreshPurchaseResponse>(ResponseStatus::OK, fresh));
    server.paused = true;
    OpenMarket();
    TapAndSettle("Refresh");
    TapAndSettle("Confirm");
    // Unlike an offer, the refresh is paid only once its answer is in, so the gems are untouched
    // while the server is paused.
    EXPECT_EQ(inventory().GetAmount(Resource::instances["gem"]), 100);

    server.paused = false;
    AwaitAnswers();
    EXPECT_EQ(inventory().GetAmount(Resource::instances["gem"]), 95);
    EXPECT_TRUE(Shows("8 left"));
    EXPECT_TRUE(Shows("4h 30m"));
    // The refresh cost 100 - 95 = 5 gems, and with an increase of 3 the next one costs 8.
    EXPECT_EQ(TextOn("Refresh"), "<sprite name=gem> 8");

    TapAndSettle("Refresh");
    EXPECT_EQ(TextOn("Confirm"), "<sprite name=gem> 8");
}

TEST_F(MarketTest, ExpiredOffersCannotBeBoughtWhileASlowRenewalIsAskedForEveryTenSeconds) {
    // The expiry is kept as well as set, to show later that the refused purchase did not move it.
    const DateTime expiry = Market::State().expireTime = TimeWrapper::UtcNow().AddSeconds(-1);
    server.paused = true;
    OpenMarket();
    TapOn("Buy");
    RunSeconds(1);
    EXPECT_TRUE(Shows("didn't go through"));
    EXPECT_TRUE(Shows("5 left"));
    EXPECT_EQ(Market::State().expireTime, expiry);

    TapAndSettle("CloseButton");
    OpenMarket();
    // Opening, buying, closing, opening again, these eight seconds and the last closing add up to
    // about 13. That is past ten but short of twenty, so two renewals are expected, and reopening
    // the menu must not add a third.
    RunSeconds(8);
    TapAndSettle("CloseButton");

    const auto fresh =
        MakeRef<MergeMarketResponse>(ResponseStatus::OK, Stock({"stone_offer"}, 8), TimeWrapper::UtcNow().AddHours(2));
    // One answer for each of the two renewals that the paused server holds back.
    AnswerNext(RenewalPath, fresh);
    AnswerNext(RenewalPath, fresh);
    server.paused = false;
    AwaitAnswers();
    OpenMarket();
    EXPECT_TRUE(Shows("8 left"));
    EXPECT_EQ(RequestsFor(RenewalPath).size(), 2U);
}

TEST_F(MarketTest, OffersThatArriveExpiredAreAskedForAgainOnlyWithTheNextTick) {
    const DateTime past = Market::State().expireTime = TimeWrapper::UtcNow().AddSeconds(-1);
    // Fifty answers are more than enough for a game that asks again without a pause, which would
    // then reach its fourth request too early.
    for (int answer = 0; answer < 50; ++answer) {
        AnswerNext(RenewalPath, MakeRef<MergeMarketResponse>(ResponseStatus::OK, Stock({"stone_offer"}, 8), past));
    }
    TapOn("MarketButton");
    RunUntil([&] { return !RequestsFor(RenewalPath).empty(); });
    const DateTime start = TimeWrapper::UtcNow();
    RunUntil([&] { return RequestsFor(RenewalPath).size() >= 4; });
    // Three waits lie between the first request and the fourth, and together they must take at
    // least 1.9 seconds.
    EXPECT_GE((TimeWrapper::UtcNow() - start).TotalSeconds(), 1.9);
}

TEST_F(MarketTest, PromptsLeadToAPouchOfTheResourceThatIsLookedFor) {
    Offer("berry_offer").gridItemData = GridItemData::instances["herb_c1"];
    const Handle<MergeMarketButton> entry = World::Find<MergeMarketButton>();
    entry->m_resourceToFindInMenu = Resource::instances["alchemyherbs"];
    const auto prompted = [] { return World::Find<Prompt>()->GetPromptElement(); };
    OpenMarket();
    // Opening the menu uses up the wish, which is why the last opening below shows no prompt.
    EXPECT_FALSE(entry->m_resourceToFindInMenu);
    EXPECT_EQ(prompted()->Require<MenuFilterButton>()->FilterOption()->m_filter.ToString(), "Material");

    RunSeconds(1);
    TapAndSettle("Materials");
    // Once the filter is tapped, the prompt moves from the filter button to the card of the offer
    // that was given herb_c1.
    EXPECT_EQ(prompted()->FindInParents<MergeMarketDisplay>()->Item()->Name, "berry_offer");

    TapAndSettle("CloseButton");
    OpenMarket();
    EXPECT_FALSE(World::Find<Prompt>());
}

} // namespace
} // namespace Velmor
