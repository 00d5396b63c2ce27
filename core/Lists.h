#pragma once

#include <algorithm>
#include <functional>
#include <type_traits>
#include <vector>

#include "core/Pointers.h"

// Questions that the game keeps asking of its lists. A `test` or `key` is a function of an element or a pointer to one
// of its members, also where the elements are pointers.
namespace Velmor {

template <class List>
using ElementOf = std::remove_cvref_t<decltype(*std::begin(std::declval<const List&>()))>;

template <class List>
int CountOf(const List& list) {
    return static_cast<int>(std::size(list));
}

template <class List, class Test>
int CountIf(const List& list, Test test) {
    int count = 0;
    for (const auto& element : list) {
        count += std::invoke(test, element) ? 1 : 0;
    }
    return count;
}

template <class List>
bool HasIndex(const List& list, long long index) {
    return index >= 0 && index < CountOf(list);
}

/// -1 when no element passes.
template <class List, class Test>
int FindIndex(const List& list, Test test) {
    int index = 0;
    for (const auto& element : list) {
        if (std::invoke(test, element)) {
            return index;
        }
        ++index;
    }
    return -1;
}

template <class List, class Value>
int IndexOf(const List& list, const Value& value) {
    return FindIndex(list, [&](const auto& element) { return element == value; });
}

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
    return IndexOf(list, value) >= 0;
}

template <class List, class Test>
bool Any(const List& list, Test test) {
    return FindIndex(list, test) >= 0;
}

template <class List, class Test>
bool All(const List& list, Test test) {
    return !Any(list, [&](const auto& element) { return !std::invoke(test, element); });
}

/// The first element that passes; otherwise a default one, which for pointers is none.
template <class List, class Test>
ElementOf<List> FirstOrDefault(const List& list, Test test) {
    for (const auto& element : list) {
        if (std::invoke(test, element)) {
            return element;
        }
    }
    return {};
}

/// The first element that passes. Throws if there is none.
template <class List, class Test>
auto& First(List& list, Test test) {
    for (auto& element : list) {
        if (std::invoke(test, element)) {
            return element;
        }
    }
    throw InvalidOperationException("Sequence contains no matching element");
}

template <class List, class Test>
std::vector<ElementOf<List>> Where(const List& list, Test test) {
    std::vector<ElementOf<List>> passed;
    for (const auto& element : list) {
        if (std::invoke(test, element)) {
            passed.push_back(element);
        }
    }
    return passed;
}

template <class List, class Key>
auto Select(const List& list, Key key) {
    std::vector<std::remove_cvref_t<std::invoke_result_t<Key&, const ElementOf<List>&>>> keys;
    for (const auto& element : list) {
        keys.push_back(std::invoke(key, element));
    }
    return keys;
}

/// The pointers whose objects are a T.
template <class T, class List>
auto OfType(const List& list) {
    auto cast = Select(list, [](const auto& pointer) { return As<T>(pointer); });
    std::erase(cast, nullptr);
    return cast;
}

template <class List, class Key = std::identity>
auto Sum(const List& list, Key key = {}) {
    std::remove_cvref_t<std::invoke_result_t<Key&, const ElementOf<List>&>> sum{};
    for (const auto& element : list) {
        sum += std::invoke(key, element);
    }
    return sum;
}

/// Stable. Pass `std::greater()` for the descending order.
template <class T, class Key, class Order = std::less<>>
void SortBy(std::vector<T>& list, Key key, Order order = {}) {
    std::stable_sort(list.begin(), list.end(),
                     [&](const T& a, const T& b) { return order(std::invoke(key, a), std::invoke(key, b)); });
}

template <class T, class List>
void Append(std::vector<T>& list, const List& more) {
    list.insert(list.end(), std::begin(more), std::end(more));
}

/// Removes the first equal element, and tells whether there was one.
template <class T, class Value>
bool RemoveFirst(std::vector<T>& list, const Value& value) {
    const int index = IndexOf(list, value);
    if (index >= 0) {
        list.erase(list.begin() + index);
    }
    return index >= 0;
}

} // namespace Velmor
