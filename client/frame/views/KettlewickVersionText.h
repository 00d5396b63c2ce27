#pragma once

#include "platform/scene/Component.h"

namespace Velmor {

/// Shows the game's version in the label of its object.
class KettlewickVersionText final : public Component {
public:
    static void Describe(Type<KettlewickVersionText>& type);

private:
    void OnWake() override;
};

} // namespace Velmor
