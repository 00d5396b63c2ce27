/*
 * Records a frame into one DrawList and hands it to the renderer. In the render phase, Record lays
 * out the canvases, records the cameras that draw into textures, then those that draw onto the
 * screen, and last the canvases without a camera. Each camera is one pass for the world followed
 * by one for its canvases. Cameras and canvases enrol themselves in the lists kept here, and
 * Record, Capture and RenderSnapshot all refill the same m_list.
 */
#include "platform/world/Display.h"

#include "core/Type.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutSystem.h"
#include "platform/world/Light.h"
#include "platform/world/MeshPainter.h"
#include "platform/world/WorldPainter.h"

namespace Velmor {
namespace {

/// Canvases in the world come first, the farther before the nearer, then those of the cameras, and then those that lie
/// over everything.
std::tuple<int, int, int, float> DrawingOrder(const Handle<Canvas>& canvas) {
    if (canvas->IsInWorld()) {
        const Ptr<WorldCanvas> inWorld = Cast<WorldCanvas>(Ptr<Canvas>(canvas));
        const auto [layer, order] = inWorld->Rank();
        // The depth is negated so that the farther canvas compares as less and is drawn first.
        return {0, static_cast<int>(layer), order, -inWorld->Depth()};
    }
    // A canvas with a camera sorts by that camera's order before its own; one without sorts after
    // all of these, by its own order alone.
    const Handle<Camera> camera = canvas->GetCamera();
    return {camera ? 1 : 2, camera ? camera->Order() : 0, canvas->SortOrder(), 0.0f};
}

} // namespace

void Display::Describe(Type<Display>& type) {
    type.Base<WorldSystem>();
}

void Display::OnPhase(FramePhase phase) {
    if (phase == FramePhase::Render && World::GetHost().IsVisible()) {
        GetRenderer().Show(Record());
    }
}

const DrawList& Display::Record() {
    // Layout has to be done before anything is recorded, since the canvases are painted into the
    // list below.
    World::System<LayoutSystem>().LayOutAll();
    m_list.Reset(World::Screen().size);
    // What cameras draw into textures comes first, so that the screen can show it in the same frame.
    for (const Handle<Camera>& camera : m_cameras) {
        if (camera->TargetTexture()) {
            RecordCamera(*camera, camera->TargetTexture());
        }
    }
    for (const Handle<Camera>& camera : m_cameras) {
        if (!camera->TargetTexture()) {
            RecordCamera(*camera, nullptr);
        }
    }
    // No camera and no target picks the canvases that name no camera and puts them on the screen,
    // over what the cameras drew.
    RecordCanvases(nullptr, nullptr);
    return m_list;
}

Bitmap Display::Capture() {
    return GetRenderer().Capture(Record());
}

const std::vector<Handle<Canvas>>& Display::Canvases() {
    // Sorting by insertion keeps equals in the order they were enabled, and takes no memory.
    for (auto next = m_canvases.begin(); next != m_canvases.end(); ++next) {
        // A list already in order costs one comparison for each neighbouring pair. With sort
        // orders 1, 3, 2, the 2 is found to be less than the 3, its place is before the 3, and the
        // rotation gives 1, 2, 3.
        if (next != m_canvases.begin() && DrawingOrder(*next) < DrawingOrder(*(next - 1))) {
            const auto place =
                std::ranges::upper_bound(m_canvases.begin(), next, DrawingOrder(*next), {}, DrawingOrder);
            std::rotate(place, next, next + 1);
        }
    }
    return m_canvases;
}

Renderer& Display::GetRenderer() {
    // The renderer is made when first needed, so a Display that is never asked to draw has none.
    if (!m_renderer) {
        m_renderer = std::make_unique<Renderer>(World::GetHost(), World::ContentFolder());
    }
    return *m_renderer;
}

void Display::RenderSnapshot(const Camera& camera, const TextureRef& target) {
    World::System<LayoutSystem>().LayOutAll();
    // This overwrites the list that Record returned, so a caller must be done with that one before
    // a camera renders a snapshot.
    m_list.Reset(World::Screen().size);
    RecordCamera(camera, target);
    GetRenderer().Skip(m_list);
}

void Display::RecordCamera(const Camera& camera, const TextureRef& target) {
    Lighting lighting = Light::Current(camera.GetTransform()->Position());
    if (camera.IsOrthographic()) {
        // The sight lines of an orthographic camera are parallel, so one direction holds for the
        // whole view, wherever the lit point is.
        lighting.viewDirection = camera.GetTransform()->Forward();
    }
    // A texture without a background is cleared to black, while a pass for the screen is then
    // given no clear color.
    m_list.BeginPass({.viewProjection = camera.ViewProjection(),
                      .target = target,
                      .clearColor = target ? camera.Background().value_or(Color::Black) : camera.Background(),
                      .lighting = lighting,
                      .facing = camera.GetTransform()->Rotation()});
    if (camera.ShowsWorld()) {
        MeshPainter::Current().Paint(m_list, camera);
        if (camera.ShowsSprites()) {
            WorldPainter::Current().Paint(m_list, camera);
        }
    }
    RecordCanvases(&camera, target);
}

void Display::RecordCanvases(Ptr<const Camera> camera, const TextureRef& target) {
    // Canvases are measured in the screen's pixels even when they go into a texture of another
    // size.
    RenderPass pass = RenderPass::InPixels(World::Screen().size);
    pass.target = target;
    m_list.BeginPass(pass);
    for (const Handle<Canvas>& canvas : Canvases()) {
        // Canvases in the world are left out here. One that goes into a texture is painted even if
        // it is not shown.
        if (!canvas->IsInWorld() && canvas->GetCamera() == camera && (target || canvas->IsShown())) {
            canvas->Paint(m_list);
        }
    }
}

} // namespace Velmor
