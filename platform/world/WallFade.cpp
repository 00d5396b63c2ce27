/*
 * Moves the alpha of the materials under its object in a straight line from the present value to a
 * target. FadeTo records both ends, Update takes the steps and switches the renderers off on
 * reaching 0, and SetShown drops a running fade and sets the end state directly.
 */
#include "platform/world/WallFade.h"

#include "core/Type.h"
#include "platform/scene/FrameTime.h"
#include "platform/world/MeshRenderer.h"

namespace Velmor {

void WallFade::Describe(Type<WallFade>& type) {
    type.Base<Component>().Field("duration", &WallFade::m_duration);
}

void WallFade::SetShown(bool shown) {
    m_fading = false;
    SetAlpha(shown ? 1 : 0);
    for (const Handle<MeshRenderer>& renderer : Renderers()) {
        renderer->SetEnabled(shown);
    }
}

float WallFade::Alpha() const {
    for (const Handle<MeshRenderer>& renderer : Renderers()) {
        if (renderer->MaterialCount() > 0) {
            // SetAlpha gives all materials the same alpha, so the first one found can speak for
            // them.
            return renderer->SharedMaterial(0).GetColor(Material::BaseColor).a;
        }
    }
    return 0;
}

void WallFade::FadeTo(float alpha) {
    // Starting from the present alpha lets a fade turn round midway without a jump, though it
    // still takes the full duration.
    m_from = Alpha();
    m_to = alpha;
    m_elapsed = 0;
    m_fading = true;
    // Update only switches renderers off, so they must be on before the first step.
    if (alpha > 0) {
        for (const Handle<MeshRenderer>& renderer : Renderers()) {
            renderer->SetEnabled(true);
        }
    }
}

void WallFade::Update() {
    if (!m_fading) {
        return;
    }
    m_elapsed += FrameTime::Delta();
    // At 0.05 s of 0.2 this is 0.25, so a fade from 1 to 0 stands at 0.75. A duration of 0
    // finishes in the first Update.
    const float progress = m_duration > 0 ? std::min(m_elapsed / m_duration, 1.0f) : 1;
    SetAlpha(m_from + (m_to - m_from) * progress);
    if (progress >= 1) {
        m_fading = false;
        if (m_to <= 0) {
            for (const Handle<MeshRenderer>& renderer : Renderers()) {
                renderer->SetEnabled(false);
            }
        }
    }
}

std::vector<Handle<MeshRenderer>> WallFade::Renderers() const {
    // Searched anew at each call, so children added or removed during a fade are taken into
    // account.
    return FindAllInChildren<MeshRenderer>(Inactive::Include);
}

void WallFade::SetAlpha(float alpha) const {
    for (const Handle<MeshRenderer>& renderer : Renderers()) {
        for (size_t index = 0; index < renderer->MaterialCount(); ++index) {
            Material& material = renderer->GetMaterial(index);
            material.SetColor(Material::BaseColor, material.GetColor(Material::BaseColor).WithAlpha(alpha));
        }
    }
}

} // namespace Velmor
