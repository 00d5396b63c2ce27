/*
 * Adds every field of GridItemTemplates to the type's description, under the name of its member.
 * The one function here works on the class and not on an object: it passes on strings and pointers
 * to members, and it neither reads nor changes a template or a sound. The calls form a single
 * chain that starts from the base class and then follows the order of the declarations in the
 * header. Overlays, popups and asset references go through the same Field call, although their
 * types differ.
 */
#include "client/merge/grid/GridItemTemplates.h"

#include "platform/assets/Authoring.h"

namespace Velmor {

// Static, since a pointer to member names a place in the class and needs no object behind it. For
// the same reason nothing is checked here: a handle or reference that is still empty is described
// just like one that is set.
void GridItemTemplates::Describe(Type<GridItemTemplates>& type) {
    // Each entry gives the name twice, and only the second is checked by the compiler: an unknown
    // member fails to build, while a misspelt string builds without a word. The strings therefore
    // have to match the members letter by letter, odd spellings included, as in
    // m_gridItemUI_ObjectHiglight and m_gridItemUI_BuildtHouse. A member that is added to the
    // class stays out of the description until it has its own entry in this chain.
    type.Base<Component>()
        .Field("m_gridItemUI_CollectNotif", &GridItemTemplates::m_gridItemUI_CollectNotif)
        .Field("m_gridItemUI_BuildNotif", &GridItemTemplates::m_gridItemUI_BuildNotif)
        .Field("m_gridItemUI_ChargeBar", &GridItemTemplates::m_gridItemUI_ChargeBar)
        .Field("m_gridItemUI_CollectableAmountBar", &GridItemTemplates::m_gridItemUI_CollectableAmountBar)
        .Field("m_gridItemUI_Timer", &GridItemTemplates::m_gridItemUI_Timer)
        .Field("m_gridItemUI_Foundation", &GridItemTemplates::m_gridItemUI_Foundation)
        .Field("m_gridItemUI_SpawnEffect", &GridItemTemplates::m_gridItemUI_SpawnEffect)
        .Field("m_gridItemUI_SpawnMarker", &GridItemTemplates::m_gridItemUI_SpawnMarker)
        .Field("m_gridItemUI_TapPrompt", &GridItemTemplates::m_gridItemUI_TapPrompt)
        .Field("m_gridItemUI_Obstacle", &GridItemTemplates::m_gridItemUI_Obstacle)
        .Field("m_gridItemUI_Farm", &GridItemTemplates::m_gridItemUI_Farm)
        .Field("m_gridItemUI_TileHighlight", &GridItemTemplates::m_gridItemUI_TileHighlight)
        .Field("m_gridItemUI_ObjectHiglight", &GridItemTemplates::m_gridItemUI_ObjectHiglight)
        .Field("m_gridItemUI_Chest", &GridItemTemplates::m_gridItemUI_Chest)
        .Field("m_gridItemUI_TileDragHighlight", &GridItemTemplates::m_gridItemUI_TileDragHighlight)
        .Field("m_gridItemUI_CollectableAmountBubble", &GridItemTemplates::m_gridItemUI_CollectableAmountBubble)
        .Field("m_gridItemUI_FinalHousePrompt", &GridItemTemplates::m_gridItemUI_FinalHousePrompt)
        .Field("m_gridItemUI_BuildtHouse", &GridItemTemplates::m_gridItemUI_BuildtHouse)
        .Field("m_gridItemUI_MansionLevelIndicator", &GridItemTemplates::m_gridItemUI_MansionLevelIndicator)
        .Field("m_gridItemUI_MansionInfoButton", &GridItemTemplates::m_gridItemUI_MansionInfoButton)
        .Field("m_gridItemUI_CrystalPrompt", &GridItemTemplates::m_gridItemUI_CrystalPrompt)
        .Field("m_gridItemUI_InstantWorkerAnimation", &GridItemTemplates::m_gridItemUI_InstantWorkerAnimation)
        .Field("m_gridItemUI_FreeMansionParticle", &GridItemTemplates::m_gridItemUI_FreeMansionParticle)
        .Field("m_gridItemUI_InstantWorkerProgress", &GridItemTemplates::m_gridItemUI_InstantWorkerProgress)
        .Field("m_gridItemUIPopupHolder", &GridItemTemplates::m_gridItemUIPopupHolder)
        .Field("m_gridItemPopupUI_ScrapyardProgress", &GridItemTemplates::m_gridItemPopupUI_ScrapyardProgress)
        .Field("m_gridItemPopupUI_HouseBuild", &GridItemTemplates::m_gridItemPopupUI_HouseBuild)
        .Field("m_gridItemPopupUI_InstantWorkerProgress", &GridItemTemplates::m_gridItemPopupUI_InstantWorkerProgress)
        .Field("m_gridItemPopupUI_PFRefresh", &GridItemTemplates::m_gridItemPopupUI_PFRefresh)
        .Field("m_gridItemPopupUI_CFWorker", &GridItemTemplates::m_gridItemPopupUI_CFWorker)
        .Field("m_gridItemPopupUI_MansionRefresh", &GridItemTemplates::m_gridItemPopupUI_MansionRefresh)
        .Field("m_gridItemPopupUI_MansionProgress", &GridItemTemplates::m_gridItemPopupUI_MansionProgress)
        .Field("m_workStartSound", &GridItemTemplates::m_workStartSound)
        .Field("m_harvestSound", &GridItemTemplates::m_harvestSound)
        .Field("m_buildDoneSound", &GridItemTemplates::m_buildDoneSound)
        .Field("m_speedUpSound", &GridItemTemplates::m_speedUpSound)
        .Field("m_chestSound", &GridItemTemplates::m_chestSound)
        .Field("m_collectSound", &GridItemTemplates::m_collectSound)
        .Field("m_unlockSound", &GridItemTemplates::m_unlockSound)
        .Field("m_refusalSound", &GridItemTemplates::m_refusalSound)
        .Field("m_chestEffect", &GridItemTemplates::m_chestEffect);
}

} // namespace Velmor
