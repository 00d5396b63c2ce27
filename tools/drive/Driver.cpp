/*
 * Plays a script against a game by feeding it input and stepping a simulated clock frame by frame.
 * Play starts the game, hands the lines one after another to Do, which finds the verb that fits,
 * and then stops the game. Taps, drags, gestures and waits move the game on through RunFrames.
 * Exceptions inside the game arrive through the log, gather in m_caught, and are thrown as a
 * PlayFailure at the next check. A restart keeps the files and the clock, but makes a new world.
 */
#include "tools/drive/Driver.h"

#include <algorithm>
#include <istream>
#include <ostream>

#include "core/Format.h"
#include "core/Text.h"
#include "platform/audio/SilentAudioDevice.h"
#include "platform/desktop/Process.h"
#include "platform/scene/FrameTime.h"
#include "platform/world/Display.h"
#include "tools/drive/Verbs.h"

namespace Velmor {
namespace {

/// Rounded up, so that a second's frames are never less than a second.
constexpr TimeSpan FrameSpan = TimeSpan::FromTicks(TimeSpan::TicksPerSecond / Driver::FramesPerSecond + 1);
constexpr int DragSteps = 12;
/// Long enough for a finger's speed to be forgotten, so that a drag is not a fling.
constexpr int RestFrames = 10;

} // namespace

// The clock reads its start from m_options, so the options must stay declared before it.
Driver::Driver(DriveGame game, DriveOptions options, FileStore& files, std::ostream& output)
    : m_game(std::move(game)),
      m_options(std::move(options)),
      m_files(files),
      m_output(output),
      m_clock(m_options.start) {
    if (m_options.content.empty()) {
        m_options.content = FindContentFolder();
    }
    // Merging leaves keys that are already there alone, so a game's own verb wins over a built-in
    // one of the same name.
    m_game.verbs.merge(BuiltInVerbs());
    Log::OnMessage().Add(this, &Driver::OnLogged);
}

Driver::~Driver() {
    // After a failed play the world is still there, since Stop was skipped or cut short. It ends
    // here, before the driver's own life does.
    m_world.reset();
    EndLife();
}

bool Driver::Play(std::istream& script, std::string_view name) {
    std::string where = Format("{0}: at the start", name);
    try {
        Start();
        int number = 0;
        for (std::string line; std::getline(script, line);) {
            where = Format("{0}:{1}: {2}", name, ++number, Trim(line));
            Do(line);
        }
        where = Format("{0}: at the end", name);
        Stop();
        return true;
    } catch (const std::exception& error) {
        ReportFailure(where, error.what());
        return false;
    }
}

void Driver::Do(std::string_view text) {
    PlayLine line(text);
    if (line.AtEnd()) {
        return;
    }
    // Backwards, a phrase comes before those that it begins with.
    for (auto verb = m_game.verbs.rbegin(); verb != m_game.verbs.rend(); ++verb) {
        // "expect window" sorts after "expect", so going backwards it is tried first. A phrase
        // that does not fit takes no words, and the next verb starts from the same place.
        if (line.Accept(verb->first)) {
            verb->second(*this, line);
            // Left-over words fail the line only after the verb has done its work.
            line.ExpectEnd();
            return ThrowIfAnythingWasCaught();
        }
    }
    throw PlayFailure("There is no such verb");
}

void Driver::Restart(TimeSpan away) {
    Stop();
    // The clock moves while no world exists, so the game meets the whole absence at once when it
    // starts.
    m_clock.Advance(away);
    Start();
}

void Driver::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        // Time passes even if the game has quit; only the world's frame is left out.
        m_clock.Advance(FrameSpan);
        if (IsRunning()) {
            m_world->RunFrame(1.0 / FramesPerSecond);
        }
        ThrowIfAnythingWasCaught();
        // Restart goes through Start, which runs a frame of its own on top of `count`.
        if (!IsRunning() && GetHost().WantsRestart()) {
            Restart();
        }
    }
}

void Driver::RunFor(TimeSpan span) {
    // Rounded up: 0.01 seconds is 0.6 of a frame, and runs one.
    RunFrames(CeilToInt(span.TotalSeconds() * FramesPerSecond));
}

void Driver::Await(const std::function<std::string()>& problem) {
    // The question comes before the first frame, so what already holds costs no time. `waited`
    // counts simulated time, not the machine's. With no patience at all, the question is still
    // asked once.
    for (TimeSpan waited;; waited += FrameSpan) {
        if (!IsRunning()) {
            throw PlayFailure("The game has quit");
        }
        const std::string answer = problem();
        if (answer.empty()) {
            return;
        }
        if (waited >= m_patience) {
            throw PlayFailure(answer);
        }
        RunFrames();
    }
}

void Driver::Touch(HostEvent::Kind kind, Vector2 point, int finger) {
    GetHost().Push({.kind = kind, .pointer = finger, .position = point});
}

void Driver::Tap(Vector2 point) {
    Touch(HostEvent::Kind::PointerDown, point);
    // The finger stays down for some frames, so that press and release do not fall in the same
    // one.
    RunFrames(3);
    Touch(HostEvent::Kind::PointerUp, point);
    RunFrames(2);
}

void Driver::Drag(Vector2 from, Vector2 to) {
    Touch(HostEvent::Kind::PointerDown, from);
    RunFrames(3);
    for (int step = 1; step <= DragSteps; ++step) {
        // Steps count from 1, so the first move already leaves `from` and the last lands exactly
        // on `to`. From 0 to 120, the third of twelve steps is at 30.
        Touch(HostEvent::Kind::PointerMove, glm::mix(from, to, static_cast<float>(step) / DragSteps));
        RunFrames();
    }
    RunFrames(RestFrames);
    Touch(HostEvent::Kind::PointerUp, to);
    RunFrames(2);
}

void Driver::Gesture(const std::function<std::array<Vector2, 2>(float)>& at) {
    const std::array<Vector2, 2> start = at(0);
    for (const int finger : {0, 1}) {
        Touch(HostEvent::Kind::PointerDown, start.at(finger), finger);
        // The fingers come down a frame apart, as a second touch joining the first.
        RunFrames();
    }
    for (int step = 1; step <= DragSteps; ++step) {
        const std::array<Vector2, 2> now = at(static_cast<float>(step) / DragSteps);
        for (const int finger : {0, 1}) {
            // Both moves are queued before the frame runs, so the pair moves together.
            Touch(HostEvent::Kind::PointerMove, now.at(finger), finger);
        }
        RunFrames();
    }
    const std::array<Vector2, 2> end = at(1);
    for (const int finger : {0, 1}) {
        Touch(HostEvent::Kind::PointerUp, end.at(finger), finger);
    }
    RunFrames(2);
}

void Driver::Twist(Vector2 middle, float degrees) {
    Gesture([&](float t) {
        const float angle = glm::radians(degrees * t);
        // The fingers sit 100 pixels either side of the middle. For a twist of 90 degrees they
        // begin level with it, and end straight below and above it. With y going up, positive
        // degrees turn anticlockwise.
        const Vector2 half = GestureSpan / 2 * Vector2(std::cos(angle), std::sin(angle));
        return std::array{middle - half, middle + half};
    });
}

void Driver::Slide(Vector2 middle, float pixels) {
    Gesture([&](float t) {
        const Vector2 at = middle + Vector2(0, pixels * t);
        return std::array{at - Vector2(GestureSpan / 2, 0), at + Vector2(GestureSpan / 2, 0)};
    });
}

void Driver::PressKey(HostKey key) {
    GetHost().Push({.kind = HostEvent::Kind::Key, .key = key});
    RunFrames(2);
}

std::filesystem::path Driver::Shot(const std::string& name) {
    if (name.empty() || HasSubstring(name, "/")) {
        throw PlayFailure("A picture's name is a plain file name");
    }
    std::filesystem::create_directories(m_options.out);
    const std::filesystem::path file = m_options.out / (name + ".png");
    WritePng(Display::Current().Capture(), file);
    return file;
}

void Driver::Start() {
    // Read before the old host is replaced below, so that a restart keeps the screen's present
    // size rather than going back to the option's.
    const PixelSize size = m_host ? m_host->Screen().size : m_options.size;
    // The old device goes before a new one is opened, so that two are never held at once.
    m_audio.reset();
    m_audio = m_options.audible ? AudioDevice::Open(FrameTime::Monotonic)
                                : std::make_unique<SilentAudioDevice>(FrameTime::Monotonic);
    // The host is replaced in place here and the world is given it, so an earlier world must have
    // ended first, as Stop sees to.
    m_world.emplace(WorldSetup{m_host.emplace(size), m_files, *m_audio, m_options.content});
    m_services = m_game.start(*this);
    RunFrames();
}

void Driver::Stop() {
    if (m_world) {
        m_world->Quit();
    }
    // The world ends before the services, which it may still use while ending. The check comes
    // last, to catch what was thrown on the way down too.
    m_world.reset();
    m_services.reset();
    ThrowIfAnythingWasCaught();
}

void Driver::ThrowIfAnythingWasCaught() {
    if (!m_caught.empty()) {
        // The list is emptied as it is thrown, so that the same exceptions do not fail a later
        // check again.
        throw PlayFailure("The game threw: " + Join(std::exchange(m_caught, {}), "\n"));
    }
}

void Driver::ReportFailure(std::string_view where, std::string_view problem) {
    m_output << where << "\nFAILED: " << problem << '\n';
    // A picture that cannot be made is only reported, so it never hides the failure itself.
    try {
        if (m_world) {
            const std::filesystem::path picture = Shot("failure");
            m_output << "See " << picture.string() << '\n';
        }
    } catch (const std::exception& error) {
        m_output << "There is no picture of it: " << error.what() << '\n';
    }
}

void Driver::OnLogged(LogLevel level, std::string_view message) {
    // Kept rather than thrown, as this runs inside the game's call to the log. Only this level
    // fails a play; errors and warnings are printed, and information is dropped.
    if (level == LogLevel::Exception) {
        m_caught.emplace_back(message);
    } else if (level == LogLevel::Warning && std::ranges::any_of(m_expectedWarnings, [&](const std::string& text) {
                   return message.starts_with(text);
               })) {
        m_output << "expected warning: " << message << '\n';
    } else if (level != LogLevel::Info) {
        m_output << (level == LogLevel::Error ? "error: " : "warning: ") << message << '\n';
    }
}

} // namespace Velmor
