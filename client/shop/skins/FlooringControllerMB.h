#pragma once

#include <functional>

#include "client/shop/grid/ShopControllerMB.h"
#include "core/OrderedMap.h"

namespace Velmor {

class Button;
class FloorSelectorMB;
class RoomModuleControllerMB;
class ShopGrid;
class TilePlaceableControllerMB;
struct Sprite;

/// Floor-skin mode, and the skins of the shop's floor: what each tile wears, as saved, as painted but not yet saved,
/// and as shown. A selector of 1 by 1 up to 10 by 10 tiles previews a skin; the player applies it, or applies it to the
/// whole floor with a second press, and saves it all in one request.
class FlooringControllerMB final : public ShopControllerMB {
public:
    static constexpr int MAX_SELECTOR_SIZE = 10;

    static void Describe(Type<FlooringControllerMB>& type);

    /// The skin menu's choice of a floor skin.
    void StartEditing(int skinId);
    void ApplyButton();
    void ApplyAllButton();
    void BackButtonClicked();
    void DecreaseSizeButton();
    void IncreaseSizeButton();
    void ToggleFurnitureVisibilityButton();
    void SaveChangesButton();
    void UpdateUI(bool canPlace) override;
    bool HasUnsavedChanges() const;
    /// Every tile whose painted skin differs from its saved one, by skin.
    OrderedMap<int, std::vector<Point>> Changes() const;
    const OrderedMap<Point, int>& EditFlooring() const { return m_editFlooring; }

    void UpdateFlooringDictionaries();
    Routine UpdateFloorTextures();
    /// Runs UpdateFloorTextures on this controller.
    void StartTextureUpdate();
    bool UpdatingTextures = false;

    const OrderedMap<Point, int>& VisualsFlooring() const { return m_visualsFlooring; }

protected:
    void SetupInternal() override;
    void ShowControlsInternal() override;
    void HideControlsInternal(bool callStateChangeEvents) override;
    void OnBackButtonBehaviourClicked() override;
    void CursorPositionUpdate(Point offsetAdjustedCursorPos) override;

private:
    void FloorSelector_OnTouchDownSlow(ShopDraggableMB& draggable);
    void FloorSelector_OnTouchUpSlow(ShopDraggableMB& draggable);
    /// Runs the action once the selector's skin is the player's, buying it first if need be.
    void MakeSureFloorSkinHasBeenBought(std::function<void()> action);
    void ShowSaveElements(bool shown);
    int DefaultFloorSkinId() const;
    Ptr<const Sprite> TextureOf(int skinId);

    Handle<TilePlaceableControllerMB> m_tilePlaceableController;
    Handle<RoomModuleControllerMB> m_moduleController;
    Handle<FloorSelectorMB> m_floorSelector;
    Handle<Button> m_applyButton;
    Handle<Button> m_applyAllButton;
    Handle<Button> m_increaseSizeButton;
    Handle<Button> m_decreaseSizeButton;
    Handle<Button> m_backButton;
    Handle<Button> m_toggleFurnitureVisibilityButton;
    Handle<Button> m_saveChangesButton;
    Handle<SceneObject> m_saveChangesElements;
    bool m_applyAllprompted = false;

    Ref<ShopGrid> m_shopGrid;
    /// The saved skins: the shop grid's own map, not a copy.
    Ref<OrderedMap<Point, int>> m_realFlooring;
    OrderedMap<Point, int> m_editFlooring;
    OrderedMap<Point, int> m_visualsFlooring;
    OrderedMap<int, Ptr<const Sprite>> m_cachedTextureRefs;
};

} // namespace Velmor
