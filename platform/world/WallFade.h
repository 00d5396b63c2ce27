#pragma once

#include "platform/scene/Component.h"

namespace Velmor {

class MeshRenderer;

/// Fades the mesh renderers on its object and below it in or out: the alpha of each material's "_BaseColor" runs from
/// where it stands to 1 or to 0 over `duration`. A renderer that fades in is switched on first, and one that has faded
/// out is switched off. Between the ends the renderers are drawn after what is opaque, and hide nothing.
class WallFade : public Component {
public:
    static void Describe(Type<WallFade>& type);

    void FadeIn() { FadeTo(1); }
    void FadeOut() { FadeTo(0); }
    /// Shows or hides at once.
    void SetShown(bool shown);
    bool IsFading() const { return m_fading; }
    /// As the first material of the first renderer holds it.
    float Alpha() const;

protected:
    void Update() override;

private:
    void FadeTo(float alpha);
    std::vector<Handle<MeshRenderer>> Renderers() const;
    void SetAlpha(float alpha) const;

    float m_duration = 0.2f;
    float m_from = 1;
    float m_to = 1;
    float m_elapsed = 0;
    bool m_fading = false;
};

} // namespace Velmor
