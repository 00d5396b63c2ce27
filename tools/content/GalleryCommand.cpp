/*
 * Starts a new game in a headless world, opens window templates one after the other at several
 * screen sizes, and prints a line for each problem. The game has to get past its start menu before
 * the first window is shown. Log messages, waits that run out and layout faults all pass through
 * one counter, which decides the exit code. The clock is moved by hand with each frame, so
 * patience is measured in frames and not in real seconds.
 */
#include "client/frame/start/StartMenu.h"
#include "client/frame/start/StartUp.h"
#include "client/ui/windows/WindowManager.h"
#include "core/Format.h"
#include "core/Lists.h"
#include "core/time/Clock.h"
#include "engine/base/EngineMath.h"
#include "platform/assets/Catalogue.h"
#include "platform/assets/markup/Markup.h"
#include "platform/render/Bitmap.h"
#include "platform/scene/Log.h"
#include "platform/ui/LayoutFaults.h"
#include "platform/world/Display.h"
#include "tools/content/HeadlessWorld.h"
#include "tools/content/Subcommand.h"

namespace Velmor {
namespace {

constexpr PixelSize Screens[] = {{1080, 1920}, {1080, 2400}, {2048, 1536}};
constexpr double FrameSeconds = 0.05;
// With frames of 0.05 seconds, 600 frames give a wait 30 seconds of game time.
constexpr int PatienceFrames = 600;
/// Long enough for a window to spring open and its veil to darken.
constexpr int SettlingFrames = 8;

struct GalleryOptions {
    std::filesystem::path folder;
    std::vector<std::string> only;
};

// The root's name is tested first, so parts, scenes and themes are ruled out before Original() is
// called to look for a Window.
bool IsWindowTemplate(Ptr<const Template> source) {
    const std::string& root = source->Markup().name;
    return root != "Part" && root != "Scene" && root != "Theme" && source->Original()->Find<Window>();
}

/// A new game, played as far as its first scene, in which one window after the other is opened.
class Gallery final : public Object {
public:
    Gallery(const std::filesystem::path& contentFolder, std::filesystem::path pictureFolder)
        : m_game(contentFolder), m_pictureFolder(std::move(pictureFolder)) {
        // Each level other than Info counts as a problem. The listener is added once all members
        // are built, so what the world logs during its construction is not counted.
        Log::OnMessage().Add(this, [this](LogLevel level, std::string_view message) {
            if (level != LogLevel::Info) {
                Report(message);
            }
        });
    }

    bool StartGame() {
        // A fixed seed, set before the launch, gives each run the same random numbers.
        EngineMath::Seed(1);
        LaunchGame(KettlewickConfigurationScriptable::ReadShipped(World::ContentFolder()));
        RunFrames(1);
        StartMenu::Instance()->OnStartGameButtonClicked();
        return RunUntil("the game does not start",
                        [] { return !StartMenu::Instance() && WindowManager::CanDoActions(); });
    }

    void Exhibit(const std::string& key) {
        for (const PixelSize screen : Screens) {
            // Set before the resize, so that whatever is logged from here on is blamed on this
            // window at this size. It also names the picture.
            m_subject = Format("{0}_{1}x{2}", key, screen.width, screen.height);
            m_game.host.Resize(screen);
            RunFrames(2);
            if (const Handle<Window> window = Open(key)) {
                Inspect(*window);
                window->Hide();
            }
        }
    }

    int ProblemCount() const { return m_problemCount; }

private:
    void Report(std::string_view problem) {
        fmt::print("{}: {}\n", m_subject, problem);
        ++m_problemCount;
    }

    void RunFrames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            m_clock.Advance(TimeSpan::FromSeconds(FrameSeconds));
            m_game.world.RunFrame(FrameSeconds);
        }
    }

    // The condition is tested before each frame, so one that already holds costs no frame. It is a
    // plain function pointer: the lambdas passed in cannot capture anything.
    bool RunUntil(std::string_view failure, bool (*condition)()) {
        for (int frame = 0; frame < PatienceFrames && !condition(); ++frame) {
            RunFrames(1);
        }
        if (!condition()) {
            Report(failure);
        }
        return condition();
    }

    Handle<Window> Open(const std::string& key) {
        WindowManager::ClearQueue();
        WindowManager::Show<Window>(&Window::SetupSample, {.windowKey = key});
        // The result is not used: after a wait that runs out, the key is still compared below, so
        // one opening can add two problems.
        RunUntil("it is still loading", [] { return !WindowManager::IsLoadingWindow(); });
        RunFrames(SettlingFrames);
        const Handle<Window> window = WindowManager::GetCurrentWindow();
        if (!window || window->WindowKey() != key) {
            Report("it does not open, or does not stay on top");
            return nullptr;
        }
        return window;
    }

    void Inspect(const Window& window) {
        for (const std::string& fault : FindLayoutFaults(*window.Owner())) {
            Report(fault);
        }
        if (!m_pictureFolder.empty()) {
            std::filesystem::create_directories(m_pictureFolder);
            WritePng(Display::Current().Capture(), m_pictureFolder / (m_subject + ".png"));
        }
    }

    std::string m_subject = "start";
    int m_problemCount = 0;
    // Declared before the world, so it is built first and destroyed after it. The fixed date keeps
    // the pictures from depending on the day of the run.
    ManualClock m_clock{DateTime::Utc(2024, 5, 6, 12)};
    HeadlessWorld m_game;
    std::filesystem::path m_pictureFolder;
};

int ShowGallery(const std::filesystem::path& contentFolder, const GalleryOptions& options) {
    Gallery gallery(contentFolder, options.folder);
    if (!gallery.StartGame()) {
        return EXIT_FAILURE;
    }
    const std::vector<std::string> keys =
        options.only.empty() ? Select(Where(Catalogue::Current().Templates(), IsWindowTemplate), &Template::Key)
                             : options.only;
    for (const std::string& key : keys) {
        gallery.Exhibit(key);
    }
    // Counts keys and not openings: 10 keys are opened 30 times, yet print as 10 windows.
    fmt::print("{} windows, {} problems\n", keys.size(), gallery.ProblemCount());
    return gallery.ProblemCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

Subcommand::Run Prepare(CLI::App& command) {
    // The parser fills these in after Prepare has returned, so the returned function shares their
    // ownership.
    const auto options = std::make_shared<GalleryOptions>();
    command.add_option("folder", options->folder, "Where the pictures go; without it, none are drawn");
    command.add_option("--only", options->only, "The keys of the templates to open, in place of all");
    return [options](const std::filesystem::path& contentFolder) { return ShowGallery(contentFolder, *options); };
}

const Subcommand gallery("gallery",
                         "Open every window at three screen sizes, picture it, and list clipped text and controls "
                         "that are off the screen",
                         Prepare);

} // namespace
} // namespace Velmor
