/*
 * Answers a lack of resources with a message, and asks the registered guides before a collectable
 * is picked up or a chest opened. For gems and gold the shop is opened first and the message
 * follows; silver and other resources get the message alone.
 */
#include "client/ui/locks/GuideHelper.h"

#include "client/ui/text/TooltipLocalizations.h"
#include "client/ui/tooltips/TooltipManager.h"
#include "client/ui/windows/PremiumShop.h"
#include "engine/data/resources/Resource.h"

namespace Velmor {

void GuideHelper::NotEnoughResource(Ptr<const Resource> resource, int64_t /*amount*/) {
    if (resource->Name == "gem") {
        ShowPremiumShop(PremiumTab::Gem);
        TooltipManager::GlobalMessage(TooltipLocalizations::NotEnoughGem());
    } else if (resource->Name == "gold") {
        ShowPremiumShop(PremiumTab::Gold);
        TooltipManager::GlobalMessage(TooltipLocalizations::NotEnoughGold());
    } else if (resource->Name == "silver") {
        TooltipManager::GlobalMessage(TooltipLocalizations::NotEnoughSilver());
    } else {
        TooltipManager::GlobalMessage(TooltipLocalizations::CantAfford());
    }
}

bool GuideHelper::TryToPickUpGridCollectable(GridCollectableMB& collectable) {
    // The test for null comes first, so without guides nothing is called and the answer is true.
    return !*s_warnings || (*s_warnings)->AllowGridCollectableToBeCollected(collectable);
}

bool GuideHelper::TryToOpenChest(ChestMB& chest) {
    return !*s_warnings || (*s_warnings)->AllowChestToBeOpened(chest);
}

} // namespace Velmor
