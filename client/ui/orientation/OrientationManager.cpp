/*
 * Compares the screen with the last known values on each update and raises events for what
 * differs. The shared orientation and events live in s_run, while the last size and safe area
 * belong to the component.
 */
#include "client/ui/orientation/OrientationManager.h"

#include "client/frame/scenes/SceneLoader.h"
#include "core/Text.h"
#include "platform/assets/Authoring.h"
#include "platform/scene/Log.h"
#include "platform/scene/World.h"

namespace Velmor {

void OrientationManager::Describe(Type<OrientationManager>& type) {
    type.Base<Component>();
}

ScreenOrientation OrientationManager::GetOrientation() {
    const Vector2 size = World::ScreenSize();
    // A square screen counts as portrait. Only these two values are ever returned.
    return size.x > size.y ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

Rect OrientationManager::SafeArea() {
    return World::Screen().safeArea;
}

void OrientationManager::OnInit() {
    // Taking the starting values here keeps the first update from reporting a change that never
    // happened.
    s_run->screenOrientation = GetOrientation();
    m_safeArea = SafeArea();
    m_screenSize = World::ScreenSize();
    SceneLoader::OnStartSceneChangePermanent->Add(this, &OrientationManager::OnStartSceneChangePermanent);
}

void OrientationManager::Update() {
    const bool resized = m_screenSize != World::ScreenSize() || m_safeArea != SafeArea();
    m_screenSize = World::ScreenSize();
    m_safeArea = SafeArea();

    const ScreenOrientation orientation = GetOrientation();
    // Stores the new orientation before raising, so listeners that call Orientation() already get
    // it.
    if (std::exchange(s_run->screenOrientation, orientation) != orientation) {
        s_run->OnOrientationChanged.Raise(orientation);
        s_run->OnOrientationChangedPermanent.Raise(orientation);
        Log::Info(ToUpper(EnumName(orientation)));
    }
    if (resized) {
        s_run->OnSafeAreaChanged.Raise(m_safeArea);
    }
}

void OrientationManager::OnStartSceneChangePermanent() {
    s_run->OnOrientationChanged.Clear();
    s_run->OnSafeAreaChanged.Clear();
}

} // namespace Velmor
