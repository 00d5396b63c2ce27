/*
 * Holds an object at a fixed placement against its first bone. The offset is noted once, on waking
 * or in the first SetBones that finds a bone, and is then kept for whatever bones come later.
 * Enabled skins are enrolled in a system that makes them follow in each Layout phase.
 */
#include "platform/rig/BoneSkin.h"

#include "core/Type.h"
#include "platform/scene/SceneCodecs.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"

namespace Velmor {
namespace {

/// Moves the skins once the animators and whatever turns heads after them have had their say.
class SkinFollowing final : public WorldSystem {
public:
    static void Describe(Type<SkinFollowing>& type) { type.Base<WorldSystem>(); }
    static SkinFollowing& Current() { return World::System<SkinFollowing>(); }

    void OnPhase(FramePhase phase) override {
        if (phase == FramePhase::Layout) {
            for (BoneSkin* skin : skins.All()) {
                skin->Follow();
            }
        }
    }

    Roster<BoneSkin> skins;
};

} // namespace

void BoneSkin::Describe(Type<BoneSkin>& type) {
    type.Base<Component>().Field("bones", &BoneSkin::m_bones).OptionalField("rootBone", &BoneSkin::m_rootBone);
}

void BoneSkin::SetBones(std::vector<Handle<Transform>> bones) {
    // This must come before the bones are replaced, so that the offset is measured against the old
    // first bone.
    NoteOffset();
    m_bones = std::move(bones);
    // A skin that had no bones keeps the place that it has now against the first.
    NoteOffset();
    Follow();
}

void BoneSkin::Follow() {
    if (m_bones.empty() || !m_bones.front()) {
        return;
    }
    const Matrix4 placement = m_bones.front()->LocalToWorld() * m_offset;
    const Ptr<Transform> transform = GetTransform();
    const Matrix4 parent = transform->Parent() ? transform->Parent()->LocalToWorld() : Matrix4(1);
    const Matrix4 local = glm::inverse(parent) * placement;
    transform->SetLocalPosition(Vector3(local[3]));
    // The columns are normalized because a quaternion can be taken only from a matrix without
    // scale. The object's own local scale is left as it is.
    transform->SetLocalRotation(glm::quat_cast(glm::mat3(
        glm::normalize(Vector3(local[0])), glm::normalize(Vector3(local[1])), glm::normalize(Vector3(local[2])))));
}

void BoneSkin::NoteOffset() {
    if (!m_offsetKnown && !m_bones.empty() && m_bones.front()) {
        // With the bone at x = 2 and the mesh at x = 5, unrotated, the offset is 3; when the bone
        // moves to 10, Follow puts the mesh at 13.
        m_offset = glm::inverse(m_bones.front()->LocalToWorld()) * GetTransform()->LocalToWorld();
        m_offsetKnown = true;
    }
}

void BoneSkin::OnEnable() {
    SkinFollowing::Current().skins.Add(*this);
}

void BoneSkin::OnDisable() {
    SkinFollowing::Current().skins.Remove(*this);
}

} // namespace Velmor
