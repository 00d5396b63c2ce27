/*
 * Shows the player how to get on with a mission, by pointing at something in the scene where the
 * mission is played. MissionHelp first compares that scene with the current one; if they differ,
 * it travels there or prompts the travel button, and calls itself again on arrival. In the right
 * scene it hands over to the help for the mission type. GetMissionScene is the shared table behind
 * the scene check and behind part of HasImplementedHelpMethod, so a new mission type needs an
 * entry in all three switches. The functions at the end place the prompts.
 */
#include "client/missions/help/MissionHelpFinder.h"

#include "client/frame/scenes/SceneInitBehaviour.h"
#include "client/frame/scenes/SceneLoader.h"
#include "client/merge/touch/GridItemMBController.h"
#include "client/missions/guide/GridItemSearchFilter.h"
#include "client/missions/help/MissionHelpFinderDetail.h"
#include "client/ui/camera/TargetCamera.h"
#include "client/ui/hud/MainUIHelper.h"
#include "client/ui/prompts/PromptManager.h"
#include "client/ui/tooltips/TooltipManager.h"
#include "core/Lists.h"
#include "engine/data/board/items/SpecialItemData.h"
#include "engine/data/missions/MissionDescription.h"
#include "engine/data/resources/Resource.h"
#include "platform/scene/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/controls/Button.h"

namespace Velmor::MissionHelpFinder {

namespace Detail {

namespace {

constexpr float MessageSeconds = 2;

} // namespace

void Message(const std::string& text) {
    TooltipManager::GlobalMessage(text, std::nullopt, MessageSeconds);
}

// Null when the target of the mission names no resource, so callers check the result.
Ptr<const Resource> TargetResource(const MissionDescription& md) {
    return Resource::GetInstanceOrDefault(md.TargetSpecifier);
}

// False as well when the target names no resource, which lets GetMissionScene test name after name
// without a check of its own.
bool IsNamed(const MissionDescription& md, std::initializer_list<std::string_view> names) {
    const Ptr<const Resource> resource = TargetResource(md);
    return resource && Contains(names, std::string_view(resource->Name));
}

// Searches all item designs for a collectable whose reward is this resource. If several give it,
// the first in the order of Values() is returned; null means that none does.
Ptr<const GridCollectableData> CollectableGiving(const Resource& resource) {
    for (const Ptr<const GridItemData>& design : GridItemData::instances.Values()) {
        const Ptr<const GridCollectableData> collectable = dynamic_cast<const GridCollectableData*>(design.Get());
        // Compared by address, not by name, so the resource has to be the shared instance that the
        // designs refer to.
        if (collectable && collectable->collectReward.resource.Get() == &resource) {
            return collectable;
        }
    }
    return nullptr;
}

void PromptHudButton(const Handle<Button>& button) {
    PromptManager::AddPrompt(button, {.lifeTime = PROMPT_LIFETIME});
}

void NotImplemented() {
    Log::Error("Has not been implemented!!!");
}

} // namespace Detail

using namespace Detail;

void MissionHelp(const MissionDescription& md, bool travelToCorrectScene, bool openMenu) {
    // True means that the player is in the wrong scene. If travel was asked for, the load has
    // already been started by this call.
    if (ValidateCurrentScene(md, travelToCorrectScene)) {
        // Holds the mission by Ptr and not by the reference parameter, because it runs after this
        // call has returned.
        const auto helpOnArrival = [md = Ptr<const MissionDescription>(&md), openMenu] {
            // Travel is off for the second round, so an arrival in some other scene ends in a
            // prompt on the travel button and not in another load.
            MissionHelp(*md, false, openMenu);
        };
        if (travelToCorrectScene) {
            SceneLoader::OnSceneLoaded->Add(nullptr, helpOnArrival);
        } else {
            PromptTravelButtonForSceneType(GetMissionScene(md), [helpOnArrival](Prompt& prompt) {
                // A click counts just while the object of the prompt is active in the hierarchy.
                // The help then goes on after the next scene load; nothing here starts that load.
                if (prompt.Owner()->IsActiveInHierarchy()) {
                    SceneLoader::OnSceneLoaded->Add(nullptr, helpOnArrival);
                }
            });
        }
        return;
    }
    // The scene fits, or the mission has none. Types without a case get no help and no message.
    switch (md.MissionType) {
        case MissionType::MergeItem: return HelpWithMergeItem(md, openMenu);
        case MissionType::MergeBonus: return HelpWithMergeBonus(md, openMenu);
        case MissionType::MergeCreateItem: return HelpWithMergeCreateItem(md, openMenu);
        case MissionType::MergeLiftClouds: return HelpWithMergeLiftClouds(md);
        case MissionType::MergeUnlockArea: return HelpWithMergeUnlockArea(md);
        case MissionType::MergeCollectMaterial: return HelpWithMergeCollectMaterial(md, openMenu);
        case MissionType::MergeCreateItemType: return HelpWithMergeCreateItemType(md, openMenu);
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
        // Reaching a player level has no help of its own and is helped like completing orders.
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

// Tells whether help can be offered for a mission, without giving it. A type may be dispatched by
// MissionHelp and still answer false here, as MergeMansionMaxLevel and TrustStartStoryOrder do.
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
        // Spending "silver" leads to the shop and gives true; spending a resource other than the
        // four that GetMissionScene knows gives None, and so false.
        case MissionType::EarnResource: return GetMissionScene(md) != SceneType::None;
        default: return false;
    }
}

// The scene in which the mission can be worked on. None means that no scene is known for it, and
// ValidateCurrentScene then asks for no travel.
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
        // Where a resource can be spent depends on its name: "blueprint" in the city, "gold" and
        // "gem" on the merge map, "silver" in the shop.
        case MissionType::SpendResource:
            if (IsNamed(md, {"blueprint"})) {
                return SceneType::City;
            }
            if (IsNamed(md, {"gold", "gem"})) {
                return SceneType::MergeMap;
            }
            return IsNamed(md, {"silver"}) ? SceneType::Shop : SceneType::None;
        case MissionType::EarnResource: {
            // Tested first, so silver leads to the shop even if a collectable on the merge map
            // gives it too.
            if (IsNamed(md, {"silver"})) {
                return SceneType::Shop;
            }
            // Gold leads to the merge map without a further check, while any other resource needs
            // a collectable that gives it. Earning "gem" thus gives MergeMap if such a collectable
            // exists, and None if not.
            const Ptr<const Resource> resource = TargetResource(md);
            return resource && (resource->Name == "gold" || CollectableGiving(*resource)) ? SceneType::MergeMap
                                                                                          : SceneType::None;
        }
        default: return SceneType::None;
    }
}

// Tells the scene from the class name of its initializer, so renaming one of these classes means
// changing the string here too. Without an initializer the result is None, which differs from the
// scene of any mission that has one.
SceneType GetCurrentScene() {
    const Handle<SceneInitBehaviour>& current = SceneInitBehaviour::CurrentInitBehaviour();
    if (!current) {
        return SceneType::None;
    }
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

// Returns true when the mission belongs to another scene than the current one, and false when the
// player can stay. With travelToScene it also starts loading the wanted scene before it returns.
bool ValidateCurrentScene(const MissionDescription& md, bool travelToScene) {
    const SceneType wanted = GetMissionScene(md);
    const SceneType current = GetCurrentScene();
    // Nothing is loaded in these three cases, but the answer still differs. A shop mission seen
    // from the city without travel gives true; a mission without a scene, or one already in its
    // scene, gives false.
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

// Without a hud, or for a scene that has no travel button, no prompt is made and the action is
// dropped uncalled.
void PromptTravelButtonForSceneType(SceneType sceneType, std::function<void(Prompt&)> promptClickedAction) {
    const Handle<MainUIHelper> hud = MainUIHelper::Instance();
    if (!hud) {
        return;
    }
    // None and AvatarEditor have no button in this choice and end as null.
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

// Points at an item on the grid. The controller must not be null, as its transform is read
// straight away.
void PromptGridItem(const Handle<OnMouseBehaviour>& itemController, const std::string& extraInfo,
                    std::optional<Vector3> cameraTargetPos) {
    const PromptOptions options{.promptType = &TypeOf<GridItemMBController>(),
                                .parentTransform = itemController->GetTransform()->Parent(),
                                .lifeTime = PROMPT_LIFETIME,
                                .extraPromptInfo = extraInfo,
                                .keepThroughStateChange = true};
    const Handle<TargetCamera>& camera = TargetCamera::Instance();
    // Without a given position, or without a camera to move, the camera target is left to the
    // prompt manager, which gets the item itself.
    if (!cameraTargetPos || !camera) {
        PromptManager::AddPromptAndTargetCamera(itemController, options);
        return;
    }
    // The camera goes to the middle of the merge, and the hint shows once it is there.
    const Handle<Prompt> prompt = PromptManager::AddPrompt(itemController, options).prompt;
    // Hidden before the move is started, so that the finish action below is what shows it, even if
    // the move ends at once.
    prompt->Owner()->SetActive(false);
    camera->MoveToTarget(*cameraTargetPos, {.targetDistance = 7,
                                            .moveFinishAction =
                                                [prompt] {
                                                    // The prompt may be gone by the time the camera
                                                    // arrives, for instance when its lifetime has run
                                                    // out, so the handle is tested first.
                                                    if (prompt) {
                                                        prompt->Owner()->SetActive(true);
                                                    }
                                                },
                                            .waitUntilCanMoveSeconds = 0.5f});
}

// For missions that lack items: points at a source of new ones, and falls back on the market if
// there is none on the map.
void PromptSomethingToProduceMoreGridItems(bool openMenu) {
    if (const Handle<GridItemSearchFilter> filter = GridItemSearchFilter::Instance()) {
        // The order is the preference: the mansion is asked for just when the scrapyard query
        // finds nothing. The first hit ends the search, and openMenu plays no part in it.
        for (const std::string_view query :
             {GridItemSearchFilter::SCRAPYARD_QUERY, GridItemSearchFilter::MANSION_QUERY}) {
            if (const auto found = filter->GetMouseBehaviour(query, 0); found.first) {
                return PromptGridItem(found.first);
            }
        }
    }
    // Reached when there is no search filter, or when neither query found an object.
    const Handle<MainUIHelper> hud = MainUIHelper::Instance();
    if (!hud || !hud->m_mergeMarketButton) {
        return;
    }
    // A market button whose parent is switched off gets no help. Just the parent's own flag is
    // tested, not that of objects further up, and a button without a parent passes.
    if (const Handle<Transform> above = hud->m_mergeMarketButton->Parent(); above && !above->Owner()->IsActiveSelf()) {
        return;
    }
    HelpWithMergeMarketPurchase(openMenu);
}

} // namespace Velmor::MissionHelpFinder
