#pragma once

#include <random>

#include "tools/drive/Driver.h"

namespace Velmor {

/// Does random things to a game, without waiting for it. The same seed and the same play before it give the same
/// things.
class Monkey {
public:
    explicit Monkey(Driver& driver);

    void Play(int actions);

private:
    void Act();
    void GiveInToTemptation();
    void Pinch();
    void TurnOrTilt();
    void HoldAndMove();
    void LeaveAndReturn();
    void TypeSomething();

    int Below(int limit) { return static_cast<int>(m_random() % static_cast<unsigned>(limit)); }
    /// Mostly on something that can be touched.
    Vector2 SomePoint();

    Driver& m_driver;
    std::mt19937 m_random;
};

} // namespace Velmor
