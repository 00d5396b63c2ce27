#pragma once

#include "client/ui/tweens/Tween.h"
#include "platform/math/Color.h"
#include "platform/render/Material.h"

namespace Velmor {

/// Fades a material, and so everything that shares it, between two colours.
class MaterialColorTween final : public ValueTween<Color> {
public:
    static void Describe(Type<MaterialColorTween>& type);

    /// Does nothing while it plays.
    void Play() override;

    Ref<Material> m_mat;

private:
    void Apply(Color color) override;
};

} // namespace Velmor
