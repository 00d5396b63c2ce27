/*
 * Gathers pointers out of three sections of a save, which must all exist already and must outlive
 * this object.
 */
#include "engine/state/missions/ClaimMissionRewardParameters.h"

#include "engine/save/PlayerSave.h"

namespace Velmor {

ClaimMissionRewardParameters::ClaimMissionRewardParameters(PlayerSave& save)
    : inventory(save.resourceSaveData->inventory),
      recipeInventory(save.craftSaveData->recipeInventory),
      gridItemBubbles(&save.gridSaveData->bubbles),
      workManager(save.resourceSaveData->workManager),
      playerSave(&save) {}

} // namespace Velmor
