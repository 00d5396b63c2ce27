#pragma once

#include "core/ScopedValue.h"
#include "core/time/Clock.h"
#include "engine/base/LogEngine.h"
#include "platform/scene/Log.h"
#include "platform/scene/Task.h"
#include "tests/support/platform/TouchTest.h"

namespace Velmor {

/// A World with the shipped configuration and only the managers that a test asks for. Its clock runs with its frames.
class ClientTest : public TouchTest {
protected:
    ClientTest();
    ~ClientTest() override;

    /// Loads managers and settings by the names of their classes, one after the other.
    void Load(std::initializer_list<const char*> classNames);
    /// Plays frames until the condition holds. Throws if that takes longer.
    void RunUntil(const std::function<bool()>& condition, double seconds = 15);
    /// Plays frames until the task is completed, and gives its result or throws its error.
    template <class T>
    T Await(const Task<T>& task) {
        RunUntil([&] { return task.IsCompleted(); });
        return task.Result();
    }

    ManualClock clock{DateTime::Utc(2024, 5, 6, 12)};
    /// The warnings and errors that were logged.
    std::vector<std::string> complaints;
    /// Warnings that start with one of these are no complaint.
    std::vector<std::string> expectedWarnings;

private:
    /// The rules log through the client's log, as they do in the game.
    ScopedValue<LogEngine::LogFunction> m_ruleWarnings{LogEngine::logWarningFunc, Log::Warning};
    ScopedValue<LogEngine::LogFunction> m_ruleErrors{LogEngine::logErrorFunc, Log::Error};

    void BeforeFrame() override { clock.Advance(TimeSpan::FromTicks(TimeSpan::TicksPerSecond / 60 + 1)); }
};

} // namespace Velmor
