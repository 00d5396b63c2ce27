/*
 * The popup fills its cards and portrait once when shown, then renews the time text on each timer
 * tick. Filling, ticking and travelling each ask CurrentOrder anew and hide the popup when it
 * gives null, so an order that ends meanwhile is noticed at the next tick or click. A card's
 * button leads to crafting or to the path towards a locked recipe, and the travel button hands the
 * order's character to the mission help. The cards lie on a separate canvas, whose order and
 * visibility have to be kept in step with the window.
 */
#include "client/characters/trust/TrustOrderReminderPopup.h"

#include "client/characters/trust/TrustOrderProgressDisplay.h"
#include "client/characters/trust/TrustOrderReminderButton.h"
#include "client/designdata/trust/TrustCharacterDataScriptable.h"
#include "client/frame/assets/ContentLoader.h"
#include "client/frame/time/Timer.h"
#include "client/missions/help/MissionHelpFinder.h"
#include "client/shop/crafting/CraftButton.h"
#include "client/shop/customers/OrderDisplay.h"
#include "client/shop/customers/TrustOrderDisplay.h"
#include "client/shop/customers/panel/LockedRecipePathWindow.h"
#include "client/ui/text/GeneralLocalizations.h"
#include "client/ui/text/LocalizationExtensions.h"
#include "client/ui/text/TextLocalizer.h"
#include "client/ui/windows/WindowManager.h"
#include "engine/base/TimeWrapper.h"
#include "engine/data/customers/OrderData.h"
#include "engine/data/missions/MissionDescription.h"
#include "engine/data/resources/CraftRecipe.h"
#include "engine/data/trust/TrustCharacterData.h"
#include "engine/data/trust/TrustOrderData.h"
#include "engine/save/CraftSaveData.h"
#include "engine/save/CustomerSaveData.h"
#include "engine/save/SaveSections.h"
#include "engine/state/craft/RecipeInventory.h"
#include "engine/state/customers/CustomerManager.h"
#include "engine/state/missions/ActiveMission.h"
#include "engine/state/missions/MissionContainer.h"
#include "engine/state/trust/TrustOrders.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Velmor {
namespace {

// Matches the active missions by id against the one named in the order data. Tick uses it to leave
// the timer blank instead of announcing a time-out.
bool TutorialMissionActive() {
    const int tutorial = OrderData::instance->trustOrderTutorialCompleteMissionId;
    return Any(MissionSaveData::Instance().MissionContainer->activeRegularMissions(),
               [&](const Ref<ActiveMission>& mission) { return mission->Description()->Id == tutorial; });
}

/// The help finder keeps the description it is given until the scene it travels to has loaded.
MissionDescription& TravelDescription() {
    // One object serves the whole run, so it outlives the popup that filled it. Each travel
    // overwrites the type and the target; a field set by anyone else would carry over to the next
    // use.
    static MissionDescription description;
    return description;
}

} // namespace

void TrustOrderReminderPopup::Describe(Type<TrustOrderReminderPopup>& type) {
    using Popup = TrustOrderReminderPopup;
    type.Base<Window>()
        .Field("m_timerText", &Popup::m_timerText)
        .Field("m_charImg", &Popup::m_charImg)
        .Field("m_waitingForYouText", &Popup::m_waitingForYouText)
        .OptionalField("m_checkMarks", &Popup::m_checkMarks)
        .Field("m_trustOrderDisplay", &Popup::m_trustOrderDisplay)
        .OptionalField("m_trustOrderProgressDisplay", &Popup::m_trustOrderProgressDisplay)
        .Operation("OnTravelButtonClicked", &Popup::OnTravelButtonClicked);
}

// A sample order takes precedence over the save. A missing customer manager and a manager without
// an order both give null, and callers treat the two alike.
Ref<ActiveTrustOrder> TrustOrderReminderPopup::CurrentOrder() const {
    if (m_sampleOrder) {
        return m_sampleOrder;
    }
    const Ref<CustomerManager>& customers = CustomerSaveData::Instance().customerManager;
    return customers ? customers->currentTrustOrder : nullptr;
}

// Takes the first trust order and the first recipe in the data, so both need at least one entry.
// The sub-orders all ask for that recipe's good, in amounts of 1, 2, 3 and so on up to
// SubOrderCount.
void TrustOrderReminderPopup::SetupSample() {
    m_sampleOrder = MakeRef<ActiveTrustOrder>();
    m_sampleOrder->trustOrderData = TrustOrderData::instances.Values().front();
    m_sampleOrder->orderFinish = TimeWrapper::UtcNow().AddHours(3);
    const Ptr<const CraftRecipe> recipe = CraftRecipe::instances.Values().front();
    for (int index = 0; index < TrustOrderData::SubOrderCount; ++index) {
        const auto sub = MakeRef<ActiveSubTrustOrder>();
        sub->cost = CraftedItemAmount(recipe->craftedResource, index + 1);
        m_sampleOrder->subOrders.push_back(sub);
    }
}

void TrustOrderReminderPopup::OnShow() {
    if (!FillElements()) {
        return;
    }
    // Hiding does not unsubscribe in this class, so a second showing could find the first
    // subscription still there. Removing it first keeps Tick at one call per second.
    Timer::OnTimerTick->RemoveAll(this);
    Timer::OnTimerTick->Add(this, &TrustOrderReminderPopup::Tick);
    // Without this call the time text would keep its old content until the next timer tick.
    Tick();
}

void TrustOrderReminderPopup::OnDestroy() {
    Timer::OnTimerTick->RemoveAll(this);
    ContentLoader::ReleaseSprite(m_charImg);
}

void TrustOrderReminderPopup::Update() {
    // Over every window of the layer, the cards show only while this popup is the one on top.
    if (const Handle<Canvas> cards = m_trustOrderDisplay->Owner()->Find<Canvas>()) {
        // The comparison is with the current window of the whole manager, so opening another
        // window over this one turns the cards off, and closing that window turns them on again.
        const bool onTop = WindowManager::GetCurrentWindow().Get() == this;
        if (cards->IsEnabled() != onTop) {
            cards->SetEnabled(onTop);
        }
    }
}

// Order matters here: the callbacks and the canvas are set first, then SetTrustOrder gives the
// display its order, and the loop afterwards adjusts the cards found under it.
bool TrustOrderReminderPopup::FillElements() {
    const Ref<ActiveTrustOrder> order = CurrentOrder();
    if (!order) {
        Hide();
        return false;
    }
    const Ptr<const TrustCharacterData> character = order->trustOrderData->trustCharacter;
    m_waitingForYouText->SetString("TrustCharacters", "reminder_waitingForYou",
                                   LocalizationExtensions::GetLocalizedName(*character));
    ContentLoader::SetSprite(TrustCharacterDataScriptable::Of(character)->m_portraitRef, m_charImg);
    // The card callback may outlive the popup, so it holds a handle and tests it instead of
    // capturing this.
    const Handle<TrustOrderReminderPopup> self(this);
    m_trustOrderDisplay->Setup([](int) {},
                               [self](const Handle<OrderDisplay>& card) {
                                   if (self) {
                                       self->DisplayButtonClicked(card);
                                   }
                               },
                               nullptr);
    // The cards have a canvas of their own, which lies over the windows' (see Update).
    const Handle<Canvas> window = Owner()->FindInParents<Canvas>();
    if (const Handle<Canvas> cards = m_trustOrderDisplay->Owner()->Find<Canvas>(); cards && window) {
        // One above the window is enough to lie over it: a window at 20 puts the cards at 21. If
        // either canvas is missing, the order stays as authored.
        cards->SetSortOrder(window->SortOrder() + 1);
    }
    m_trustOrderDisplay->SetTrustOrder(order);
    m_trustOrderDisplay->MarkSelected(true);
    // The current sub-order's card comes first, then the others.
    for (const Handle<OrderDisplay>& card : m_trustOrderDisplay->FindAllInChildren<OrderDisplay>(Inactive::Include)) {
        card->SetFindIndicator();
        // The arrows step between the shop's customers; here there is only the one order.
        for (const char* arrow : {"Parts/Left", "Parts/Right"}) {
            // A card without one of the arrows is accepted and simply left alone.
            if (const Ptr<Transform> found = card->GetTransform()->FindChild(arrow)) {
                found->Owner()->SetActive(false);
            }
        }
    }
    return true;
}

void TrustOrderReminderPopup::Tick() {
    const Ref<ActiveTrustOrder> order = CurrentOrder();
    if (!order) {
        // The order ended while the popup was open: its cards show nothing that can still be served.
        Hide();
        return;
    }
    const DateTime now = TimeWrapper::UtcNow();
    // A finish equal to the present moment already counts as run out, so the difference passed on
    // is always positive.
    if (order->orderFinish > now) {
        m_timerText->SetText(GeneralLocalizations::TimeLeft(order->orderFinish - now));
    } else {
        m_timerText->SetText(TutorialMissionActive() ? "" : GeneralLocalizations::TimeOut());
    }
}

void TrustOrderReminderPopup::DisplayButtonClicked(const Handle<OrderDisplay>& orderDisplay) {
    if (!orderDisplay || !orderDisplay->Order()) {
        return;
    }
    const Ptr<const CraftRecipe> recipe =
        CraftRecipe::GetCraftRecipeFromResourceCrafted(orderDisplay->Order()->cost.resource);
    // A good that no recipe makes gives a null recipe and takes the same way as a recipe the
    // player lacks. The null test has to come first, as the lookup dereferences the recipe.
    if (recipe && CraftSaveData::Instance().recipeInventory->playerCraftRecipesDict.Contains(*recipe)) {
        QuickCraft(recipe);
    } else {
        OpenCostPathWindow(orderDisplay);
    }
}

// The recipe travels through the button's target field, because the menu call takes no argument;
// it must therefore be set before the menu opens. With no current craft button the click has no
// effect.
void TrustOrderReminderPopup::QuickCraft(Ptr<const CraftRecipe> recipe) {
    if (const Handle<CraftButton> button = CraftButton::Current()) {
        button->m_targetRecipe = recipe;
        button->ShowCraftingMenu();
    }
}

// The card must hold an order, which DisplayButtonClicked has checked; another caller has to check
// it too. The amount is built into the lambda by value, so the window's setup does not depend on
// the card still existing.
void TrustOrderReminderPopup::OpenCostPathWindow(const Handle<OrderDisplay>& orderDisplay) {
    const ResourceAmount& cost = orderDisplay->Order()->cost;
    WindowManager::Show<LockedRecipePathWindow>([amount = CraftedItemAmount(cost.resource, cost.amount, cost.quality)](
                                                    LockedRecipePathWindow& window) { window.Setup(amount); });
}

void TrustOrderReminderPopup::OnTravelButtonClicked() {
    const Ref<ActiveTrustOrder> order = CurrentOrder();
    if (!order) {
        Hide();
        return;
    }
    // The mission help works from a description, so the order is dressed up as a mission of type
    // TrustOrderComplete aimed at the character's id. No such mission needs to be active.
    MissionDescription& md = TravelDescription();
    md.MissionType = MissionType::TrustOrderComplete;
    md.TargetSpecifier = order->trustOrderData->trustCharacter->Id;
    Hide();
    MissionHelpFinder::MissionHelp(md, true, true);
}

} // namespace Velmor
