#pragma once

#include "platform/scene/Component.h"

namespace Velmor {

class Label;

/// Shows what kind of network the device is on.
class InternetReachabilityText final : public Component {
public:
    static void Describe(Type<InternetReachabilityText>& type);

private:
    void Update() override;

    Handle<Label> m_reachabilityText;
};

} // namespace Velmor
