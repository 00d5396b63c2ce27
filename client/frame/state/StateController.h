#pragma once

#include "client/frame/state/StateValidator.h"
#include "platform/scene/Component.h"

namespace Velmor {

class AnchoredMoveTween;

/// A piece of the HUD that shows, hides or slides itself by a test on the global state set.
class StateController final : public Component {
public:
    enum class ControlType { Activate, Tween, Enable, Children };
    BOOST_DESCRIBE_NESTED_ENUM(ControlType, Activate, Tween, Enable, Children)

    static void Describe(Type<StateController>& type);

    void ValidateStates();

private:
    void OnStart() override;
    void Slide(bool valid);

    StateValidator m_stateValidator;
    ControlType m_controlType = ControlType::Activate;
    /// Its minimum is the place on the screen, its maximum the place off it.
    Handle<AnchoredMoveTween> m_tweener;
    Handle<Component> m_enableBehaviour;
    /// It listens to the state set itself, and is not only another's child.
    bool m_isController = false;
    std::vector<Handle<StateController>> m_children;
    bool m_atValidPos = true;
    bool m_firstValidate = true;
};

} // namespace Velmor
