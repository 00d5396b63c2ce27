/*
 * Turns board missions into a prompt, a message or an opened menu. A help gathers candidates from
 * the board's unlocked views, the search filter or the list of available merges, takes the first
 * or the best sorted one and hands it to PromptGridItem. Where a step finds nothing, control falls
 * through to the next, often ending in PromptSomethingToProduceMoreGridItems. The bool that
 * PromptFirst and its siblings return steers this: true means a prompt has been placed and the
 * caller must stop. Nothing is stored here, so each call reads the board afresh.
 */
#include "client/merge/areas/AreaHolders.h"
#include "client/merge/areas/AreaPieces.h"
#include "client/merge/areas/CloudLockManager.h"
#include "client/merge/book/DiscoveryBookButton.h"
#include "client/merge/grid/Board.h"
#include "client/merge/grid/GridItemManager.h"
#include "client/merge/items/GridItemMB.h"
#include "client/merge/market/MergeMarketButton.h"
#include "client/merge/touch/GridItemMBController.h"
#include "client/missions/guide/GridItemSearchFilter.h"
#include "client/missions/help/MissionHelpFinder.h"
#include "client/missions/help/MissionHelpFinderDetail.h"
#include "client/ui/hud/MainUIHelper.h"
#include "client/ui/prompts/PromptManager.h"
#include "client/ui/text/TooltipLocalizations.h"
#include "core/Lists.h"
#include "engine/base/TimeWrapper.h"
#include "engine/data/board/items/SpecialItemData.h"
#include "engine/data/board/items/TrustComponentData.h"
#include "engine/data/missions/MissionDescription.h"
#include "engine/data/resources/Resource.h"
#include "engine/data/trust/TrustCharacterData.h"
#include "engine/state/board/items/Chest.h"
#include "engine/state/board/items/GridCollectable.h"
#include "engine/state/board/items/Harvestable.h"
#include "engine/state/board/items/IBuildable.h"
#include "engine/state/board/items/Mansion.h"
#include "engine/state/board/items/Scrapyard.h"
#include "engine/state/board/items/TrustCharacterComponent.h"
#include "engine/state/resources/WorkManager.h"
#include "platform/scene/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/controls/Button.h"

namespace Velmor::MissionHelpFinder {
namespace {

using namespace Detail;
using Views = std::vector<Handle<GridItemMB>>;

/// Where a merge hint looks: most of the way from the dragged item to its partner.
constexpr float MergeHintCameraFraction = 0.6f;

/// The board's views that take touches, in registry order. None outside the board.
Views BoardViews() {
    const Handle<GridItemManager> manager = GridItemManager::Instance();
    if (!manager) {
        return {};
    }
    // Null and locked views are dropped here, which is why the predicates further down dereference
    // a view without testing it.
    return Where(manager->GridItemMBs(), [](const Handle<GridItemMB>& view) { return view && !view->IsLocked(); });
}

template <class Kind>
Ptr<const Kind> As(const Handle<GridItemMB>& view) {
    // The view must not be null. The result is null when its item is not of the asked kind, so
    // this serves both as a type test and as a cast.
    return dynamic_cast<const Kind*>(view->m_gridItem.Get());
}

// A target of 0 or below means the mission names no item, so any view passes. Otherwise the id of
// the item's design has to match, not that of the single piece on the board.
bool HasTarget(const MissionDescription& md, const Handle<GridItemMB>& view) {
    return md.TargetSpecifier <= 0 || view->m_gridItem->componentData->Id == md.TargetSpecifier;
}

// Any one of three states is enough: a harvest can be started, a running one can be collected by
// the current UTC time, or its time can be finished for free.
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
    // The camera target is a point on the line between both items, so the hint shows the direction
    // of the drag. With the dragged item at x = 0 and its partner at x = 10, the camera goes to x
    // = 6.
    PromptGridItem(merge.dragged->m_controller, std::string(GridItemSearchFilter::MERGEITEM_ACTION_QUERY_PREFIX),
                   dragged + (partner - dragged) * MergeHintCameraFraction);
}

// Callers use the result to decide whether to fall back. False means no prompt was placed and the
// next option may be tried.
bool PromptFirst(const Views& views, const std::function<bool(const Handle<GridItemMB>&)>& wanted) {
    if (const Handle<GridItemMB> found = FirstOrDefault(views, wanted)) {
        PromptView(found);
        return true;
    }
    return false;
}

/// What the board's search filter finds first for the query; nothing outside the board.
OnMouseBehaviourSearchFilter::Found FindOnBoard(std::string_view query) {
    const Handle<GridItemSearchFilter> filter = GridItemSearchFilter::Instance();
    // Index 0 asks for the first match. Callers test the first member of the result before using
    // it, which also covers the empty result given when there is no filter.
    return filter ? filter->GetMouseBehaviour(query, 0) : OnMouseBehaviourSearchFilter::Found{};
}

/// The collectables that give the target, or any where the mission names none; those that pay a currency last.
bool PromptCollectable(const MissionDescription& md, const Ptr<const Resource>& target) {
    Views collectables = Where(BoardViews(), [&](const Handle<GridItemMB>& view) {
        const Ptr<const GridCollectable> collectable = As<GridCollectable>(view);
        return collectable && (md.TargetSpecifier <= 0 || collectable->RewardResource() == target);
    });
    // The key is a bool and false sorts before true. With one collectable paying a currency and
    // one paying a material, the material's key is false and it comes to the front.
    SortBy(collectables, [](const Handle<GridItemMB>& view) {
        return As<GridCollectable>(view)->RewardResource()->type == Resource::ResourceType::Currency;
    });
    if (collectables.empty()) {
        return false;
    }
    PromptView(collectables.front());
    return true;
}

/// Where the mission names no material: a farm to claim, or else something that makes more.
void HelpWithAnyMaterial(bool openMenu) {
    if (const auto found = FindOnBoard(GridItemSearchFilter::PRODUCTIONFARM_QUERY); found.first) {
        return PromptGridItem(found.first);
    }
    PromptSomethingToProduceMoreGridItems(openMenu);
}

/// A harvestable, or else a farm, that gives items of the merge type.
bool PromptSourceOf(const std::string& mergeType) {
    // The order of the prefixes is the order of preference: a farm is searched for only when no
    // harvestable matches. The merge type is appended directly to the prefix to form the query.
    for (const std::string_view prefix : {GridItemSearchFilter::HARVESTABLE_WITH_MERGETYPE_QUERY,
                                          GridItemSearchFilter::PRODUCTIONFARM_WITH_MERGETYPE_QUERY}) {
        if (const auto found = FindOnBoard(std::string(prefix) + mergeType); found.first) {
            PromptGridItem(found.first);
            return true;
        }
    }
    return false;
}

/// Whether the view harvests items of the merge type, or holds some from its harvest; a mansion only once built.
bool Yields(const Handle<GridItemMB>& view, const std::string& mergeType) {
    const Ptr<const Harvestable> harvestable = As<Harvestable>(view);
    if (!harvestable) {
        return false;
    }
    // A mansion is a harvestable too, so without this test one that is still unbuilt would be
    // offered as a source.
    if (const Ptr<const Mansion> mansion = As<Mansion>(view); mansion && !mansion->Built()) {
        return false;
    }
    // Items left over from a harvest count only while it is running. The list may be null and is
    // tested before it is read.
    const bool holds = harvestable->IsHarvesting() && harvestable->unspawnedItems &&
                       Any(*harvestable->unspawnedItems,
                           [&](const Ptr<const GridItemData>& item) { return item->mergeType == mergeType; });
    // One matching entry in an active spawn group is enough. How likely the entry is to be drawn
    // plays no part.
    const bool spawns = Any(harvestable->ActiveSpawnGroups(Board::Missions()), [&](const SpawnGroup& group) {
        return Any(group.spawnList,
                   [&](const SpawnItemChance& chance) { return chance.gridItemData->mergeType == mergeType; });
    });
    return holds || spawns;
}

/// Of those that yield the merge type, one whose harvest can be collected first.
bool PromptYielding(const std::string& mergeType) {
    Views yielding = Where(BoardViews(), [&](const Handle<GridItemMB>& view) { return Yields(view, mergeType); });
    // The key is negated so that a collectable harvest gives false and sorts to the front. The
    // cast needs no null test because Yields rejects views that are not harvestables.
    SortBy(yielding, [](const Handle<GridItemMB>& view) {
        return !As<Harvestable>(view)->CanCompleteHarvest(TimeWrapper::UtcNow());
    });
    if (yielding.empty()) {
        return false;
    }
    PromptView(yielding.front());
    return true;
}

Handle<CloudLockManager> Areas() {
    return World::Find<CloudLockManager>();
}

// The pointers to members let one body serve both cloud areas and locked areas, whose holders have
// different types and field names. The two callers differ only in the members they pass.
template <class Holder, class Area, class Piece>
void HelpWithArea(const std::vector<Handle<Holder>>& holders, Ptr<const Area> Holder::* area, auto Holder::* ui,
                  Handle<Piece> (Holder::*pieceAtUi)() const, int target) {
    const Handle<Holder> holder = FirstOrDefault(
        holders, [&](const Handle<Holder>& candidate) { return candidate && (candidate.Get()->*area)->Id == target; });
    // Two different messages tell the player why there is no prompt: this one when no holder has
    // the target id, the next when the area exists but its UI is missing or inactive in the scene.
    if (!holder) {
        return Message(TooltipLocalizations::CantUnlockArea());
    }
    const auto& areaUi = holder.Get()->*ui;
    if (!areaUi || !areaUi->Owner()->IsActiveInHierarchy()) {
        return Message(TooltipLocalizations::ProgressFurtherToUnlockArea());
    }
    // The camera goes to the area's piece, while the prompt is parented to the area's UI.
    PromptManager::AddPromptAndTargetCamera(
        (holder.Get()->*pieceAtUi)(),
        {.parentTransform = areaUi->GetTransform(), .lifeTime = PROMPT_LIFETIME, .keepThroughStateChange = true});
}

} // namespace

void HelpWithMergeItem(const MissionDescription&, bool openMenu) {
    // The merge hints come in the order the manager lists them, and the first is taken without
    // ranking.
    const std::vector<MergeHint> merges = GridItemManager::GetAllAvailableMerges("");
    if (merges.empty()) {
        return PromptSomethingToProduceMoreGridItems(openMenu);
    }
    PromptMergeHint(merges.front());
}

void HelpWithMergeBonus(const MissionDescription&, bool openMenu) {
    const std::vector<MergeHint> merges = GridItemManager::GetAllAvailableMerges("");
    // A merge counts as a bonus from a chain of five: a chain of 4 fails the test and one of 5
    // passes. The first that passes is used, even if a longer one follows.
    if (const auto bonus = std::ranges::find_if(merges, [](const MergeHint& merge) { return merge.chain.size() > 4; });
        bonus != merges.end()) {
        return PromptMergeHint(*bonus);
    }
    PromptSomethingToProduceMoreGridItems(openMenu);
}

void HelpWithMergeCreateItem(const MissionDescription& md, bool openMenu) {
    if (md.TargetSpecifier <= 0) {
        return HelpWithMergeItem(md, openMenu);
    }
    const Ptr<const GridItemData> target = GridItemData::GetInstanceOrDefault(md.TargetSpecifier);
    // A rank of 1 or less cannot be reached by merging something lower, so the only help is a
    // source of new items.
    if (!target || target->rank <= 1) {
        return PromptSomethingToProduceMoreGridItems(openMenu);
    }
    // Merges whose partner already has the target's rank or more would overshoot and are left out.
    // The rest are sorted by negated rank, so the closest to the target comes first. For a target
    // of rank 5 and partners of rank 2, 4 and 5, the last is dropped, the keys are -2 and -4, and
    // the partner of rank 4 is prompted.
    std::vector<MergeHint> merges =
        Where(GridItemManager::GetAllAvailableMerges(target->mergeType),
              [&](const MergeHint& merge) { return merge.target->m_gridItem->componentData->rank < target->rank; });
    SortBy(merges, [](const MergeHint& merge) { return -merge.target->m_gridItem->componentData->rank; });
    if (merges.empty()) {
        return PromptSomethingToProduceMoreGridItems(openMenu);
    }
    PromptMergeHint(merges.front());
}

void HelpWithMergeCreateItemType(const MissionDescription& md, bool openMenu) {
    const Ptr<const GridItemData> target = GridItemData::GetInstanceOrDefault(md.TargetSpecifier);
    // An id without a design does not end the help. It passes the same empty merge type as
    // HelpWithMergeItem. Unlike HelpWithMergeCreateItem, ranks are not compared, since here the
    // type alone matters.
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
    // Without a manager in the scene there are no areas to search, and the call ends with neither
    // prompt nor message.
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

// Works from the quickest help to the slowest: collect what lies ready, use a harvestable or farm
// of the right merge type, merge pieces of that type, go to something whose harvest yields it, and
// at last the market. Each step runs only if those before it found nothing, so reordering them
// changes what the player is sent to.
void HelpWithMergeCollectMaterial(const MissionDescription& md, bool openMenu) {
    // The target stays null both when the mission names no material and when its id is unknown.
    // The check on TargetSpecifier further down tells these two cases apart.
    const Ptr<const Resource> target = md.TargetSpecifier > 0 ? TargetResource(md) : nullptr;
    if (PromptCollectable(md, target)) {
        return;
    }
    if (md.TargetSpecifier <= 0) {
        return HelpWithAnyMaterial(openMenu);
    }
    // A target that no collectable gives leaves nothing on the board to point at.
    const Ptr<const GridCollectableData> source = target ? CollectableGiving(*target) : nullptr;
    if (!source) {
        return PromptSomethingToProduceMoreGridItems(openMenu);
    }
    if (PromptSourceOf(source->mergeType)) {
        return;
    }
    // The hint converts to false when no merge of the type is available.
    if (const MergeHint merge = GridItemManager::GetBestMergeOfType(source->mergeType)) {
        return PromptMergeHint(merge);
    }
    if (PromptYielding(source->mergeType)) {
        return;
    }
    HelpWithMergeMarketPurchase(openMenu);
}

void HelpWithMergeOpenChest(const MissionDescription* md, bool openMenu) {
    // Without a description any chest will do. The null test has to come before HasTarget, which
    // takes the description by reference.
    if (!PromptFirst(BoardViews(), [&](const Handle<GridItemMB>& view) {
            return As<Chest>(view) && (!md || HasTarget(*md, view));
        })) {
        PromptSomethingToProduceMoreGridItems(openMenu);
    }
}

void HelpWithMergeAssignWorkers(const MissionDescription& md, bool openMenu) {
    const Views views = BoardViews();
    // Starting a harvest is preferred. Only when no matching harvestable can start does the search
    // turn to buildings.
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
    // Nothing matching can be started at this point. If a worker is idle, the lack is of items, so
    // a source of them is shown; with 0 idle workers the message names that as the obstacle.
    if (work.IdleWorkers() > 0) {
        return PromptSomethingToProduceMoreGridItems(openMenu);
    }
    Message(TooltipLocalizations::NotEnoughWorkers());
}

void HelpWithMergeMansionMaxLevel() {
    Log::Error("Has not been implemented!!!");
}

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
    // The lowest key wins, so the item nearest to disappearing is prompted. A scrapyard with 5
    // steps at step 3 gets 2, another harvestable on its last charge gets 0 and one with more
    // charges gets 1, so here the last charge comes first.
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

void HelpWithTrustCharacterUnlock(const MissionDescription& md, bool openMenu) {
    // The mission names a character, while the board knows only items. The design data is searched
    // for the final piece that belongs to the character, and its merge type then drives the rest.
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
    // If the final piece is already on the board, it is the thing to press and no further merging
    // is needed.
    if (PromptFirst(BoardViews(), [&](const Handle<GridItemMB>& view) {
            return As<FinalTrustCharacterComponent>(view) && view->m_gridItem->componentData == piece;
        })) {
        return;
    }
    std::vector<MergeHint> merges = GridItemManager::GetAllAvailableMerges(piece->mergeType);
    // Negated ranks put the highest merge first, the one furthest along the chain towards the
    // final piece.
    SortBy(merges, [](const MergeHint& merge) { return -merge.target->m_gridItem->componentData->rank; });
    if (!merges.empty()) {
        return PromptMergeHint(merges.front());
    }
    PromptSomethingToProduceMoreGridItems(openMenu);
}

void HelpWithMergeMarketPurchase(bool openMenu) {
    const Handle<MainUIHelper> hud = MainUIHelper::Instance();
    // The button may be absent along with the HUD. The call then ends quietly, also when it was
    // the last resort of another help.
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
        // The prompt goes on the Button component of the same HUD object that carries the book's
        // own component.
        PromptHudButton(hud->m_discoveryBookButton->Require<Button>());
    }
}

void HelpWithCollectGoldInMergeMap(bool openMenu) {
    // The board's coins are of the merge type "gold" and pay silver when collected.
    if (PromptFirst(BoardViews(), [](const Handle<GridItemMB>& view) {
            const Ptr<const GridCollectable> collectable = As<GridCollectable>(view);
            return collectable && collectable->RewardResource() && collectable->RewardResource()->Name == "silver";
        })) {
        return;
    }
    // Coins that can be collected are gone from consideration here, so merging is next, and after
    // that any chest at all, since null is passed for the description.
    if (const MergeHint merge = GridItemManager::GetBestMergeOfType("gold")) {
        return PromptMergeHint(merge);
    }
    HelpWithMergeOpenChest(nullptr, openMenu);
}

} // namespace Velmor::MissionHelpFinder
