#pragma once

#include "platform/math/Ray.h"
#include "platform/scene/Transform.h"
#include "platform/world/Roster.h"

namespace Velmor {

/// A box, in its object's space, that walkers go round while it is switched on: the floor under it is cut away. It
/// follows its object's place and yaw.
class NavObstacle : public Component, public Enrolled {
public:
    static void Describe(Type<NavObstacle>& type);

    const Box& Bounds() const { return m_box; }
    void SetBounds(const Box& box) { m_box = box; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Navigation;

    void Carve();

    Box m_box;
    int m_carved = 0;
};

} // namespace Velmor
