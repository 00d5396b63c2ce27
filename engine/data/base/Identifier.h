#pragma once

#include <string>
#include <string_view>

namespace Velmor {

template <class T = void>
class BaseData;

/// Names a design object by its Id, by its Name, or by both. Two are equal when either half is, which is not
/// transitive: never use one as the key of a hash map.
struct Identifier {
    Identifier(int id, std::string name) : Id(id), Name(std::move(name)) {}
    explicit Identifier(int id) : Id(id) {}
    explicit Identifier(std::string name) : Name(std::move(name)) {}
    Identifier(const BaseData<>& baseData);

    bool operator==(const Identifier& other) const { return Id == other.Id || Name == other.Name; }
    bool operator==(int id) const { return Id == id; }
    bool operator==(std::string_view name) const { return Name == name; }
    std::string ToString() const;

    /// 0 when only the name is known.
    int Id = 0;
    std::string Name;
};

} // namespace Velmor
