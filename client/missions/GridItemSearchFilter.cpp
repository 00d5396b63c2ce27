/*
 * Searches the board's items for the best one to point at and gives it a prompt and the camera.
 * Three tests are tried in order of preference, and the first unlocked match ends the search; if
 * none fits, nothing happens.
 */
#include "client/missions/GridItemSearchFilter.h"

#include "client/merge/grid/GridItemManager.h"
#include "client/merge/touch/GridItemMBController.h"
#include "client/ui/prompts/PromptManager.h"
#include "core/Lists.h"
#include "engine/data/board/items/BuildingData.h"
#include "engine/data/board/items/ProducerData.h"

namespace Velmor::GridItemSearchFilter {
namespace {

constexpr float PromptSeconds = 3;

bool IsOrb(Ptr<const GridItemData> design) {
    return design->mergeType == "expansionorb";
}

// Wraps the type test in a plain function, so it can stand in one list with IsOrb.
template <class Kind>
bool IsOfKind(Ptr<const GridItemData> design) {
    return Is<Kind>(design);
}

} // namespace

void PromptExpansionOrb() {
    // Kinds outside, items inside: an unlocked orb anywhere on the board comes before a scrapyard
    // that is earlier in the list.
    for (const auto isWanted : {IsOrb, IsOfKind<ScrapyardData>, IsOfKind<MansionData>}) {
        const Handle<GridItemMB> found =
            FirstOrDefault(GridItemManager::Instance()->GridItemMBs(), [&](const Handle<GridItemMB>& view) {
                return !view->IsLocked() && isWanted(view->m_gridItem->componentData);
            });
        if (found) {
            PromptManager::AddPromptAndTargetCamera(found->m_controller, {.lifeTime = PromptSeconds});
            return;
        }
    }
}

} // namespace Velmor::GridItemSearchFilter
