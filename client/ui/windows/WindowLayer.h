#pragma once

#include "platform/animation/Curve.h"
#include "platform/math/Color.h"
#include "platform/render/Texture.h"
#include "platform/scene/Transform.h"

namespace Velmor {

class Button;
class Camera;
class TextureImage;

/// What windows stand on: a dimming veil over a still picture of the scene, which is not drawn for as long as that
/// stands in for it.
class WindowLayer final : public Component {
public:
    static void Describe(Type<WindowLayer>& type);

    bool IsOpen() const;
    void Open(bool fade);
    void Close();

    const Handle<Transform>& WindowsParent() const { return m_windowsParent; }
    /// Puts the veil over every window.
    void CoverAll() const;
    /// Puts the window on top, with the veil directly below it.
    void Raise(const Component& window) const;
    void DestroyWindows() const;
    Event<>& OnBackgroundClicked() const;

private:
    void OnWake() override;
    void Update() override;

    Routine FadeIn(bool fade);
    void SetFadeColor(Color color) const;
    void UpdateRenderTexture();
    Routine TakeSnapshot();
    TextureRef SnapshotTexture();
    void ShowLiveScene();

    Handle<Camera> m_camera;
    Handle<Transform> m_windowsParent;
    Handle<Button> m_fadeButton;
    Handle<TextureImage> m_bgRawImage;
    float m_renderTextureScale = 0.5f;
    float m_fadeImgTime = 0.5f;
    Curve m_fadeImgCurve = Ease::Linear;

    Color m_orgFadeColor;
    TextureRef m_landscapeRenderTexture;
    TextureRef m_portraitRenderTexture;
    /// Of the screen, when the snapshot was asked for.
    PixelSize m_snapshotScreen;
    RoutineHandle m_fading;
    RoutineHandle m_snapshot;
};

} // namespace Velmor
