#include "client/ui/hud/HudClearance.h"

#include <algorithm>
#include <array>

#include "client/ui/windows/WindowManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutSystem.h"
#include "platform/world/Camera.h"
#include "platform/world/Display.h"
#include "platform/world/SpriteRenderer.h"

namespace Velmor {
namespace {

/// Pixels kept clear round an area.
constexpr float Margin = 6;
/// The points of an area that are looked at, as a grid of that many across and up, its rim included.
constexpr int Grid = 4;
/// The steps across and up from an area to its reach that shifts try.
constexpr int Steps = 6;
constexpr float KeeperCheckSeconds = 1;

/// Whether the point is hidden, once the screen is laid out: a search asks of many points and lays out once.
bool IsHiddenLaidOut(Vector2 onScreen) {
    if (!Rect::FromCorners({}, World::ScreenSize()).Contains(onScreen)) {
        return true;
    }
    // The cards and bubbles that stand in the world are part of what is shown, not of the interface over it.
    for (const Handle<Canvas>& canvas : Display::Current().Canvases()) {
        if (!canvas->IsInWorld() && canvas->IsShown() && canvas->HitAt(onScreen)) {
            return true;
        }
    }
    return false;
}

int HiddenPointsLaidOut(const Rect& onScreen, std::span<const Rect> avoid) {
    const Rect kept = onScreen.Shrunk({-Margin, -Margin, -Margin, -Margin});
    int hidden = 0;
    for (int across = 0; across < Grid; ++across) {
        for (int up = 0; up < Grid; ++up) {
            const Vector2 point = kept.PointAt(Vector2(across, up) / static_cast<float>(Grid - 1));
            const bool avoided = std::ranges::any_of(avoid, [point](const Rect& area) { return area.Contains(point); });
            hidden += avoided || IsHiddenLaidOut(point) ? 1 : 0;
        }
    }
    return hidden;
}

} // namespace

bool HudClearance::IsHidden(Vector2 onScreen) {
    World::System<LayoutSystem>().LayOutAll();
    return IsHiddenLaidOut(onScreen);
}

int HudClearance::HiddenPoints(const Rect& onScreen, std::span<const Rect> avoid) {
    World::System<LayoutSystem>().LayOutAll();
    return HiddenPointsLaidOut(onScreen, avoid);
}

Vector2 HudClearance::ShiftIntoClear(const Rect& onScreen, float reach, std::span<const Rect> avoid) {
    int fewest = HiddenPoints(onScreen, avoid);
    if (fewest == 0 || reach <= 0) {
        return Vector2(0);
    }
    // The shifts on a grid over the reach, shortest first, so that the first that clears the area is the shortest.
    std::array<Vector2, (2 * Steps + 1) * (2 * Steps + 1)> shifts;
    size_t count = 0;
    for (int across = -Steps; across <= Steps; ++across) {
        for (int up = -Steps; up <= Steps; ++up) {
            const Vector2 shift = Vector2(across, up) * (reach / Steps);
            if (glm::length(shift) <= reach && (across != 0 || up != 0)) {
                shifts.at(count++) = shift;
            }
        }
    }
    std::sort(shifts.begin(), shifts.begin() + static_cast<std::ptrdiff_t>(count),
              [](Vector2 a, Vector2 b) { return glm::length(a) < glm::length(b); });
    Vector2 best(0);
    for (size_t i = 0; i < count && fewest > 0; ++i) {
        if (const int hidden = HiddenPointsLaidOut(onScreen.Moved(shifts[i]), avoid); hidden < fewest) {
            fewest = hidden;
            best = shifts[i];
        }
    }
    return best;
}

Rect HudClearance::ScreenRectOf(const SceneObject& object, const Camera& camera) {
    std::optional<Rect> seen;
    for (const Handle<SpriteRenderer>& sprite : object.FindAllInChildren<SpriteRenderer>()) {
        const Rect bounds = sprite->Bounds();
        if (!sprite->IsActiveAndEnabled() || bounds.IsEmpty()) {
            continue;
        }
        const Rect on = camera.ScreenRectOf(bounds, sprite->GetTransform()->LocalToWorld());
        seen = seen ? seen->Union(on) : on;
    }
    return seen.value_or(Rect{});
}

Vector3 HudClearance::WorldShiftOf(Vector2 shift, Vector3 at, const Camera& camera) {
    const Vector3 seen = camera.WorldToScreen(at);
    return camera.ScreenToWorld({Vector2(seen) + shift, seen.z}) - at;
}

void HudClearance::Keeper::Keep(Transform& transform, float deltaSeconds) {
    const Handle<Camera> camera = Camera::Main();
    if (!camera) {
        return;
    }
    if (!m_home) {
        m_home = transform.Position();
    }
    const Vector3 eye = camera->GetTransform()->Position();
    const bool atRest = eye == std::exchange(m_eye, eye);
    m_sinceChecked += deltaSeconds;
    if (!atRest || m_sinceChecked < KeeperCheckSeconds || WindowManager::IsShowing()) {
        return;
    }
    m_sinceChecked = 0;
    transform.SetPosition(*m_home);
    const Rect shown = ScreenRectOf(*transform.Owner(), *camera);
    if (shown.IsEmpty()) {
        return;
    }
    const Vector2 screen = World::ScreenSize();
    const Vector2 shift = ShiftIntoClear(shown, std::min(screen.x, screen.y) * m_reach);
    transform.SetPosition(*m_home + WorldShiftOf(shift, *m_home, *camera));
}

} // namespace Velmor
