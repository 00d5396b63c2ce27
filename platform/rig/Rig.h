#pragma once

#include <optional>

#include "platform/animation/Animator.h"

namespace Velmor {

/// How a part is put on a rig.
enum class PartFitting {
    /// Its bones give way to the rig's bones of the same names.
    Rebind,
    /// Its root bone hangs below the rig's tail attachment, and keeps its own bones.
    Tail,
    /// It is shown as it was made, on its own bones.
    AsMade
};
BOOST_DESCRIBE_ENUM(PartFitting, Rebind, Tail, AsMade)

/// The skeleton of a character, on which parts made apart are put: heads, bodies, hands, ears, tails. Its bones are
/// listed, and searched by name in that order. After the animator has posed them, the neck follows what it looks at
/// and the whole character turns to face its way, each by a share of the remaining turn in every frame.
class Rig final : public Component {
public:
    static void Describe(Type<Rig>& type);

    const std::vector<Handle<Transform>>& Bones() const { return m_bones; }
    /// The first bone whose name is `name`, or is `name` without a trailing "_". None if there is no such bone.
    Handle<Transform> FindBone(std::string_view name) const { return FindBone(m_bones, name); }
    /// The same search in a list of bones of one's own.
    static Handle<Transform> FindBone(const std::vector<Handle<Transform>>& bones, std::string_view name);
    const Handle<Transform>& TailAttachment() const { return m_tailAttachment; }
    const Handle<Transform>& NeckJoint() const { return m_neckJoint; }
    const Handle<Animator>& GetAnimator() const { return m_animator; }

    /// Puts a part on the rig. Rebinding goes through every BoneSkin on and below the part's object. One with a bone
    /// that has no match keeps its own bones, and so does all below it, with a warning; then false is returned.
    bool Fit(const SceneObject& part, PartFitting fitting);

    /// The neck follows the target from now on, starting from where it is turned now. None puts the neck back as it lay
    /// when the rig woke, and leaves it to the animation.
    void SetNeckTarget(Handle<Transform> target);
    const Handle<Transform>& NeckTarget() const { return m_neckTarget; }
    /// The character turns about the vertical until it faces the point from where it stands.
    void TurnTowards(Vector3 point);
    /// That of the whole character. It is kept once reached, until another is given.
    void SetFacing(std::optional<Quaternion> rotation) { m_facing = rotation; }
    const std::optional<Quaternion>& Facing() const { return m_facing; }

private:
    void OnWake() override;
    void LateUpdate() override;

    bool Rebind(const Transform& object);
    /// The rig's bones in the same order, or none with a warning if one is missing.
    std::optional<std::vector<Handle<Transform>>> Match(const std::vector<Handle<Transform>>& bones) const;

    std::vector<Handle<Transform>> m_bones;
    Handle<Transform> m_tailAttachment;
    Handle<Transform> m_neckJoint;
    Handle<Animator> m_animator;
    float m_neckBlend = 0.7f;
    float m_turnBlend = 0.2f;
    Handle<Transform> m_neckTarget;
    Quaternion m_lastNeckRotation;
    Quaternion m_neckRest;
    std::optional<Quaternion> m_facing;
};

} // namespace Velmor
