#pragma once

/// Chance for what is only shown or heard. It is apart from the rules' generator, so it never changes a save, and it
/// starts afresh with each run.
namespace Velmor::Random {

/// Gives `min` for an empty range.
int Range(int min, int exclusiveMax);
/// Anywhere from the one to the other.
float Between(float from, float to);

} // namespace Velmor::Random
