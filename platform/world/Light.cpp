/*
 * Keeps the enabled lights of a run in the order they were enabled and builds the lighting for a
 * camera from the last of them. Disabling that light hands over to the one enabled before it.
 */
#include "platform/world/Light.h"

#include "core/Lists.h"
#include "core/Type.h"
#include "platform/math/MathCodecs.h"
#include "platform/scene/PerRun.h"
#include "platform/scene/Transform.h"

namespace Velmor {
namespace {

std::vector<Handle<Light>>& Enabled() {
    static const PerRun<std::vector<Handle<Light>>> lights;
    return *lights;
}

} // namespace

void Light::Describe(Type<Light>& type) {
    type.Base<Component>().Field("color", &Light::m_color).Field("skyColor", &Light::m_sky);
}

Lighting Light::Current(Vector3 eye) {
    Lighting lighting{.eye = eye};
    if (!Enabled().empty()) {
        const Light& light = *Enabled().back();
        // Forward is the way the light travels, so its opposite points to the sun.
        lighting.towardsSun = -light.GetTransform()->Forward();
        lighting.sun = light.m_color;
        lighting.sky = light.m_sky;
    }
    return lighting;
}

void Light::OnEnable() {
    Enabled().emplace_back(this);
}

void Light::OnDisable() {
    RemoveFirst(Enabled(), this);
}

} // namespace Velmor
