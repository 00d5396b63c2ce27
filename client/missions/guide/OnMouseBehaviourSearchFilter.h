#pragma once

#include <utility>

#include "platform/scene/Transform.h"

namespace Velmor {

class OnMouseBehaviour;

/// Finds a guide the object of the world to point at: what a query names now, and the transform that the prompt is put
/// under.
class OnMouseBehaviourSearchFilter : public Component {
public:
    using Found = std::pair<Handle<OnMouseBehaviour>, Handle<Transform>>;

    virtual bool CanGetMouseBehaviour(std::string_view query, int index) = 0;
    /// Whether the object that was found earlier still answers the query.
    virtual bool CanStillUseMouseBehaviour(std::string_view query, int index,
                                           const Handle<OnMouseBehaviour>& onMouseBehaviour) = 0;
    /// Both none when nothing answers.
    virtual Found GetMouseBehaviour(std::string_view query, int index) = 0;
};

} // namespace Velmor
