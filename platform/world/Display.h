#pragma once

#include "platform/render/Renderer.h"
#include "platform/scene/World.h"

namespace Velmor {

class Camera;
class Canvas;

/// Draws each frame: every camera with its canvases, then the canvases that lie over the whole screen. While the host
/// is not visible it draws nothing but what cameras were asked to render into textures.
class Display final : public WorldSystem {
public:
    static void Describe(Type<Display>& type);

    static Display& Current() { return World::System<Display>(); }

    void OnPhase(FramePhase phase) override;

    /// The scene as it is now, ready for the renderer. It lasts until the next call or frame.
    const DrawList& Record();
    /// The pixels of the scene as it is now.
    Bitmap Capture();

    /// The canvases that are switched on, from back to front.
    const std::vector<Handle<Canvas>>& Canvases();
    Handle<Camera> MainCamera() const { return m_mainCamera; }

private:
    friend class Camera;
    friend class Canvas;

    Renderer& GetRenderer();
    void RenderSnapshot(const Camera& camera, const TextureRef& target);
    void RecordCamera(const Camera& camera, const TextureRef& target);
    void RecordCanvases(Ptr<const Camera> camera, const TextureRef& target);

    std::unique_ptr<Renderer> m_renderer;
    DrawList m_list;
    std::vector<Handle<Camera>> m_cameras;
    Handle<Camera> m_mainCamera;
    std::vector<Handle<Canvas>> m_canvases;
};

} // namespace Velmor
