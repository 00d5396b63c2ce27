/*
 * Declares small classes with inheritance, an enum, references, an optional list and an ordered
 * map, for use in tests.
 */
#pragma once

#include "core/Enums.h"
#include "core/Object.h"
#include "core/OrderedMap.h"
#include "core/time/DateTime.h"

namespace Velmor {

// The gap makes the value of High, 5, differ from its position, 2.
enum class Flame { Out, Low, High = 5 };
BOOST_DESCRIBE_ENUM(Flame, Out, Low, High)

/// A small family of classes for the tests of the field tables.
class Lamp : public Object {
public:
    static void Describe(Type<Lamp>& type);

    void Turn(Flame to) { flame = to; }

    int64_t Id = 0;
    Flame flame = Flame::Low;
};

class Lantern final : public Lamp {
public:
    static void Describe(Type<Lantern>& type);

    // No list and an empty list both count as 0, though moths itself tells them apart.
    int MothCount() const { return moths ? static_cast<int>(moths->size()) : 0; }

    DateTime litUntil;
    float oil = 0.13f;
    std::optional<std::vector<std::string>> moths;
    /// Not saved.
    bool wasRead = false;
};

struct Porch {
    static void Describe(Type<Porch>& type);

    std::vector<Ref<Lamp>> lamps;
    Ref<Lantern> doorLight;
    OrderedMap<Flame, std::pair<int, bool>> usage;
};

} // namespace Velmor
