#pragma once

#include "platform/scene/Component.h"
#include "platform/world/Roster.h"

namespace Velmor {

/// Makes its object's mesh move with bones, as a skinned mesh does. The binding is rigid: the whole mesh keeps to its
/// first bone, as it lay against that bone when it woke. A part of a character brings its own bones, and a rig may
/// give it others of the same names in their place; `SetBones` does that.
class BoneSkin final : public Component, public Enrolled {
public:
    static void Describe(Type<BoneSkin>& type);

    const std::vector<Handle<Transform>>& Bones() const { return m_bones; }
    /// In the same order as before. The mesh keeps the place against the first that it had against the first bone
    /// before, even if it has not woken yet; one that had no bones keeps its place against the first.
    void SetBones(std::vector<Handle<Transform>> bones);
    const Handle<Transform>& RootBone() const { return m_rootBone; }
    void SetRootBone(Handle<Transform> bone) { m_rootBone = std::move(bone); }

    /// Puts the mesh where its bone is now. The World does this once a frame, after the late updates.
    void Follow();

private:
    void OnWake() override { NoteOffset(); }
    /// Once, from the bones that the mesh came with.
    void NoteOffset();
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Handle<Transform>> m_bones;
    Handle<Transform> m_rootBone;
    /// The mesh's placement in the space of its first bone.
    Matrix4 m_offset{1};
    bool m_offsetKnown = false;
};

} // namespace Velmor
