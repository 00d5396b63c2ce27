#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "core/Lists.h"

/// The one generator behind every random decision of the rules, and the formulas of the design data.
namespace Velmor::EngineMath {

/// Without this, the generator is seeded from the clock. A seed gives the same draws on every machine.
void Seed(uint64_t seed);

/// From 0 to 1.
float RandomSamplingPoint();
float Random(float inclusiveMin, float exclusiveMax);
int Random(int inclusiveMin, int inclusiveMax);
/// From 0 up to, but not including, `max`.
int Random(int max);
bool RandomRoll(float rollChance);
/// Climbs from the minimum, one step for each roll that succeeds, until one fails.
int RandomStepwiseRoll(int inclusiveMin, int inclusiveMax, float nextStepChance);

namespace Detail {

template <size_t TierIndex, class Entry>
std::tuple_element_t<0, Entry> RollFromTheTop(std::vector<Entry> table) {
    SortBy(table, [](const Entry& entry) { return std::get<TierIndex>(entry); }, std::greater());
    return std::get<0>(FirstOrDefault(table, [](const Entry& entry) { return RandomRoll(std::get<1>(entry)); }));
}

} // namespace Detail

/// Rolls each (value, chance) from the highest value down, and gives the first to succeed, or a default T.
template <class T>
T RandomTieredRoll(std::vector<std::pair<T, float>> rollTable) {
    return Detail::RollFromTheTop<0>(std::move(rollTable));
}

/// The same for (value, chance, tier), from the highest tier down.
template <class T>
T RandomTieredRoll(std::vector<std::tuple<T, float, int>> tieredRollTable) {
    return Detail::RollFromTheTop<2>(std::move(tieredRollTable));
}

template <class T>
void Shuffle(std::vector<T>& list) {
    for (int i = CountOf(list) - 1; i > 0; --i) {
        std::swap(list[i], list[Random(0, i)]);
    }
}

// None of these four clamps.
float Lerp(float low, float high, float point);
/// A half goes away from zero.
int LerpRounded(float low, float high, float point);
float InverseLerp(float low, float high, float value);
float RemapRange(float inMin, float inMax, float outMin, float outMax, float value);

/// The bounds come first.
template <class T>
constexpr T Clamp(std::type_identity_t<T> min, std::type_identity_t<T> max, T value) {
    return value < min ? min : value > max ? max : value;
}

int PositiveModulus(int x, int m);

} // namespace Velmor::EngineMath
