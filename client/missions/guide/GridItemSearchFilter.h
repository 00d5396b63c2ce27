#pragma once

#include <optional>
#include <vector>

#include "client/missions/guide/OnMouseBehaviourSearchFilter.h"
#include "core/OrderedMap.h"
#include "engine/state/resources/ResourceAmount.h"

namespace Velmor {

class CloudLockManager;
class GridItemMB;
class GridItemManager;

/// Finds things on the board by query text: an item's name, or one of the words below with what follows its colon. An
/// answer, none included, is kept until the items it concerns move or go, or the board changes.
class GridItemSearchFilter final : public OnMouseBehaviourSearchFilter {
public:
    static constexpr std::string_view RESOURCE_QUERY_PREFIX = "resourcetype:";
    static constexpr std::string_view MERGETYPE_QUERY_PREFIX = "mergetype:";
    static constexpr std::string_view HARVESTABLE_QUERY = "harvestable";
    static constexpr std::string_view HARVESTABLE_WITH_MERGETYPE_QUERY = "harvestablemergetype:";
    static constexpr std::string_view SCRAPYARD_QUERY = "scrapyard";
    static constexpr std::string_view SCRAPYARD_WITH_MERGETYPE_QUERY = "scrapyardmergetype:";
    static constexpr std::string_view PRODUCTIONFARM_QUERY = "productionfarm";
    static constexpr std::string_view PRODUCTIONFARM_WITH_MERGETYPE_QUERY = "productionfarmmergetype:";
    static constexpr std::string_view MANSION_QUERY = "mansion";
    static constexpr std::string_view MERGEITEM_ACTION_QUERY_PREFIX = "mergeitemaction:";
    static constexpr std::string_view MERGETYPE_ACTION_QUERY_PREFIX = "mergetypeaction:";

    static void Describe(Type<GridItemSearchFilter>& type);

    /// None outside the board's scene.
    static Handle<GridItemSearchFilter> Instance();

    /// Brings an island orb into view and points at it; failing that, a scrapyard or else a mansion, which yield them.
    static void PromptExpansionOrb();
    /// Points at what gives the first material that the player cannot pay, or else at the merge market.
    static void PromptMissingMaterials(const std::vector<ResourceAmount>& costs);

    bool CanGetMouseBehaviour(std::string_view query, int index) override;
    /// As long as the answer is kept.
    bool CanStillUseMouseBehaviour(std::string_view query, int index,
                                   const Handle<OnMouseBehaviour>& onMouseBehaviour) override;
    Found GetMouseBehaviour(std::string_view query, int index) override;
    /// The item view that answers, or none.
    Handle<GridItemMB> Resolve(std::string_view query);

    void OnGridItemsMoved(const std::vector<Handle<GridItemMB>>& items);
    void ClearCachedQueries();
    /// Without moved items, drops only the answers whose items have gone.
    void RemoveQueries(const std::vector<Handle<GridItemMB>>* movedItems);

    bool HasCachedQuery(std::string_view query) const { return m_cachedQueries.Find(std::string(query)) != nullptr; }

private:
    struct Answer {
        Handle<GridItemMB> item;
        std::optional<std::vector<Handle<GridItemMB>>> mergeItems;
    };

    void OnWake() override;
    void OnDestroy() override;

    Answer Search(std::string_view query) const;

    Handle<GridItemManager> m_target;
    Handle<CloudLockManager> m_cloudLockManager;
    OrderedMap<std::string, Answer> m_cachedQueries;
};

} // namespace Velmor
