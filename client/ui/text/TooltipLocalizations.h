#pragma once

#include "client/ui/text/CatalogueText.h"

/// The short refusals and confirmations that tooltips show. Each is called like a function.
namespace Velmor::TooltipLocalizations {

extern const CatalogueText<> MaterialFull;
extern const CatalogueText<> GridFull;
extern const CatalogueText<> CantUnlockArea;
extern const CatalogueText<> ProgressFurtherToUnlockArea;
extern const CatalogueText<> PurchaseFailed;
extern const CatalogueText<> PurchaseSuccess;
extern const CatalogueText<> NotEnoughExpansionOrbs;
extern const CatalogueText<> NotEnoughEnergy;
extern const CatalogueText<> NotEnoughWorkers;
extern const CatalogueText<> ChatGood;
extern const CatalogueText<> ChatBad;
extern const CatalogueText<> CustomerThinking;
extern const CatalogueText<> WaitForCustomers;
extern const CatalogueText<> CouldntSetName;
extern const CatalogueText<> CouldntUpdateAlliance;
extern const CatalogueText<> AllCraftSlotsBusy;
extern const CatalogueText<> NotEnoughIngredients;
extern const CatalogueText<> AdShowFail;
extern const CatalogueText<> PressAgainToConfirm;
extern const CatalogueText<> MaxLevelReached;
extern const CatalogueText<> CreatedAMansion;
extern const CatalogueText<> NotEnoughGold;
extern const CatalogueText<> NotEnoughSilver;
extern const CatalogueText<> NotEnoughGem;
extern const CatalogueText<> CantMoveConnectingModule;
extern const CatalogueText<> ObjectsCantBeRemoved;
extern const CatalogueText<> ObjectsExtendingIntoRoom;
extern const CatalogueText<> AllSavesWereChanaged;
extern const CatalogueText<> CantAfford;
extern const CatalogueText<> AllianceRemoved;
/// The levels before and after.
extern const OpenCatalogueText UpgradedShobObject;
/// The alliance's name.
extern const OpenCatalogueText FirstTimeAllianceJoin;
extern const OpenCatalogueText StartedCrafting;
/// The names of the container and of the craft category.
extern const OpenCatalogueText PurchaseFirstContainer;
/// The container's name.
extern const OpenCatalogueText PurchaseContainer;
/// The container's name.
extern const OpenCatalogueText UpgradeContainer;
/// The workbench's name, and the recipe's tier.
extern const OpenCatalogueText WorkbenchRequired;
extern const OpenCatalogueText ContainerIsFull;
extern const OpenCatalogueText BuildingLevelUp;
/// The level.
extern const OpenCatalogueText PlayerLevelRequiered;
/// The level.
extern const OpenCatalogueText BuildingLevelRequiered;

} // namespace Velmor::TooltipLocalizations
