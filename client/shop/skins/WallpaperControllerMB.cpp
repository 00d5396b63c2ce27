/*
 * Dresses the shop's walls: paints their wallpaper, places pillars and shadows, and fades out the
 * walls on the camera's side. Update compares the camera's quarters with those of the last frame
 * and starts FadeWallsCo, which has UpdateWallFadeDict set the targets and then lets SetWallAlphas
 * move the parts there over several frames. Paper passes through three maps: the saved one,
 * m_editWallpapers with the applied choices, and m_visualsWallpapers, from which
 * UpdateWallpaperTextures paints. SetupInternal must come first, since it fetches the shop grid
 * that the fading and the maps read.
 */
#include "client/shop/skins/WallpaperControllerMB.h"

#include "client/designdata/shop/ShopSkinScriptables.h"
#include "client/frame/ObjectFlagManager.h"
#include "client/frame/state/StateManager.h"
#include "client/server/wrappers/ShopValidation.h"
#include "client/shop/furniture/TilePlaceableControllerMB.h"
#include "client/shop/grid/ShopGridManagerMB.h"
#include "client/shop/grid/ShopGridTile.h"
#include "client/shop/modules/RoomModuleControllerMB.h"
#include "client/shop/skins/ShopSkinEditing.h"
#include "client/shop/skins/WallSelectorMB.h"
#include "client/ui/camera/TargetCamera.h"
#include "client/ui/tooltips/TooltipManager.h"
#include "client/ui/windows/CutscenePlayer.h"
#include "client/ui/windows/WindowManager.h"
#include "engine/data/shop/ShopGridData.h"
#include "engine/logic/shop/ShopSkinRules.h"
#include "engine/save/SaveSections.h"
#include "engine/state/shop/ShopGrid.h"
#include "engine/state/shop/SkinPolicies.h"
#include "platform/assets/Authoring.h"
#include "platform/input/Collider.h"
#include "platform/input/Input.h"
#include "platform/math/Rotations.h"
#include "platform/scene/FrameTime.h"
#include "platform/ui/controls/Button.h"
#include "platform/world/Camera.h"
#include "platform/world/FloorGrid.h"
#include "platform/world/MeshRenderer.h"
#include "platform/world/TouchCameraController.h"

namespace Velmor {
namespace {

using CameraOrientation = WallpaperControllerMB::CameraOrientation;

// The first material speaks for the whole renderer; one without materials reads as fully
// transparent.
float AlphaOf(const MeshRenderer& renderer) {
    return renderer.MaterialCount() > 0 ? renderer.SharedMaterial(0).GetColor(Material::BaseColor).a : 0;
}

/// Only the alpha moves: each material keeps the colour that its model gave it.
void SetAlpha(const Handle<MeshRenderer>& renderer, float alpha) {
    if (!renderer) {
        return;
    }
    for (size_t index = 0; index < renderer->MaterialCount(); ++index) {
        Material& material = renderer->GetMaterial(index);
        material.SetColor(Material::BaseColor, material.GetColor(Material::BaseColor).WithAlpha(alpha));
    }
}

void SetEnabled(const Handle<MeshRenderer>& renderer, bool enabled) {
    if (renderer) {
        renderer->SetEnabled(enabled);
    }
}

void SetActiveIfDifferent(Ptr<SceneObject> object, bool active) {
    if (object && object->IsActiveSelf() != active) {
        object->SetActive(active);
    }
}

/// Fades one part in or out: its alpha only rises while it comes and only falls while it goes.
void FadePart(const std::optional<bool>& show, float& storedAlpha, float progress,
              const std::vector<Handle<MeshRenderer>>& renderers) {
    if (!show) {
        return;
    }
    const float showAlpha = std::clamp(progress, 0.0f, 1.0f);
    const float hideAlpha = 1 - showAlpha;
    // The comparison with storedAlpha lets a fade that was cut short turn back without a jump. A
    // part at 0.4 that is to come back stays there at progress 0.25 and rises to 0.5 at progress
    // 0.5.
    if (*show) {
        if (storedAlpha < showAlpha) {
            for (const Handle<MeshRenderer>& renderer : renderers) {
                SetAlpha(renderer, showAlpha);
            }
            storedAlpha = showAlpha;
        }
        // Done at each step, even when the alpha stays as it is, because an earlier fade may have
        // ended by disabling these renderers.
        for (const Handle<MeshRenderer>& renderer : renderers) {
            SetEnabled(renderer, true);
        }
        return;
    }
    if (storedAlpha > hideAlpha) {
        for (const Handle<MeshRenderer>& renderer : renderers) {
            SetAlpha(renderer, hideAlpha);
        }
        storedAlpha = hideAlpha;
    }
    // A part on its way out stays enabled until the fade is complete, or it would vanish at the
    // first step.
    if (progress >= 1) {
        for (const Handle<MeshRenderer>& renderer : renderers) {
            SetEnabled(renderer, false);
        }
    }
}

// Asks about the object and not the renderer's enabled flag: a wall that has faded out has its
// renderer disabled but must still count, or it would never be given a target to come back.
bool IsRendererObjectActive(const Handle<MeshRenderer>& renderer) {
    return renderer && renderer->Owner()->IsActiveInHierarchy();
}

} // namespace

void WallpaperControllerMB::Describe(Type<WallpaperControllerMB>& type) {
    using Controller = WallpaperControllerMB;
    type.Base<ShopControllerMB>()
        .Field("m_wallFadeTime", &Controller::m_wallFadeTime)
        .Field("m_cameraFov", &Controller::m_cameraFov)
        .Field("m_editCameraTilt", &Controller::m_editCameraTilt)
        .Field("m_tilePlaceableController", &Controller::m_tilePlaceableController)
        .Field("m_wallSelector", &Controller::m_wallSelector)
        .Field("m_startEditingButton", &Controller::m_startEditingButton)
        .Field("m_stopEditingButton", &Controller::m_stopEditingButton)
        .Field("m_applyButton", &Controller::m_applyButton)
        .Field("m_applyAllButton", &Controller::m_applyAllButton)
        .Field("m_leftArrowButton", &Controller::m_leftArrowButton)
        .Field("m_rightArrowButton", &Controller::m_rightArrowButton)
        .Field("m_backButton", &Controller::m_backButton)
        .Field("m_toggleFurnitureVisibilityButton", &Controller::m_toggleFurnitureVisibilityButton)
        .Field("m_saveChangesButton", &Controller::m_saveChangesButton)
        .Field("m_saveChangesElements", &Controller::m_saveChangesElements)
        .Operation("StartEditingCurrentButton", &Controller::StartEditingCurrentButton)
        .Operation("StopEditingButton", &Controller::StopEditingButton)
        .Operation("ApplyButton", &Controller::ApplyButton)
        .Operation("ApplyAllButton", &Controller::ApplyAllButton)
        .Operation("BackButtonClicked", &Controller::BackButtonClicked)
        .Operation("LeftArrowButton", &Controller::LeftArrowButton)
        .Operation("RightArrowButton", &Controller::RightArrowButton)
        .Operation("ToggleFurnitureVisibilityButton", &Controller::ToggleFurnitureVisibilityButton)
        .Operation("SaveChangesButton", &Controller::SaveChangesButton);
}

// The bounds are strict and the ranges overlap by a quarter turn, so a yaw of 200 gives Up and
// Right, while 90 lies on the edge of Up and Down and gives Left alone.
CameraOrientation WallpaperControllerMB::GetCameraOrientations(float yaw) {
    CameraOrientation flags = CameraOrientation::None;
    if (yaw > 90 && yaw < 270) {
        flags |= CameraOrientation::Up;
    }
    if (yaw > 180 && yaw < 360) {
        flags |= CameraOrientation::Right;
    }
    // Down straddles the zero yaw and so needs two ranges.
    if ((yaw > 0 && yaw < 90) || (yaw > 270 && yaw < 360)) {
        flags |= CameraOrientation::Down;
    }
    if (yaw > 0 && yaw < 180) {
        flags |= CameraOrientation::Left;
    }
    return flags;
}

// Turns a wall's side into the flag of the same name, so that it can be tested against the
// camera's flags.
CameraOrientation WallpaperControllerMB::CameraOrientationToShopOrientation(ShopOrientation orientation) {
    switch (orientation) {
        case ShopOrientation::Up: return CameraOrientation::Up;
        case ShopOrientation::Right: return CameraOrientation::Right;
        case ShopOrientation::Down: return CameraOrientation::Down;
        case ShopOrientation::Left: return CameraOrientation::Left;
    }
    throw NotImplementedException(Format("No camera quarter for {0}", orientation));
}

CameraOrientation WallpaperControllerMB::GetCurrentCameraOrientations() const {
    const Handle<TargetCamera>& target = TargetCamera::Instance();
    // Without a camera there are no flags, and UpdateWallFadeDict then takes no wall to be in the
    // way.
    if (!target || !target->GetCamera()) {
        return CameraOrientation::None;
    }
    const Vector3 euler = ToEulerAngles(target->GetCamera()->GetTransform()->Rotation());
    return GetCameraOrientations(FloorGrid::NormalizedYaw(euler.y));
}

void WallpaperControllerMB::SetupInternal() {
    m_shopGrid = SaveData<ShopGridSaveData>::Instance().ShopGrid;
    // Needs m_shopGrid from the line above, and fills the map that the texture update at the end
    // paints from.
    UpdateWallpaperDictionaries();
    ShowSaveElements(false);
    StartTextureUpdate();
}

void WallpaperControllerMB::Update() {
    if (!m_shopGrid) {
        return;
    }
    const CameraOrientation current = GetCurrentCameraOrientations();
    // The first frame counts as a turn, so the walls are also fitted to the quarter in which the
    // camera starts.
    const bool turned = !m_previousOrientation || *m_previousOrientation == CameraOrientation::None ||
                        *m_previousOrientation != current;
    if (!m_currentlyEditing && !StateManager::HasState("RoomModuleControllerMB") && turned) {
        // Two fades at once would both drive the same entries with different progress. The new one
        // picks up the alphas where the stopped one left them.
        if (m_isFading) {
            m_currentFadeCoroutine.Stop();
        }
        m_isFading = true;
        m_currentFadeCoroutine = StartRoutine(FadeWallsCo(m_wallFadeTime));
    }
    // Recorded during the close-up too, so a turn made there is not caught up on later;
    // StopEditingButton sets the walls itself.
    m_previousOrientation = current;
}

Routine WallpaperControllerMB::FadeWallsCo(float time) {
    UpdateWallFadeDict(false);
    float timer = 0;
    while (timer <= time) {
        SetWallAlphas(timer / time);
        co_await NextFrame();
        timer += FrameTime::Delta();
    }
    // Frames seldom land on the exact end. With a time of 0.2 and frames of 0.08 the loop gives
    // progress 0, 0.4 and 0.8 and then leaves, so without this step a hidden wall would stay
    // enabled at alpha 0.2.
    SetWallAlphas(1);
    m_isFading = false;
}

// Decides from a wall's neighbours along the grid whether it bears a pillar at its end and a
// shadow at its start. For walls A, D1, D2, B on one side, with D1 and D2 doorways and A and B
// shown, A gets a pillar because a doorway follows, D1 gets none, D2 gets one because the doorway
// ends there, and B gets the left shadow.
void WallpaperControllerMB::UpdateVisibleWalls() {
    const WallGrid& wallGrid = *m_shopGrid->wallGrid;
    const Ref<const TileRegistry> tiles = RoomModuleControllerMB::TileMBs();
    const auto isDoor = [&](Point point) {
        const Ptr<const Handle<ShopGridTile>> tile = tiles->Find(point);
        return tile && *tile && (*tile)->IsDoorTile;
    };
    for (const auto& [point, tile] : *tiles) {
        for (const auto& [side, wall] : tile->Walls()) {
            const RoomWall here(point, side);
            bool pillar = false;
            bool leftShadow = false;
            // Neighbours are asked for only when the wall is available; for other walls the flags
            // stay false and the pillar and both shadows are switched off.
            const bool available = wallGrid.availableWalls.contains(here);
            if (available && wall->IsShown()) {
                const RoomWall next = WallpaperPolicy::GetNextWall(here, wallGrid, 1);
                pillar = next.orientation != side ? true : !tile->IsDoorTile && isDoor(next.tilePlacement);
                const RoomWall previous = WallpaperPolicy::GetNextWall(here, wallGrid, -1);
                leftShadow = previous.orientation != side || isDoor(previous.tilePlacement);
            }
            // Applies to a doorway's wall whether it is shown or not, so the far post of an
            // opening does not depend on the wall itself being visible.
            if (available && tile->IsDoorTile && !pillar) {
                pillar = !isDoor(WallpaperPolicy::GetNextWall(here, wallGrid, 1).tilePlacement);
            }
            SetActiveIfDifferent(wall->m_pillarParent->Owner().Get(), pillar);
            // The right shadow goes with the pillar, the left one has its own rule.
            SetActiveIfDifferent(wall->m_wallShadowRightRenderer->Owner().Get(), pillar);
            SetActiveIfDifferent(wall->m_wallShadowLeftRenderer->Owner().Get(), leftShadow);
        }
    }
}

// Sets the target of each wall and pillar for the camera's present quarters, without changing
// anything on screen; SetWallAlphas does that afterwards. An empty target means that the part is
// inactive and takes no part in the fade.
void WallpaperControllerMB::UpdateWallFadeDict(bool forceAllVisible) {
    const CameraOrientation flags = GetCurrentCameraOrientations();
    const WallGrid& wallGrid = *m_shopGrid->wallGrid;
    for (const auto& [point, tile] : *RoomModuleControllerMB::TileMBs()) {
        for (const auto& [side, wall] : tile->Walls()) {
            const RoomWall key(point, side);
            std::optional<bool> showWall;
            float wallAlpha = 0;
            if (IsRendererObjectActive(wall->m_wallRenderer)) {
                showWall = forceAllVisible || !HasFlag(flags, CameraOrientationToShopOrientation(side));
                // Read back from the material, so that a new fade goes on from what is on screen.
                wallAlpha = AlphaOf(*wall->m_wallRenderer);
            }
            std::optional<bool> showPillar;
            float pillarAlpha = 0;
            if (IsRendererObjectActive(wall->m_pillarRenderer)) {
                // True when the wall after this one lies on a side that is being hidden. At yaw 45
                // those sides are Down and Left.
                const bool nextFacesCamera =
                    wallGrid.availableWalls.contains(key) &&
                    HasFlag(flags, CameraOrientationToShopOrientation(
                                       WallpaperPolicy::GetNextWall(key, wallGrid, 1).orientation));
                // A corner pillar belongs to two walls and goes only when both are hidden: at yaw
                // 45 the one between Left and Down fades out, while one between Left and Up stays.
                // Where the wall of an ordinary tile is inactive, its pillar is hidden as well.
                if (forceAllVisible) {
                    showPillar = true;
                } else {
                    // A doorway's pillar stands by the next wall's side alone.
                    showPillar =
                        tile->IsDoorTile ? !nextFacesCamera : showWall.has_value() && (*showWall || !nextFacesCamera);
                }
                pillarAlpha = AlphaOf(*wall->m_pillarRenderer);
            }
            if (showWall || showPillar) {
                WallFadeInfo& info = m_wallFadeDict[key];
                info = {showWall, showPillar, wallAlpha, pillarAlpha};
            } else if (const Ptr<WallFadeInfo> info = m_wallFadeDict.Find(key)) {
                info->m_showWall.reset();
                info->m_showPillar.reset();
            }
        }
    }
    // Also drops walls that the loop above has just entered although they are not available, so
    // that SetWallAlphas leaves them alone.
    for (const RoomWall& key : m_wallFadeDict.Keys()) {
        if (!wallGrid.availableWalls.contains(key)) {
            m_wallFadeDict.erase(key);
        }
    }
}

// Expects UpdateWallFadeDict to have run. Progress goes from 0 to 1 and applies alike to parts
// that come and parts that go.
void WallpaperControllerMB::SetWallAlphas(float progress) {
    for (auto entry = m_wallFadeDict.begin(); entry != m_wallFadeDict.end(); ++entry) {
        const Ptr<WallMB> wall =
            RoomModuleControllerMB::GetWallMB(entry->first.tilePlacement, entry->first.orientation);
        // The map is pruned when a fade begins and not at each step, so the lookup may fail for an
        // entry.
        if (!wall) {
            continue;
        }
        // Held by reference because FadePart writes back the alpha it has reached, which the next
        // step compares against.
        WallFadeInfo& info = entry.value();
        // The wall's renderer, its trim and its shades: all that its body holds.
        FadePart(info.m_showWall, info.m_currentWallAlpha, progress,
                 wall->m_wallParent->Owner()->FindAllInChildren<MeshRenderer>(Inactive::Include));
        FadePart(info.m_showPillar, info.m_currentPillarAlpha, progress, {wall->m_pillarRenderer});
    }
}

// A fade still running does no harm to the result: it reads the same refilled map, and FadePart
// does not lower a part that has come to 1 or raise one that has gone to 0.
void WallpaperControllerMB::SetWallAlphasInstant(bool forceAllVisible) {
    UpdateWallFadeDict(forceAllVisible);
    SetWallAlphas(1);
}

// Gives 0 when no default wallpaper is set.
int WallpaperControllerMB::DefaultWallpaperId() const {
    const Ptr<const WallpaperData> wallpaper = ShopGridData::instance->m_defaultWallpaper;
    return wallpaper ? wallpaper->Id : 0;
}

// Starts both working maps afresh from the saved one, which throws away whatever was tried on or
// applied but not saved. Callers repaint afterwards with StartTextureUpdate.
void WallpaperControllerMB::UpdateWallpaperDictionaries() {
    m_realWallpapers = ShopSkinEditing::SavedMap(m_shopGrid->wallGrid, &WallGrid::wallpapers);
    m_editWallpapers =
        ShopSkinEditing::WithDefaults(*m_realWallpapers, m_shopGrid->wallGrid->availableWalls, DefaultWallpaperId());
    m_visualsWallpapers = m_editWallpapers;
}

Ptr<const Sprite> WallpaperControllerMB::TextureOf(int wallpaperId) {
    return ShopSkinEditing::CachedTexture(m_cachedTextureRefs, wallpaperId, &WallpaperScriptable::m_wallpaperTexture);
}

void WallpaperControllerMB::StartTextureUpdate() {
    // Raised before the routine starts, so the flag does not depend on when the routine takes its
    // first step.
    UpdatingTextures = true;
    StartRoutine(UpdateWallpaperTextures());
}

Routine WallpaperControllerMB::UpdateWallpaperTextures() {
    UpdatingTextures = true;
    const int defaultId = DefaultWallpaperId();
    ShopSkinEditing::PreloadTextures(m_visualsWallpapers, defaultId, [this](int id) { return TextureOf(id); });
    // The tiles may not stand yet when the controller is set up. The map is read after this wait,
    // so the walls get the choice that holds by then, and from here on the painting runs through
    // without another pause.
    co_await Until([] { return !RoomModuleControllerMB::TileMBs()->empty(); });
    for (const auto& [point, tile] : *RoomModuleControllerMB::TileMBs()) {
        for (const auto& [side, wall] : tile->Walls()) {
            const Ptr<const int> shown = m_visualsWallpapers.Find(RoomWall(point, side));
            // A wall that is neither in the map nor shown is left alone; one that is shown but
            // missing from the map gets the default paper.
            if (!shown && !wall->IsShown()) {
                continue;
            }
            const int id = shown ? *shown : defaultId;
            tile->SetWallpaper(TextureOf(id).Get(), side, id);
        }
    }
    UpdatingTextures = false;
}

} // namespace Velmor
