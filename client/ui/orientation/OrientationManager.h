#pragma once

#include <optional>

#include "client/frame/Singleton.h"
#include "core/Enums.h"
#include "platform/math/Rect.h"

namespace Velmor {

enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4 };
BOOST_DESCRIBE_ENUM(ScreenOrientation, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight)

constexpr bool IsLandscape(ScreenOrientation orientation) {
    return orientation == ScreenOrientation::LandscapeLeft || orientation == ScreenOrientation::LandscapeRight;
}

/// Tells its listeners when the screen turns, or its safe area changes. A listener is an owner and one of its member
/// functions; all but the permanent ones are dropped when the scene changes.
class OrientationManager final : public SingletonComponent<OrientationManager> {
public:
    using OrientationChange = Event<ScreenOrientation>;
    using SafeAreaChange = Event<Rect>;

    static void Describe(Type<OrientationManager>& type);

    /// As last seen. Throws before the manager is loaded.
    static ScreenOrientation Orientation() { return s_run->screenOrientation.value(); }
    /// As it is right now.
    static ScreenOrientation GetOrientation();
    static Rect SafeArea();

    template <class Owner, class Listener>
    static void AddOrientationListener(Owner* owner, Listener listener, bool permanent = false,
                                       bool callImmediately = true) {
        OrientationEvent(permanent).Add(owner, listener);
        if (callImmediately && s_run->screenOrientation) {
            (owner->*listener)(Orientation());
        }
    }
    template <class Listener>
    static void RemoveOrientationListener(const Object* owner, Listener listener, bool permanent = false) {
        OrientationEvent(permanent).Remove(owner, listener);
    }

    /// Also calls it at once.
    template <class Owner, class Listener>
    static void AddSafeAreaListener(Owner* owner, Listener listener) {
        s_run->OnSafeAreaChanged.Add(owner, listener);
        (owner->*listener)(SafeArea());
    }
    template <class Listener>
    static void RemoveSafeAreaListener(const Object* owner, Listener listener) {
        s_run->OnSafeAreaChanged.Remove(owner, listener);
    }

private:
    struct Statics {
        OrientationChange OnOrientationChanged;
        OrientationChange OnOrientationChangedPermanent;
        SafeAreaChange OnSafeAreaChanged;
        std::optional<ScreenOrientation> screenOrientation;
    };

    static OrientationChange& OrientationEvent(bool permanent) {
        return permanent ? s_run->OnOrientationChangedPermanent : s_run->OnOrientationChanged;
    }

    void OnInit() override;
    void Update() override;
    void OnStartSceneChangePermanent();

    Rect m_safeArea;
    Vector2 m_screenSize;

    static inline PerRun<Statics> s_run;
};

} // namespace Velmor
