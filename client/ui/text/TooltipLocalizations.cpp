/*
 * Defines the tooltip texts as constants that name a sheet and an entry, so the wording itself
 * stays in the text files. The first group has no arguments, and the open ones after it receive
 * theirs with the call. A constant and its entry are tied only by the strings here, so renaming an
 * entry means changing both places.
 */
#include "client/ui/text/TooltipLocalizations.h"

namespace Velmor::TooltipLocalizations {

// The sheet is "Tooltips" throughout, and each entry begins with "tooltip_".
const CatalogueText<> MaterialFull{"Tooltips", "tooltip_materialFull"};
const CatalogueText<> GridFull{"Tooltips", "tooltip_gridFull"};
const CatalogueText<> CantUnlockArea{"Tooltips", "tooltip_cantUnlockArea"};
const CatalogueText<> ProgressFurtherToUnlockArea{"Tooltips", "tooltip_progressFurtherToUnlockArea"};
const CatalogueText<> PurchaseFailed{"Tooltips", "tooltip_purchaseFailed"};
const CatalogueText<> PurchaseSuccess{"Tooltips", "tooltip_purchaseSuccess"};
const CatalogueText<> NotEnoughExpansionOrbs{"Tooltips", "tooltip_notEnoughExpansionOrbs"};
const CatalogueText<> NotEnoughEnergy{"Tooltips", "tooltip_notEnoughEnergy"};
const CatalogueText<> NotEnoughWorkers{"Tooltips", "tooltip_notEnoughWorkers"};
const CatalogueText<> ChatGood{"Tooltips", "tooltip_chatGood"};
const CatalogueText<> ChatBad{"Tooltips", "tooltip_chatBad"};
const CatalogueText<> CustomerThinking{"Tooltips", "tooltip_customerThinking"};
const CatalogueText<> WaitForCustomers{"Tooltips", "tooltip_waitForCustomers"};
// Here and in the next line the entry says "failedTo" where the constant says "Couldnt", so a
// search for one does not find the other.
const CatalogueText<> CouldntSetName{"Tooltips", "tooltip_failedToSetName"};
const CatalogueText<> CouldntUpdateAlliance{"Tooltips", "tooltip_failedToUpdateAlliance"};
const CatalogueText<> AllCraftSlotsBusy{"Tooltips", "tooltip_allCraftSlotsBusy"};
const CatalogueText<> NotEnoughIngredients{"Tooltips", "tooltip_notEnoughIngredients"};
// The entry has its words in another order than the constant.
const CatalogueText<> AdShowFail{"Tooltips", "tooltip_showAdFail"};
const CatalogueText<> PressAgainToConfirm{"Tooltips", "tooltip_pressAgainToConfirm"};
const CatalogueText<> MaxLevelReached{"Tooltips", "tooltip_maxLevelReached"};
const CatalogueText<> CreatedAMansion{"Tooltips", "tooltip_mansionCreated"};
// The three currencies share the start "tooltip_error_" with the two level texts at the end. The
// gem entry is plural, unlike its constant.
const CatalogueText<> NotEnoughGold{"Tooltips", "tooltip_error_gold"};
const CatalogueText<> NotEnoughSilver{"Tooltips", "tooltip_error_silver"};
const CatalogueText<> NotEnoughGem{"Tooltips", "tooltip_error_gems"};
// This entry and the next two are in lower case throughout, so they cannot be derived from the
// constants.
const CatalogueText<> CantMoveConnectingModule{"Tooltips", "tooltip_cantmovemodule"};
const CatalogueText<> ObjectsCantBeRemoved{"Tooltips", "tooltip_objectscantberemoved"};
const CatalogueText<> ObjectsExtendingIntoRoom{"Tooltips", "tooltip_objectsextendingintoroom"};
const CatalogueText<> AllSavesWereChanaged{"Tooltips", "tooltip_changesWereSaved"};
const CatalogueText<> CantAfford{"Tooltips", "tooltip_cantAfford"};
const CatalogueText<> AllianceRemoved{"Tooltips", "tooltip_allianceRemovedInfo"};
// From here on the type does not fix the number of arguments. Each call has to pass what the text
// uses: one with "{0}" and "{1}" needs two.
const OpenCatalogueText UpgradedShobObject{"Tooltips", "tooltip_upgradedShopObject"};
const OpenCatalogueText FirstTimeAllianceJoin{"Tooltips", "tooltip_firstAllianceJoined"};
const OpenCatalogueText StartedCrafting{"Tooltips", "tooltip_startedCrafting"};
const OpenCatalogueText PurchaseFirstContainer{"Tooltips", "tooltip_purchaseFirstContainer"};
const OpenCatalogueText PurchaseContainer{"Tooltips", "tooltip_purchaseContainer"};
const OpenCatalogueText UpgradeContainer{"Tooltips", "tooltip_upgradeContainer"};
const OpenCatalogueText WorkbenchRequired{"Tooltips", "tooltip_workbenchRequired"};
const OpenCatalogueText ContainerIsFull{"Tooltips", "tooltip_containerFull"};
const OpenCatalogueText BuildingLevelUp{"Tooltips", "tooltip_buildingLevelUp"};
const OpenCatalogueText PlayerLevelRequiered{"Tooltips", "tooltip_error_playerLevel"};
// The entry speaks of the carpenter, although the constant speaks of buildings in general.
const OpenCatalogueText BuildingLevelRequiered{"Tooltips", "tooltip_error_carpenterLevel"};

} // namespace Velmor::TooltipLocalizations
