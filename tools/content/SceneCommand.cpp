/*
 * Pictures one scene file from its main camera, at each screen size and each yaw asked for. Each
 * size gets a new world, in which the scene is registered, opened and run before the camera is
 * looked up. The camera is then turned from yaw to yaw within that world, with a short run after
 * each turn before the picture is written. A size that cannot be read or a scene without a camera
 * ends the command with a failure.
 */
#include "core/Files.h"
#include "platform/assets/Catalogue.h"
#include "platform/assets/Scenes.h"
#include "platform/math/Rotations.h"
#include "platform/render/Bitmap.h"
#include "platform/scene/Transform.h"
#include "platform/world/Camera.h"
#include "platform/world/Display.h"
#include "tools/content/HeadlessWorld.h"
#include "tools/content/Subcommand.h"

namespace Velmor {
namespace {

constexpr double FrameSeconds = 1.0 / 60;
/// Long enough for the walls to fade after a turn.
constexpr double SecondsAfterTurn = 0.5;

// The values set here are the defaults for options left out on the command line.
struct SceneOptions {
    std::filesystem::path file;
    std::filesystem::path folder;
    std::vector<std::string> sizes{"540x960"};
    std::vector<float> yaws{0, 90, 180, 270};
    double seconds = 2;
};

// Runs whole frames, so the last one may pass the given time. Zero seconds run no frame.
void RunSeconds(HeadlessWorld& world, double seconds) {
    for (double run = 0; run < seconds; run += FrameSeconds) {
        world.world.RunFrame(FrameSeconds);
    }
}

/// Turns the camera about the upright line through the point of the floor in the middle of its view, keeping its tilt
/// and its distance.
void TurnCamera(Transform& camera, float yaw) {
    const Vector3 eye = camera.Position();
    const Vector3 forward = camera.Forward();
    // The floor is the plane y = 0. From a height of 10 with forward.y = -0.5, the view meets it
    // 20 units along. A camera that looks level or upwards turns about a point 10 units ahead
    // instead.
    const float along = forward.y < -1e-3f ? -eye.y / forward.y : 10;
    const Vector3 middle = eye + forward * along;
    // Rounding can push the value just past 1, where asin gives NaN, hence the clamp. A forward.y
    // of -0.5 gives a tilt of 30 degrees.
    const float tilt = glm::degrees(std::asin(std::clamp(-forward.y, -1.0f, 1.0f)));
    // The yaw replaces the old one and is not added to it, so the order of the yaws does not
    // change the angles. Any roll is dropped.
    const Quaternion turn = FromEulerAngles({tilt, yaw, 0});
    camera.SetPosition(middle - turn * Vector3(0, 0, along));
    camera.SetRotation(turn);
}

std::optional<PixelSize> ParseSize(std::string_view text) {
    int width = 0;
    int height = 0;
    // Both numbers must be read and be above zero: 540 alone and 0x960 are refused. The copy into
    // a string supplies the closing null that sscanf needs.
    if (std::sscanf(std::string(text).c_str(), "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) {
        return std::nullopt;
    }
    return PixelSize{width, height};
}

int PictureScene(const std::filesystem::path& contentFolder, const SceneOptions& options) {
    const std::string key = options.file.stem().native();
    std::filesystem::create_directories(options.folder);
    for (const std::string& text : options.sizes) {
        const std::optional<PixelSize> size = ParseSize(text);
        if (!size) {
            fmt::print(stderr, "A size is written as 540x960, not as {}\n", text);
            return EXIT_FAILURE;
        }
        HeadlessWorld world(contentFolder, *size);
        // Scenes are opened by key, so the file is registered under its stem first.
        Catalogue::Current().AddTemplate(key, ReadWholeFile(options.file));
        Scenes::Open(key);
        RunSeconds(world, options.seconds);
        const Handle<Camera> camera = Camera::Main();
        if (!camera) {
            fmt::print(stderr, "The scene {} has no camera\n", key);
            return EXIT_FAILURE;
        }
        for (const float yaw : options.yaws) {
            TurnCamera(*camera->GetTransform(), yaw);
            RunSeconds(world, SecondsAfterTurn);
            const std::filesystem::path file =
                options.folder / fmt::format("{}_{}x{}_yaw{}.png", key, size->width, size->height, yaw);
            WritePng(Display::Current().Capture(), file);
            fmt::print("{}\n", file.native());
        }
    }
    return EXIT_SUCCESS;
}

Subcommand::Run Prepare(CLI::App& command) {
    const auto options = std::make_shared<SceneOptions>();
    command.add_option("file", options->file, "The scene file")->required()->check(CLI::ExistingFile);
    command.add_option("folder", options->folder, "Where the pictures go")->required();
    command.add_option("--size", options->sizes, "Screens, such as 540x960; one or more");
    command.add_option("--yaw", options->yaws, "The camera's yaws, in degrees; one or more");
    command.add_option("--seconds", options->seconds, "How long the scene runs before the first picture");
    return [options](const std::filesystem::path& contentFolder) { return PictureScene(contentFolder, *options); };
}

const Subcommand scene("scene",
                       "Open a scene file, let it run, and picture it from the main camera turned to each yaw about "
                       "the floor in the middle of its view",
                       Prepare);

} // namespace
} // namespace Velmor
