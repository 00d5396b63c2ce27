/*
 * Runs the furniture shop from list to purchase. OnShow gathers the furniture offers and, if a
 * target piece was given, clicks the filters of its category. A click on a card places an owned
 * piece, explains a lock, or hands the offer to the placing controller and hides the menu. The
 * controller answers through BuyCallback, which checks the rules and asks the server;
 * PostServerCallback then changes the save and tells the continuation how it went. BuyCallback
 * sends no second purchase while one is out.
 */
#include "client/shop/menus/FurnitureShopMenu.h"

#include "client/designdata/shop/ShopObjectScriptables.h"
#include "client/frame/input/EventSystemController.h"
#include "client/frame/views/SpriteContainer.h"
#include "client/server/wrappers/ShopValidation.h"
#include "client/shop/furniture/TilePlaceableControllerMB.h"
#include "client/shop/menus/FurnitureShopItemDisplay.h"
#include "client/shop/menus/ShopSave.h"
#include "client/ui/lists/MenuFilterButton.h"
#include "client/ui/locks/GuideHelper.h"
#include "client/ui/prompts/PromptManager.h"
#include "client/ui/text/LocalizationExtensions.h"
#include "client/ui/text/TooltipLocalizations.h"
#include "client/ui/tooltips/TooltipManager.h"
#include "client/ui/windows/WindowManager.h"
#include "core/Lists.h"
#include "engine/logic/buyables/BuyableLogic.h"
#include "engine/logic/shop/ShopBuyableLogic.h"
#include "engine/protocol/responses/BuyableResponses.h"
#include "engine/state/missions/ClaimMissionRewardParameters.h"
#include "engine/state/player/PlayerData.h"
#include "engine/state/shop/FurnitureInventory.h"
#include "platform/assets/Authoring.h"
#include "platform/scene/Log.h"
#include "platform/ui/controls/Button.h"

namespace Velmor {
namespace {

using Offer = Ptr<const ShopObjectBuyable>;
using Category = FurnitureShopCategories;
using SubCategory = FurnitureShopSubCategories;

/// Longer than any answer takes offline; an answer clears it.
constexpr float PurchaseInputBlockSeconds = 3;

/// None for an object that has no asset.
Ptr<const IShopObjectDataScriptable> AssetOf(const ShopObjectData& piece) {
    const auto entry = IShopObjectDataScriptable::Instances.TryGetValue(piece);
    return entry ? *entry : nullptr;
}

Ptr<const IShopObjectDataScriptable> AssetOf(const Offer& offer) {
    return AssetOf(*offer->shopObjectData);
}

bool IsWorkbench(const Offer& offer) {
    const Ptr<const IShopObjectDataScriptable> asset = AssetOf(offer);
    // An object without an asset is not taken for a workbench, so OnShow keeps its offer; the
    // filters then drop it, since they need an asset too.
    return Is<MainFloorShopObject>(offer->shopObjectData) && asset && asset->GetCatergory() == Category::WorkBenches;
}

MenuFilterOption OptionFor(Category category) {
    MenuFilterOption option;
    option.m_filter = category;
    option.m_displayString = LocalizationExtensions::GetLocalized(category);
    option.m_textspriteString = SpriteContainer::GetFurnitureTextSprite(category);
    return option;
}

MenuFilterOption OptionFor(SubCategory subCategory) {
    MenuFilterOption option;
    option.m_filter = subCategory;
    option.m_displayString = LocalizationExtensions::GetLocalized(subCategory);
    option.m_textspriteString = SpriteContainer::GetFurnitureSubTypeTextSprite(subCategory);
    return option;
}

std::vector<MenuFilterOption> CategoryOptions(const MenuFilterValue&) {
    return {OptionFor(Category::Containers), OptionFor(Category::Decorations)};
}

std::vector<MenuFilterOption> SubCategoryOptions(const MenuFilterValue& parent) {
    // Only decorations are split further. Holds is asked first because a filter value can carry
    // either kind of enum.
    if (!parent.Holds<Category>() || parent.Get<Category>() != Category::Decorations) {
        return {};
    }
    return {OptionFor(SubCategory::Floor), OptionFor(SubCategory::Carpet)};
}

bool IsInCategory(const Offer& offer, const MenuFilterValue& filter) {
    const Ptr<const IShopObjectDataScriptable> asset = AssetOf(offer);
    return asset && asset->GetCatergory() == filter.Get<Category>();
}

bool IsInSubCategory(const Offer& offer, const MenuFilterValue& filter) {
    const Ptr<const IShopObjectDataScriptable> asset = AssetOf(offer);
    if (!asset || asset->GetSubCatergory() != filter.Get<SubCategory>()) {
        return false;
    }
    // A hidden piece is listed once a copy has been bought: with 0 bought it is left out, with 1
    // it appears. Only this second-level filter makes the check; IsInCategory lets hidden pieces
    // through.
    return offer->shopObjectData->startState != ShopState::Hidden ||
           ShopSave::Furniture().BoughtCount(offer->shopObjectData) > 0;
}

} // namespace

void FurnitureShopMenu::Describe(Type<FurnitureShopMenu>& type) {
    type.Base<OrganizedMenu<>>();
}

void FurnitureShopMenu::Open(Handle<TilePlaceableControllerMB> controller, Ptr<const ShopObjectData> target) {
    WindowManager::Show<FurnitureShopMenu>([controller, target](FurnitureShopMenu& menu) {
        menu.m_targetShopObject = target;
        menu.m_tilePlaceableController = controller;
    });
}

void FurnitureShopMenu::OnShow() {
    std::vector<Offer> offers;
    for (const Ptr<const Buyable>& buyable : Buyable::instances.Values()) {
        // The instances include other kinds of buyable; As gives null for those, and they are
        // passed over.
        if (const Offer offer = As<ShopObjectBuyable>(buyable); offer && !IsWorkbench(offer)) {
            offers.push_back(offer);
        }
    }
    Setup(std::move(offers));
    // A request left from an earlier showing is dropped here, and raised again only if there is a
    // target with an asset.
    m_findDisplayAfterDisplaysUpdated = false;
    const Ptr<const IShopObjectDataScriptable> target = m_targetShopObject ? AssetOf(*m_targetShopObject) : nullptr;
    if (!target) {
        return;
    }
    // The flag goes up before the click, since an update of the displays is what uses it.
    m_findDisplayAfterDisplaysUpdated = true;
    ClickFilter(0, target->GetCatergory());
    if (target->GetCatergory() == Category::Decorations) {
        m_findDisplayAfterDisplaysUpdated = true;
        ClickFilter(1, target->GetSubCatergory());
    }
}

void FurnitureShopMenu::ClickFilter(int level, const MenuFilterValue& value) {
    const std::vector<Handle<MenuFilterButton>>& buttons = m_filterGroups.at(level).m_buttons;
    // Values are compared as text, since a filter may hold a category or a subcategory.
    Handle<MenuFilterButton> button = FirstOrDefault(buttons, [&](const Handle<MenuFilterButton>& each) {
        return each->IsActiveAndEnabled() && each->FilterOption() &&
               each->FilterOption()->m_filter.ToString() == value.ToString();
    });
    // Below the top level the first button stands in when none matches; at the top level a miss
    // clicks nothing.
    if (!button && level > 0 && !buttons.empty() && buttons.front()->FilterOption()) {
        button = buttons.front();
    }
    if (button) {
        FilterButtonClicked(level, button->FilterOption(), true);
    }
}

void FurnitureShopMenu::SetupFilterGroups() {
    m_filterGroups.at(0).Setup(CategoryOptions, IsInCategory);
    m_filterGroups.at(1).Setup(SubCategoryOptions, IsInSubCategory);
}

void FurnitureShopMenu::SetupSortOptions() {
    m_defaultSortOption.m_stringParamFunc = NameSortParameter;
}

// Sorting goes by the offer's own Name, not by the localized name on the card, so the order need
// not look alphabetical to the player.
std::string FurnitureShopMenu::NameSortParameter(const Offer& buyable) {
    return buyable->Name;
}

void FurnitureShopMenu::AfterDisplaysUpdated() {
    // The exchange reads and clears the flag in one step, so later updates, such as those after
    // the player's own filter click, do not prompt again.
    if (!std::exchange(m_findDisplayAfterDisplaysUpdated, false)) {
        return;
    }
    const Ptr<const ShopObjectData> target = std::exchange(m_targetShopObject, nullptr);
    const Handle<Display> display = FirstOrDefault(m_currentDisplayInstances, [&](const Handle<Display>& each) {
        return each->Owner()->IsActiveInHierarchy() && each->Item()->shopObjectData == target;
    });
    if (const Ptr<FurnitureShopItemDisplay> card = display ? As<FurnitureShopItemDisplay>(display.Get()) : nullptr) {
        PromptManager::AddPrompt(card->m_button, {.lifeTime = 3});
    }
}

void FurnitureShopMenu::DisplayClicked(Display& display, const Display::ClickArguments&) {
    const Offer offer = display.Item();
    const Ptr<const ShopObjectData> piece = offer->shopObjectData;
    const FurnitureInventory& furniture = ShopSave::Furniture();
    // An owned piece is placed before any lock is looked at, so copies in the inventory can be
    // used even when no more may be bought.
    if (furniture.InventoryCount(piece) > 0) {
        m_tilePlaceableController->StartPlacePlaceable(offer, piece->GetPlaceableType());
        Hide();
        return;
    }
    // Only the two locks below are explained here; any other state goes on to placing, and
    // BuyCallback checks the rules before a purchase is sent.
    const auto state = display.Require<FurnitureShopItemDisplay>()->LockedState();
    if (state == FurnitureShopItemDisplay::DisplayState::InvestmentBuildingLocked) {
        TooltipManager::GlobalMessage(
            TooltipLocalizations::BuildingLevelRequiered(piece->investmentBuildingLevelRequirement));
        return;
    }
    if (state == FurnitureShopItemDisplay::DisplayState::PlayerLevelLocked) {
        TooltipManager::GlobalMessage(TooltipLocalizations::PlayerLevelRequiered(
            piece->CurrentPlayerLevelRequirement(furniture.BoughtCount(piece))));
        return;
    }
    // One subscription however often the player chooses, so that one press of buy buys once.
    m_tilePlaceableController->OnObjectBoughtAndPlaced.RemoveAll(this);
    m_tilePlaceableController->OnObjectBoughtAndPlaced.Add(this, &FurnitureShopMenu::BuyCallback);
    m_tilePlaceableController->StartBuyPlaceable(offer, piece->GetPlaceableType());
    Hide();
}

// The subscription is taken off first and put back on the two paths where the player may press buy
// again: while a purchase is out, and after a refusal. A cancel and a sent purchase leave it off;
// the next choice of a card to buy adds it again.
void FurnitureShopMenu::BuyCallback(bool result, Offer buyable, BuyContinuation buyCallback) {
    if (m_tilePlaceableController) {
        m_tilePlaceableController->OnObjectBoughtAndPlaced.RemoveAll(this);
    }
    Log::Info(Format("BOUGHT {0}", buyable->Name));
    if (!result) {
        Log::Warning("Make sure only to call this if player cancelled from buying. not from moving!");
        WindowManager::ShowExisting(Handle<Window>(this), false);
        return;
    }
    if (m_purchase.IsOut()) {
        m_tilePlaceableController->OnObjectBoughtAndPlaced.Add(this, &FurnitureShopMenu::BuyCallback);
        return;
    }
    Log::Warning(Format("We are using {0} Instead of Carpenter", InvestmentBuildingType::TownHall));
    if (ShopObjectBuyableLogic::CanBuyShopObject(buyable, ShopSave::PlayerLevel(), ShopSave::TownHallLevel(),
                                                 ShopSave::Furniture(), ShopSave::Purse(), ShopSave::Purchases())) {
        // Paired with End in PostServerCallback; between the two, IsOut turns further presses
        // away.
        m_purchase.Start();
        EventSystemController::StartDisableInputTimer(PurchaseInputBlockSeconds);
        // The callback holds on to the menu, which DisplayClicked has already hidden, until the
        // answer comes.
        BuyableValidationWrapper::PurchaseShopObjectBuyable(
            *buyable, [self = Keep(this), buyCallback](const PurchaseBuyableServerResponse& response) {
                self->PostServerCallback(response, buyCallback);
            });
        return;
    }
    if (m_tilePlaceableController) {
        m_tilePlaceableController->OnObjectBoughtAndPlaced.Add(this, &FurnitureShopMenu::BuyCallback);
    }
    const ResourceAmount cost = buyable->Cost(ShopSave::Purchases());
    // If the cost can be paid, the refusal has another cause, and the continuation is told false.
    // If it cannot, the player is guided to the missing resource and the continuation is not
    // called.
    if (BuyableLogic::CanRemoveResource(buyable, ShopSave::Purchases(), ShopSave::Purse())) {
        TooltipManager::GlobalMessage(TooltipLocalizations::PurchaseFailed());
        buyCallback(false);
    } else {
        GuideHelper::NotEnoughResource(cost.resource, cost.amount);
    }
}

void FurnitureShopMenu::PostServerCallback(const PurchaseBuyableServerResponse& response,
                                           const BuyContinuation& buyCallback) {
    // Ended before the continuation runs, so that a new purchase which follows from it is not
    // turned away.
    m_purchase.End();
    EventSystemController::ClearDisableInputTimer();
    // The offer is found again by the id in the response. An unknown id, or one of another kind of
    // buyable, gives null; Purchase is then skipped and the continuation hears false.
    const Offer offer = As<ShopObjectBuyable>(Buyable::GetInstanceOrDefault(response.buyableID));
    // The purchase is kept even if the piece was let go meanwhile: it waits in the inventory, and nothing is placed.
    const bool bought = offer && ShopObjectBuyableLogic::Purchase(offer, ShopSave::Purse(), ShopSave::Furniture(),
                                                                  ShopSave::PlayerLevel(), ShopSave::TownHallLevel(),
                                                                  PlayerData::Instance(), ShopSave::Purchases(),
                                                                  ShopSave::Missions(), ShopSave::RewardParameters());
    if (!bought) {
        Log::Error("Purhcase didnt go through Purchase()! Should not happen!");
    }
    if (buyCallback) {
        buyCallback(bought);
    }
}

} // namespace Velmor
