#pragma once

#include "client/shop/grid/ShopControllerMB.h"
#include "core/OrderedMap.h"

namespace Velmor {

class ShopGrid;
struct Sprite;

/// The skins of the shop's floor: what each tile wears, as saved, as painted but not yet saved, and as shown.
class FlooringControllerMB final : public ShopControllerMB {
public:
    static void Describe(Type<FlooringControllerMB>& type);

    void UpdateFlooringDictionaries();
    Routine UpdateFloorTextures();
    /// Runs UpdateFloorTextures on this controller.
    void StartTextureUpdate();
    bool UpdatingTextures = false;

    const OrderedMap<Point, int>& VisualsFlooring() const { return m_visualsFlooring; }

protected:
    void SetupInternal() override;
    void ShowControlsInternal() override {}
    void HideControlsInternal(bool /*callStateChangeEvents*/) override {}
    void OnBackButtonBehaviourClicked() override {}
    void CursorPositionUpdate(Point /*offsetAdjustedCursorPos*/) override {}

private:
    int DefaultFloorSkinId() const;
    Ptr<const Sprite> TextureOf(int skinId);

    Ref<ShopGrid> m_shopGrid;
    OrderedMap<Point, int> m_editFlooring;
    OrderedMap<Point, int> m_visualsFlooring;
    OrderedMap<int, Ptr<const Sprite>> m_cachedTextureRefs;
};

} // namespace Velmor
