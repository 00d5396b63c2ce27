/*
 * Leads the player towards a mission's goal by pointing prompts at board items, customers, shop
 * furniture, city buildings or HUD buttons. MissionHelp first compares the scene the mission needs
 * with the loaded one; on a mismatch it loads the scene or prompts the travel button, and runs
 * again after the load. Otherwise it dispatches on MissionType to one helper, which searches for a
 * target and may fall back to a production source, the market or a tooltip. Where a helper takes
 * openMenu, it chooses between opening a menu directly and prompting its button. No state is kept
 * here: prompt handlers carry what later steps need.
 */
#include "client/missions/MissionHelpFinder.h"

#include "client/characters/trust/TrustCharacterListButton.h"
#include "client/community/city/CitySceneInitializer.h"
#include "client/community/city/InvestmentBuildingMB.h"
#include "client/designdata/shop/ShopObjectScriptables.h"
#include "client/frame/scenes/SceneInitBehaviour.h"
#include "client/frame/scenes/SceneLoader.h"
#include "client/merge/areas/AreaHolders.h"
#include "client/merge/areas/AreaPieces.h"
#include "client/merge/areas/CloudLockManager.h"
#include "client/merge/book/DiscoveryBookButton.h"
#include "client/merge/grid/Board.h"
#include "client/merge/grid/GridItemManager.h"
#include "client/merge/grid/MergeMapSceneInitializer.h"
#include "client/merge/items/GridItemMB.h"
#include "client/merge/market/MergeMarketButton.h"
#include "client/merge/touch/GridItemMBController.h"
#include "client/missions/GridItemSearchFilter.h"
#include "client/shop/crafting/CraftButton.h"
#include "client/shop/customers/BaseCustomerMB.h"
#include "client/shop/customers/CustomerMBSearchFilter.h"
#include "client/shop/customers/CustomerManagerMB.h"
#include "client/shop/customers/panel/CustomerCanvas.h"
#include "client/shop/furniture/TilePlaceableControllerMB.h"
#include "client/shop/furniture/TilePlaceableMB.h"
#include "client/shop/grid/ShopGridManagerMB.h"
#include "client/ui/camera/TargetCamera.h"
#include "client/ui/hud/MainUIHelper.h"
#include "client/ui/pointer/WorldButton.h"
#include "client/ui/prompts/PromptManager.h"
#include "client/ui/text/TooltipLocalizations.h"
#include "client/ui/tooltips/TooltipManager.h"
#include "core/Lists.h"
#include "engine/base/TimeWrapper.h"
#include "engine/data/board/items/SpecialItemData.h"
#include "engine/data/board/items/TrustComponentData.h"
#include "engine/data/missions/MissionDescription.h"
#include "engine/data/resources/CraftRecipe.h"
#include "engine/data/resources/Resource.h"
#include "engine/data/shop/ShopEnums.h"
#include "engine/data/shop/ShopObjectData.h"
#include "engine/data/trust/StoryChainData.h"
#include "engine/data/trust/TrustCharacterData.h"
#include "engine/logic/shop/ShopBuyableLogic.h"
#include "engine/save/CraftSaveData.h"
#include "engine/save/CustomerSaveData.h"
#include "engine/save/GridSaveData.h"
#include "engine/save/SaveSections.h"
#include "engine/state/board/items/Chest.h"
#include "engine/state/board/items/GridCollectable.h"
#include "engine/state/board/items/Harvestable.h"
#include "engine/state/board/items/IBuildable.h"
#include "engine/state/board/items/Mansion.h"
#include "engine/state/board/items/Scrapyard.h"
#include "engine/state/board/items/TrustCharacterComponent.h"
#include "engine/state/craft/CraftRecipeRecord.h"
#include "engine/state/craft/RecipeInventory.h"
#include "engine/state/customers/CustomerManager.h"
#include "engine/state/resources/WorkManager.h"
#include "engine/state/shop/FurnitureInventory.h"
#include "engine/state/shop/PlacedShopObject.h"
#include "engine/state/trust/TrustOrders.h"
#include "platform/scene/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/controls/Button.h"

namespace Velmor::MissionHelpFinder {
namespace {

using Views = std::vector<Handle<GridItemMB>>;

constexpr float MessageSeconds = 2;
/// Where a merge hint looks: most of the way from the dragged item to its partner.
constexpr float MergeHintCameraFraction = 0.6f;

void Message(const std::string& text) {
    TooltipManager::GlobalMessage(text, std::nullopt, MessageSeconds);
}

/// The board's views that take touches, in registry order. None outside the board.
Views BoardViews() {
    const Handle<GridItemManager> manager = GridItemManager::Instance();
    if (!manager) {
        return {};
    }
    // Null views are dropped here, so predicates that run over the result may dereference a view
    // without testing it first.
    return Where(manager->GridItemMBs(), [](const Handle<GridItemMB>& view) { return view && !view->IsLocked(); });
}

// Gives the item behind a view as one concrete kind, or null when the dynamic cast finds another
// kind. Callers use it both as a type test and as access, but the view itself must not be null.
template <class Kind>
Ptr<const Kind> As(const Handle<GridItemMB>& view) {
    return dynamic_cast<const Kind*>(view->m_gridItem.Get());
}

// A specifier of zero or less accepts every item. With 12, only an item whose componentData has Id
// 12 passes.
bool HasTarget(const MissionDescription& md, const Handle<GridItemMB>& view) {
    return md.TargetSpecifier <= 0 || view->m_gridItem->componentData->Id == md.TargetSpecifier;
}

// One of three conditions is enough: a harvest can start, a running one can be completed at the
// current UTC time, or CanFinishHarvestFreeTime holds. The clock is read during the call, so the
// answer can change from one call to the next.
bool IsReady(const Harvestable& harvestable) {
    return harvestable.CanStartHarvest() || harvestable.CanCompleteHarvest(TimeWrapper::UtcNow()) ||
           harvestable.CanFinishHarvestFreeTime();
}

void PromptView(const Handle<GridItemMB>& view) {
    PromptGridItem(view->m_controller);
}

void PromptMergeHint(const MergeHint& merge) {
    const Vector3 dragged = merge.dragged->GetTransform()->Position();
    const Vector3 partner = merge.target->GetTransform()->Position();
    // The prefix passed as extra info marks this prompt as a merge rather than a plain item
    // prompt. The camera point is interpolated from the dragged item: with the dragged item at x =
    // 0 and its partner at x = 10, it lands at x = 6.
    PromptGridItem(merge.dragged->m_controller, std::string(GridItemSearchFilter::MERGEITEM_ACTION_QUERY_PREFIX),
                   dragged + (partner - dragged) * MergeHintCameraFraction);
}

// Prompts the first view that satisfies the predicate and reports whether there was one, so that a
// caller can go on to its next fallback on false. View order decides between several matches.
bool PromptFirst(const Views& views, const std::function<bool(const Handle<GridItemMB>&)>& wanted) {
    if (const Handle<GridItemMB> found = FirstOrDefault(views, wanted)) {
        PromptView(found);
        return true;
    }
    return false;
}

Ptr<const Resource> TargetResource(const MissionDescription& md) {
    return Resource::GetInstanceOrDefault(md.TargetSpecifier);
}

// Tells whether the mission's target resource bears one of the names. An unknown resource matches
// no name, so callers need no separate null check before choosing a branch.
bool IsNamed(const MissionDescription& md, std::initializer_list<std::string_view> names) {
    const Ptr<const Resource> resource = TargetResource(md);
    return resource && Contains(names, std::string_view(resource->Name));
}

/// The first design item that gives the resource when it is collected.
Ptr<const GridCollectableData> CollectableGiving(const Resource& resource) {
    for (const Ptr<const GridItemData>& design : GridItemData::instances.Values()) {
        const Ptr<const GridCollectableData> collectable = dynamic_cast<const GridCollectableData*>(design.Get());
        // Resources are compared by identity, not by name or Id, so the argument has to be the
        // same instance that the design data refers to.
        if (collectable && collectable->collectReward.resource.Get() == &resource) {
            return collectable;
        }
    }
    return nullptr;
}

Handle<CloudLockManager> Areas() {
    return World::Find<CloudLockManager>();
}

// Shared by cloud areas and locked areas, which differ only in their holder type. The member
// pointers tell it where a holder keeps its area data and its UI, and which method returns the
// piece to prompt.
template <class Holder, class Area, class Piece>
void HelpWithArea(const std::vector<Handle<Holder>>& holders, Ptr<const Area> Holder::* area, auto Holder::* ui,
                  Handle<Piece> (Holder::*pieceAtUi)() const, int target) {
    const Handle<Holder> holder = FirstOrDefault(
        holders, [&](const Handle<Holder>& candidate) { return candidate && (candidate.Get()->*area)->Id == target; });
    // The two messages separate two cases: no holder carries the target Id, or the area is known
    // but its UI is absent or hidden, which means the player has to progress further first.
    if (!holder) {
        return Message(TooltipLocalizations::CantUnlockArea());
    }
    const auto& areaUi = holder.Get()->*ui;
    if (!areaUi || !areaUi->Owner()->IsActiveInHierarchy()) {
        return Message(TooltipLocalizations::ProgressFurtherToUnlockArea());
    }
    // The camera and the prompt aim at the area piece, while the prompt is parented to the area's
    // UI.
    PromptManager::AddPromptAndTargetCamera(
        (holder.Get()->*pieceAtUi)(),
        {.parentTransform = areaUi->GetTransform(), .lifeTime = PROMPT_LIFETIME, .keepThroughStateChange = true});
}

// Leaves keepThroughStateChange at its default, unlike PromptKept, which sets it for prompts that
// must outlast a change of state.
void PromptHudButton(const Handle<Button>& button) {
    PromptManager::AddPrompt(button, {.lifeTime = PROMPT_LIFETIME});
}

/// A plain prompt that a change of state does not end.
Handle<Prompt> PromptKept(const Handle<Button>& button) {
    return PromptManager::AddPrompt(button, {.lifeTime = PROMPT_LIFETIME, .keepThroughStateChange = true}).prompt;
}

void NotImplemented() {
    Log::Error("Has not been implemented!!!");
}

// Crafting.

void ShowCraftingMenuOrPromptButton(Ptr<const CraftRecipe> recipe, CraftCategory category, bool openMenu) {
    // Missions about crafting have no scene of their own in GetMissionScene, so this can run
    // wherever the player is. Without a current CraftButton the help ends silently.
    const Handle<CraftButton> craft = CraftButton::Current();
    if (!craft) {
        return;
    }
    if (openMenu) {
        return craft->ShowCraftingMenuInternal(recipe, category);
    }
    const AddedPrompt added = PromptManager::AddPrompt(craft->ShowCraftingButton(), {.lifeTime = PROMPT_LIFETIME});
    // The target is written only when the prompt is clicked, so a prompt that is ignored leaves
    // the CraftButton untouched. The handle is tested again because the button may have gone
    // between prompt and click.
    added.prompt->OnPromptClicked.Add(nullptr, [craft, recipe, category](Prompt&) {
        if (!craft) {
            return;
        }
        // A recipe takes precedence, and only one of the two targets is written. With no recipe
        // and category NONE, the click stores NONE as the category.
        if (recipe) {
            craft->m_targetRecipe = recipe;
        } else {
            craft->m_targetCategory = category;
        }
    });
}

// Customers.

OnMouseBehaviourSearchFilter::Found FindCustomer(const std::string& query) {
    // Outside a scene with a customer filter the result is an empty pair, so callers have one test
    // for both no filter and no match: whether found.first is set.
    const Handle<CustomerMBSearchFilter> filter = World::Find<CustomerMBSearchFilter>();
    return filter ? filter->GetMouseBehaviour(query, 0) : OnMouseBehaviourSearchFilter::Found{};
}

// Expects a found customer, so callers test found.first beforehand. The prompt is returned so that
// a caller can attach a further step to its click, as HelpWithSurchargeOrder does.
Handle<Prompt> PromptCustomer(const OnMouseBehaviourSearchFilter::Found& found) {
    return PromptManager::AddPrompt(found.first, {.promptType = &TypeOf<BaseCustomerMB>(),
                                                  .parentTransform = found.second,
                                                  .lifeTime = PROMPT_LIFETIME,
                                                  .keepThroughStateChange = true})
        .prompt;
}

/// The character's trust or story customer, or else the message that more are coming.
void PromptNamedCustomerOrWait(Ptr<const TrustCharacterData> character) {
    // The plain query accepts any named customer. With a character, a colon and the screenName are
    // appended, which narrows the search to that one.
    std::string query = CustomerMBSearchFilter::NAMED_CUSTOMER_QUERY;
    if (character) {
        query += ":" + character->screenName;
    }
    if (const auto found = FindCustomer(query); found.first) {
        PromptCustomer(found);
        return;
    }
    Message(TooltipLocalizations::WaitForCustomers());
}

// Shop furniture.

Handle<ShopGridManagerMB> ShopGrid() {
    return World::Find<ShopGridManagerMB>();
}

// Serves as the default piece of furniture when a mission names none. Registry entries can be null
// and are skipped; without a decoration the result is null, which the caller passes on as having
// no particular target.
Ptr<const ShopObjectData> FirstDecoration() {
    const Ptr<const IShopObjectDataScriptable> decoration = FirstOrDefault(
        IShopObjectDataScriptable::Instances.Values(), [](const Ptr<const IShopObjectDataScriptable>& asset) {
            return asset && asset->GetCatergory() == FurnitureShopCategories::Decorations;
        });
    return decoration ? decoration->GetShopObjectData() : nullptr;
}

// Goes from a placed view to its logic object and then to its design. A null view, or a placeable
// that is not a main floor object, gives null, so callers can filter a mixed list with this single
// call.
Ptr<const MainFloorShopObject> MainFloorDesign(const Handle<TilePlaceableMB>& placed) {
    const Ptr<const PlacedMainFloorShopObject> logic =
        placed ? dynamic_cast<const PlacedMainFloorShopObject*>(placed->LogicPlaceable.Get()) : nullptr;
    return logic ? logic->BaseShopObject() : nullptr;
}

/// The piece is brought into view; pressing it leads on to the edit mode's upgrade button.
void PromptUpgrade(const Handle<TilePlaceableMB>& placed, const Handle<TilePlaceableControllerMB>& controller) {
    const AddedPrompt added =
        PromptManager::AddPromptAndTargetCamera(placed, {.promptType = &TypeOf<TilePlaceableMB>(),
                                                         .parentTransform = placed->GetTransform(),
                                                         .lifeTime = PROMPT_LIFETIME,
                                                         .keepThroughStateChange = true});
    // The upgrade button is asked for at the moment of the click, not when the prompt is made,
    // because it belongs to the edit mode that pressing the piece leads to.
    added.prompt->OnPromptClicked.Add(nullptr, [controller](Prompt&) {
        if (controller && controller->UpgradeCurrentButton()) {
            PromptManager::AddPrompt(controller->UpgradeCurrentButton(), {.lifeTime = -1});
        }
    });
}

// The city.

Handle<InvestmentBuildingMB> CityBuilding(const MissionDescription& md) {
    const Handle<CitySceneInitializer> city = World::Find<CitySceneInitializer>();
    if (!city) {
        return nullptr;
    }
    // For city missions the TargetSpecifier is a building type, not an instance Id, so it is
    // compared with the enum's integer value. The first building of that type wins.
    return FirstOrDefault(city->Buildings(), [&](const Handle<InvestmentBuildingMB>& building) {
        return building && static_cast<int>(building->BuildingType()) == md.TargetSpecifier;
    });
}

} // namespace

// Entry point for the help on one mission. With travelToCorrectScene the needed scene is loaded at
// once; without it the player is shown the travel button and decides. Both ways end in a second
// call of this function once a scene has loaded.
void MissionHelp(const MissionDescription& md, bool travelToCorrectScene, bool openMenu) {
    // Despite its name, the check returns true when the current scene is the wrong one. A mission
    // without a scene gives false and goes straight to the dispatch.
    if (ValidateCurrentScene(md, travelToCorrectScene)) {
        // Holds the mission by pointer, not by copy, so a temporary must not be passed in: the
        // handler runs after this call has returned. The repeated call passes false for
        // travelling, so arriving in yet another scene prompts the travel button instead of
        // starting a new load.
        const auto helpOnArrival = [md = Ptr<const MissionDescription>(&md), openMenu] {
            MissionHelp(*md, false, openMenu);
        };
        if (travelToCorrectScene) {
            SceneLoader::OnSceneLoaded->Add(nullptr, helpOnArrival);
        } else {
            PromptTravelButtonForSceneType(GetMissionScene(md), [helpOnArrival](Prompt& prompt) {
                // The load handler is registered only if the prompt is still active in the
                // hierarchy when clicked, so that a hidden prompt does not arrange help for a
                // later scene load.
                if (prompt.Owner()->IsActiveInHierarchy()) {
                    SceneLoader::OnSceneLoaded->Add(nullptr, helpOnArrival);
                }
            });
        }
        return;
    }
    switch (md.MissionType) {
        case MissionType::MergeItem: return HelpWithMergeItem(md, openMenu);
        case MissionType::MergeBonus: return HelpWithMergeBonus(md, openMenu);
        case MissionType::MergeCreateItem: return HelpWithMergeCreateItem(md, openMenu);
        case MissionType::MergeLiftClouds: return HelpWithMergeLiftClouds(md);
        case MissionType::MergeUnlockArea: return HelpWithMergeUnlockArea(md);
        case MissionType::MergeCollectMaterial: return HelpWithMergeCollectMaterial(md, openMenu);
        case MissionType::MergeCreateItemType: return HelpWithMergeCreateItemType(md, openMenu);
        // Passed by address because this helper also accepts null for any chest, which the search
        // for gold uses. HelpWithShopPurchaseFurniture takes a pointer for the same kind of
        // reason.
        case MissionType::MergeOpenChest: return HelpWithMergeOpenChest(&md, openMenu);
        case MissionType::MergeAssignWorkers: return HelpWithMergeAssignWorkers(md, openMenu);
        case MissionType::MergeMansionMaxLevel: return HelpWithMergeMansionMaxLevel();
        case MissionType::MergeHarvestableRemove: return HelpWithMergeHarvestableRemove(md, openMenu);
        case MissionType::MergeHarvest: return HelpWithMergeHarvest(md, openMenu);
        case MissionType::MergeItemType: return HelpWithMergeItemType(md, openMenu);
        case MissionType::TrustCharacterUnlock: return HelpWithTrustCharacterUnlock(md, openMenu);
        case MissionType::MergeMarketPurchase: return HelpWithMergeMarketPurchase(openMenu);
        case MissionType::RedeemDiscoveredItem: return HelpWithRedeemDiscoveredItem(openMenu);
        case MissionType::CraftItem: return HelpWithCraftItem(md, openMenu);
        case MissionType::CraftCategory: return HelpWithCraftCategory(md, openMenu);
        case MissionType::CraftUsingMaterial: return HelpWithCraftUsingMaterial(md, openMenu);
        case MissionType::PurchaseCraftSlot: return HelpWithPurchaseCraftSlot(openMenu);
        case MissionType::UnlockAnyRecipeThatContainsMaterial: return HelpWithUnlockAnyRecipeThatContainsMaterial();
        // Reaching a player level shares the help for completing orders: both point at a regular
        // customer.
        case MissionType::PlayerLevelReached:
        case MissionType::OrderComplete: return HelpWithOrderComplete();
        case MissionType::TrustOrderComplete: return HelpWithTrustOrderComplete(md);
        case MissionType::TrustLevelReached: return HelpWithTrustLevelReached(md, openMenu);
        case MissionType::SurchargeOrder: return HelpWithSurchargeOrder();
        case MissionType::TrustStartStoryOrder: return HelpWithTrustStartStoryOrder();
        case MissionType::ShopPurchaseFurniture: return HelpWithShopPurchaseFurniture(&md, openMenu);
        case MissionType::ShopUpgradeContainer: return HelpWithShopUpgradeContainer(md, openMenu);
        case MissionType::ShopUpgradeWorkbench: return HelpWithShopUpgradeWorkbench(md, openMenu);
        case MissionType::SpendResource: return HelpWithSpendResource(md, openMenu);
        case MissionType::EarnResource: return HelpWithEarnResource(md, openMenu);
        case MissionType::CityReachInvestmentLevel: return HelpWithCityReachInvestmentLevel(md, openMenu);
        case MissionType::EarnInvestTokens: return HelpWithEarnInvestTokens(md);
        default: return;
    }
}

// Lets callers know beforehand whether to offer help. The list is kept by hand beside the switches
// in MissionHelp and GetMissionScene, so a new mission type has to be considered in all three.
bool HasImplementedHelpMethod(const MissionDescription& md) {
    switch (md.MissionType) {
        case MissionType::MergeItem:
        case MissionType::MergeBonus:
        case MissionType::MergeCreateItem:
        case MissionType::MergeLiftClouds:
        case MissionType::MergeUnlockArea:
        case MissionType::MergeCollectMaterial:
        case MissionType::MergeCreateItemType:
        case MissionType::MergeOpenChest:
        case MissionType::MergeAssignWorkers:
        case MissionType::MergeHarvestableRemove:
        case MissionType::MergeHarvest:
        case MissionType::MergeItemType:
        case MissionType::TrustCharacterUnlock:
        case MissionType::MergeMarketPurchase:
        case MissionType::RedeemDiscoveredItem:
        case MissionType::CraftItem:
        case MissionType::CraftCategory:
        case MissionType::CraftUsingMaterial:
        case MissionType::PurchaseCraftSlot:
        case MissionType::OrderComplete:
        case MissionType::PlayerLevelReached:
        case MissionType::TrustOrderComplete:
        case MissionType::TrustLevelReached:
        case MissionType::SurchargeOrder:
        case MissionType::ShopPurchaseFurniture:
        case MissionType::ShopUpgradeContainer:
        case MissionType::ShopUpgradeWorkbench:
        case MissionType::CityReachInvestmentLevel:
        case MissionType::EarnInvestTokens: return true;
        // Only the resources whose help leads somewhere.
        case MissionType::SpendResource:
        case MissionType::EarnResource: return GetMissionScene(md) != SceneType::None;
        default: return false;
    }
}

// Names the scene in which a mission's help can find its targets. None means that no particular
// scene is required, as with the crafting missions, and ValidateCurrentScene then lets the help
// run where the player is.
SceneType GetMissionScene(const MissionDescription& md) {
    switch (md.MissionType) {
        case MissionType::MergeItem:
        case MissionType::MergeBonus:
        case MissionType::MergeCreateItem:
        case MissionType::MergeLiftClouds:
        case MissionType::MergeUnlockArea:
        case MissionType::MergeCollectMaterial:
        case MissionType::MergeCreateItemType:
        case MissionType::MergeOpenChest:
        case MissionType::MergeAssignWorkers:
        case MissionType::MergeMansionMaxLevel:
        case MissionType::MergeHarvestableRemove:
        case MissionType::MergeHarvest:
        case MissionType::MergeItemType:
        case MissionType::TrustCharacterUnlock:
        case MissionType::MergeMarketPurchase:
        case MissionType::RedeemDiscoveredItem: return SceneType::MergeMap;
        case MissionType::OrderComplete:
        case MissionType::TrustOrderComplete:
        case MissionType::TrustLevelReached:
        case MissionType::PlayerLevelReached:
        case MissionType::SurchargeOrder:
        case MissionType::TrustStartStoryOrder:
        case MissionType::ShopPurchaseFurniture:
        case MissionType::ShopUpgradeContainer:
        case MissionType::ShopUpgradeWorkbench: return SceneType::Shop;
        case MissionType::CityReachInvestmentLevel:
        case MissionType::EarnInvestTokens: return SceneType::City;
        // For resource missions the scene depends on which resource is targeted, so the names
        // tested here have to stay in step with the branches of HelpWithSpendResource and
        // HelpWithEarnResource.
        case MissionType::SpendResource:
            if (IsNamed(md, {"blueprint"})) {
                return SceneType::City;
            }
            if (IsNamed(md, {"gold", "gem"})) {
                return SceneType::MergeMap;
            }
            return IsNamed(md, {"silver"}) ? SceneType::Shop : SceneType::None;
        case MissionType::EarnResource: {
            if (IsNamed(md, {"silver"})) {
                return SceneType::Shop;
            }
            const Ptr<const Resource> resource = TargetResource(md);
            // Gold leads to the board whether or not a collectable gives it, because its help can
            // also fall back to merges and chests. Another resource needs a collectable that gives
            // it; an unknown resource yields None.
            return resource && (resource->Name == "gold" || CollectableGiving(*resource)) ? SceneType::MergeMap
                                                                                          : SceneType::None;
        }
        default: return SceneType::None;
    }
}

SceneType GetCurrentScene() {
    const Handle<SceneInitBehaviour>& current = SceneInitBehaviour::CurrentInitBehaviour();
    if (!current) {
        return SceneType::None;
    }
    // The scene is recognised by the class name of its initializer as text. Renaming one of these
    // classes without changing the string here would turn its scene into None, and missions that
    // need that scene would be treated as being in the wrong place.
    const std::string& name = current->ClassName();
    if (name == "ShopSceneInitializer") {
        return SceneType::Shop;
    }
    if (name == "MergeMapSceneInitializer") {
        return SceneType::MergeMap;
    }
    if (name == "CitySceneInitializer") {
        return SceneType::City;
    }
    return name == "AvatarEditorSceneInitializer" ? SceneType::AvatarEditor : SceneType::None;
}

// Returns true when the mission needs a scene other than the current one, and starts loading it if
// travel is wanted. The caller must then wait for the load instead of helping right away.
bool ValidateCurrentScene(const MissionDescription& md, bool travelToScene) {
    const SceneType wanted = GetMissionScene(md);
    const SceneType current = GetCurrentScene();
    // With the shop wanted and the board loaded, travelToScene false returns true without loading,
    // while travelToScene true goes on to the load below. Wanting None, or being in the wanted
    // scene already, returns false either way.
    if (wanted == SceneType::None || wanted == current || !travelToScene) {
        return wanted != SceneType::None && wanted != current;
    }
    const Handle<SceneLoader> loader = SceneLoader::Instance();
    switch (wanted) {
        case SceneType::Shop: SceneLoader::LoadScene(loader->m_shopSceneRef); break;
        case SceneType::MergeMap: SceneLoader::LoadScene(loader->m_mergeMapSceneRef); break;
        case SceneType::City: SceneLoader::LoadScene(loader->m_citySceneRef); break;
        default: SceneLoader::LoadScene(loader->m_avatarEditorSceneRef); break;
    }
    return true;
}

void PromptTravelButtonForSceneType(SceneType sceneType, std::function<void(Prompt&)> promptClickedAction) {
    const Handle<MainUIHelper> hud = MainUIHelper::Instance();
    if (!hud) {
        return;
    }
    // Only the three scenes that missions ask for have a travel button here. Another scene type
    // gives null, and then neither a prompt nor a click handler is created.
    const Handle<Transform> travel = sceneType == SceneType::Shop       ? hud->m_shopTravelButton
                                     : sceneType == SceneType::MergeMap ? hud->m_mergeMapTravelButton
                                     : sceneType == SceneType::City     ? hud->m_cityTravelButton
                                                                        : nullptr;
    if (!travel) {
        return;
    }
    const AddedPrompt added = PromptManager::AddPrompt(travel->Require<Button>(), {.lifeTime = PROMPT_LIFETIME});
    added.prompt->OnPromptClicked.Add(nullptr, std::move(promptClickedAction));
}

void PromptGridItem(const Handle<OnMouseBehaviour>& itemController, const std::string& extraInfo,
                    std::optional<Vector3> cameraTargetPos) {
    // The prompt is parented to the controller's parent, not to the controller itself, and
    // survives state changes, so moving between board states does not end the hint.
    const PromptOptions options{.promptType = &TypeOf<GridItemMBController>(),
                                .parentTransform = itemController->GetTransform()->Parent(),
                                .lifeTime = PROMPT_LIFETIME,
                                .extraPromptInfo = extraInfo,
                                .keepThroughStateChange = true};
    const Handle<TargetCamera>& camera = TargetCamera::Instance();
    // Without a chosen camera point the item itself is the camera's target. The same path serves
    // when there is no TargetCamera, so a merge hint still gets its prompt.
    if (!cameraTargetPos || !camera) {
        PromptManager::AddPromptAndTargetCamera(itemController, options);
        return;
    }
    // The camera goes to the middle of the merge, and the hint shows once it is there.
    const Handle<Prompt> prompt = PromptManager::AddPrompt(itemController, options).prompt;
    // Hidden before the move begins, so the hint does not show while the camera is still on its
    // way; the finish action makes it visible.
    prompt->Owner()->SetActive(false);
    camera->MoveToTarget(*cameraTargetPos, {.targetDistance = 7,
                                            .moveFinishAction =
                                                [prompt] {
                                                    // The prompt may have been removed while the camera
                                                    // was moving, so the handle is tested before it is
                                                    // shown.
                                                    if (prompt) {
                                                        prompt->Owner()->SetActive(true);
                                                    }
                                                },
                                            .waitUntilCanMoveSeconds = 0.5f});
}

// Common fallback for board missions that find no direct target. It tries to point at something
// that yields more items, first a scrapyard, then a mansion, and finally turns to the merge
// market.
void PromptSomethingToProduceMoreGridItems(bool openMenu) {
    if (const Handle<GridItemSearchFilter> filter = GridItemSearchFilter::Instance()) {
        for (const std::string_view query :
             {GridItemSearchFilter::SCRAPYARD_QUERY, GridItemSearchFilter::MANSION_QUERY}) {
            if (const auto found = filter->GetMouseBehaviour(query, 0); found.first) {
                return PromptGridItem(found.first);
            }
        }
    }
    const Handle<MainUIHelper> hud = MainUIHelper::Instance();
    if (!hud || !hud->m_mergeMarketButton) {
        return;
    }
    // The market button can be switched off through its parent object. In that case the help ends
    // quietly instead of opening or pointing at a market the HUD does not offer.
    if (const Handle<Transform> above = hud->m_mergeMarketButton->Parent(); above && !above->Owner()->IsActiveSelf()) {
        return;
    }
    HelpWithMergeMarketPurchase(openMenu);
}

void HelpWithMergeItem(const MissionDescription&, bool openMenu) {
    // Any merge will do for this mission, so the first one offered is taken without ranking.
    const std::vector<MergeHint> merges = GridItemManager::GetAllAvailableMerges("");
    if (merges.empty()) {
        return PromptSomethingToProduceMoreGridItems(openMenu);
    }
    PromptMergeHint(merges.front());
}

void HelpWithMergeBonus(const MissionDescription&, bool openMenu) {
    const std::vector<MergeHint> merges = GridItemManager::GetAllAvailableMerges("");
    // A bonus needs a chain of more than four: a chain of 4 is passed over and one of 5 is
    // accepted. The first such chain is used, not the longest.
    if (const auto bonus = std::ranges::find_if(merges, [](const MergeHint& merge) { return merge.chain.size() > 4; });
        bonus != merges.end()) {
        return PromptMergeHint(*bonus);
    }
    PromptSomethingToProduceMoreGridItems(openMenu);
}

// Looks for the merge that brings the player closest to the target item. Without a target it is
// the same task as merging anything, and without a usable merge it falls back to sources of new
// items.
void HelpWithMergeCreateItem(const MissionDescription& md, bool openMenu) {
    if (md.TargetSpecifier <= 0) {
        return HelpWithMergeItem(md, openMenu);
    }
    const Ptr<const GridItemData> target = GridItemData::GetInstanceOrDefault(md.TargetSpecifier);
    // A target of rank 1 or lower is not approached through merges, because there is no lower step
    // to merge up from. New items have to come from a source instead.
    if (!target || target->rank <= 1) {
        return PromptSomethingToProduceMoreGridItems(openMenu);
    }
    // Only partners ranked below the target are kept, since merging items of the target's own rank
    // would lead past it. For a target of rank 5, partners of rank 2 and 4 stay and one of rank 5
    // is dropped.
    std::vector<MergeHint> merges =
        Where(GridItemManager::GetAllAvailableMerges(target->mergeType),
              [&](const MergeHint& merge) { return merge.target->m_gridItem->componentData->rank < target->rank; });
    // The negated rank puts the highest first: ranks 2 and 4 become -2 and -4, so the merge at
    // rank 4, one step from a rank 5 target, is the one prompted.
    SortBy(merges, [](const MergeHint& merge) { return -merge.target->m_gridItem->componentData->rank; });
    if (merges.empty()) {
        return PromptSomethingToProduceMoreGridItems(openMenu);
    }
    PromptMergeHint(merges.front());
}

void HelpWithMergeCreateItemType(const MissionDescription& md, bool openMenu) {
    const Ptr<const GridItemData> target = GridItemData::GetInstanceOrDefault(md.TargetSpecifier);
    // Any merge of the target's type counts here, whatever its rank, so the list is neither
    // filtered nor sorted as in HelpWithMergeCreateItem.
    const std::vector<MergeHint> merges = GridItemManager::GetAllAvailableMerges(target ? target->mergeType : "");
    if (merges.empty()) {
        return PromptSomethingToProduceMoreGridItems(openMenu);
    }
    PromptMergeHint(merges.front());
}

void HelpWithMergeItemType(const MissionDescription& md, bool openMenu) {
    HelpWithMergeCreateItemType(md, openMenu);
}

void HelpWithMergeLiftClouds(const MissionDescription& md) {
    // The CloudLockManager exists only where the board's areas do. Without it there is nothing to
    // search, and the call ends without a message.
    if (const Handle<CloudLockManager> areas = Areas()) {
        HelpWithArea(areas->m_cloudAreaHolders, &CloudAreaHolder::m_cloudArea, &CloudAreaHolder::m_cloudAreaUI,
                     &CloudAreaHolder::GetCloudAreaMBAtUI, md.TargetSpecifier);
    }
}

void HelpWithMergeUnlockArea(const MissionDescription& md) {
    if (const Handle<CloudLockManager> areas = Areas()) {
        HelpWithArea(areas->m_lockedAreaHolders, &LockedAreaHolder::m_lockedArea, &LockedAreaHolder::m_lockedAreaUI,
                     &LockedAreaHolder::GetLockAreaMBAtUI, md.TargetSpecifier);
    }
}

// Works through ever more indirect ways to the material: a collectable on the board, then
// something that produces it, then a merge of the right type, then a harvestable that holds or
// spawns it, and last the market. The first hit ends the search.
void HelpWithMergeCollectMaterial(const MissionDescription& md, bool openMenu) {
    const Ptr<const Resource> target = md.TargetSpecifier > 0 ? TargetResource(md) : nullptr;
    Views collectables = Where(BoardViews(), [&](const Handle<GridItemMB>& view) {
        const Ptr<const GridCollectable> collectable = As<GridCollectable>(view);
        return collectable && (md.TargetSpecifier <= 0 || collectable->RewardResource() == target);
    });
    // False sorts before true, so materials come ahead of currencies. This matters when the
    // mission accepts any collectable; with one target all entries share a resource.
    SortBy(collectables, [](const Handle<GridItemMB>& view) {
        return As<GridCollectable>(view)->RewardResource()->type == Resource::ResourceType::Currency;
    });
    if (!collectables.empty()) {
        return PromptView(collectables.front());
    }
    const Handle<GridItemSearchFilter> filter = GridItemSearchFilter::Instance();
    // Without a target there is no merge type to search for, so a production farm is looked for
    // directly before the general fallback.
    if (md.TargetSpecifier <= 0) {
        if (const auto found = filter ? filter->GetMouseBehaviour(GridItemSearchFilter::PRODUCTIONFARM_QUERY, 0)
                                      : OnMouseBehaviourSearchFilter::Found{};
            found.first) {
            return PromptGridItem(found.first);
        }
        return PromptSomethingToProduceMoreGridItems(openMenu);
    }
    // A target that no collectable gives leaves nothing on the board to point at.
    const Ptr<const GridCollectableData> source = target ? CollectableGiving(*target) : nullptr;
    if (!source) {
        return PromptSomethingToProduceMoreGridItems(openMenu);
    }
    // From here on the search goes by the merge type of the collectable that gives the material,
    // not by the resource. The type is appended to each query prefix, and harvestables are tried
    // before production farms.
    for (const std::string_view prefix : {GridItemSearchFilter::HARVESTABLE_WITH_MERGETYPE_QUERY,
                                          GridItemSearchFilter::PRODUCTIONFARM_WITH_MERGETYPE_QUERY}) {
        if (const auto found = filter ? filter->GetMouseBehaviour(std::string(prefix) + source->mergeType, 0)
                                      : OnMouseBehaviourSearchFilter::Found{};
            found.first) {
            return PromptGridItem(found.first);
        }
    }
    if (const MergeHint merge = GridItemManager::GetBestMergeOfType(source->mergeType)) {
        return PromptMergeHint(merge);
    }
    Views yielding = Where(BoardViews(), [&](const Handle<GridItemMB>& view) {
        const Ptr<const Harvestable> harvestable = As<Harvestable>(view);
        if (!harvestable) {
            return false;
        }
        // An unbuilt mansion is also a Harvestable by type but cannot be harvested yet, so it must
        // not be offered as a source.
        if (const Ptr<const Mansion> mansion = As<Mansion>(view); mansion && !mansion->Built()) {
            return false;
        }
        // Two ways to qualify: a running harvest still has unspawned items of the wanted type, or
        // one of the currently active spawn groups can produce one. The list of unspawned items
        // can be absent and is tested before it is read.
        const bool holds = harvestable->IsHarvesting() && harvestable->unspawnedItems &&
                           Any(*harvestable->unspawnedItems, [&](const Ptr<const GridItemData>& item) {
                               return item->mergeType == source->mergeType;
                           });
        const bool spawns = Any(harvestable->ActiveSpawnGroups(Board::Missions()), [&](const SpawnGroup& group) {
            return Any(group.spawnList, [&](const SpawnItemChance& chance) {
                return chance.gridItemData->mergeType == source->mergeType;
            });
        });
        return holds || spawns;
    });
    // Sorting on the negated test puts harvestables that can be completed now first, so the player
    // gets the material without waiting where possible.
    SortBy(yielding, [](const Handle<GridItemMB>& view) {
        return !As<Harvestable>(view)->CanCompleteHarvest(TimeWrapper::UtcNow());
    });
    if (!yielding.empty()) {
        return PromptView(yielding.front());
    }
    HelpWithMergeMarketPurchase(openMenu);
}

// A null mission means any chest, as HelpWithCollectGoldInMergeMap asks for. With a mission, its
// TargetSpecifier limits the choice.
void HelpWithMergeOpenChest(const MissionDescription* md, bool openMenu) {
    if (!PromptFirst(BoardViews(), [&](const Handle<GridItemMB>& view) {
            return As<Chest>(view) && (!md || HasTarget(*md, view));
        })) {
        PromptSomethingToProduceMoreGridItems(openMenu);
    }
}

void HelpWithMergeAssignWorkers(const MissionDescription& md, bool openMenu) {
    // The views are fetched once and searched twice: a startable harvest is preferred, and only if
    // there is none is something buildable looked for.
    const Views views = BoardViews();
    if (PromptFirst(views, [&](const Handle<GridItemMB>& view) {
            const Ptr<const Harvestable> harvestable = As<Harvestable>(view);
            return harvestable && HasTarget(md, view) && harvestable->CanStartHarvest();
        })) {
        return;
    }
    const WorkManager& work = Board::Work();
    if (PromptFirst(views, [&](const Handle<GridItemMB>& view) {
            const Ptr<const IBuildable> buildable = dynamic_cast<const IBuildable*>(view->m_gridItem.Get());
            return buildable && HasTarget(md, view) && buildable->CanStartBuild(work);
        })) {
        return;
    }
    // With idle workers the lack is one of work, so sources of new items are shown. With none
    // idle, pointing at more work would not help, and the player is told that workers are missing.
    if (work.IdleWorkers() > 0) {
        return PromptSomethingToProduceMoreGridItems(openMenu);
    }
    Message(TooltipLocalizations::NotEnoughWorkers());
}

void HelpWithMergeMansionMaxLevel() {
    Log::Error("Has not been implemented!!!");
}

// Points at a matching harvestable in any ready state, starting as well as completing, because
// each of them moves the harvest forward.
void HelpWithMergeHarvest(const MissionDescription& md, bool openMenu) {
    if (!PromptFirst(BoardViews(), [&](const Handle<GridItemMB>& view) {
            const Ptr<const Harvestable> harvestable = As<Harvestable>(view);
            return harvestable && HasTarget(md, view) && IsReady(*harvestable);
        })) {
        PromptSomethingToProduceMoreGridItems(openMenu);
    }
}

void HelpWithMergeHarvestableRemove(const MissionDescription& md, bool openMenu) {
    Views ready = Where(BoardViews(), [&](const Handle<GridItemMB>& view) {
        const Ptr<const Harvestable> harvestable = As<Harvestable>(view);
        return harvestable && HasTarget(md, view) && IsReady(*harvestable);
    });
    // Puts the item nearest to its removal first. A scrapyard counts its remaining steps: 5 in
    // total with 3 done gives 2. Other harvestables count 0 on their last charge and 1 otherwise,
    // so a last charge comes before a scrapyard with steps left.
    SortBy(ready, [](const Handle<GridItemMB>& view) {
        if (const Ptr<const Scrapyard> scrapyard = As<Scrapyard>(view)) {
            return scrapyard->MaxHarvestSteps() - scrapyard->harvestStep;
        }
        return As<Harvestable>(view)->LastCharge() ? 0 : 1;
    });
    if (ready.empty()) {
        return PromptSomethingToProduceMoreGridItems(openMenu);
    }
    PromptView(ready.front());
}

// The mission names a character, while the board knows only items, so the character's final piece
// is looked up first. If that piece lies on the board it is prompted; otherwise the highest-ranked
// merge of its type is.
void HelpWithTrustCharacterUnlock(const MissionDescription& md, bool openMenu) {
    const Ptr<const GridItemData> piece =
        FirstOrDefault(GridItemData::instances.Values(), [&](const Ptr<const GridItemData>& design) {
            const Ptr<const FinalTrustCharacterComponentData> final =
                dynamic_cast<const FinalTrustCharacterComponentData*>(design.Get());
            return final && final->trustCharacter && final->trustCharacter->Id == md.TargetSpecifier;
        });
    // A character without a final piece has nothing on the board to merge towards.
    if (!piece) {
        return PromptSomethingToProduceMoreGridItems(openMenu);
    }
    if (PromptFirst(BoardViews(), [&](const Handle<GridItemMB>& view) {
            return As<FinalTrustCharacterComponent>(view) && view->m_gridItem->componentData == piece;
        })) {
        return;
    }
    std::vector<MergeHint> merges = GridItemManager::GetAllAvailableMerges(piece->mergeType);
    SortBy(merges, [](const MergeHint& merge) { return -merge.target->m_gridItem->componentData->rank; });
    if (!merges.empty()) {
        return PromptMergeHint(merges.front());
    }
    PromptSomethingToProduceMoreGridItems(openMenu);
}

// Shared by market missions and by other helpers as a last resort, so it has to tolerate a HUD
// that is missing or has no market button.
void HelpWithMergeMarketPurchase(bool openMenu) {
    const Handle<MainUIHelper> hud = MainUIHelper::Instance();
    if (!hud || !hud->m_mergeMarketButton) {
        return;
    }
    const Handle<MergeMarketButton> market = hud->m_mergeMarketButton->Require<MergeMarketButton>();
    if (openMenu) {
        market->ShowMergeMarketMenu();
    } else {
        PromptHudButton(market->m_button);
    }
}

void HelpWithRedeemDiscoveredItem(bool openMenu) {
    const Handle<MainUIHelper> hud = MainUIHelper::Instance();
    if (!hud || !hud->m_discoveryBookButton) {
        return;
    }
    const Handle<DiscoveryBookButton> book = hud->m_discoveryBookButton->Require<DiscoveryBookButton>();
    if (openMenu) {
        book->ShowDiscoveryBook(nullptr);
    } else {
        PromptHudButton(hud->m_discoveryBookButton->Require<Button>());
    }
}

// Tries a gold collectable on the board first, then a merge of gold items, then any chest.
void HelpWithCollectGoldInMergeMap(bool openMenu) {
    if (PromptFirst(BoardViews(), [](const Handle<GridItemMB>& view) {
            const Ptr<const GridCollectable> collectable = As<GridCollectable>(view);
            return collectable && collectable->RewardResource() && collectable->RewardResource()->Name == "gold";
        })) {
        return;
    }
    // Here the word is a merge type, while the test above compares a resource name; the two happen
    // to be spelled alike and would have to be changed separately.
    if (const MergeHint merge = GridItemManager::GetBestMergeOfType("gold")) {
        return PromptMergeHint(merge);
    }
    HelpWithMergeOpenChest(nullptr, openMenu);
}

// Translates the crafted resource's Id into the first recipe that makes it. With no target, or
// when no recipe matches, the crafting menu or button is still offered, only without a particular
// recipe.
void HelpWithCraftItem(const MissionDescription& md, bool openMenu) {
    const Ptr<const CraftRecipe> recipe =
        md.TargetSpecifier > 0
            ? FirstOrDefault(CraftRecipe::instances.Values(),
                             [&](const Ptr<const CraftRecipe>& each) {
                                 return each->craftedResource && each->craftedResource->Id == md.TargetSpecifier;
                             })
            : nullptr;
    ShowCraftingMenuOrPromptButton(recipe, CraftCategory::NONE, openMenu);
}

void HelpWithCraftCategory(const MissionDescription& md, bool openMenu) {
    ShowCraftingMenuOrPromptButton(nullptr, static_cast<CraftCategory>(md.TargetSpecifier), openMenu);
}

// Among the player's own recipes that cost the material at present, the one with the largest
// previouslyCrafted value is chosen.
void HelpWithCraftUsingMaterial(const MissionDescription& md, bool openMenu) {
    const Ptr<const Resource> material = TargetResource(md);
    Ptr<const CraftRecipeRecord> latest;
    for (const Ref<CraftRecipeRecord>& record : CraftSaveData::Instance().recipeInventory->playerCraftRecipes) {
        const bool uses = material && Any(record->GetCurrentResourceCost(), [&](const ResourceAmount& cost) {
                              return cost.resource && cost.resource->Id == material->Id;
                          });
        // The strict comparison keeps the earlier recipe on a tie: values 3, 7 and 7 select the
        // second record.
        if (uses && (!latest || record->previouslyCrafted > latest->previouslyCrafted)) {
            latest = record.Get();
        }
    }
    // No recipe of the player's uses the material: there is nothing to lead to.
    if (!latest) {
        return;
    }
    ShowCraftingMenuOrPromptButton(latest->craftRecipe, CraftCategory::NONE, openMenu);
}

void HelpWithPurchaseCraftSlot(bool openMenu) {
    const Handle<CraftButton> craft = CraftButton::Current();
    if (!craft) {
        return;
    }
    if (openMenu) {
        craft->ShowUnlockCraftSlotWindow();
    } else {
        // No click handler is attached, since a slot purchase has no recipe or category to hand to
        // the button.
        PromptManager::AddPrompt(craft->ShowCraftingButton(), {.lifeTime = PROMPT_LIFETIME});
    }
}

void HelpWithUnlockAnyRecipeThatContainsMaterial() {
    NotImplemented();
}

void HelpWithOrderComplete() {
    if (const auto found = FindCustomer(CustomerMBSearchFilter::REGULAR_CUSTOMER_QUERY); found.first) {
        PromptCustomer(found);
        return;
    }
    Message(TooltipLocalizations::WaitForCustomers());
}

void HelpWithTrustOrderComplete(const MissionDescription& md) {
    // A specifier of zero skips the lookup and passes null, which accepts any named customer. A
    // nonzero one that matches no character also ends up as null, with the same effect.
    PromptNamedCustomerOrWait(md.TargetSpecifier != 0 ? TrustCharacterData::GetInstanceOrDefault(md.TargetSpecifier)
                                                      : nullptr);
}

void HelpWithTrustLevelReached(const MissionDescription& md, bool openMenu) {
    const Ptr<const TrustCharacterData> character = TrustCharacterData::GetInstanceOrDefault(md.TargetSpecifier);
    const Ref<CustomerManager>& customers = CustomerSaveData::Instance().customerManager;
    const Ref<ActiveStoryChain> story = customers ? customers->currentStoryChain : nullptr;
    // A character that does not exist has no trust level to reach.
    if (!character) {
        return;
    }
    // The character is known not to be null at this point, so a story chain without a
    // trustCharacter cannot match by comparing null with null. A character in the current story is
    // reached through its customer, not through the character list.
    if (story && story->storyChain && story->storyChain->trustCharacter == character) {
        return PromptNamedCustomerOrWait(character);
    }
    if (openMenu) {
        return TrustCharacterListButton::ShowTrustCharacterListInternal(character);
    }
    const Handle<MainUIHelper> hud = MainUIHelper::Instance();
    const Handle<TrustCharacterListButton> list =
        hud && hud->m_trustCharacterButton ? hud->m_trustCharacterButton->Find<TrustCharacterListButton>() : nullptr;
    if (!list) {
        return;
    }
    const AddedPrompt added = PromptManager::AddPrompt(list->m_button, {.lifeTime = PROMPT_LIFETIME});
    // Stores the character on the list button only at the click, and only if the button still
    // exists, so that the list can be opened for that character.
    added.prompt->OnPromptClicked.Add(nullptr, [list, character](Prompt&) {
        if (list) {
            list->m_targetCharacter = character;
        }
    });
}

void HelpWithSurchargeOrder() {
    // A suffix after the colon narrows the regular customer query to those with a surcharge
    // option. If none is present, the ordinary order help takes over, including its message to
    // wait.
    const auto found = FindCustomer(std::string(CustomerMBSearchFilter::REGULAR_CUSTOMER_QUERY) + ":" +
                                    CustomerMBSearchFilter::SURCHARGE_OPTION_SUFFIX);
    if (!found.first) {
        return HelpWithOrderComplete();
    }
    // Second step of the help: after the customer is clicked, the panel's surcharge button is
    // prompted. The manager and panel are looked up then, because the panel belongs to the
    // customer just chosen.
    PromptCustomer(found)->OnPromptClicked.Add(nullptr, [](Prompt&) {
        const Handle<CustomerManagerMB> customers = World::Find<CustomerManagerMB>();
        const Handle<CustomerCanvas> panel = customers ? customers->GetCustomerCanvas() : nullptr;
        if (panel && panel->SurchargeButton()) {
            PromptKept(panel->SurchargeButton()->m_button);
        }
    });
}

void HelpWithTrustStartStoryOrder() {
    NotImplemented();
}

// Also the fallback of both upgrade helpers when nothing can be upgraded or the workbench is not
// placed. A null mission or a specifier of zero or less selects the first decoration.
void HelpWithShopPurchaseFurniture(const MissionDescription* md, bool openMenu) {
    const Ptr<const ShopObjectData> furniture =
        md && md->TargetSpecifier > 0 ? ShopObjectData::GetInstanceOrDefault(md->TargetSpecifier) : FirstDecoration();
    const Handle<ShopGridManagerMB> grid = ShopGrid();
    if (!grid || !grid->TilePlaceableController()) {
        return;
    }
    const Handle<TilePlaceableControllerMB> controller = grid->TilePlaceableController();
    if (openMenu) {
        // The shop controls are shown before the furniture shop is opened on top of them, the same
        // order a player follows through the edit button.
        grid->ShowControlsFromUI();
        controller->ShowFurnitureShopInternal(furniture);
        return;
    }
    const AddedPrompt edit = PromptManager::AddPrompt(grid->ShopEditButton(), {.lifeTime = PROMPT_LIFETIME});
    // The prompts form a chain: the edit button first, then the furniture shop button, whose click
    // stores the wanted piece on the controller. Each handler tests the controller again, since it
    // may be gone by the time of the click.
    edit.prompt->OnPromptClicked.Add(nullptr, [controller, furniture](Prompt&) {
        if (!controller) {
            return;
        }
        PromptKept(controller->FurnitureShopButton())->OnPromptClicked.Add(nullptr, [controller, furniture](Prompt&) {
            if (controller) {
                controller->m_shopTargetFurniture = furniture;
            }
        });
    });
}

// Chooses the placed container with the lowest upgrade level that can still be upgraded. The
// mission's specifier plays no part in that choice; it only matters if the help turns to buying
// furniture. An upgrade is always prompted, even with openMenu set.
void HelpWithShopUpgradeContainer(const MissionDescription& md, bool openMenu) {
    const Handle<ShopGridManagerMB> grid = ShopGrid();
    const Handle<TilePlaceableControllerMB> controller = grid ? grid->TilePlaceableController() : nullptr;
    if (!controller) {
        return;
    }
    const FurnitureInventory& furniture = *ShopGridSaveData::Instance().furnitureInventory;
    Handle<TilePlaceableMB> lowest;
    int lowestLevel = 0;
    for (const Handle<TilePlaceableMB>& placed : controller->TilePlaceableMBs()) {
        const Ptr<const MainFloorShopObject> design = MainFloorDesign(placed);
        if (!design || !ContainerTypeHelpers::IsContainer(design->FurnitureType)) {
            continue;
        }
        // Several containers of one type can stand in the shop, so the saved record is found by
        // type and position together. Workbenches are looked up by type alone.
        const Ref<UpgradableShopObject> record =
            furniture.GetContainerOnPosition(design->FurnitureType, placed->LogicPlaceable->Position());
        if (!record || ShopObjectUpgradeBuyableLogic::MaxLevelReached(design->upgradeBuyableGold, *record)) {
            continue;
        }
        // Only a strictly lower level replaces the current choice, so the first one wins a tie:
        // levels 3, 1 and 1 select the second container. Testing lowest first makes the initial
        // level of 0 irrelevant.
        if (!lowest || record->upgradeLevel < lowestLevel) {
            lowest = placed;
            lowestLevel = record->upgradeLevel;
        }
    }
    if (!lowest) {
        return HelpWithShopPurchaseFurniture(&md, openMenu);
    }
    PromptUpgrade(lowest, controller);
}

void HelpWithShopUpgradeWorkbench(const MissionDescription& md, bool openMenu) {
    // The cast yields null both for an unknown Id and for an object that does not belong on the
    // main floor, and either case ends in the purchase help below.
    const Ptr<const MainFloorShopObject> workbench =
        dynamic_cast<const MainFloorShopObject*>(ShopObjectData::GetInstanceOrDefault(md.TargetSpecifier).Get());
    const Handle<ShopGridManagerMB> grid = ShopGrid();
    const Handle<TilePlaceableControllerMB> controller = grid ? grid->TilePlaceableController() : nullptr;
    const Handle<TilePlaceableMB> placed =
        workbench && controller ? FirstOrDefault(controller->TilePlaceableMBs(),
                                                 [&](const Handle<TilePlaceableMB>& each) {
                                                     return each && each->LogicPlaceable &&
                                                            each->LogicPlaceable->BasePlaceableId == workbench->Id;
                                                 })
                                : nullptr;
    if (!placed) {
        return HelpWithShopPurchaseFurniture(&md, openMenu);
    }
    // A placed view was found only if workbench is set, so it can be dereferenced here without a
    // further test.
    const Ref<UpgradableShopObject> record =
        ShopGridSaveData::Instance().furnitureInventory->GetWorkbench(workbench->FurnitureType);
    if (record && !ShopObjectUpgradeBuyableLogic::MaxLevelReached(workbench->upgradeBuyableGold, *record)) {
        return PromptUpgrade(placed, controller);
    }
    Message(TooltipLocalizations::MaxLevelReached());
}

void HelpWithSpendResource(const MissionDescription& md, bool openMenu) {
    if (IsNamed(md, {"gold", "gem"})) {
        return HelpWithMergeMarketPurchase(openMenu);
    }
    if (IsNamed(md, {"silver"})) {
        // Null is passed on purpose: the specifier of this mission is a resource Id, and the
        // purchase help would read it as a furniture Id. Any decoration serves to spend silver.
        return HelpWithShopPurchaseFurniture(nullptr, openMenu);
    }
    NotImplemented();
}

// The branches mirror the choice of scene in GetMissionScene: gold and materials on the board,
// silver from customers in the shop. Gold is tested first so that it gets its own search rather
// than the general material one.
void HelpWithEarnResource(const MissionDescription& md, bool openMenu) {
    if (IsNamed(md, {"gold"})) {
        return HelpWithCollectGoldInMergeMap(openMenu);
    }
    if (IsNamed(md, {"silver"})) {
        return HelpWithOrderComplete();
    }
    if (const Ptr<const Resource> resource = TargetResource(md); resource && CollectableGiving(*resource)) {
        // The mission can be passed on unchanged because the material help also reads the
        // specifier as a resource Id.
        return HelpWithMergeCollectMaterial(md, openMenu);
    }
    NotImplemented();
}

void HelpWithCityReachInvestmentLevel(const MissionDescription& md, bool openMenu) {
    // A building type that the city does not have leaves nothing to lead to.
    const Handle<InvestmentBuildingMB> building = CityBuilding(md);
    if (!building) {
        return;
    }
    if (openMenu) {
        // Opens the building's own menu straight away, while the other branch leaves the click on
        // the building's button to the player.
        building->OpenInvestMenu(false);
    } else {
        PromptManager::AddPrompt(building->Button(), {.lifeTime = PROMPT_LIFETIME, .keepThroughStateChange = true});
    }
}

// Takes no openMenu: whatever the caller asked for, the building's button is prompted and the menu
// is not opened from here. Without a matching building nothing happens.
void HelpWithEarnInvestTokens(const MissionDescription& md) {
    if (const Handle<InvestmentBuildingMB> building = CityBuilding(md)) {
        PromptManager::AddPrompt(building->Button(), {.lifeTime = PROMPT_LIFETIME, .keepThroughStateChange = true});
    }
}

} // namespace Velmor::MissionHelpFinder
