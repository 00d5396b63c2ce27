/*
 * Supplies random draws from one shared generator, along with interpolation and modulus helpers.
 * Each draw advances the generator by one number, so after Seed the results depend on the order of
 * all calls.
 */
#include "engine/base/EngineMath.h"

#include <random>

#include "core/Numbers.h"
#include "core/time/Clock.h"

namespace Velmor::EngineMath {
namespace {

std::mt19937_64& Generator() {
    // Created at the first draw or Seed, so a ManualClock affects the starting seed only if it
    // exists by then.
    static std::mt19937_64 random(static_cast<uint64_t>(Clock::Current().UtcNow().Ticks()));
    return random;
}

// The standard distributions differ from one library to the next, so the draws are shaped here.
double DrawFraction() {
    // The top 53 bits fit a double exactly, and the scaling gives a value from 0 to just below 1.
    return static_cast<double>(Generator()() >> 11) * 0x1p-53;
}

/// A range without numbers gives its lower end.
int DrawBelow(int least, int64_t end) {
    if (end < least) {
        throw ArgumentOutOfRangeException("The lower bound of a random number lies above the upper one");
    }
    // For a range of 1 up to 7, a fraction of 0.5 gives 1 + 3 = 4; `end` itself is not reached.
    return static_cast<int>(least + static_cast<int64_t>(DrawFraction() * static_cast<double>(end - least)));
}

} // namespace

void Seed(uint64_t seed) {
    Generator().seed(seed);
}

float RandomSamplingPoint() {
    // Narrowing to float can round the highest fractions up to exactly 1.
    return static_cast<float>(DrawFraction());
}

float Random(float inclusiveMin, float exclusiveMax) {
    return Lerp(inclusiveMin, exclusiveMax, RandomSamplingPoint());
}

int Random(int inclusiveMin, int inclusiveMax) {
    // Widened first, because INT_MAX + 1 would overflow an int.
    return DrawBelow(inclusiveMin, int64_t{inclusiveMax} + 1);
}

int Random(int max) {
    return DrawBelow(0, max);
}

bool RandomRoll(float rollChance) {
    // A chance of 1 succeeds every time, since no draw exceeds 1.
    return rollChance >= RandomSamplingPoint();
}

int RandomStepwiseRoll(int inclusiveMin, int inclusiveMax, float nextStepChance) {
    int value = inclusiveMin;
    while (value < inclusiveMax && RandomRoll(nextStepChance)) {
        ++value;
    }
    return value;
}

float Lerp(float low, float high, float point) {
    return high * point + (1 - point) * low;
}

int LerpRounded(float low, float high, float point) {
    return ToInt(std::round(Lerp(low, high, point)));
}

float InverseLerp(float low, float high, float value) {
    return (value - low) / (high - low);
}

float RemapRange(float inMin, float inMax, float outMin, float outMax, float value) {
    return Lerp(outMin, outMax, InverseLerp(inMin, inMax, value));
}

int PositiveModulus(int x, int m) {
    if (m == 0) {
        throw ArgumentException("Attempted to divide by zero.");
    }
    const int64_t modulus = m;
    // -1 modulo 5 goes from -1 to 4. The 64-bit sum cannot overflow, and a negative `m` gives
    // results from m + 1 to 0.
    return static_cast<int>((x % modulus + modulus) % modulus);
}

} // namespace Velmor::EngineMath
