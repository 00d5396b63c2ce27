/*
 * Guides the player through missions about crafting, customers, shop furniture, resources and city
 * buildings. A help usually resolves the mission's target number to design data or a scene object,
 * then opens the menu or places a prompt on the button that leads there. Where more than one press
 * is needed, a handler on the first prompt places the next one or leaves the wanted recipe,
 * character or furniture on the object behind the button. Such handlers run after the help has
 * returned, so they capture handles and test them again. Save data is read to choose a target.
 */
#include "client/characters/trust/TrustCharacterListButton.h"
#include "client/community/city/CitySceneInitializer.h"
#include "client/community/city/InvestmentBuildingMB.h"
#include "client/designdata/shop/ShopObjectScriptables.h"
#include "client/missions/help/MissionHelpFinder.h"
#include "client/missions/help/MissionHelpFinderDetail.h"
#include "client/shop/crafting/CraftButton.h"
#include "client/shop/customers/BaseCustomerMB.h"
#include "client/shop/customers/CustomerMBSearchFilter.h"
#include "client/shop/customers/CustomerManagerMB.h"
#include "client/shop/customers/panel/CustomerCanvas.h"
#include "client/shop/furniture/TilePlaceableControllerMB.h"
#include "client/shop/furniture/TilePlaceableMB.h"
#include "client/shop/grid/ShopGridManagerMB.h"
#include "client/ui/hud/MainUIHelper.h"
#include "client/ui/pointer/WorldButton.h"
#include "client/ui/prompts/PromptManager.h"
#include "client/ui/text/TooltipLocalizations.h"
#include "core/Lists.h"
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
#include "engine/state/craft/CraftRecipeRecord.h"
#include "engine/state/craft/RecipeInventory.h"
#include "engine/state/customers/CustomerManager.h"
#include "engine/state/shop/FurnitureInventory.h"
#include "engine/state/shop/PlacedShopObject.h"
#include "engine/state/trust/TrustOrders.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/controls/Button.h"

namespace Velmor::MissionHelpFinder {
namespace {

using namespace Detail;

/// A plain prompt that a change of state does not end.
Handle<Prompt> PromptKept(const Handle<Button>& button) {
    return PromptManager::AddPrompt(button, {.lifeTime = PROMPT_LIFETIME, .keepThroughStateChange = true}).prompt;
}

// Crafting.

void ShowCraftingMenuOrPromptButton(Ptr<const CraftRecipe> recipe, CraftCategory category, bool openMenu) {
    // Without a current craft button there is nothing to open or point at, so the call does
    // nothing.
    const Handle<CraftButton> craft = CraftButton::Current();
    if (!craft) {
        return;
    }
    // A recipe and a category are both handed over. Callers with a recipe pass NONE as the
    // category, and the one with a category passes a null recipe.
    if (openMenu) {
        return craft->ShowCraftingMenuInternal(recipe, category);
    }
    const AddedPrompt added = PromptManager::AddPrompt(craft->ShowCraftingButton(), {.lifeTime = PROMPT_LIFETIME});
    // The click may come when the button is already gone, hence the second test of the handle.
    // Only one target is set, and a recipe takes precedence over the category.
    added.prompt->OnPromptClicked.Add(nullptr, [craft, recipe, category](Prompt&) {
        if (!craft) {
            return;
        }
        if (recipe) {
            craft->m_targetRecipe = recipe;
        } else {
            craft->m_targetCategory = category;
        }
    });
}

// Customers.

OnMouseBehaviourSearchFilter::Found FindCustomer(const std::string& query) {
    const Handle<CustomerMBSearchFilter> filter = World::Find<CustomerMBSearchFilter>();
    // Like the board's search, this yields an empty result when the scene has no filter, so
    // callers test the first member alone.
    return filter ? filter->GetMouseBehaviour(query, 0) : OnMouseBehaviourSearchFilter::Found{};
}

Handle<Prompt> PromptCustomer(const OnMouseBehaviourSearchFilter::Found& found) {
    // The customer itself is prompted, and the second member of the search result is the transform
    // the prompt is attached to.
    return PromptManager::AddPrompt(found.first, {.promptType = &TypeOf<BaseCustomerMB>(),
                                                  .parentTransform = found.second,
                                                  .lifeTime = PROMPT_LIFETIME,
                                                  .keepThroughStateChange = true})
        .prompt;
}

/// The character's trust or story customer, or else the message that more are coming.
void PromptNamedCustomerOrWait(Ptr<const TrustCharacterData> character) {
    // Without a character the bare query is sent. With one, a colon and the character's screen
    // name are added, so a character called Ann would give the named customer query followed by
    // ":Ann".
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

Ptr<const ShopObjectData> FirstDecoration() {
    // The result depends on the order of the scriptables' collection, as the first decoration
    // found is taken. It is null when there is none.
    const Ptr<const IShopObjectDataScriptable> decoration = FirstOrDefault(
        IShopObjectDataScriptable::Instances.Values(), [](const Ptr<const IShopObjectDataScriptable>& asset) {
            return asset && asset->GetCatergory() == FurnitureShopCategories::Decorations;
        });
    return decoration ? decoration->GetShopObjectData() : nullptr;
}

// Gives null for an empty handle and for pieces that do not stand on the main floor, so callers
// can filter with one test.
Ptr<const MainFloorShopObject> MainFloorDesign(const Handle<TilePlaceableMB>& placed) {
    const Ptr<const PlacedMainFloorShopObject> logic =
        placed ? dynamic_cast<const PlacedMainFloorShopObject*>(placed->LogicPlaceable.Get()) : nullptr;
    return logic ? logic->BaseShopObject() : nullptr;
}

/// The piece is brought into view; pressing it leads on to the edit mode's upgrade button.
void PromptUpgrade(const Handle<TilePlaceableMB>& placed, const Handle<TilePlaceableControllerMB>& controller) {
    // Both the piece and the controller are needed: the piece must not be null here, while the
    // controller is tested only when the prompt is clicked.
    const AddedPrompt added =
        PromptManager::AddPromptAndTargetCamera(placed, {.promptType = &TypeOf<TilePlaceableMB>(),
                                                         .parentTransform = placed->GetTransform(),
                                                         .lifeTime = PROMPT_LIFETIME,
                                                         .keepThroughStateChange = true});
    added.prompt->OnPromptClicked.Add(nullptr, [controller](Prompt&) {
        // The upgrade button is asked for at the moment of the click, not when the prompt is made,
        // because it depends on what the press has brought up.
        if (controller && controller->UpgradeCurrentButton()) {
            PromptManager::AddPrompt(controller->UpgradeCurrentButton(), {.lifeTime = -1});
        }
    });
}

// The city.

Handle<InvestmentBuildingMB> CityBuilding(const MissionDescription& md) {
    // Outside the city there is no initializer, and the null result makes both callers do nothing.
    const Handle<CitySceneInitializer> city = World::Find<CitySceneInitializer>();
    if (!city) {
        return nullptr;
    }
    return FirstOrDefault(city->Buildings(), [&](const Handle<InvestmentBuildingMB>& building) {
        // The mission stores the building type as a plain number, so the enum is converted for the
        // comparison. The first building of that type is used.
        return building && static_cast<int>(building->BuildingType()) == md.TargetSpecifier;
    });
}

} // namespace

void HelpWithCraftItem(const MissionDescription& md, bool openMenu) {
    // The target is the id of the crafted resource, not of the recipe. With a target of 0 or
    // below, or an id that no recipe crafts, the recipe stays null and the crafting menu is
    // reached without one.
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
    // Here the target number is the category itself, so it is converted instead of looked up.
    ShowCraftingMenuOrPromptButton(nullptr, static_cast<CraftCategory>(md.TargetSpecifier), openMenu);
}

// Chooses among the recipes the player owns, not all designs, because only those can be crafted
// now. The current cost is checked rather than the design's list of materials.
void HelpWithCraftUsingMaterial(const MissionDescription& md, bool openMenu) {
    const Ptr<const Resource> material = TargetResource(md);
    Ptr<const CraftRecipeRecord> latest;
    for (const Ref<CraftRecipeRecord>& record : CraftSaveData::Instance().recipeInventory->playerCraftRecipes) {
        // Without a known material this is false for each record, and the help ends at the test
        // after the loop.
        const bool uses = material && Any(record->GetCurrentResourceCost(), [&](const ResourceAmount& cost) {
                              return cost.resource && cost.resource->Id == material->Id;
                          });
        // The record with the highest previouslyCrafted wins, and a tie keeps the earlier one. For
        // values 2, 7 and 7 the second record is chosen.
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
    // The window for a new slot opens directly, while the prompt leads only to the crafting
    // button, with no target left for the menu.
    if (openMenu) {
        craft->ShowUnlockCraftSlotWindow();
    } else {
        PromptManager::AddPrompt(craft->ShowCraftingButton(), {.lifeTime = PROMPT_LIFETIME});
    }
}

void HelpWithUnlockAnyRecipeThatContainsMaterial() {
    NotImplemented();
}

void HelpWithOrderComplete() {
    // Only regular customers are searched for. If none is there, the player is told to wait, as
    // nothing can be pressed to bring one.
    if (const auto found = FindCustomer(CustomerMBSearchFilter::REGULAR_CUSTOMER_QUERY); found.first) {
        PromptCustomer(found);
        return;
    }
    Message(TooltipLocalizations::WaitForCustomers());
}

void HelpWithTrustOrderComplete(const MissionDescription& md) {
    // A target of 0 stands for any character, and so does an id without a design, since both give
    // null and lead to the query without a name.
    PromptNamedCustomerOrWait(md.TargetSpecifier != 0 ? TrustCharacterData::GetInstanceOrDefault(md.TargetSpecifier)
                                                      : nullptr);
}

void HelpWithTrustLevelReached(const MissionDescription& md, bool openMenu) {
    const Ptr<const TrustCharacterData> character = TrustCharacterData::GetInstanceOrDefault(md.TargetSpecifier);
    const Ref<CustomerManager>& customers = CustomerSaveData::Instance().customerManager;
    // The customer manager may be missing from the save data, in which case there is no active
    // story.
    const Ref<ActiveStoryChain> story = customers ? customers->currentStoryChain : nullptr;
    // A character that does not exist has no trust level to reach.
    if (!character) {
        return;
    }
    // A character whose story is running is reached through the customer in the shop, whatever
    // openMenu says. Only the others are led to the character list.
    if (story && story->storyChain && story->storyChain->trustCharacter == character) {
        return PromptNamedCustomerOrWait(character);
    }
    if (openMenu) {
        return TrustCharacterListButton::ShowTrustCharacterListInternal(character);
    }
    const Handle<MainUIHelper> hud = MainUIHelper::Instance();
    // The list component is searched for from the HUD's button object. Any missing link gives null
    // and ends the help.
    const Handle<TrustCharacterListButton> list =
        hud && hud->m_trustCharacterButton ? hud->m_trustCharacterButton->Find<TrustCharacterListButton>() : nullptr;
    if (!list) {
        return;
    }
    const AddedPrompt added = PromptManager::AddPrompt(list->m_button, {.lifeTime = PROMPT_LIFETIME});
    // The character is set when the prompt is clicked and not before, so a prompt that runs out
    // leaves no target behind on the list.
    added.prompt->OnPromptClicked.Add(nullptr, [list, character](Prompt&) {
        if (list) {
            list->m_targetCharacter = character;
        }
    });
}

void HelpWithSurchargeOrder() {
    // The query is the regular customer query, a colon and the surcharge suffix, which narrows the
    // search to customers with that option.
    const auto found = FindCustomer(std::string(CustomerMBSearchFilter::REGULAR_CUSTOMER_QUERY) + ":" +
                                    CustomerMBSearchFilter::SURCHARGE_OPTION_SUFFIX);
    if (!found.first) {
        // With no such customer, any regular one is the next best, or else the message to wait.
        return HelpWithOrderComplete();
    }
    // The second step points at the surcharge button in the customer panel. Manager and panel are
    // looked up at the click, since the button is reachable only through them.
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

void HelpWithShopPurchaseFurniture(const MissionDescription* md, bool openMenu) {
    // The lookup by id is used only for a target above 0. A null description and a target of 0
    // both take the first decoration.
    const Ptr<const ShopObjectData> furniture =
        md && md->TargetSpecifier > 0 ? ShopObjectData::GetInstanceOrDefault(md->TargetSpecifier) : FirstDecoration();
    const Handle<ShopGridManagerMB> grid = ShopGrid();
    // Both paths need the controller, so outside the shop neither menu nor prompt appears.
    if (!grid || !grid->TilePlaceableController()) {
        return;
    }
    const Handle<TilePlaceableControllerMB> controller = grid->TilePlaceableController();
    if (openMenu) {
        // The edit controls are shown first and the furniture shop after them, the same order in
        // which the prompts lead the player.
        grid->ShowControlsFromUI();
        controller->ShowFurnitureShopInternal(furniture);
        return;
    }
    const AddedPrompt edit = PromptManager::AddPrompt(grid->ShopEditButton(), {.lifeTime = PROMPT_LIFETIME});
    // Three stages are chained: the edit button, then the furniture shop button, then the target
    // left on the controller. Each handler captures the controller and tests it anew, because time
    // passes between the clicks.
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

// Leads to the placed container with the lowest upgrade level that can still be raised, as it has
// the most room to grow. openMenu matters only when no such container exists and the help turns to
// buying furniture.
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
        // Pieces that are not on the main floor have no design here and are skipped along with
        // furniture that is no container.
        if (!design || !ContainerTypeHelpers::IsContainer(design->FurnitureType)) {
            continue;
        }
        // Several containers of one type can stand in the shop, so the record with the level is
        // found by type and position together.
        const Ref<UpgradableShopObject> record =
            furniture.GetContainerOnPosition(design->FurnitureType, placed->LogicPlaceable->Position());
        // A container at its highest level cannot advance the mission, and without a record its
        // level is unknown. Both are passed over.
        if (!record || ShopObjectUpgradeBuyableLogic::MaxLevelReached(design->upgradeBuyableGold, *record)) {
            continue;
        }
        // The first candidate is always taken, and later ones only if strictly lower. For levels
        // 3, 1 and 1 the second container is kept.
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
    // The cast gives null both for an unknown id and for an object that is not for the main floor.
    // Either way nothing is found as placed below.
    const Ptr<const MainFloorShopObject> workbench =
        dynamic_cast<const MainFloorShopObject*>(ShopObjectData::GetInstanceOrDefault(md.TargetSpecifier).Get());
    const Handle<ShopGridManagerMB> grid = ShopGrid();
    const Handle<TilePlaceableControllerMB> controller = grid ? grid->TilePlaceableController() : nullptr;
    // The placed piece is matched by the id of its design. The workbench and controller are tested
    // first because the search reads both.
    const Handle<TilePlaceableMB> placed =
        workbench && controller ? FirstOrDefault(controller->TilePlaceableMBs(),
                                                 [&](const Handle<TilePlaceableMB>& each) {
                                                     return each && each->LogicPlaceable &&
                                                            each->LogicPlaceable->BasePlaceableId == workbench->Id;
                                                 })
                                : nullptr;
    // A workbench that does not stand in the shop has to be bought before it can be upgraded, and
    // the same description carries its id to the purchase help.
    if (!placed) {
        return HelpWithShopPurchaseFurniture(&md, openMenu);
    }
    // Unlike containers, a workbench is looked up by its furniture type alone, with no position.
    const Ref<UpgradableShopObject> record =
        ShopGridSaveData::Instance().furnitureInventory->GetWorkbench(workbench->FurnitureType);
    if (record && !ShopObjectUpgradeBuyableLogic::MaxLevelReached(workbench->upgradeBuyableGold, *record)) {
        return PromptUpgrade(placed, controller);
    }
    Message(TooltipLocalizations::MaxLevelReached());
}

// The name of the resource decides where to send the player: gold and gems to the merge market,
// silver to shop furniture. The names are tested in order and the first match returns.
void HelpWithSpendResource(const MissionDescription& md, bool openMenu) {
    if (IsNamed(md, {"gold", "gem"})) {
        return HelpWithMergeMarketPurchase(openMenu);
    }
    if (IsNamed(md, {"silver"})) {
        // Null is passed instead of the description, because its target is a resource id and would
        // be mistaken for the id of a piece of furniture.
        return HelpWithShopPurchaseFurniture(nullptr, openMenu);
    }
    NotImplemented();
}

void HelpWithEarnResource(const MissionDescription& md, bool openMenu) {
    if (IsNamed(md, {"gold"})) {
        return HelpWithCollectGoldInMergeMap(openMenu);
    }
    // Silver is earned by serving customers, so the help is the same as for completing an order.
    if (IsNamed(md, {"silver"})) {
        return HelpWithOrderComplete();
    }
    // A resource that some board item gives when collected is handled by the board's material
    // help, which starts from the same target. The null test must come first, as CollectableGiving
    // takes a reference.
    if (const Ptr<const Resource> resource = TargetResource(md); resource && CollectableGiving(*resource)) {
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
        building->OpenInvestMenu(false);
    } else {
        // The prompt sits on the building's own button and, by its flag, outlasts a change of
        // state.
        PromptManager::AddPrompt(building->Button(), {.lifeTime = PROMPT_LIFETIME, .keepThroughStateChange = true});
    }
}

void HelpWithEarnInvestTokens(const MissionDescription& md) {
    // The building is prompted directly, as this help has no way to open its menu. An unknown
    // building type ends the call without a prompt.
    if (const Handle<InvestmentBuildingMB> building = CityBuilding(md)) {
        PromptManager::AddPrompt(building->Button(), {.lifeTime = PROMPT_LIFETIME, .keepThroughStateChange = true});
    }
}

} // namespace Velmor::MissionHelpFinder
