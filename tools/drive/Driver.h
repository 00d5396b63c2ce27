#pragma once

#include <filesystem>
#include <iosfwd>
#include <map>

#include "core/time/Clock.h"
#include "platform/audio/AudioDevice.h"
#include "platform/desktop/OffscreenHost.h"
#include "platform/scene/World.h"
#include "tools/drive/PlayLine.h"

namespace Velmor {

class Driver;

struct DriveOptions {
    PixelSize size{540, 960};
    int seed = 1;
    DateTime start = DateTime::Utc(2024, 5, 6, 12);
    /// Where pictures go.
    std::filesystem::path out = ".";
    /// For the game to read; empty if none was given.
    std::filesystem::path config;
    /// In place of the content beside the program.
    std::filesystem::path content;
    /// Sound is decoded and sent to the machine's device.
    bool audible = false;
};

/// Where a finger should go, or why it cannot go there yet.
struct Aim {
    std::optional<Vector2> point;
    std::string obstacle;
};

/// What a game tells the driver about itself.
struct DriveGame {
    using Verb = std::function<void(Driver&, PlayLine&)>;
    /// Takes a place's words from the line, and gives what finds it on the screen, now or in a later frame.
    using PlaceKind = std::function<std::function<Aim()>(PlayLine&)>;

    /// Starts the game in a fresh World. What it returns, such as the game's services, is kept until that has ended.
    std::function<std::shared_ptr<void>(Driver&)> start;
    /// Leads from a fresh start to where the monkey should go on, after it has quit the game.
    std::function<void(Driver&)> resume;
    /// Chance alone seldom makes a move that means something. This brings one into view, chosen by the two numbers,
    /// and gives the points to drag from and to.
    std::function<std::optional<std::pair<Vector2, Vector2>>(unsigned, unsigned)> temptMonkey;
    /// By their first words, such as "expect window". The longest that fits a line is used; these beat the built-in.
    std::map<std::string, Verb> verbs;
    /// By the word that names them in `tap` and `drag`, such as "tile".
    std::map<std::string, PlaceKind> places;
};

/// Plays a game from a script, with no display and on a simulated clock. A caught exception is a failure too.
class Driver final : public Object {
public:
    static constexpr int FramesPerSecond = 60;

    Driver(DriveGame game, DriveOptions options, FileStore& files, std::ostream& output);
    ~Driver() override;

    /// Starts the game, plays the script, and quits. A failure is printed with its line, pictured, and ends the play.
    bool Play(std::istream& script, std::string_view name);
    void Do(std::string_view line);

    const DriveOptions& Options() const { return m_options; }
    const DriveGame& Game() const { return m_game; }
    OffscreenHost& GetHost() { return m_host.value(); }
    ManualClock& GetClock() { return m_clock; }
    FileStore& Files() { return m_files; }
    std::ostream& Output() { return m_output; }

    void Start();
    /// Ends the game as closing its window would.
    void Stop();
    bool IsRunning() const { return m_world && !m_world->HasQuit(); }
    /// Stops the game, lets the time pass, and starts it again on the same files.
    void Restart(TimeSpan away = {});

    /// A game that asks to be restarted meanwhile is.
    void RunFrames(int count = 1);
    void RunFor(TimeSpan span);
    /// Runs frames until `problem` answers with an empty text. If that takes too long, fails with its last answer.
    void Await(const std::function<std::string()>& problem);
    TimeSpan Patience() const { return m_patience; }
    void SetPatience(TimeSpan patience) { m_patience = patience; }

    /// How far apart the fingers of the camera's gestures come down.
    static constexpr float GestureSpan = 200;

    // Points are pixels from the lower left.
    void Touch(HostEvent::Kind kind, Vector2 point, int finger = 0);
    void Tap(Vector2 point);
    void Drag(Vector2 from, Vector2 to);
    /// Two fingers come down where `at` puts them for 0, move together in even steps to where it puts them for 1, and
    /// lift.
    void Gesture(const std::function<std::array<Vector2, 2>(float)>& at);
    /// Two fingers `GestureSpan` apart about `middle` twist round it by `degrees`.
    void Twist(Vector2 middle, float degrees);
    /// Two fingers `GestureSpan` apart side by side about `middle` slide `pixels` up together.
    void Slide(Vector2 middle, float pixels);
    void PressKey(HostKey key);
    /// From now on a warning that starts with `text` is the game's word as the play expects it, and no failure.
    void ExpectWarning(std::string text) { m_expectedWarnings.push_back(std::move(text)); }
    /// Writes `name`.png, and tells where.
    std::filesystem::path Shot(const std::string& name);

private:
    void ThrowIfAnythingWasCaught();
    void ReportFailure(std::string_view where, std::string_view problem);
    void OnLogged(LogLevel level, std::string_view message);

    DriveGame m_game;
    DriveOptions m_options;
    FileStore& m_files;
    std::ostream& m_output;
    ManualClock m_clock;
    TimeSpan m_patience = TimeSpan::FromSeconds(15);
    std::vector<std::string> m_caught;
    std::vector<std::string> m_expectedWarnings;

    std::optional<OffscreenHost> m_host;
    std::unique_ptr<AudioDevice> m_audio;
    std::shared_ptr<void> m_services;
    std::optional<World> m_world;
};

} // namespace Velmor
