/*
 * Measures the shop scene without the rest of the game, and writes pictures of it and of a test
 * room. ShopWorld ties a World to its scene and runs it in fixed steps, so what a frame shows
 * depends on its number and not on the machine's speed. PrintShopFigures first times frames that
 * are only recorded, then draws them in a window and compares that with BareLitLoop, which draws
 * one recorded frame's triangles in a window of its own. Display::Current and World::FindAll reach
 * the World without being handed it, and each World here is gone before the next is made.
 */
#include "bench/game/Shop.h"

#include <GLES3/gl3.h>

#include "bench/game/Measuring.h"
#include "core/Files.h"
#include "platform/assets/Scenes.h"
#include "platform/audio/SilentAudioDevice.h"
#include "platform/desktop/OffscreenHost.h"
#include "platform/desktop/Process.h"
#include "platform/desktop/WindowHost.h"
#include "platform/render/Renderer.h"
#include "platform/render/gl/GlObject.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GlVertices.h"
#include "platform/scene/FrameTime.h"
#include "platform/services/files/MemoryFileStore.h"
#include "platform/ui/Image.h"
#include "platform/world/Display.h"
#include "tests/support/measuring/AllocationCounter.h"
#include "tests/support/measuring/ShopScene.h"

namespace Velmor {
namespace {

constexpr PixelSize Screen{540, 960};
constexpr int TurningFrames = 1'000;
constexpr int DrawnFrames = 60;
constexpr int AllocationFrames = 600;
constexpr double FrameSeconds = 1.0 / 60;

/// The camera turns once round the shop in this many frames.
float YawAt(int frame) {
    // Each frame turns the camera by 0.6 degrees: frame 0 looks from 30 and frame 150 from 120.
    // The 1000 timed frames go round one and two thirds times, the 60 drawn ones only from 30 to
    // about 65.
    return 30 + 360.0f * static_cast<float>(frame) / 600;
}

/// A World with the shop in it, on a host of our choice.
struct ShopWorld {
    // The order of the members matters: the World is built on the files and the audio, and the
    // scene is made in the World, so they are built in that order and destroyed in reverse.
    explicit ShopWorld(Host& host) : world({host, files, audio, FindContentFolder()}), shop(MakeShopScene()) {}

    MemoryFileStore files;
    SilentAudioDevice audio{FrameTime::Monotonic};
    World world;
    ShopScene shop;

    const DrawList& Frame(int frame) {
        shop.LookFrom(YawAt(frame));
        world.RunFrame(FrameSeconds);
        return Display::Current().Record();
    }
};

/// The same triangles as a recorded frame's meshes, carried into the world once, in one buffer, drawn in one call with
/// a shader that only lights them.
class BareLitLoop {
public:
    // Writes out a vertex of its own for each index, so nothing is shared and the indices simply
    // count up from 0. Positions and normals alternate in `corners`. The matrix is that of the
    // recorded frame's first pass, so this camera never turns.
    explicit BareLitLoop(const DrawList& list)
        : m_program(KETTLEWICK_BENCH_DIR "/game/bare_lit.vert", KETTLEWICK_BENCH_DIR "/game/bare_lit.frag"),
          m_viewProjection(list.Passes().front().viewProjection) {
        std::vector<Vector3> corners;
        std::vector<std::uint32_t> indices;
        for (const DrawList::LitBatch& batch : list.LitBatches()) {
            // Merged vertices are taken as they are, with no instance to place them.
            if (batch.IsMerged()) {
                for (const std::uint32_t index : list.MergedIndices().subspan(batch.firstIndex, batch.indexCount)) {
                    const LitVertex& vertex = list.MergedVertices()[index];
                    // Two vectors make a vertex: with six in the list, the next vertex is number
                    // 3.
                    indices.push_back(static_cast<std::uint32_t>(corners.size() / 2));
                    corners.push_back(vertex.position);
                    corners.push_back(vertex.normal);
                }
                continue;
            }
            const Mesh::Part& part = batch.mesh->Parts()[batch.part];
            for (const LitInstance& instance : list.LitInstances().subspan(batch.firstInstance, batch.instanceCount)) {
                // An instance holds the first three rows of its matrix, while glm builds one from
                // columns. The rows go in as columns, with 0, 0, 0, 1 as the last, and the
                // transpose puts them right.
                const Matrix4 toWorld =
                    glm::transpose(Matrix4(instance.rows[0], instance.rows[1], instance.rows[2], {0, 0, 0, 1}));
                for (size_t index = part.firstIndex; index < part.firstIndex + part.indexCount; ++index) {
                    const LitVertex& vertex = batch.mesh->Vertices()[batch.mesh->Indices()[index]];
                    indices.push_back(static_cast<std::uint32_t>(corners.size() / 2));
                    // The 1 lets the instance's translation move the position; the 0 in the next
                    // line keeps it out of the normal.
                    corners.emplace_back(toWorld * Vector4(vertex.position, 1));
                    corners.emplace_back(toWorld * Vector4(vertex.normal, 0));
                }
            }
        }
        m_indexCount = static_cast<GLsizei>(indices.size());
        m_program.Use();
        // The vertex array must be bound before the index buffer, as it remembers that binding and
        // Draw binds nothing but the array.
        glBindVertexArray(m_layout.Name());
        glBindBuffer(GL_ARRAY_BUFFER, m_vertices.Name());
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(Vector3)), corners.data(),
                     GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indices.Name());
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                     indices.data(), GL_STATIC_DRAW);
        // Location 0 is the position and 1 the normal: a vertex takes 24 bytes, with the normal 12
        // bytes in.
        for (GLuint location = 0; location < 2; ++location) {
            glEnableVertexAttribArray(location);
            glVertexAttribPointer(location, 3, GL_FLOAT, GL_FALSE, 2 * sizeof(Vector3),
                                  BufferOffset(location * sizeof(Vector3)));
        }
        glViewport(0, 0, Screen.width, Screen.height);
        glEnable(GL_DEPTH_TEST);
        // As ours does, it draws only the outer faces, which in this left-handed world turn clockwise on the screen.
        glEnable(GL_CULL_FACE);
        glFrontFace(GL_CW);
    }

    void Draw() const {
        m_program.Use();
        glBindVertexArray(m_layout.Name());
        // Depth must be cleared too: the same triangles at the same depths would fail the default
        // test, which passes only what is nearer.
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glUniformMatrix4fv(m_program.Uniform("u_viewProjection"), 1, GL_FALSE, &m_viewProjection[0].x);
        glDrawElements(GL_TRIANGLES, m_indexCount, GL_UNSIGNED_INT, nullptr);
    }

private:
    GlProgram m_program;
    Matrix4 m_viewProjection;
    GlVertexArray m_layout;
    GlBuffer m_vertices;
    GlBuffer m_indices;
    GLsizei m_indexCount = 0;
};

// Switches to the window's context before the clock starts, and waits for the graphics card before
// it stops.
double DrawnMilliseconds(Host& window, const std::function<void()>& draw) {
    window.UseGraphics();
    return WallMilliseconds([&] {
        draw();
        glFinish();
    });
}

} // namespace

void PrintShopFigures() {
    // The World draws nothing itself: the frame is drawn below, into a window of its own.
    OffscreenHost host(Screen);
    ShopWorld shop(host);
    // One frame goes untimed, so that work done only for the first does not land in the samples.
    shop.Frame(0);

    size_t drawCalls = 0;
    std::vector<double> cpu;
    for (int frame = 0; frame < TurningFrames; ++frame) {
        cpu.push_back(CpuMilliseconds([&] { drawCalls = std::max(drawCalls, shop.Frame(frame).DrawCallCount()); }));
    }
    // The characters keep walking, arriving and heading on: the most that any frame of theirs allocates.
    size_t allocations = 0;
    for (int frame = 0; frame < AllocationFrames; ++frame) {
        allocations = std::max(allocations, CountAllocations([&] {
                                   // The camera rests where the last turn left it, so here only
                                   // the scene itself moves.
                                   shop.world.RunFrame(FrameSeconds);
                                   Display::Current().Record();
                               }));
    }

    WindowHost ourWindow("", Screen);
    Renderer renderer(ourWindow, World::ContentFolder());
    WindowHost bareWindow("", Screen);
    // Both measure their own work, not the wait for the screen.
    ourWindow.SetVsync(false);
    bareWindow.SetVsync(false);
    const DrawList& first = shop.Frame(0);
    // The bare loop makes its buffers and program in the context that is current, so its window's
    // has to be.
    bareWindow.UseGraphics();
    // Copies the triangles out of the list at once, before the next frame is recorded.
    const BareLitLoop bareLoop(first);
    std::vector<double> ours;
    std::vector<double> bare;
    for (int frame = 0; frame < DrawnFrames; ++frame) {
        // The first frames upload the meshes and compile the shaders.
        ours.push_back(DrawnMilliseconds(ourWindow, [&] { renderer.Show(shop.Frame(frame)); }));
        bare.push_back(DrawnMilliseconds(bareWindow, [&] {
            bareLoop.Draw();
            bareWindow.Present();
        }));
    }
    PrintFigure("shop_draw_calls", static_cast<double>(drawCalls), "calls");
    // Of 1000 samples this is the 990th smallest, so the ten slowest frames do not show.
    PrintFigure("shop_frame_cpu_p99_ms", Percentile(cpu, 99), "ms");
    // The medians keep those slow first frames out of the ratio.
    PrintFigure("shop_frame_ratio", Median(ours) / Median(bare), "x");
    PrintFigure("shop_idle_frame_allocations", static_cast<double>(allocations), "allocations");
}

// Looks through inactive objects as well. If several share the name, the first one found is
// returned; if none has it, this throws and never returns an empty handle.
Handle<SceneObject> FindObject(std::string_view name) {
    for (const Handle<Transform>& each : World::FindAll<Transform>(Inactive::Include)) {
        if (each->Owner()->Name() == name) {
            return each->Owner();
        }
    }
    throw KeyNotFoundException(fmt::format("There is no object {}.", name));
}

/// The test room of the platform's tests, with its portrait, from the side of each yaw.
void WriteRoomPictures(const std::filesystem::path& folder, PixelSize size) {
    OffscreenHost host(size);
    MemoryFileStore files;
    SilentAudioDevice audio{FrameTime::Monotonic};
    World world({host, files, audio, FindContentFolder()});
    // The scene is opened by its name, so its template has to be in the catalogue first.
    Catalogue::Current().AddTemplate("TestRoom",
                                     ReadWholeFile(KETTLEWICK_BENCH_DIR "/../tests/platform/room/TestRoom.xml"));
    Scenes::Open("TestRoom");
    world.RunFrame(FrameSeconds);
    const Handle<Camera> preview = FindObject("PreviewCamera")->Require<Camera>();
    // The portrait shows the texture that the preview camera draws into.
    FindObject("PortraitImage")->Require<TextureImage>()->SetTexture(preview->TargetTexture());
    const Handle<Transform> camera = FindObject("RoomCamera")->GetTransform();
    const Vector3 middle(2.75f, 0, 2.25f);
    for (const float yaw : {40.0f, 130.0f, 220.0f, 310.0f}) {
        const Quaternion turn = FromEulerAngles({45, yaw, 0});
        // Steps back 9 units from the middle along the camera's own line of sight, so the middle
        // of the room stays in the middle of the picture at each yaw.
        camera->SetLocalPosition(middle - turn * Vector3(0, 0, 9));
        camera->SetLocalRotation(turn);
        // Long enough for the walls that the camera now faces to fade out.
        for (int frame = 0; frame < 20; ++frame) {
            world.RunFrame(FrameSeconds);
        }
        WritePng(Display::Current().Capture(),
                 folder / fmt::format("room_{}x{}_yaw{}.png", size.width, size.height, static_cast<int>(yaw)));
    }
}

// Writes four room pictures and four shop pictures for each of two sizes, 16 in all. The larger
// size doubles the smaller both ways, so both show the same shape of screen.
void WriteShopPictures(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    for (const PixelSize size : {Screen, PixelSize{1080, 1920}}) {
        WriteRoomPictures(folder, size);
    }
    for (const PixelSize size : {Screen, PixelSize{1080, 1920}}) {
        OffscreenHost host(size);
        ShopWorld shop(host);
        // The characters spread out from where they start along the lower wall.
        for (int frame = 0; frame < 300; ++frame) {
            // At 60 frames a second, 300 frames are five seconds of walking.
            shop.world.RunFrame(FrameSeconds);
        }
        for (const float yaw : {30.0f, 120.0f, 210.0f, 300.0f}) {
            shop.shop.LookFrom(yaw);
            // The frame applies the new yaw before the capture. The characters walk on by a
            // sixtieth of a second, so the four sides show nearly the same moment.
            shop.world.RunFrame(FrameSeconds);
            WritePng(Display::Current().Capture(),
                     folder / fmt::format("shop_{}x{}_yaw{}.png", size.width, size.height, static_cast<int>(yaw)));
        }
    }
}

} // namespace Velmor
