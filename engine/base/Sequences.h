#pragma once

#include <span>
#include <string>

#include "core/Format.h"
#include "core/Lists.h"
#include "core/Text.h"

// What the rules ask of sequences beyond core/Lists.h: ties, samples and separated texts.
namespace Velmor {

inline namespace IEnumerableExtensions {

/// The positions that GetByWeightedSample and GetByIndexedSample choose. The first gives -1 for no element.
int WeightedSampleIndex(std::span<const float> weights, float samplePoint);
int IndexedSampleIndex(int count, float samplePoint);

/// The first element that no other is better than. Throws for an empty sequence.
template <class List, class Selector, class Better>
ElementOf<List> BestBy(const List& source, Selector valueSelector, Better better) {
    const auto best = std::min_element(source.begin(), source.end(), [&](const auto& a, const auto& b) {
        return better(std::invoke(valueSelector, a), std::invoke(valueSelector, b));
    });
    if (best == source.end()) {
        throw InvalidOperationException("Sequence contains no elements");
    }
    return *best;
}

template <class List, class Selector>
ElementOf<List> MaxBy(const List& source, Selector valueSelector) {
    return BestBy(source, valueSelector, std::greater());
}

template <class List, class Selector>
ElementOf<List> MinBy(const List& source, Selector valueSelector) {
    return BestBy(source, valueSelector, std::less());
}

template <class List, class Selector>
ElementOf<List> MaxByOrDefault(const List& source, Selector valueSelector) {
    return source.empty() ? ElementOf<List>() : MaxBy(source, valueSelector);
}

template <class List, class Selector>
ElementOf<List> MinByOrDefault(const List& source, Selector keySelector) {
    return source.empty() ? ElementOf<List>() : MinBy(source, keySelector);
}

/// With a fresh sample point from 0 to 1, an element is as likely as its share of the weights.
template <class List, class Selector>
ElementOf<List> GetByWeightedSample(const List& source, float samplePoint, Selector dataPointSelector) {
    const auto weightOf = [&](const auto& element) {
        return static_cast<float>(std::invoke(dataPointSelector, element));
    };
    const int index = WeightedSampleIndex(Select(source, weightOf), samplePoint);
    return index < 0 ? ElementOf<List>() : *std::next(source.begin(), index);
}

template <class List>
ElementOf<List> GetByIndexedSample(const List& source, float samplePoint) {
    return *std::next(source.begin(), IndexedSampleIndex(CountOf(source), samplePoint));
}

template <class List, std::invocable<const ElementOf<List>&> Selector>
std::string JoinStrings(const List& source, Selector selector, std::string_view delimiter = ",") {
    return Join(Select(source, selector), delimiter);
}

template <class List>
std::string JoinStrings(const List& source, std::string_view delimiter = ",") {
    return JoinStrings(source, ToText<ElementOf<List>>, delimiter);
}

/// An empty text has no parts; otherwise empty parts are kept.
template <class Parser>
auto SplitIntoElements(std::string_view source, Parser parseFunc, char delimiter = ',') {
    return Select(source.empty() ? std::vector<std::string_view>() : Split(source, delimiter), parseFunc);
}

std::vector<std::string> SplitIntoStrings(std::string_view source, char delimiter = ',');
std::vector<int> SplitIntoInts(std::string_view source, char delimiter = ',');

} // namespace IEnumerableExtensions

inline namespace IDictionaryExtensions {

template <class Dictionary, class Keys>
bool ContainsKeys(const Dictionary& dictionary, const Keys& keys) {
    return All(keys, [&](const auto& key) { return dictionary.contains(key); });
}

} // namespace IDictionaryExtensions

} // namespace Velmor
