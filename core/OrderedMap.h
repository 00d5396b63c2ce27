#pragma once

#include <vector>

#include <tsl/ordered_map.h>
#include <tsl/ordered_set.h>

#include "core/Pointers.h"

namespace Velmor {

/// Hashes by `GetHashCode()` where a type has one, a pair by its halves, and the rest as the standard library does.
struct Hasher {
    template <class Key>
    std::size_t operator()(const Key& key) const {
        if constexpr (requires { key.GetHashCode(); }) {
            return (static_cast<std::size_t>(key.GetHashCode()) * 0x9E3779B97F4A7C15u) >> 32;
        } else if constexpr (requires { key.first, key.second; }) {
            return (*this)(key.first) * 31 + (*this)(key.second);
        } else {
            return std::hash<Key>()(key);
        }
    }
};

/// A hash map that is walked in the order of insertion. A walk sees the values as const; `At`, `Find` and `[]` don't.
template <class Key, class Value>
class OrderedMap : public tsl::ordered_map<Key, Value, Hasher> {
public:
    using tsl::ordered_map<Key, Value, Hasher>::ordered_map;

    /// Throws if the key is taken.
    void Add(const Key& key, Value value) {
        if (!this->try_emplace(key, std::move(value)).second) {
            throw ArgumentException("An item with the same key has already been added.");
        }
    }

    Ptr<Value> Find(const Key& key) {
        auto entry = this->find(key);
        return entry == this->end() ? nullptr : &entry.value();
    }
    Ptr<const Value> Find(const Key& key) const { return const_cast<OrderedMap&>(*this).Find(key); }

    Value& At(const Key& key) {
        const Ptr<Value> value = Find(key);
        if (!value) {
            throw KeyNotFoundException("The given key was not present in the dictionary.");
        }
        return *value;
    }
    const Value& At(const Key& key) const { return const_cast<OrderedMap&>(*this).At(key); }

    Value GetOr(const Key& key, Value fallback = {}) const {
        const Ptr<const Value> value = Find(key);
        return value ? *value : fallback;
    }

    // Copies, so the map may change while they are walked.
    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        keys.reserve(this->size());
        for (const auto& entry : *this) {
            keys.push_back(entry.first);
        }
        return keys;
    }
    std::vector<Value> Values() const {
        std::vector<Value> values;
        values.reserve(this->size());
        for (const auto& entry : *this) {
            values.push_back(entry.second);
        }
        return values;
    }
};

/// A hash set that is walked in the order of insertion.
template <class Key>
using OrderedSet = tsl::ordered_set<Key, Hasher>;

} // namespace Velmor
