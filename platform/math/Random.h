#pragma once

#include <vector>

/// Chance for what is only shown or heard. It is apart from the rules' generator, so it never changes a save, and it
/// starts afresh with each run.
namespace Velmor::Random {

/// Gives `min` for an empty range.
int Range(int min, int exclusiveMax);
/// Anywhere from the one to the other.
float Between(float from, float to);

/// Throws for an empty list.
template <class T>
const T& OneOf(const std::vector<T>& list) {
    return list.at(Range(0, static_cast<int>(list.size())));
}

} // namespace Velmor::Random
