/*
 * Fits separately made parts to a character's bones and turns its body and neck. Fit either swaps
 * a part's bones for the rig's own of matching names, hangs a tail from its attachment, or leaves
 * the part alone. TurnTowards and SetNeckTarget mostly record what is wanted, and LateUpdate moves
 * towards it a fraction at a time.
 */
#include "platform/rig/Rig.h"

#include "core/Format.h"
#include "core/Type.h"
#include "platform/math/Rotations.h"
#include "platform/rig/BoneSkin.h"
#include "platform/scene/Log.h"
#include "platform/scene/SceneCodecs.h"

namespace Velmor {

void Rig::Describe(Type<Rig>& type) {
    type.Base<Component>()
        .Field("bones", &Rig::m_bones)
        .OptionalField("tailAttachment", &Rig::m_tailAttachment)
        .OptionalField("neckJoint", &Rig::m_neckJoint)
        .OptionalField("animator", &Rig::m_animator)
        .Field("neckBlend", &Rig::m_neckBlend)
        .Field("turnBlend", &Rig::m_turnBlend);
}

Handle<Transform> Rig::FindBone(const std::vector<Handle<Transform>>& bones, std::string_view name) {
    for (const Handle<Transform>& bone : bones) {
        if (!bone) {
            continue;
        }
        const std::string& own = bone->Owner()->Name();
        // The name sought may have one extra underscore at its end: "Arm_" finds the bone "Arm",
        // but "Arm" does not find "Arm_". The first match in the list wins.
        if (own == name || (name.size() == own.size() + 1 && name.starts_with(own) && name.back() == '_')) {
            return bone;
        }
    }
    return nullptr;
}

bool Rig::Fit(const SceneObject& part, PartFitting fitting) {
    switch (fitting) {
        case PartFitting::Rebind: return Rebind(*part.GetTransform());
        case PartFitting::Tail:
            if (const Handle<BoneSkin> skin = part.FindInChildren<BoneSkin>(Inactive::Include);
                skin && skin->RootBone() && m_tailAttachment) {
                skin->RootBone()->SetParent(m_tailAttachment, Keeping::LocalPlacement);
                // The root bone has just moved, so the mesh is placed at once and need not wait
                // for the next Layout phase.
                skin->Follow();
                return true;
            }
            Log::Warning(Format("The tail {0} has no root bone to hang from the rig", part.Name()));
            return false;
        case PartFitting::AsMade: return true;
    }
    return false;
}

// Gives all the bones or none, in the order asked for, since BoneSkin hangs the mesh from the
// first. An empty handle counts as a bone that was not found.
std::optional<std::vector<Handle<Transform>>> Rig::Match(const std::vector<Handle<Transform>>& bones) const {
    std::vector<Handle<Transform>> matched;
    matched.reserve(bones.size());
    for (const Handle<Transform>& bone : bones) {
        Handle<Transform> found = bone ? FindBone(bone->Owner()->Name()) : nullptr;
        if (!found) {
            Log::Warning(Format("The rig {0} has no bone for \"{1}\", so the part keeps its own", Owner()->Name(),
                                bone ? bone->Owner()->Name() : ""));
            return std::nullopt;
        }
        matched.push_back(std::move(found));
    }
    return matched;
}

bool Rig::Rebind(const Transform& object) {
    const Handle<BoneSkin> skin = object.Owner()->Find<BoneSkin>();
    if (skin) {
        std::optional<std::vector<Handle<Transform>>> bones = Match(skin->Bones());
        // Both lookups finish before the skin is touched, so a failure leaves it with its own
        // bones. A skin without a root bone gets a list of one empty handle, which keeps front()
        // valid below.
        std::optional<std::vector<Handle<Transform>>> root =
            skin->RootBone() ? Match({skin->RootBone()}) : std::vector<Handle<Transform>>{nullptr};
        if (!bones || !root) {
            return false;
        }
        skin->SetRootBone(root->front());
        skin->SetBones(std::move(*bones));
    }
    bool whole = true;
    for (const Handle<Transform>& child : std::vector(object.Children())) {
        // The call is on the right of &=, so the remaining children are still tried after one has
        // failed.
        whole &= Rebind(*child);
    }
    return whole;
}

void Rig::OnWake() {
    if (m_neckJoint) {
        m_neckRest = m_neckJoint->LocalRotation();
    }
}

void Rig::SetNeckTarget(Handle<Transform> target) {
    m_neckTarget = std::move(target);
    if (!m_neckJoint) {
        return;
    }
    // Blending starts from where the neck is now, so a new target causes no jump. Without a target
    // the neck returns to its rest at once.
    m_lastNeckRotation = m_neckJoint->Rotation();
    if (!m_neckTarget) {
        m_neckJoint->SetLocalRotation(m_neckRest);
    }
}

void Rig::TurnTowards(Vector3 point) {
    Vector3 direction = point - GetTransform()->Position();
    // Dropping the height keeps the body upright. A point straight above or below leaves almost no
    // direction, which cannot be normalized, so the earlier facing stays.
    direction.y = 0;
    if (glm::dot(direction, direction) > 1e-8f) {
        m_facing = LookRotation(glm::normalize(direction));
    }
}

void Rig::LateUpdate() {
    // The body first, so that the neck's turn is the one it ends with.
    if (m_facing) {
        const Ptr<Transform> transform = GetTransform();
        // The facing is kept, so each update covers the same share of what remains: with a blend
        // of 0.25, a turn of 80 degrees has 60 left, then 45.
        transform->SetRotation(Slerp(transform->Rotation(), *m_facing, m_turnBlend));
    }
    if (m_neckTarget && m_neckJoint) {
        const Vector3 toTarget = m_neckTarget->Position() - m_neckJoint->Position();
        if (glm::dot(toTarget, toTarget) > 1e-8f) {
            // The blend goes on from the last result and not from the joint, so a pose written to
            // the joint in between does not undo its progress.
            m_lastNeckRotation = Slerp(m_lastNeckRotation, LookRotation(glm::normalize(toTarget)), m_neckBlend);
        }
        m_neckJoint->SetRotation(m_lastNeckRotation);
    }
}

} // namespace Velmor
