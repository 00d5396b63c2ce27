#pragma once

#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/Pointers.h"
#include "engine/data/base/Identifier.h"

namespace Velmor {

/// The keys of an IdentifierDictionary, and where the value of each lies.
class IdentifierIndex {
public:
    /// One for each name that has been added.
    std::vector<Identifier> Keys() const;
    int Count() const { return static_cast<int>(m_positions.size()); }

    template <class Key>
    bool ContainsKey(const Key& key) const {
        return PositionOf(key).has_value();
    }

protected:
    explicit IdentifierIndex(std::string_view owner) : m_owner(owner) {}

    std::optional<size_t> PositionOf(int id) const;
    std::optional<size_t> PositionOf(std::string_view name) const;
    /// By the Id alone, unless that is 0.
    std::optional<size_t> PositionOf(const Identifier& key) const;

    /// The position of a new Id is the end.
    size_t Enter(const Identifier& key);
    std::optional<size_t> Withdraw(const Identifier& key);
    void ClearKeys();

    [[noreturn]] void ThrowMissing(const std::type_info& valueType, int id) const;
    [[noreturn]] void ThrowMissing(const std::type_info& valueType, std::string_view name) const;
    [[noreturn]] void ThrowMissing(const std::type_info& valueType, const Identifier& key) const;

private:
    std::string_view m_owner;
    std::unordered_map<int, size_t> m_positions;
    std::map<std::string, int, std::less<>> m_nameToIdDict;
};

/// Values stored by Id, in the order in which the Ids were first added, and found by Id, name or Identifier. A name
/// keeps pointing to the Id that it was first added with. Only a whole Identifier can store.
template <class T>
class IdentifierDictionary : public IdentifierIndex {
public:
    IdentifierDictionary() : IdentifierIndex("BaseData") {}

    template <class Key>
    Ptr<const T> TryGetValue(const Key& key) const {
        const std::optional<size_t> position = PositionOf(key);
        return position ? &m_values[*position] : nullptr;
    }

    template <class Key>
    const T& GetItem(const Key& key) const {
        const Ptr<const T> value = TryGetValue(key);
        if (!value) {
            if constexpr (CheckedPointer<T>) {
                ThrowMissing(typeid(typename T::Element), key);
            } else {
                ThrowMissing(typeid(T), key);
            }
        }
        return *value;
    }

    template <class Key>
    const T& operator[](const Key& key) const {
        return GetItem(key);
    }

    /// Replaces the value of an Id that is present, in its place.
    void Add(const Identifier& key, T value) {
        const size_t position = Enter(key);
        if (position == m_values.size()) {
            m_values.push_back(std::move(value));
        } else {
            m_values[position] = std::move(value);
        }
    }

    /// Removes the Id and the name, whichever Id the name points to. True if the Id was present.
    bool Remove(const Identifier& key) {
        const std::optional<size_t> position = Withdraw(key);
        if (position) {
            m_values.erase(m_values.begin() + static_cast<std::ptrdiff_t>(*position));
        }
        return position.has_value();
    }

    bool Contains(const Identifier& key, const T& value) const {
        return ContainsKey(key.Id) && GetItem(key.Id) == value;
    }

    void Clear() {
        ClearKeys();
        m_values.clear();
    }

    const std::vector<T>& Values() const { return m_values; }
    std::vector<T> GetObjectList() const { return m_values; }
    auto begin() const { return m_values.begin(); }
    auto end() const { return m_values.end(); }

protected:
    explicit IdentifierDictionary(std::string_view owner) : IdentifierIndex(owner) {}

private:
    std::vector<T> m_values;
};

/// A map from design objects, which it stores by their Identifiers: `recipes[*resource]`.
template <class TBaseData, class TValue>
class BaseDataIndexedDictionary : public IdentifierDictionary<TValue> {
public:
    BaseDataIndexedDictionary() : IdentifierDictionary<TValue>("BaseDataIndexedDictionary") {}

    bool Contains(const TBaseData& key) const { return this->ContainsKey(key.Id); }
};

/// Files each element under the design object that `keySelector` points to.
template <class Source, class Selector>
auto ToBaseDataIndexedDictionary(const Source& source, Selector keySelector) {
    using Element = std::remove_cvref_t<decltype(*source.begin())>;
    using Key = std::remove_cvref_t<decltype(*std::invoke(keySelector, *source.begin()))>;
    BaseDataIndexedDictionary<Key, Element> dictionary;
    for (const Element& element : source) {
        dictionary.Add(*std::invoke(keySelector, element), element);
    }
    return dictionary;
}

} // namespace Velmor
