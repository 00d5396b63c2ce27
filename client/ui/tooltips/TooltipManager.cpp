/*
 * Forwards static requests to one of four authored tooltip boxes through the singleton instance.
 * While there is no instance, messages are dropped and object requests give null. Coloured text
 * requests set the colour before the message, and a request for a rectangle's corner first becomes
 * a screen point, then takes the same path as any other point. The position box is also hidden
 * whenever the global states change.
 */
#include "client/ui/tooltips/TooltipManager.h"

#include "client/frame/state/StateManager.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/UiRect.h"

namespace Velmor {
namespace {

// The order of the array has to match the indices in `Corner`. For a rectangle from (10, 20) to
// (110, 60), index 1 gives (10, 60) and index 3 gives (110, 20). An index outside 0 to 3 makes
// `at` throw.
Vector2 ScreenCorner(const UiRect& rect, int corner) {
    const Rect onScreen = rect.ScreenRect();
    const Vector2 min = onScreen.Min();
    const Vector2 max = onScreen.Max();
    return std::array{min, Vector2(min.x, max.y), max, Vector2(max.x, min.y)}.at(corner);
}

} // namespace

void TooltipManager::Describe(Type<TooltipManager>& type) {
    type.Base<Component>()
        .Field("m_globalTooltip", &TooltipManager::m_globalTooltip)
        .Field("m_menuTooltip", &TooltipManager::m_menuTooltip)
        .Field("m_positionTooltip", &TooltipManager::m_positionTooltip)
        .Field("m_imageTooltip", &TooltipManager::m_imageTooltip);
}

void TooltipManager::GlobalMessage(std::string_view message, std::optional<Color> textColor, float duration,
                                   bool showBackground) {
    if (Instance()) {
        // Set with each message, even when it is empty: an empty colour brings back the authored
        // one, so the tint of an earlier message does not carry over.
        Instance()->m_globalTooltip->SetTextColor(textColor);
        Instance()->m_globalTooltip->ShowMessage(message, duration, showBackground);
    }
}

void TooltipManager::MenuMessage(std::string_view message, std::optional<Color> textColor, float duration,
                                 bool showBackground) {
    if (Instance()) {
        Instance()->m_menuTooltip->SetTextColor(textColor);
        Instance()->m_menuTooltip->ShowMessage(message, duration, showBackground);
    }
}

void TooltipManager::ImageMessage(const AssetReference& sprite, std::string_view message, float time,
                                  bool showBackground) {
    if (Instance()) {
        // No colour is set here, so the text keeps whatever colour the image box has.
        Instance()->m_imageTooltip->ShowMessage(sprite, message, time, showBackground);
    }
}

Handle<SceneObject> TooltipManager::Object(Ptr<SceneObject> original, float duration, bool showBackground) {
    // This is the same box that `GlobalMessage` uses, so an object and a global text cannot be
    // shown side by side.
    return Instance() ? Instance()->m_globalTooltip->ShowObject(original, duration, showBackground) : nullptr;
}

void TooltipManager::PositionMessage(std::string_view message, Vector2 screenPosition,
                                     const PositionTooltipOptions& options) {
    if (Instance()) {
        Instance()->m_positionTooltip->SetTextColor(options.textColor);
        Instance()->m_positionTooltip->ShowMessage(message, screenPosition, options.pivot, options.size,
                                                   options.duration, options.showBackground);
    }
}

void TooltipManager::PositionMessage(std::string_view message, const UiRect& rect, int corner,
                                     const PositionTooltipOptions& options) {
    // Only the point is passed on, so the box does not follow a rectangle that moves later.
    PositionMessage(message, ScreenCorner(rect, corner), options);
}

Handle<SceneObject> TooltipManager::PositionObject(Ptr<SceneObject> original, Vector2 screenPosition,
                                                   const PositionTooltipOptions& options) {
    if (!Instance()) {
        return nullptr;
    }
    // `options.textColor` is not read here, as this shows an object and not a text.
    return Instance()->m_positionTooltip->ShowObject(original, screenPosition, options.pivot, options.size,
                                                     options.duration, options.showBackground);
}

Handle<SceneObject> TooltipManager::PositionObject(Ptr<SceneObject> original, const UiRect& rect, int corner,
                                                   const PositionTooltipOptions& options) {
    return PositionObject(original, ScreenCorner(rect, corner), options);
}

void TooltipManager::HidePositionTooltip() {
    if (Instance()) {
        Instance()->m_positionTooltip->HideImmediate();
    }
}

void TooltipManager::OnInit() {
    StateManager::OnStateChangedPermanent->Add(this, &TooltipManager::OnStateChanged);
}

void TooltipManager::OnStateChanged() {
    // Only the position box is tied to the states. The global, menu and image boxes stay through a
    // change.
    if (m_positionTooltip->IsShowing()) {
        m_positionTooltip->HideImmediate();
    }
}

} // namespace Velmor
