/*
 * Works out where drawables sort in the world and which SortGroup encloses them. EnterWorld adds a
 * drawable to the WorldPainter's roster and LeaveWorld removes it. The enclosing group is looked
 * up on demand and cached, so whatever changes the groups or parents above a drawable must make it
 * forget that answer.
 */
#include "platform/world/Drawable.h"

#include "platform/assets/Authoring.h"
#include "platform/world/WorldPainter.h"

namespace Velmor {

// Taken once when it is made, so switching it off and on again does not change its age in the
// drawing order.
Drawable::Drawable() : m_serial(WorldPainter::Current().NextSerial()) {}

std::pair<SortingLayer, int> Drawable::Rank() {
    SortGroup* group = EnclosingGroup();
    // The group's own Rank asks for the group around it in turn, so the answer climbs to the
    // outermost one.
    return group ? group->Rank() : std::pair(m_layer, m_order);
}

std::pair<SortingLayer, int> Drawable::RankOf(const SceneObject& object) {
    for (const Ref<Component>& component : object.ComponentsInTree(Inactive::Skip)) {
        if (auto* drawable = dynamic_cast<Drawable*>(component.Get()); drawable && component->IsActiveAndEnabled()) {
            return drawable->Rank();
        }
    }
    return {SortingLayer::Default, 0};
}

void Drawable::EnterWorld(Transform& transform) {
    SetPlacement(transform);
    m_groupKnown = false;
    WorldPainter::Current().Drawables().Add(*this);
}

void Drawable::LeaveWorld() {
    WorldPainter::Current().Drawables().Remove(*this);
}

SortGroup* Drawable::EnclosingGroup() {
    if (!m_groupKnown) {
        // Finding no group is cached too, so a drawable outside all groups does not climb its
        // parents again each time.
        m_groupKnown = true;
        m_group = nullptr;
        for (Ptr<Transform> step = m_placement; step && !m_group; step = step->Parent()) {
            const Handle<SortGroup> group = step->Find<SortGroup>();
            // A group finds itself on its own object and must pass over that, or Rank would never
            // end.
            m_group = group && group->IsActiveAndEnabled() && group.Get() != this ? group.Get() : nullptr;
        }
    }
    return m_group;
}

void SortGroup::Describe(Type<SortGroup>& type) {
    type.Base<Component>().Field("layer", &SortGroup::m_layer).Field("order", &SortGroup::m_order);
}

void SortGroup::OnEnable() {
    SetPlacement(*GetTransform());
    RegroupMembers();
}

void SortGroup::OnDisable() {
    RegroupMembers();
}

void SortGroup::DrawInWorld(DrawList& list) {
    WorldPainter::Current().PaintInOrder(list, m_members);
}

void SortGroup::RegroupMembers() const {
    // Enabling or disabling a group changes the answer for drawables below it, so their cached
    // groups are dropped and looked up afresh.
    for (const Ref<Component>& component : Owner()->ComponentsInTree(Inactive::Include)) {
        if (auto* drawable = dynamic_cast<Drawable*>(component.Get())) {
            drawable->ForgetGroup();
        }
    }
}

} // namespace Velmor
