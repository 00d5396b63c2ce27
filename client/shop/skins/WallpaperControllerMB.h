#pragma once

#include <functional>
#include <optional>

#include "client/shop/grid/ShopControllerMB.h"
#include "core/Enums.h"
#include "core/OrderedMap.h"
#include "engine/data/shop/RoomWall.h"

namespace Velmor {

class Button;
class OnMouseBehaviour;
class ShopGrid;
class TilePlaceableControllerMB;
class WallSelectorMB;
struct Sprite;

/// The walls of the shop: the wallpaper that each segment wears, the pillars at corners and doorways, and the fading
/// by which the walls on the camera's side of the room step out of its way whenever the camera turns into another
/// quarter.
class WallpaperControllerMB final : public ShopControllerMB {
public:
    enum class CameraOrientation { None = 0, Up = 1, Right = 2, Down = 4, Left = 8 };
    BOOST_DESCRIBE_NESTED_ENUM(CameraOrientation, None, Up, Right, Down, Left)
    friend void IsFlags(CameraOrientation);

    /// Where one wall and its pillar are going, and how far they have come.
    struct WallFadeInfo {
        std::optional<bool> m_showWall;
        std::optional<bool> m_showPillar;
        float m_currentWallAlpha = 0;
        float m_currentPillarAlpha = 0;
    };

    static void Describe(Type<WallpaperControllerMB>& type);

    /// The quarters that a camera of this yaw looks from: two, but one at 90, 180 and 270 and none at 0.
    static CameraOrientation GetCameraOrientations(float yaw);
    static CameraOrientation CameraOrientationToShopOrientation(ShopOrientation orientation);

    CameraOrientation GetCurrentCameraOrientations() const;
    void UpdateVisibleWalls();
    void UpdateWallFadeDict(bool forceAllVisible);
    void SetWallAlphas(float progress);
    void SetWallAlphasInstant(bool forceAllVisible);

    // Wallpaper mode.
    /// The skin menu's choice of a wallpaper.
    void StartEditing(int skinId);
    void SelectWall(RoomWall wall);
    void StartEditingCurrentButton();
    void StopEditingButton();
    void ArrowButtonClicked(int direction);
    void LeftArrowButton() { ArrowButtonClicked(-1); }
    void RightArrowButton() { ArrowButtonClicked(1); }
    void ApplyButton();
    void ApplyAllButton();
    void BackButtonClicked();
    void ToggleFurnitureVisibilityButton();
    void SaveChangesButton();
    void UpdateUI(bool canPlace) override;
    bool HasUnsavedChanges() const;
    /// Every wall whose paper differs from its saved one, by wallpaper.
    OrderedMap<int, std::vector<RoomWall>> Changes() const;
    const OrderedMap<RoomWall, int>& EditWallpapers() const { return m_editWallpapers; }
    bool IsEditingCloseUp() const { return m_currentlyEditing; }
    const Handle<WallSelectorMB>& WallSelector() const { return m_wallSelector; }

    void UpdateWallpaperDictionaries();
    Routine UpdateWallpaperTextures();
    /// Runs UpdateWallpaperTextures on this controller.
    void StartTextureUpdate();
    bool UpdatingTextures = false;

    const OrderedMap<RoomWall, WallFadeInfo>& WallFadeDict() const { return m_wallFadeDict; }
    const OrderedMap<RoomWall, int>& VisualsWallpapers() const { return m_visualsWallpapers; }

protected:
    void SetupInternal() override;
    void ShowControlsInternal() override;
    void HideControlsInternal(bool callStateChangeEvents) override;
    void OnBackButtonBehaviourClicked() override;
    void CursorPositionUpdate(Point /*offsetAdjustedCursorPos*/) override {}
    void Update() override;

private:
    void EnableWallsForEditing(bool enabled);
    void WallClicked(OnMouseBehaviour& tile);
    void StartEditingCurrentWall(bool firstCall);
    void UpdateButtons();
    void MakeSureWallpaperHasBeenBought(std::function<void()> action);
    void ShowSaveElements(bool shown);

    Routine FadeWallsCo(float time);
    int DefaultWallpaperId() const;
    Ptr<const Sprite> TextureOf(int wallpaperId);

    float m_wallFadeTime = 0.2f;
    float m_cameraFov = 60;
    float m_editCameraTilt = 45;
    Handle<TilePlaceableControllerMB> m_tilePlaceableController;
    Handle<WallSelectorMB> m_wallSelector;
    Handle<Button> m_startEditingButton;
    Handle<Button> m_stopEditingButton;
    Handle<Button> m_applyButton;
    Handle<Button> m_applyAllButton;
    Handle<Button> m_leftArrowButton;
    Handle<Button> m_rightArrowButton;
    Handle<Button> m_backButton;
    Handle<Button> m_toggleFurnitureVisibilityButton;
    Handle<Button> m_saveChangesButton;
    Handle<SceneObject> m_saveChangesElements;
    bool m_applyAllprompted = false;

    RoutineHandle m_currentFadeCoroutine;
    bool m_isFading = false;
    std::optional<CameraOrientation> m_previousOrientation;
    OrderedMap<RoomWall, WallFadeInfo> m_wallFadeDict;
    bool m_currentlyEditing = false;

    Ref<ShopGrid> m_shopGrid;
    /// The saved wallpapers: the shop grid's own map, not a copy.
    Ref<OrderedMap<RoomWall, int>> m_realWallpapers;
    OrderedMap<RoomWall, int> m_editWallpapers;
    OrderedMap<RoomWall, int> m_visualsWallpapers;
    OrderedMap<int, Ptr<const Sprite>> m_cachedTextureRefs;
};

} // namespace Velmor
