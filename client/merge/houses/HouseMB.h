#pragma once

#include <vector>

#include "client/designdata/buyables/BoardBuyableScriptables.h"
#include "client/merge/houses/BuildingMB.h"
#include "client/merge/items/GridItemMB.h"
#include "client/merge/overlays/BuildingOverlays.h"
#include "client/merge/overlays/EffectOverlays.h"
#include "engine/data/board/grid/GridTile.h"
#include "engine/data/board/items/GridItemData.h"
#include "engine/state/board/SpeedUp.h"
#include "engine/state/resources/WorkManager.h"
#include "platform/world/SpriteRenderer.h"

namespace Velmor {

/// A house. Once built it merges on, or as the last of its chain goes onto a foundation.
class HouseMB final : public BuildingMB {
public:
    static void Describe(Type<HouseMB>& type);

    void Click(GridTileItems& gridTileItems, WorkManager& workManager) override;
    // A house that these two finish is reported when the board next starts.
    void PurchaseGemSpeedup(IGemSpeedUp& gemSpeedUp, const GridItemSpeedupBuyableScriptable& buyable) override;
    void AfterAdSpeedUp() override;

private:
    void OnStart() override;
    void OnBuilt() override;
    void PromptIfFinal();

    Handle<GridItemUI_TapPrompt> m_finalHousePrompt;
    Handle<GridItemUI_BuildtHouse> m_buildtHouseEffect;
};

/// The plot that gathers houses until they make a mansion.
class FoundationMB final : public GridItemMB {
public:
    static void Describe(Type<FoundationMB>& type);

    void Click(GridTileItems& gridTileItems, WorkManager& workManager) override;
    void AffectedByOtherItem(Handle<GridItemMB> other) override;
    void SetSpriteSortingLayerAndOrder(const std::string& sortingLayerName, int sortingOrder) override;

private:
    void OnStart() override;
    void UpdateRelatedRendererMaterials(bool useDesaturate) override;
    void InfoButtonClick();
    void UpdateVisuals(const GridItemData& house);
    std::vector<Handle<SpriteRenderer>> OverlayRenderers() const;

    Handle<GridItemUI_Foundation> m_foundationUI;
};

} // namespace Velmor
