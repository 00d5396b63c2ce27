#include "client/frame/IEnumerableExtensions.h"

#include <random>

#include "core/Errors.h"
#include "core/time/Clock.h"
#include "platform/scene/PerRun.h"

namespace Velmor::IEnumerableExtensions {
namespace {

struct Generator {
    std::mt19937_64 next{static_cast<uint64_t>(Clock::Current().UtcNow().Ticks())};
};

PerRun<Generator> s_generator;

} // namespace

void Seed(uint64_t seed) {
    s_generator->next.seed(seed);
}

std::size_t RandomIndex(std::size_t count) {
    if (count == 0) {
        throw ArgumentOutOfRangeException("There is nothing to choose from");
    }
    // The standard's distributions differ between libraries, and a seed must give the same play everywhere.
    return s_generator->next() % count;
}

} // namespace Velmor::IEnumerableExtensions
