/*
 * Answers text queries about the merge board with one item view, and points the player at the
 * result. A query goes through Resolve, which looks in the cache and otherwise has Search try the
 * known prefixes and then a plain item name. Whatever comes back, even nothing, is stored under
 * the query text. OnWake ties the board's events to RemoveQueries, which drops stored answers that
 * are empty, whose items have gone or, for merges, whose items have moved. The static prompt
 * functions reach the running filter through s_instance and stop at their first query that finds
 * something.
 */
#include "client/missions/guide/GridItemSearchFilter.h"

#include "client/merge/areas/CloudLockManager.h"
#include "client/merge/grid/GridItemManager.h"
#include "client/merge/items/GridItemMB.h"
#include "client/merge/market/MergeMarketButton.h"
#include "client/merge/touch/GridItemMBController.h"
#include "client/ui/hud/MainUIHelper.h"
#include "client/ui/prompts/PromptManager.h"
#include "core/Lists.h"
#include "core/Text.h"
#include "engine/base/TimeWrapper.h"
#include "engine/data/board/items/GridItemData.h"
#include "engine/data/board/items/SpecialItemData.h"
#include "engine/data/resources/Resource.h"
#include "engine/save/ResourceSaveData.h"
#include "engine/state/board/items/GridCollectable.h"
#include "engine/state/board/items/Harvestable.h"
#include "engine/state/board/items/Mansion.h"
#include "engine/state/board/items/ProductionFarm.h"
#include "engine/state/board/items/Scrapyard.h"
#include "engine/state/resources/Inventory.h"
#include "platform/assets/Authoring.h"
#include "platform/scene/PerRun.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/controls/Button.h"

namespace Velmor {
namespace {

// Lifetime of a prompt in seconds, shared by board items and the market button.
constexpr float PromptSeconds = 3;

// Set in OnWake and emptied in OnDestroy; the static prompt functions have no other way to the
// filter.
PerRun<Handle<GridItemSearchFilter>> s_instance;

// A text shorter than the prefix is simply unequal, because substr cuts at the end instead of
// throwing: "man" does not start with "mansion".
bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

/// The part between the first colon and the next one, or the end.
std::string_view NameAfterColon(std::string_view query) {
    // For "mergetype:herb:x" the colon is at 9, the rest is "herb:x" and the result is "herb".
    // Without a colon the result is empty. It is a view into the query, so it must not outlive
    // that text.
    const size_t colon = query.find(':');
    if (colon == std::string_view::npos) {
        return {};
    }
    const std::string_view rest = query.substr(colon + 1);
    return rest.substr(0, rest.find(':'));
}

// A harvest that can be started counts as ready too, not just one that can be completed or
// finished with free time.
bool IsReady(const Harvestable& harvestable) {
    return harvestable.CanStartHarvest() || harvestable.CanCompleteHarvest(TimeWrapper::UtcNow()) ||
           harvestable.CanFinishHarvestFreeTime();
}

// Unlike a harvestable, a farm does not count as ready merely because work could be started on it.
bool IsReady(const ProductionFarm& farm) {
    return farm.CanFinishFreeTime() || farm.CanCollectHarvest();
}

// Takes the first candidate in board order that is a Kind and ready. Kind must suit one of the
// IsReady overloads. The merge type counts only if the query starts with withMergeType:
// "harvestable" accepts any type, "harvestablemergetype:herb" only "herb".
template <class Kind>
Handle<GridItemMB> FirstReady(const std::vector<Handle<GridItemMB>>& candidates, std::string_view query,
                              std::string_view withMergeType) {
    const bool filtersType = StartsWith(query, withMergeType);
    const std::string_view mergeType = NameAfterColon(query);
    return FirstOrDefault(candidates, [&](const Handle<GridItemMB>& view) {
        const Ptr<const Kind> item = dynamic_cast<const Kind*>(view->m_gridItem.Get());
        return item && IsReady(*item) && (!filtersType || item->componentData->mergeType == mergeType);
    });
}

// Needs a result whose first part is set; both callers test that before they come here.
void PromptFound(const GridItemSearchFilter::Found& found) {
    PromptManager::AddPromptAndTargetCamera(found.first, {.parentTransform = found.second, .lifeTime = PromptSeconds});
}

// Does nothing without a HUD or a market button, or while the button's parent object is switched
// off. A null resource is allowed and clears what an earlier prompt left in the market.
void PromptMarketButton(Ptr<const Resource> resourceToFind) {
    const Handle<MainUIHelper> hud = MainUIHelper::Instance();
    if (!hud || !hud->m_mergeMarketButton) {
        return;
    }
    const Handle<Transform> above = hud->m_mergeMarketButton->Parent();
    if (above && !above->Owner()->IsActiveSelf()) {
        return;
    }
    const Handle<MergeMarketButton> market = hud->m_mergeMarketButton->Require<MergeMarketButton>();
    market->m_resourceToFindInMenu = resourceToFind;
    PromptManager::AddPrompt(market->m_button, {.lifeTime = PromptSeconds});
}

/// Of the items of the merge type, one of the lowest rank.
Handle<GridItemMB> LowestOfType(const std::vector<Handle<GridItemMB>>& candidates, std::string_view mergeType) {
    Handle<GridItemMB> lowest;
    for (const Handle<GridItemMB>& view : candidates) {
        const GridItemData& design = *view->m_gridItem->componentData;
        // The strict comparison keeps the earlier view on a tie: ranks 3, 1, 1 give the second
        // view. The result stays empty if no item has the type.
        if (design.mergeType == mergeType && (!lowest || design.rank < lowest->m_gridItem->componentData->rank)) {
            lowest = view;
        }
    }
    return lowest;
}

Handle<GridItemMB> FirstCollectableOf(const std::vector<Handle<GridItemMB>>& candidates, std::string_view resource) {
    return FirstOrDefault(candidates, [&](const Handle<GridItemMB>& view) {
        const Ptr<const GridCollectable> collectable = dynamic_cast<const GridCollectable*>(view->m_gridItem.Get());
        // A collectable may have no reward resource, so that is tested before its name is read.
        return collectable && collectable->RewardResource() && collectable->RewardResource()->Name == resource;
    });
}

} // namespace

// The cloud lock manager may be left out, which is why OnWake tests it before subscribing.
void GridItemSearchFilter::Describe(Type<GridItemSearchFilter>& type) {
    type.Base<Component>()
        .Field("m_target", &GridItemSearchFilter::m_target)
        .OptionalField("m_cloudLockManager", &GridItemSearchFilter::m_cloudLockManager);
}

Handle<GridItemSearchFilter> GridItemSearchFilter::Instance() {
    return *s_instance;
}

void GridItemSearchFilter::OnWake() {
    *s_instance = this;
    m_target->OnGridItemsMoved.Add(this, &GridItemSearchFilter::OnGridItemsMoved);
    // Despite its name the handler does not empty the cache; it drops empty answers and those
    // whose items have left the board.
    m_target->OnGridItemListModified.Add(this, &GridItemSearchFilter::ClearCachedQueries);
    if (m_cloudLockManager) {
        m_cloudLockManager->OnLockedAreasUpdate.Add(this, &GridItemSearchFilter::ClearCachedQueries);
    }
}

void GridItemSearchFilter::OnDestroy() {
    // Another filter may have woken and taken the place since, and its entry must survive the end
    // of this one.
    if (*s_instance == Handle<GridItemSearchFilter>(this)) {
        *s_instance = nullptr;
    }
}

// Asking already runs the search and stores the answer, so a GetMouseBehaviour that follows with
// the same query gets the same item without searching again.
bool GridItemSearchFilter::CanGetMouseBehaviour(std::string_view query, int) {
    return Resolve(query) != nullptr;
}

// Looks only at the cache and never searches, so a behaviour stays usable until RemoveQueries
// drops its query.
bool GridItemSearchFilter::CanStillUseMouseBehaviour(std::string_view query, int, const Handle<OnMouseBehaviour>&) {
    return HasCachedQuery(query);
}

// Returns the item's controller with the parent of the controller's transform. Callers recognise a
// miss by the empty first part.
GridItemSearchFilter::Found GridItemSearchFilter::GetMouseBehaviour(std::string_view query, int) {
    const Handle<GridItemMB> found = Resolve(query);
    if (!found) {
        return {};
    }
    return {found->m_controller, found->m_controller->GetTransform()->Parent()};
}

Handle<GridItemMB> GridItemSearchFilter::Resolve(std::string_view query) {
    const std::string key(query);
    if (const Ptr<const Answer> cached = m_cachedQueries.Find(key)) {
        return cached->item;
    }
    Answer answer = Search(query);
    // The item is copied out first, because the answer is moved into the cache on the next line.
    const Handle<GridItemMB> item = answer.item;
    m_cachedQueries.Add(key, std::move(answer));
    return item;
}

GridItemSearchFilter::Answer GridItemSearchFilter::Search(std::string_view query) const {
    // Locked and empty views are left out here, so the helpers can use each view without testing
    // it.
    const std::vector<Handle<GridItemMB>> candidates =
        Where(m_target->GridItemMBs(), [](const Handle<GridItemMB>& view) { return view && !view->IsLocked(); });
    if (candidates.empty()) {
        return {};
    }
    // The manager picks the merge itself, without the candidates. The whole chain is kept beside
    // the dragged item, so that RemoveQueries can drop the answer when any part of it moves.
    if (StartsWith(query, MERGEITEM_ACTION_QUERY_PREFIX) || StartsWith(query, MERGETYPE_ACTION_QUERY_PREFIX)) {
        const MergeHint merge = StartsWith(query, MERGEITEM_ACTION_QUERY_PREFIX)
                                    ? GridItemManager::GetBestMergeOfItem(NameAfterColon(query))
                                    : GridItemManager::GetBestMergeOfType(NameAfterColon(query));
        if (!merge) {
            return {};
        }
        return {merge.dragged, merge.chain};
    }
    if (StartsWith(query, MERGETYPE_QUERY_PREFIX)) {
        return {LowestOfType(candidates, NameAfterColon(query)), std::nullopt};
    }
    // The short word also matches the longer "harvestablemergetype:" form; FirstReady tells the
    // two apart. Scrapyards and farms work the same way.
    if (StartsWith(query, HARVESTABLE_QUERY)) {
        return {FirstReady<Harvestable>(candidates, query, HARVESTABLE_WITH_MERGETYPE_QUERY), std::nullopt};
    }
    if (StartsWith(query, SCRAPYARD_QUERY)) {
        return {FirstReady<Scrapyard>(candidates, query, SCRAPYARD_WITH_MERGETYPE_QUERY), std::nullopt};
    }
    if (StartsWith(query, MANSION_QUERY)) {
        // Mansions have no merge type filter. The fixed query cannot start with a line break, so
        // the filter stays off.
        return {FirstReady<Mansion>(candidates, MANSION_QUERY, "\n"), std::nullopt};
    }
    if (StartsWith(query, PRODUCTIONFARM_QUERY)) {
        return {FirstReady<ProductionFarm>(candidates, query, PRODUCTIONFARM_WITH_MERGETYPE_QUERY), std::nullopt};
    }
    if (StartsWith(query, RESOURCE_QUERY_PREFIX)) {
        return {FirstCollectableOf(candidates, NameAfterColon(query)), std::nullopt};
    }
    // Anything else must equal an item's name in full. A name that begins with one of the words
    // above, such as "mansion", never gets this far.
    return {
        FirstOrDefault(candidates,
                       [&](const Handle<GridItemMB>& view) { return view->m_gridItem->componentData->Name == query; }),
        std::nullopt};
}

void GridItemSearchFilter::OnGridItemsMoved(const std::vector<Handle<GridItemMB>>& items) {
    RemoveQueries(&items);
}

void GridItemSearchFilter::ClearCachedQueries() {
    RemoveQueries(nullptr);
}

void GridItemSearchFilter::RemoveQueries(const std::vector<Handle<GridItemMB>>* movedItems) {
    const std::vector<Handle<GridItemMB>>& onBoard = m_target->GridItemMBs();
    std::vector<std::string> dropped;
    for (const auto& [query, answer] : m_cachedQueries) {
        const std::vector<Handle<GridItemMB>> items =
            answer.mergeItems ? *answer.mergeItems : std::vector<Handle<GridItemMB>>{answer.item};
        // Movement matters only to merge answers. A single item that moves is still the right
        // answer, so its query stays.
        const bool moved = movedItems && answer.mergeItems && Any(items, [&](const Handle<GridItemMB>& item) {
                               return !item || Contains(*movedItems, item);
                           });
        // An answer of none holds one empty handle and therefore always counts as gone. It is
        // dropped at the first event of any kind, and the next request searches again.
        const bool gone = Any(items, [&](const Handle<GridItemMB>& item) { return !item || !Contains(onBoard, item); });
        if (moved || gone) {
            dropped.push_back(query);
        }
    }
    // Erasing waits until the loop over the cache has ended, since it would disturb the iteration.
    for (const std::string& query : dropped) {
        m_cachedQueries.erase(query);
    }
}

void GridItemSearchFilter::PromptExpansionOrb() {
    const Handle<GridItemSearchFilter> filter = Instance();
    if (!filter) {
        return;
    }
    // Order is preference: an orb on the board wins over a scrapyard, and that over a mansion. The
    // explicit string_view gives all three elements one type, which the braced list needs. If none
    // is found, no prompt appears.
    for (const std::string_view query :
         {std::string_view("resourcetype:expansionorb"), SCRAPYARD_QUERY, MANSION_QUERY}) {
        if (const Found found = filter->GetMouseBehaviour(query, 0); found.first) {
            PromptFound(found);
            return;
        }
    }
}

void GridItemSearchFilter::PromptMissingMaterials(const std::vector<ResourceAmount>& costs) {
    const Handle<GridItemSearchFilter> filter = Instance();
    const Inventory& inventory = *ResourceSaveData::Instance().inventory;
    // Costs that are not materials are ignored, as are those the inventory can cover.
    const std::vector<ResourceAmount> missing = Where(costs, [&](const ResourceAmount& cost) {
        return cost.resource->type == Resource::ResourceType::Material && !inventory.CanRemoveResource(cost);
    });
    if (filter) {
        // All missing materials are tried as collectables before any source is. If wood and stone
        // are missing and only stone lies on the board, stone is shown even when something that
        // yields wood is ready.
        for (const ResourceAmount& material : missing) {
            if (const Found found = filter->GetMouseBehaviour(Format("resourcetype:{0}", material.resource->Name), 0);
                found.first) {
                return PromptFound(found);
            }
        }
        for (const ResourceAmount& material : missing) {
            // Takes the first design whose collect reward is the material. Its merge type then
            // completes the query, so "herb" gives "harvestablemergetype:herb" and, failing that,
            // "productionfarmmergetype:herb".
            const Ptr<const GridItemData> source =
                FirstOrDefault(GridItemData::instances.Values(), [&](const Ptr<const GridItemData>& design) {
                    const Ptr<const GridCollectableData> collectable =
                        dynamic_cast<const GridCollectableData*>(design.Get());
                    return collectable && collectable->collectReward.resource == material.resource;
                });
            if (!source) {
                continue;
            }
            for (const std::string_view prefix :
                 {HARVESTABLE_WITH_MERGETYPE_QUERY, PRODUCTIONFARM_WITH_MERGETYPE_QUERY}) {
                if (const Found found = filter->GetMouseBehaviour(Format("{0}{1}", prefix, source->mergeType), 0);
                    found.first) {
                    return PromptFound(found);
                }
            }
        }
    }
    // Reached without a filter as well as when nothing on the board helps. The market is told the
    // first missing material, or none if nothing is missing.
    PromptMarketButton(missing.empty() ? nullptr : missing.front().resource);
}

} // namespace Velmor
