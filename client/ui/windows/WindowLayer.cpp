/*
 * Puts a veil under the top window and swaps the live scene for a still picture. Open shows the
 * windows' parent, fades the veil in and starts a snapshot; once that is taken, the scene's camera
 * goes off and the layer's own comes on. ShowLiveScene reverses the swap, and both Close and every
 * new snapshot go through it. The fade and the snapshot are routines that wait on WindowManager
 * and can be stopped midway.
 */
#include "client/ui/windows/WindowLayer.h"

#include "client/frame/scenes/SceneInitBehaviour.h"
#include "client/ui/windows/WindowManager.h"
#include "core/Numbers.h"
#include "platform/assets/Authoring.h"
#include "platform/math/Interpolation.h"
#include "platform/scene/FrameTime.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/controls/Button.h"
#include "platform/world/Camera.h"

namespace Velmor {
namespace {

Handle<Camera> SceneCamera() {
    const Handle<SceneInitBehaviour>& scene = SceneInitBehaviour::CurrentInitBehaviour();
    return scene ? scene->SceneCamera() : nullptr;
}

} // namespace

void WindowLayer::Describe(Type<WindowLayer>& type) {
    type.Base<Component>()
        .Field("m_camera", &WindowLayer::m_camera)
        .Field("m_windowsParent", &WindowLayer::m_windowsParent)
        .Field("m_fadeButton", &WindowLayer::m_fadeButton)
        .Field("m_bgRawImage", &WindowLayer::m_bgRawImage)
        .Field("m_renderTextureScale", &WindowLayer::m_renderTextureScale)
        .Field("m_fadeImgTime", &WindowLayer::m_fadeImgTime)
        .Field("m_fadeImgCurve", &WindowLayer::m_fadeImgCurve);
}

// Kept because fading overwrites the graphic's colour, and this is where each fade has to end.
void WindowLayer::OnWake() {
    m_orgFadeColor = m_fadeButton->TargetGraphic()->GetColor();
}

void WindowLayer::Update() {
    if (IsOpen() && World::Screen().size != m_snapshotScreen) {
        UpdateRenderTexture();
    }
}

bool WindowLayer::IsOpen() const {
    return m_windowsParent && m_windowsParent->Owner()->IsActiveSelf();
}

void WindowLayer::Open(bool fade) {
    SetFadeColor(m_orgFadeColor.WithAlpha(0));
    m_windowsParent->Owner()->SetActive(true);
    UpdateRenderTexture();
    m_fading = StartRoutine(FadeIn(fade));
}

void WindowLayer::Close() {
    m_fading.Stop();
    SetFadeColor(m_orgFadeColor.WithAlpha(0));
    ShowLiveScene();
    m_windowsParent->Owner()->SetActive(false);
}

void WindowLayer::CoverAll() const {
    m_fadeButton->GetTransform()->SetAsLastSibling();
}

// With the children veil, A, B, raising A gives first A, B, veil and then B, veil, A.
void WindowLayer::Raise(const Component& window) const {
    CoverAll();
    window.GetTransform()->SetAsLastSibling();
}

void WindowLayer::DestroyWindows() const {
    // Goes through a copy, since destroying children may change the list. The veil has the same
    // parent and must stay.
    for (const Handle<Transform>& child : std::vector(m_windowsParent->Children())) {
        if (child != m_fadeButton->GetTransform()) {
            child->Owner()->Destroy();
        }
    }
}

Event<>& WindowLayer::OnBackgroundClicked() const {
    return m_fadeButton->OnClick();
}

Routine WindowLayer::FadeIn(bool fade) {
    m_fadeButton->SetEnabled(!fade);
    co_await While(WindowManager::IsDelayingWindow);
    m_fadeButton->SetEnabled(true);
    // Without a fade the loop is skipped and the full colour is set at once. With a fade time of
    // 0.5, the curve is read at 0.5 after 0.25 seconds.
    for (float time = 0; fade && time < m_fadeImgTime; time += FrameTime::Delta()) {
        SetFadeColor(Lerp(m_orgFadeColor.WithAlpha(0), m_orgFadeColor, m_fadeImgCurve.Evaluate(time / m_fadeImgTime)));
        co_await NextFrame();
    }
    SetFadeColor(m_orgFadeColor);
}

void WindowLayer::SetFadeColor(Color color) const {
    m_fadeButton->TargetGraphic()->SetColor(color);
}

void WindowLayer::UpdateRenderTexture() {
    // The last snapshot left the scene's camera off, so it has to come back on before the next
    // one.
    ShowLiveScene();
    m_snapshotScreen = World::Screen().size;
    m_snapshot = StartRoutine(TakeSnapshot());
}

Routine WindowLayer::TakeSnapshot() {
    co_await EndOfFrame();
    co_await While(WindowManager::IsLoadingWindow);
    const Handle<Camera> sceneCamera = SceneCamera();
    if (!sceneCamera) {
        co_return;
    }
    const TextureRef texture = SnapshotTexture();
    sceneCamera->RenderTo(texture);
    m_bgRawImage->SetTexture(texture);
    m_bgRawImage->SetEnabled(true);
    // The scene's camera stays on until another end of frame has passed with the still in place.
    co_await EndOfFrame();
    sceneCamera->Owner()->SetActive(false);
    m_camera->Owner()->SetActive(true);
}

TextureRef WindowLayer::SnapshotTexture() {
    const auto scaled = [&](int length) {
        return std::max(1, ToInt(static_cast<float>(length) * m_renderTextureScale));
    };
    const PixelSize size{scaled(m_snapshotScreen.width), scaled(m_snapshotScreen.height)};
    // At half scale, 1920 by 1080 becomes 960 by 540 in the landscape slot, and 1080 by 1920 goes
    // to the portrait one. Turning the device back and forth therefore needs no new texture each
    // time.
    TextureRef& texture = size.width > size.height ? m_landscapeRenderTexture : m_portraitRenderTexture;
    if (!texture || texture->Size() != size) {
        texture = Texture::RenderTarget(size);
    }
    return texture;
}

void WindowLayer::ShowLiveScene() {
    m_snapshot.Stop();
    if (const Handle<Camera> sceneCamera = SceneCamera()) {
        sceneCamera->Owner()->SetActive(true);
    }
    m_camera->Owner()->SetActive(false);
    m_bgRawImage->SetEnabled(false);
}

} // namespace Velmor
