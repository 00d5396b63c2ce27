/*
 * Both functions draw from the same generator, so each draw shifts the later ones.
 */
#include "platform/math/Random.h"

#include <random>

#include "platform/scene/PerRun.h"

namespace Velmor::Random {
namespace {

PerRun<std::mt19937> s_generator;

} // namespace

int Range(int min, int exclusiveMax) {
    // The distribution includes both ends, so Range(0, 3) draws from 0 to 2.
    return exclusiveMax > min ? std::uniform_int_distribution(min, exclusiveMax - 1)(*s_generator) : min;
}

float Between(float from, float to) {
    return from + (to - from) * std::uniform_real_distribution<float>()(*s_generator);
}

} // namespace Velmor::Random
