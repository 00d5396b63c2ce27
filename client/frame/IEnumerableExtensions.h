#pragma once

#include <cstdint>
#include <ranges>
#include <vector>

/// The client's own chance. It draws from another generator than the rules do, so that looks never change an outcome.
namespace Velmor::IEnumerableExtensions {

/// Without this, the run's generator is seeded from the clock.
void Seed(uint64_t seed);
/// From 0 up to, but not including, `count`. Throws if that is 0.
std::size_t RandomIndex(std::size_t count);

template <std::ranges::forward_range Sequence>
std::ranges::range_value_t<Sequence> RandomElement(const Sequence& sequence) {
    const std::size_t index = RandomIndex(static_cast<std::size_t>(std::ranges::distance(sequence)));
    return *std::ranges::next(std::ranges::begin(sequence), static_cast<std::ptrdiff_t>(index));
}

template <class T>
void Shuffle(std::vector<T>& list) {
    for (std::size_t count = list.size(); count > 1; --count) {
        std::swap(list[RandomIndex(count)], list[count - 1]);
    }
}

} // namespace Velmor::IEnumerableExtensions
