#pragma once

#include "client/ui/text/LocalizationString.h"
#include "core/Enums.h"
#include "platform/math/Color.h"
#include "platform/scene/SceneObject.h"

namespace Velmor {

class Button;
class OnMouseBehaviour;

enum class LockType {
    Deactivate,
    /// Dimmed, and a tap only shows a message.
    GreyOut,
    Interactability,
};
BOOST_DESCRIBE_ENUM(LockType, Deactivate, GreyOut, Interactability)

enum class ProgressionType { MissionStarted, MissionCompleted, LockWhileMissionIsActive, FirstTimeGuideCompleted };
BOOST_DESCRIBE_ENUM(ProgressionType, MissionStarted, MissionCompleted, LockWhileMissionIsActive,
                    FirstTimeGuideCompleted)

/// One button or object that is kept from the player until they have come far enough.
class ProgressionLockElement final : public Object {
public:
    static void Describe(Type<ProgressionLockElement>& type);

    // Neither does anything if the lock is in that state already.
    void ActivateLock() { SetLocked(true); }
    void DeactivateLock() { SetLocked(false); }

    void OnInteractableClicked();
    std::string ToString() const;

    /// What unlocks it.
    ProgressionType m_missionStateType = ProgressionType::MissionCompleted;

private:
    Handle<SceneObject> Target() const;
    void SetLocked(bool locked);
    void SetGreyedOut(bool greyed);
    void SetButtonDimmed(bool dimmed);
    void SetTargetInteractable(bool interactable) const;

    LockType m_lockType = LockType::Deactivate;
    // The first of these three that is set is the target. A bare object can only be deactivated.
    Handle<Button> m_button;
    Handle<OnMouseBehaviour> m_onMouseBehaviour;
    Handle<SceneObject> m_object;
    LocalizationString m_tryToClickString;

    bool m_lockActivated = false;
    std::optional<Color> m_originalButtonTargetGraphicColor;
};

} // namespace Velmor
