#pragma once

#include <functional>
#include <optional>

#include "engine/data/missions/MissionType.h"
#include "platform/math/Vectors.h"
#include "platform/scene/Transform.h"

namespace Velmor {

class MissionDescription;
class OnMouseBehaviour;
class Prompt;

/// Leads the player to where a mission can be advanced: into the right scene, then to the item, area or button that
/// helps, or to whatever makes more items. It keeps nothing between calls.
namespace MissionHelpFinder {

constexpr float PROMPT_LIFETIME = 3;

enum class SceneType { None = 0, Shop = 1, MergeMap = 2, City = 4, AvatarEditor = 8 };

/// With `openMenu` the help opens the menu it has; without, it points at the button that opens it.
void MissionHelp(const MissionDescription& md, bool travelToCorrectScene, bool openMenu);
bool HasImplementedHelpMethod(const MissionDescription& md);

SceneType GetMissionScene(const MissionDescription& md);
SceneType GetCurrentScene();
/// Whether the mission belongs to another scene. With `travelToScene` the journey there has begun.
bool ValidateCurrentScene(const MissionDescription& md, bool travelToScene);
void PromptTravelButtonForSceneType(SceneType sceneType, std::function<void(Prompt&)> promptClickedAction);

/// A board item's prompt, brought into view; with a camera target the camera goes there instead.
void PromptGridItem(const Handle<OnMouseBehaviour>& itemController, const std::string& extraInfo = {},
                    std::optional<Vector3> cameraTargetPos = std::nullopt);
/// A scrapyard, the mansion, or else the merge market.
void PromptSomethingToProduceMoreGridItems(bool openMenu);

void HelpWithMergeItem(const MissionDescription& md, bool openMenu);
void HelpWithMergeBonus(const MissionDescription& md, bool openMenu);
void HelpWithMergeCreateItem(const MissionDescription& md, bool openMenu);
void HelpWithMergeCreateItemType(const MissionDescription& md, bool openMenu);
void HelpWithMergeItemType(const MissionDescription& md, bool openMenu);
void HelpWithMergeLiftClouds(const MissionDescription& md);
void HelpWithMergeUnlockArea(const MissionDescription& md);
void HelpWithMergeCollectMaterial(const MissionDescription& md, bool openMenu);
/// Any chest without a description.
void HelpWithMergeOpenChest(const MissionDescription* md, bool openMenu);
void HelpWithMergeAssignWorkers(const MissionDescription& md, bool openMenu);
void HelpWithMergeMansionMaxLevel();
void HelpWithMergeHarvest(const MissionDescription& md, bool openMenu);
void HelpWithMergeHarvestableRemove(const MissionDescription& md, bool openMenu);
void HelpWithTrustCharacterUnlock(const MissionDescription& md, bool openMenu);
void HelpWithMergeMarketPurchase(bool openMenu);
void HelpWithRedeemDiscoveredItem(bool openMenu);
void HelpWithCollectGoldInMergeMap(bool openMenu);

void HelpWithCraftItem(const MissionDescription& md, bool openMenu);
void HelpWithCraftCategory(const MissionDescription& md, bool openMenu);
void HelpWithCraftUsingMaterial(const MissionDescription& md, bool openMenu);
void HelpWithPurchaseCraftSlot(bool openMenu);
void HelpWithUnlockAnyRecipeThatContainsMaterial();

void HelpWithOrderComplete();
void HelpWithTrustOrderComplete(const MissionDescription& md);
void HelpWithTrustLevelReached(const MissionDescription& md, bool openMenu);
void HelpWithSurchargeOrder();
void HelpWithTrustStartStoryOrder();

/// The first decoration without a description, or one whose target is not above 0.
void HelpWithShopPurchaseFurniture(const MissionDescription* md, bool openMenu);
void HelpWithShopUpgradeContainer(const MissionDescription& md, bool openMenu);
void HelpWithShopUpgradeWorkbench(const MissionDescription& md, bool openMenu);

void HelpWithSpendResource(const MissionDescription& md, bool openMenu);
void HelpWithEarnResource(const MissionDescription& md, bool openMenu);

void HelpWithCityReachInvestmentLevel(const MissionDescription& md, bool openMenu);
void HelpWithEarnInvestTokens(const MissionDescription& md);

} // namespace MissionHelpFinder

} // namespace Velmor
