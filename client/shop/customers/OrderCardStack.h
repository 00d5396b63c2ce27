#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <vector>

#include "core/Pointers.h"
#include "platform/math/Rect.h"
#include "platform/math/Vectors.h"

namespace Velmor {

class Camera;
class CustomerMB;

/// Keeps the cards over the heads of customers who stand close together readable: a card that would cover one of a
/// customer nearer the camera rises above it, so that the cards stack rather than overlap. Once the camera (or the
/// screen's size) has come to rest, and whenever other cards come into sight, a card that the interface hides moves
/// aside into the clear, keeping off the cards before it. It keeps its lists from one frame to the next, so that a
/// frame asks for no memory.
class OrderCardStack {
public:
    /// Where a card is seen on the screen when it has risen that many units of the world.
    using Measure = std::function<Rect(size_t card, float lift)>;

    /// How far each card rises, nearest card first; the nearest never moves, and none rises further than `maxLift`.
    /// The cards end at least `gap` pixels apart up the screen. The answer holds until the next call.
    std::span<const float> Lifts(size_t count, const Measure& measure, float gap, float maxLift);

    /// Moves the cards that show towards their places in the stack, which they reach within about a quarter second.
    void Arrange(std::span<const Handle<CustomerMB>> customers, const Camera& camera, float deltaSeconds);

private:
    /// Where each card goes aside, standing at its place in the stack, to be clear of the interface.
    void FindClearings(std::span<const float> lifts, const Camera& camera);

    std::vector<float> m_lifts;
    std::vector<Rect> m_placed;
    std::vector<Handle<CustomerMB>> m_shown;
    std::vector<float> m_from;
    std::vector<Vector3> m_asideFrom;
    std::vector<bool> m_lifted;
    std::vector<Rect> m_clearFaces;
    /// The cards that the last search placed.
    std::vector<Handle<CustomerMB>> m_clearedFor;
    bool m_clearedThisRest = false;
    Vector3 m_eye{0};
    Quaternion m_eyeTurn{1, 0, 0, 0};
    Vector2 m_screen{0};
    float m_sinceCleared = 0;
};

} // namespace Velmor
