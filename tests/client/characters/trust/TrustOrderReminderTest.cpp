/*
 * Runs the reminder button, the progress display and the popup of a trust order, with a loopback
 * server answering the game. The shared state is currentTrustOrder in the customer save: a test
 * builds an order, assigns it there, and the button or popup notices the change as time passes,
 * which is why waits stand between a change and its check. The progress display is handed its
 * order directly through UpdateElements instead. The popup fixture builds on the reminder fixture
 * and reuses its order, moved into the future.
 */
#include "client/characters/trust/TrustOrderProgressDisplay.h"
#include "client/characters/trust/TrustOrderReminderButton.h"
#include "client/characters/trust/TrustOrderReminderPopup.h"
#include "client/frame/scenes/SceneLoader.h"
#include "client/server/ValidationRequestCallbackHandler.h"
#include "client/shop/customers/OrderDisplay.h"
#include "client/ui/effects/FlyingRewardManager.h"
#include "client/ui/hud/MainUIHelper.h"
#include "client/ui/text/GeneralLocalizations.h"
#include "client/ui/text/TooltipLocalizations.h"
#include "client/ui/windows/WindowManager.h"
#include "core/serial/Serializer.h"
#include "engine/base/JsonDefaultSettings.h"
#include "engine/base/TimeWrapper.h"
#include "engine/data/resources/Resource.h"
#include "engine/data/trust/TrustOrderData.h"
#include "engine/protocol/BaseResponse.h"
#include "engine/save/CustomerSaveData.h"
#include "engine/save/SaveSections.h"
#include "engine/state/customers/CustomerManager.h"
#include "engine/state/trust/TrustOrders.h"
#include "engine/state/trust/UnlockedTrustCharacter.h"
#include "platform/assets/Assets.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "tests/support/client/GameTest.h"
#include "tests/support/server/LoopbackServer.h"

namespace Velmor {
namespace {

// Used both to queue answers and to count requests, so other calls the game makes to the server do
// not disturb either.
constexpr const char* FinishPath = "Customer/FinishTrustOrder";

/// The reminder against a server that can be kept waiting.
class TrustOrderReminderTest : public GameTest {
protected:
    // The address and the response time are set and the server is serving before StartGame,
    // because the game starts talking to its server from there on.
    void SetUp() override {
        configuration.UseLocalServer(server.Address());
        configuration.m_slowResponseTime = 60;
        server.ServeThisRun();
        StartGame();
    }

    static CustomerManager& Customers() { return *CustomerSaveData::Instance().customerManager; }

    /// An order of Clip's that ran out a minute ago with nothing delivered.
    static Ref<ActiveTrustOrder> RanOutOrder() {
        TrustCharacterSaveData::Instance().unlockedTrustCharacters.push_back(
            MakeRef<UnlockedTrustCharacter>(TrustCharacterData::instances["Clip_TCD"]));
        const auto order = MakeRef<ActiveTrustOrder>();
        order->trustOrderData = TrustOrderData::instances["clip_1"];
        order->orderFinish = TimeWrapper::UtcNow().AddMinutes(-1);
        order->subOrders = {MakeRef<ActiveSubTrustOrder>(), MakeRef<ActiveSubTrustOrder>()};
        return order;
    }

    /// The board's HUD holds the reminder; its tick runs at once, as on a fresh start.
    static Handle<TrustOrderReminderButton> PlaceButton() {
        // Inactive objects are searched too, since the button hides its parent while it waits for
        // the server. Without a button the handle comes back empty and no tick is run.
        const Handle<TrustOrderReminderButton> button = World::Find<TrustOrderReminderButton>(Inactive::Include);
        if (button) {
            button->Tick();
        }
        return button;
    }

    long FinishRequests() const {
        return std::ranges::count_if(server.received,
                                     [](const ReceivedRequest& request) { return request.path == FinishPath; });
    }

    // Reads the engine version from the configuration, which the base fixture provides before this
    // member is constructed.
    LoopbackServer server{configuration.m_engineVersion};
};

// Lets a finish request go unanswered until the button sends a second one, then releases both
// answers. The order must end once, and the surplus answer must cause no complaint.
TEST_F(TrustOrderReminderTest, AFinishThatWasSentAgainIsAppliedOnce) {
    Customers().currentTrustOrder = RanOutOrder();
    // Two answers are queued because two finish requests are expected, the first one and its
    // repeat.
    server.AnswerNext(
        WireAnswer::Ok(ToJson(MakeRef<BaseResponse>(ResponseStatus::OK), JsonDefaultSettings::GetDefaultSettings())),
        FinishPath);
    server.AnswerNext(
        WireAnswer::Ok(ToJson(MakeRef<BaseResponse>(ResponseStatus::OK), JsonDefaultSettings::GetDefaultSettings())),
        FinishPath);
    // Has to be set before the first tick, which sends the request at once; otherwise the answer
    // could arrive before the wait is observed.
    server.paused = true;
    const Handle<TrustOrderReminderButton> button = PlaceButton();
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->WaitingForServer());
    EXPECT_FALSE(button->Owner()->GetTransform()->Parent()->Owner()->IsActiveSelf());

    // The answer is given up on the eleventh tick, and the next one asks again.
    RunSeconds(10.5);
    // After 10.5 seconds the first request is still being waited for. Two more seconds take the
    // test past the giving up and into the second request.
    EXPECT_TRUE(button->WaitingForServer());
    RunSeconds(2);
    server.paused = false;
    // Waits for both requests to settle, and the frames after it let their callbacks run before
    // the results are read.
    RunUntil([] { return !ValidationRequestCallbackHandler::Instance()->OnGoingRequests(); });
    RunFrames(2);
    EXPECT_EQ(FinishRequests(), 2);
    EXPECT_FALSE(Customers().currentTrustOrder);
    EXPECT_FALSE(button->WaitingForServer());
    // The late answer to the first request finds nothing left to finish, and is let be.
    EXPECT_FALSE(Any(complaints,
                     [](const std::string& complaint) { return complaint.find("trust order") != std::string::npos; }));
    // The one record is the one RanOutOrder added, so finishing the order has neither removed nor
    // doubled it.
    EXPECT_EQ(TrustCharacterSaveData::Instance().unlockedTrustCharacters.size(), 1);
}

// Covers two cases in which an order past its time is not sent to be finished: one with a
// delivery, and one whose finish time is MinValue.
TEST_F(TrustOrderReminderTest, AnOrderWithADeliveryOrTheTutorialsStaysShown) {
    const Ref<ActiveTrustOrder> order = RanOutOrder();
    order->subOrders[0]->orderComplete = true;
    Customers().currentTrustOrder = order;
    const Handle<TrustOrderReminderButton> button = PlaceButton();
    RunSeconds(2);
    EXPECT_FALSE(button->WaitingForServer());
    EXPECT_TRUE(button->Owner()->GetTransform()->Parent()->Owner()->IsActiveSelf());
    EXPECT_EQ(button->Owner()->FindInChildren<Label>()->Text(), GeneralLocalizations::TimeOut());

    order->subOrders[0]->orderComplete = false;
    // MinValue lies before any present time, so a plain comparison would call this order run out.
    // The checks below show that it is treated differently and stays current.
    order->orderFinish = TimeWrapper::MinValue;
    RunSeconds(2);
    EXPECT_FALSE(button->WaitingForServer());
    EXPECT_EQ(Customers().currentTrustOrder, order);
}

// Updates the display twice, first as an initial filling and then as a change, and compares icons
// in flight, markers and amount after each.
TEST_F(TrustOrderReminderTest, DeliveriesFlyTokensFromTheirMarkersButAFirstFillingDoesNot) {
    const Ref<ActiveTrustOrder> order = RanOutOrder();
    // A third part is added so that the three markers each have one to stand for.
    order->subOrders.push_back(MakeRef<ActiveSubTrustOrder>());
    order->subOrders[0]->orderComplete = true;
    Await(Assets::InstantiateAsync("TrustOrderProgress", World::Find<MainUIHelper>()->GetTransform()));
    const Handle<TrustOrderProgressDisplay> progress = World::Find<TrustOrderProgressDisplay>();
    ASSERT_TRUE(progress);
    // Writes one digit per marker, 1 for shown. With only the first part delivered this gives
    // "011", since a delivered part loses its marker.
    const auto markersShown = [&] {
        std::string shown;
        for (const char* name : {"Marker1", "Marker2", "Marker3"}) {
            shown +=
                progress->GetTransform()->FindChild(std::string("Bar/") + name)->Owner()->IsActiveSelf() ? "1" : "0";
        }
        return shown;
    };
    const auto amount = [&] { return progress->GetTransform()->FindChild("Amount")->Owner()->Find<Label>()->Text(); };

    // The flag marks the first filling: the delivery already made shows at once as "x2", with no
    // token in flight.
    progress->UpdateElements(order, true);
    EXPECT_EQ(FlyingRewardManager::Instance()->IconsInFlight(), 0);
    EXPECT_EQ(markersShown(), "011");
    EXPECT_EQ(amount(), "x2");

    order->subOrders[1]->orderComplete = true;
    order->subOrders[2]->orderComplete = true;
    // Two parts were completed since the last update. Their markers vanish right away, while the
    // amount stays at "x2" until the tokens have landed and then becomes "x10".
    progress->UpdateElements(order, false);
    RunFrames(2);
    EXPECT_GT(FlyingRewardManager::Instance()->IconsInFlight(), 0);
    EXPECT_EQ(markersShown(), "000");
    EXPECT_EQ(amount(), "x2");
    RunSeconds(4);
    EXPECT_EQ(FlyingRewardManager::Instance()->IconsInFlight(), 0);
    EXPECT_EQ(amount(), "x10");
    EXPECT_FLOAT_EQ(progress->GetTransform()->FindChild("Bar/Fill")->Owner()->Find<Image>()->FillAmount(), 1);
}

/// The popup that the reminder opens, for an order whose first good the player cannot craft.
class TrustOrderReminderPopupTest : public TrustOrderReminderTest {
protected:
    // Reuses the run-out order, including its unlocking of Clip, and moves the finish half an hour
    // ahead. Each part then asks for one mint_tonic, so its card has a good to show.
    static Ref<ActiveTrustOrder> RunningOrder() {
        const Ref<ActiveTrustOrder> order = RanOutOrder();
        order->orderFinish = TimeWrapper::UtcNow().AddMinutes(30);
        for (const Ref<ActiveSubTrustOrder>& sub : order->subOrders) {
            sub->cost = CraftedItemAmount(Resource::GetInstanceOrDefaultByString("mint_tonic"), 1);
        }
        return order;
    }

    // Gives an empty string both when there is no current window and when that window is not
    // active, so one comparison covers a closed popup.
    static std::string CurrentWindow() {
        const Handle<Window> window = WindowManager::GetCurrentWindow();
        return window && window->Owner()->IsActiveInHierarchy() ? window->ClassName() : "";
    }

    // Needs the whole label text to match, and gives false when no popup is found.
    static bool PopupShows(const std::string& text) {
        const Handle<TrustOrderReminderPopup> popup = World::Find<TrustOrderReminderPopup>();
        return popup && Any(popup->FindAllInChildren<Label>(),
                            [&](const Handle<Label>& label) { return label->Text() == text; });
    }
};

TEST_F(TrustOrderReminderPopupTest, WithoutAnOrderThePopupClosesAndWhenTheOrderEndsItClosesToo) {
    WindowManager::Show<TrustOrderReminderPopup>();
    RunSeconds(1.5);
    EXPECT_EQ(CurrentWindow(), "");

    Customers().currentTrustOrder = RunningOrder();
    WindowManager::Show<TrustOrderReminderPopup>();
    RunSeconds(1.5);
    ASSERT_EQ(CurrentWindow(), "TrustOrderReminderPopup");
    EXPECT_FALSE(PopupShows(GeneralLocalizations::TimeOut()));
    Customers().currentTrustOrder->orderFinish = TimeWrapper::UtcNow().AddMinutes(-1);
    // A delivery is marked along with the run-out time, because an order with none would be one
    // the reminder asks the server to finish. This way it stays current and the popup can show the
    // time-out text.
    Customers().currentTrustOrder->subOrders[0]->orderComplete = true;
    RunSeconds(1.5);
    EXPECT_TRUE(PopupShows(GeneralLocalizations::TimeOut()));
    Customers().currentTrustOrder = nullptr;
    RunSeconds(1.5);
    EXPECT_EQ(CurrentWindow(), "");
}

TEST_F(TrustOrderReminderPopupTest, ACardOfAnUnknownRecipeShowsItsPathAndTravelLeadsToTheShop) {
    // The order has to be current before the button ticks and opens the popup, since the popup
    // closes by itself without one.
    Customers().currentTrustOrder = RunningOrder();
    const Handle<TrustOrderReminderButton> button = PlaceButton();
    RunSeconds(1.5);
    button->OpenTrustReminderPopup();
    RunSeconds(1.5);
    ASSERT_EQ(CurrentWindow(), "TrustOrderReminderPopup");
    const Handle<TrustOrderReminderPopup> popup = World::Find<TrustOrderReminderPopup>();
    const Handle<OrderDisplay> card = popup->FindInChildren<OrderDisplay>();
    ASSERT_TRUE(card);
    popup->DisplayButtonClicked(card);
    RunSeconds(1.5);
    EXPECT_EQ(CurrentWindow(), "LockedRecipePathWindow");
    // The path window lies over the popup and is closed first, so that travelling starts from the
    // popup again.
    WindowManager::GetCurrentWindow()->Hide();
    RunSeconds(1);

    popup->OnTravelButtonClicked();
    // Waits for the shop to be the current scene and for the loader to be gone, since the scene
    // name alone could change while the loader still covers it.
    RunUntil([] { return SceneLoader::CurrentSceneName() == SceneLoader::SHOP_SCENE && !SceneLoader::IsShowing(); });
    AwaitInput();
    RunSeconds(1);
    // Clip is not in the shop yet.
    EXPECT_TRUE(Shows(TooltipLocalizations::WaitForCustomers()));
}

} // namespace
} // namespace Velmor
