/*
 * Prepares a repeatable World for client tests, with a fixed random seed and a log listener that
 * collects unexpected warnings and errors, and offers waiting that is counted in simulated frames.
 */
#include "tests/support/client/ClientTest.h"

#include <algorithm>

#include "client/frame/Singleton.h"
#include "engine/base/EngineMath.h"
#include "engine/state/base/RecordChecks.h"
#include "platform/scene/Log.h"

namespace Velmor {

ClientTest::ClientTest() {
    EngineMath::Seed(1);
    RecordChecks::ForgetSetAside();
    Log::OnMessage().Add(this, [this](LogLevel level, std::string_view message) {
        const bool expected =
            level == LogLevel::Warning &&
            std::ranges::any_of(expectedWarnings, [&](const auto& text) { return message.starts_with(text); });
        if ((level == LogLevel::Warning || level == LogLevel::Error) && !expected) {
            complaints.emplace_back(message);
        }
    });
}

ClientTest::~ClientTest() {
    // The World goes first, while the clock, the complaints and the log redirection that it may
    // still use are alive.
    world.reset();
}

void ClientTest::Load(std::initializer_list<const char*> classNames) {
    for (const char* name : classNames) {
        Await(Singleton::Load(name));
    }
}

void ClientTest::RunUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is asked before the first frame, so one that already holds plays none.
    for (double waited = 0; !condition(); waited += FrameSeconds) {
        if (waited > seconds) {
            throw InvalidOperationException("What the test waits for has not happened");
        }
        RunFrames();
    }
}

} // namespace Velmor
