#pragma once

#include <vector>

#include "client/merge/houses/BuildingMB.h"
#include "client/merge/items/GridItemMB.h"
#include "engine/data/board/grid/GridTile.h"

namespace Velmor {

class GridItemData;
class GridItemSpeedupBuyableScriptable;
class GridItemUI_BuildtHouse;
class GridItemUI_Foundation;
class GridItemUI_TapPrompt;
class IGemSpeedUp;
class SpriteRenderer;
class WorkManager;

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
