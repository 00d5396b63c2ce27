/*
 * Chooses positions by a sample point that the caller supplies, so equal input gives an equal
 * choice, and splits separated text.
 */
#include "engine/base/Sequences.h"

#include "core/Numbers.h"

namespace Velmor::inline IEnumerableExtensions {
namespace {

void CheckSamplePoint(float samplePoint) {
    // Written as a negation so that NaN is refused too.
    if (!(samplePoint >= 0 && samplePoint <= 1)) {
        throw ArgumentOutOfRangeException("Sampling must be chosen in intervall 0-1");
    }
}

} // namespace

int WeightedSampleIndex(std::span<const float> weights, float samplePoint) {
    CheckSamplePoint(samplePoint);
    const float total = Sum(weights);
    if (total == 0) {
        throw IndexOutOfRangeException("No values have any weight above 0.");
    }
    // At 1 the search below would find nothing, as no running sum exceeds the total. The last
    // element with a positive weight is taken instead: index 1 for weights 2, 5, 0.
    if (samplePoint == 1) {
        const auto last = std::find_if(weights.rbegin(), weights.rend(), [](float weight) { return weight > 0; });
        return static_cast<int>(weights.rend() - last) - 1;
    }
    float runningSum = 0;
    // With weights 1 and 3, a sample of 0.5 looks for a sum above 2 and gives index 1. The strict
    // comparison passes over weights of zero, even at sample 0.
    const int index = FindIndex(weights, [&](float weight) { return total * samplePoint < (runningSum += weight); });
    if (index < 0) {
        throw KeyNotFoundException("Uknown error, could not find a sampled value.");
    }
    return index;
}

int IndexedSampleIndex(int count, float samplePoint) {
    CheckSamplePoint(samplePoint);
    if (count == 0) {
        throw IndexOutOfRangeException("Sequence contains no elements");
    }
    // A sample of 1 would give `count`, so it is held to the last position.
    return std::min(ToInt(static_cast<float>(count) * samplePoint), count - 1);
}

std::vector<std::string> SplitIntoStrings(std::string_view source, char delimiter) {
    return SplitIntoElements(source, [](std::string_view part) { return std::string(part); }, delimiter);
}

std::vector<int> SplitIntoInts(std::string_view source, char delimiter) {
    return SplitIntoElements(source, Parse<int>, delimiter);
}

} // namespace Velmor::inline IEnumerableExtensions
