/*
 * Gives a component a set of public template and asset fields, and one static function that
 * describes them. GridItemManager derives from it publicly, so code that holds the manager reaches
 * these fields straight through it. Nothing here copies, loads or plays anything; that is left to
 * the users of the fields.
 */
#pragma once

#include "platform/assets/AssetReference.h"
#include "platform/scene/Component.h"

namespace Velmor {

/// The originals of the overlays and popups that item views copy, and the sounds that they play.
class GridItemTemplates : public Component {
public:
    // Must list each field below; one that is left out still compiles but is unknown to the
    // description.
    static void Describe(Type<GridItemTemplates>& type);

    // Scene objects are held by handle, and the class does not check that one is set.
    Handle<SceneObject> m_gridItemUI_CollectNotif;
    Handle<SceneObject> m_gridItemUI_BuildNotif;
    Handle<SceneObject> m_gridItemUI_ChargeBar;
    Handle<SceneObject> m_gridItemUI_CollectableAmountBar;
    Handle<SceneObject> m_gridItemUI_Timer;
    Handle<SceneObject> m_gridItemUI_Foundation;
    Handle<SceneObject> m_gridItemUI_SpawnEffect;
    Handle<SceneObject> m_gridItemUI_SpawnMarker;
    Handle<SceneObject> m_gridItemUI_TapPrompt;
    Handle<SceneObject> m_gridItemUI_Obstacle;
    Handle<SceneObject> m_gridItemUI_Farm;
    Handle<SceneObject> m_gridItemUI_TileHighlight;
    Handle<SceneObject> m_gridItemUI_ObjectHiglight;
    Handle<SceneObject> m_gridItemUI_Chest;
    Handle<SceneObject> m_gridItemUI_TileDragHighlight;
    Handle<SceneObject> m_gridItemUI_CollectableAmountBubble;
    Handle<SceneObject> m_gridItemUI_FinalHousePrompt;
    Handle<SceneObject> m_gridItemUI_BuildtHouse;
    Handle<SceneObject> m_gridItemUI_MansionLevelIndicator;
    Handle<SceneObject> m_gridItemUI_MansionInfoButton;
    Handle<SceneObject> m_gridItemUI_CrystalPrompt;
    Handle<SceneObject> m_gridItemUI_InstantWorkerAnimation;
    Handle<SceneObject> m_gridItemUI_FreeMansionParticle;
    Handle<SceneObject> m_gridItemUI_InstantWorkerProgress;

    Handle<SceneObject> m_gridItemUIPopupHolder;
    Handle<SceneObject> m_gridItemPopupUI_ScrapyardProgress;
    Handle<SceneObject> m_gridItemPopupUI_HouseBuild;
    Handle<SceneObject> m_gridItemPopupUI_InstantWorkerProgress;
    Handle<SceneObject> m_gridItemPopupUI_PFRefresh;
    Handle<SceneObject> m_gridItemPopupUI_CFWorker;
    Handle<SceneObject> m_gridItemPopupUI_MansionRefresh;
    Handle<SceneObject> m_gridItemPopupUI_MansionProgress;

    // From here on the fields are asset references and not handles to scene objects, so they name
    // an asset instead of an object in the scene.
    AssetReference m_workStartSound;
    AssetReference m_harvestSound;
    AssetReference m_buildDoneSound;
    AssetReference m_speedUpSound;
    AssetReference m_chestSound;
    AssetReference m_collectSound;
    AssetReference m_unlockSound;
    AssetReference m_refusalSound;
    AssetReference m_chestEffect;
};

} // namespace Velmor
