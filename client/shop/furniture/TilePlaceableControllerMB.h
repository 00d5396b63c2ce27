#pragma once

#include <functional>

#include "client/designdata/BaseDataScriptable.h"
#include "client/shop/grid/ShopControllerMB.h"
#include "engine/data/shop/ShopEnums.h"
#include "platform/assets/AssetReference.h"

namespace Velmor {

class Button;
class FurnitureInventory;
class Label;
class MainFloorShopObjectScriptable;
class PlacedShopObject;
class ShopGrid;
class ShopObjectBuyable;
class ShopObjectData;
class TilePlaceable;
class TilePlaceableMB;
class UiRect;
class UpgradableShopObject;

/// Furniture mode of the shop floor: a view for every piece of furniture and carpet in the save, and the controls by
/// which the player selects one, drags it, turns it, and places, moves, removes, buys or upgrades it. Each change to
/// the save waits for the server's agreement.
class TilePlaceableControllerMB final : public ShopControllerMB {
public:
    /// Told whether the purchase went through.
    using BuyContinuation = std::function<void(bool)>;

    static void Describe(Type<TilePlaceableControllerMB>& type);

    Ptr<PlacedShopObject> PlacedLogicObject() const override;
    Ptr<PlacedShopObject> PlacedShopObjectInEdit() const override;
    Ref<TilePlaceable> CurrentEditTilePlaceable() const;
    Ref<TilePlaceable> CurrentLogicTileplaceable() const;
    void UpdateUI(bool canPlace) override;

    // What the other modes ask of all furniture.
    void SetPlaceableVisibility(bool visible);
    void SetPlaceableCollidersEnabled(bool enabled);
    void DestroyPlaceables(const std::vector<Ref<PlacedShopObject>>& placeables);
    void UpdateLogicPlaceables();
    void SetPlaceableWorldPosition(TilePlaceableMB& placeableMB) const;
    void SetPlaceableWorldRotation(TilePlaceableMB& placeableMB) const;
    Vector3 GetTilePosConverted(const TilePlaceable& placeable) const;
    /// The orientation of the four that faces the camera.
    static ShopOrientation GetCurrentCameraOrientation(float yaw);

    void SelectPlaceable(const Handle<TilePlaceableMB>& placeableMB);
    void DeselectPlaceable(bool checkIfPlaceableShouldBeMoved);
    void RotateObject(int direction);

    // Taking a piece from the furniture shop, and the purchase handshake with it.
    void StartPlacePlaceable(Ptr<const ShopObjectBuyable> shopObjectBuyable, PlaceableType type);
    void StartBuyPlaceable(Ptr<const ShopObjectBuyable> shopObjectBuyable, PlaceableType type);
    void CancelBuy();
    void ShowFurnitureShopInternal(Ptr<const ShopObjectData> target);

    // The buttons.
    void PlaceCurrent();
    void BuyCurrent();
    void RemoveCurrent();
    void CancelButton();
    void CancelPlace();
    void RotateCurrent() { RotateObject(1); }
    void UpgradeCurrent();
    void ShowFurnitureShop();

    /// Test and send; true when a request went out.
    bool PlacePlaceable(const Handle<TilePlaceableMB>& placeableMB);
    bool MovePlaceable(const Handle<TilePlaceableMB>& placeableMB);
    bool RemovePlaceable(Point placeablePosition, PlaceableType placeableType);
    /// After a purchased upgrade of the piece.
    void UpdateObjectAfterUpgrade(const Handle<TilePlaceableMB>& placeableMB,
                                  const Ref<UpgradableShopObject>& upgradableShopObject);

    const std::vector<Handle<TilePlaceableMB>>& TilePlaceableMBs() const { return m_tilePlaceableMBs; }
    /// The edit mode's upgrade button, where prompts that lead to an upgrade end.
    const Handle<Button>& UpgradeCurrentButton() const { return m_upgradeCurrentButton; }
    const Handle<Button>& FurnitureShopButton() const { return m_furnitureShopButton; }
    const Handle<TilePlaceableMB>& ShopCounterObject() const { return m_shopCounterObject; }
    const Handle<TilePlaceableMB>& CurrentPlaceableMB() const { return m_currentPlaceableMB; }
    bool IsBuying() const { return m_isBuying; }
    const Ref<UpgradableShopObject>& UpgradableShopObjectOfSelection() const { return m_upgradableShopObject; }

    /// Raised with true and a continuation when the player presses buy, and with false when the purchase is dropped.
    using PlaceShopObjectHandler = Event<bool, Ptr<const ShopObjectBuyable>, BuyContinuation>;
    PlaceShopObjectHandler OnObjectBoughtAndPlaced;
    /// The piece that the next opening of the furniture shop points at.
    Ptr<const ShopObjectData> m_shopTargetFurniture;

protected:
    void SetupInternal() override;
    void ShowControlsInternal() override {}
    void HideControlsInternal(bool callStateChangeEvents) override;
    void OnBackButtonBehaviourClicked() override;
    void CursorPositionUpdate(Point offsetAdjustedCursorPos) override;
    void LateUpdate() override;

private:
    Handle<TilePlaceableMB> CreateTilePlaceable(const Ref<TilePlaceable>& placeable, std::string_view templateKey,
                                                bool select);
    /// The template of the piece's highest look, or of the carpet; empty for anything else.
    std::string TemplateOf(const TilePlaceable& placeable) const;
    static std::string TemplateOf(const ShopObjectData& design, const TemplateReference& look);
    void SetupPlaceableMB(const Handle<TilePlaceableMB>& placeableMB, const Ref<TilePlaceable>& placeable, bool select);
    void ChooseSpawnSpot(TilePlaceable& placeable) const;
    void SpawnPlaceable(Ptr<const ShopObjectBuyable> buyable, PlaceableType type);
    void ReleasePlaceable(const Handle<TilePlaceableMB>& placeableMB);
    void EndBuyState(bool announce);
    void EnableObstacle(TilePlaceableMB& placeableMB) const;
    void RaycastClick();

    void TilePlaceableMB_OnTouchUpQuick(ShopDraggableMB& draggable);
    void StartDraggingShopObject(ShopDraggableMB& draggable);
    void StopDraggingShopObject(ShopDraggableMB& draggable);

    // What the server's agreement applies: each answer keeps what it was sent for.
    void ApplyPlacement(const Handle<TilePlaceableMB>& placeableMB, const Ref<PlacedShopObject>& placed);
    void ApplyMove(const Handle<TilePlaceableMB>& placeableMB, const Ref<PlacedShopObject>& logic, Point from, Point to,
                   ShopOrientation orientation, PlaceableType type);
    void ApplyRemoval(const Handle<TilePlaceableMB>& placeableMB, const Ref<PlacedShopObject>& logic,
                      PlaceableType type);

    Handle<Transform> m_tilePlaceableParent;
    AssetReference m_placeObjectParticle;
    AssetReference m_buttonClickSound;
    AssetReference m_placingFurnitureSound;
    Handle<Button> m_furnitureShopButton;
    Handle<Label> m_buyCurrentText;
    Handle<Label> m_targetObjectText;
    Handle<Button> m_removeCurrentButton;
    Handle<Button> m_placeCurrentButton;
    Handle<Button> m_buyCurrentButton;
    Handle<Button> m_rotateCurrentButton;
    Handle<Button> m_cancelButton;
    Handle<Button> m_upgradeCurrentButton;
    Handle<UiRect> m_levelIndicator;
    Handle<Label> m_levelText;
    Ptr<const MainFloorShopObjectScriptable> m_counterScriptable;

    std::vector<Handle<TilePlaceableMB>> m_tilePlaceableMBs;
    Handle<TilePlaceableMB> m_placeableMBInProcess;
    Ptr<const ShopObjectBuyable> m_currentBuyable;
    bool m_comingFromMenu = false;
    Ref<ShopGrid> m_shopGrid;
    Ref<FurnitureInventory> m_furnitureInventory;
    Handle<TilePlaceableMB> m_shopCounterObject;
    bool m_isBuying = false;
    Handle<TilePlaceableMB> m_currentPlaceableMB;
    Ref<UpgradableShopObject> m_upgradableShopObject;
    bool m_mouseDown = true;
    Vector2 m_mouseDownPos;
    float m_clickTime = 0.2f;
    float m_clickTimer = 0;
};

} // namespace Velmor
