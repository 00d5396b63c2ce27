/*
 * Keeps the tree of scene objects and the place of each in its parent's space. Only local
 * position, rotation and scale are stored; world values are worked out through the chain of
 * parents, and the world setters turn their argument into a local one first. The world matrix is
 * cached: a change marks it stale along with everything below, and LocalToWorld rebuilds it when
 * next asked. An attached transform stands in one list, its parent's children or the World's
 * roots, and m_parent decides which.
 */
#include "platform/scene/Transform.h"

#include "core/Lists.h"
#include "core/Text.h"
#include "platform/math/Rotations.h"
#include "platform/scene/SceneCodecs.h"
#include "platform/scene/World.h"

namespace Velmor {
namespace {

/// A scale as it is authored: one number for all axes, or two that leave z alone.
struct AuthoredScale {
    Vector3 value{1, 1, 1};
};

/// A rotation as it is authored, by one angle about z or by three, and as it is copied, by its four numbers.
struct AuthoredRotation {
    Quaternion value;
};

// A zero divisor gives zero on that axis alone, so a flattened axis yields no infinity or NaN: (6,
// 4, 2) by (2, 0, 4) is (3, 0, 0.5).
Vector3 DivideOrZero(Vector3 vector, Vector3 by) {
    return {by.x == 0 ? 0 : vector.x / by.x, by.y == 0 ? 0 : vector.y / by.y, by.z == 0 ? 0 : vector.z / by.z};
}

} // namespace

template <>
struct Codec<AuthoredScale> {
    static void Write(Writer& writer, const AuthoredScale& scale) { writer.Write(scale.value); }
    static void Read(Reader& reader, Node node, AuthoredScale& scale) {
        if (ReadNumbers(reader, node, {&scale.value.x, 3}) == 1) {
            // The single number landed in x and is spread over the three axes, so 2 becomes (2, 2,
            // 2).
            scale.value = Vector3(scale.value.x);
        }
    }
};

template <>
struct Codec<AuthoredRotation> {
    static void Write(Writer& writer, const AuthoredRotation& rotation) {
        writer.Write(Vector4(rotation.value.x, rotation.value.y, rotation.value.z, rotation.value.w));
    }
    static void Read(Reader& reader, Node node, AuthoredRotation& rotation) {
        std::array<float, 4> numbers{};
        const size_t count = ReadNumbers(reader, node, numbers);
        const auto [x, y, z, w] = numbers;
        // The count tells the forms apart. Four numbers are a quaternion, stored as x, y, z, w
        // although the constructor wants w first. A lone 90 becomes the angles (0, 0, 90).
        rotation.value =
            count == 4 ? Quaternion(w, x, y, z) : FromEulerAngles(count == 1 ? Vector3(0, 0, x) : Vector3(x, y, z));
    }
};

// The rotation and scale properties write their fields directly, past the setters that invalidate,
// so the matrix is marked stale after the read.
void Transform::Describe(Type<Transform>& type) {
    type.Base<Component>()
        .Field("position", &Transform::m_localPosition)
        .Property(
            "rotation", [](const Transform& self) { return AuthoredRotation{self.m_localRotation}; },
            [](Transform& self, AuthoredRotation rotation) { self.m_localRotation = rotation.value; })
        .Property(
            "scale", [](const Transform& self) { return AuthoredScale{self.m_localScale}; },
            [](Transform& self, AuthoredScale scale) { self.m_localScale = scale.value; })
        .AfterRead(&Transform::InvalidateMatrix);
}

// The checks come before the first change, so a call they refuse leaves the tree as it was. The
// hooks come last, when tree and placement are settled.
void Transform::SetParent(Ptr<Transform> parent, Keeping keeping) {
    if (parent == m_parent) {
        return;
    }
    // Parenting to itself or to a descendant would close a loop, and recursive walks up the tree
    // such as Rotation and WorldScale would never end.
    if (parent && parent->IsWithin(*this)) {
        throw ArgumentException("The object " + Owner()->Name() + " cannot be put below itself");
    }
    if (!IsAlive() || (parent && !parent->IsAlive())) {
        ThrowNullReference(typeid(Transform*));
    }
    const Handle<Transform> before = m_parent;
    if (keeping == Keeping::WorldPlacement) {
        // The three world values must be read before Attach, because they depend on the old
        // parent.
        const Vector3 position = Position();
        const Quaternion rotation = Rotation();
        const Vector3 scale = WorldScale();
        Attach(parent);
        // A world scale of 6 below a parent of world scale 2 becomes a local 3. Where the parent's
        // scale is zero, the local one becomes zero too.
        SetLocalScale(parent ? DivideOrZero(scale, parent->WorldScale()) : scale);
        SetRotation(rotation);
        SetPosition(position);
    } else {
        Attach(parent);
    }

    SceneObject& object = *Owner();
    object.NotifyTree(&Component::OnParentChanged);
    // A hook called just above may have destroyed the object.
    if (object.IsAlive()) {
        object.RefreshActivity();
    }
    // m_parent is read after the hooks, so the parent told is the one the object has by now. A
    // null entry stands for the root level, where nobody is told.
    for (const Handle<Transform>& affected : {before, m_parent}) {
        if (affected) {
            affected->AnnounceChildrenChanged();
        }
    }
}

Handle<Transform> Transform::Child(int index) const {
    if (!HasIndex(m_children, index)) {
        throw IndexOutOfRangeException("The object " + Owner()->Name() + " has no child " + std::to_string(index));
    }
    return m_children[index];
}

// Matches the first name among the direct children and hands the rest of the path on: "Arm/Hand"
// finds "Arm" here, then "Hand" below it. The first child of that name decides; if the rest is
// missing there, a later namesake is not tried.
Handle<Transform> Transform::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const Handle<Transform>& child : m_children) {
        if (child->Owner()->Name() == path.substr(0, slash)) {
            return slash == path.npos ? child : child->FindChild(path.substr(slash + 1));
        }
    }
    return nullptr;
}

bool Transform::IsWithin(const Transform& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->IsWithin(ancestor));
}

int Transform::SiblingIndex() const {
    return IndexOf(Siblings(), this);
}

// The index counts in the list without this transform: for A, B, C, moving A to 1 first leaves B,
// C and then gives B, A, C. Clamping after the removal keeps the insertion within the shortened
// list.
void Transform::SetSiblingIndex(int index) {
    std::vector<Handle<Transform>>& siblings = Siblings();
    if (RemoveFirst(siblings, this)) {
        siblings.emplace(siblings.begin() + std::clamp(index, 0, CountOf(siblings)), this);
        if (m_parent) {
            m_parent->AnnounceChildrenChanged();
        }
    }
}

void Transform::SetAsLastSibling() {
    // One more than the last index once this transform is taken out; the clamp corrects it, so
    // with three siblings 3 becomes 2.
    SetSiblingIndex(CountOf(Siblings()));
}

void Transform::SetLocalPosition(Vector3 position) {
    m_localPosition = position;
    InvalidateMatrix();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    // Kept at unit length because SetRotation and PointToLocal use the conjugate as the inverse,
    // which holds only for unit quaternions.
    m_localRotation = glm::normalize(rotation);
    InvalidateMatrix();
}

Vector3 Transform::LocalEulerAngles() const {
    return ToEulerAngles(m_localRotation);
}

void Transform::SetLocalEulerAngles(Vector3 degrees) {
    SetLocalRotation(FromEulerAngles(degrees));
}

void Transform::SetLocalScale(Vector3 scale) {
    m_localScale = scale;
    InvalidateMatrix();
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(m_parent ? m_parent->PointToLocal(position) : position);
}

Quaternion Transform::Rotation() const {
    return m_parent ? m_parent->Rotation() * m_localRotation : m_localRotation;
}

void Transform::SetRotation(Quaternion rotation) {
    // World rotation is parent times local, so the parent's inverse goes on the left; quaternion
    // products depend on their order.
    SetLocalRotation(m_parent ? glm::conjugate(m_parent->Rotation()) * rotation : rotation);
}

Vector3 Transform::EulerAngles() const {
    return ToEulerAngles(Rotation());
}

void Transform::SetEulerAngles(Vector3 degrees) {
    SetRotation(FromEulerAngles(degrees));
}

// Multiplied axis by axis without regard to rotations, so below a turned parent with uneven scale
// it can differ from the stretch in the matrix.
Vector3 Transform::WorldScale() const {
    return m_parent ? m_parent->WorldScale() * m_localScale : m_localScale;
}

void Transform::Rotate(Vector3 degrees) {
    // The new turn stands on the right and so acts about the object's own axes; on the left it
    // would act about the parent's.
    SetLocalRotation(m_localRotation * FromEulerAngles(degrees));
}

void Transform::LookAt(Vector3 worldPoint, Vector3 up) {
    SetRotation(LookRotation(worldPoint - Position(), up));
}

// Undoes each level from the root down, taking off position, then rotation, then scale. At (10, 0,
// 0), unturned and with scale 2, the world point (14, 0, 0) gives (2, 0, 0). Inverting the matrix
// would fail for a zero scale.
Vector3 Transform::PointToLocal(Vector3 worldPoint) const {
    const Vector3 inParent = m_parent ? m_parent->PointToLocal(worldPoint) : worldPoint;
    return DivideOrZero(glm::conjugate(m_localRotation) * (inParent - LocalPosition()), m_localScale);
}

void Transform::InvalidateMatrix() {
    // Stops at a transform that is stale already, since all below it is stale too. Several changes
    // in a row thus walk the subtree once.
    if (!std::exchange(m_stale, true)) {
        for (const Handle<Transform>& child : m_children) {
            child->InvalidateMatrix();
        }
    }
}

std::vector<Handle<Transform>>& Transform::Siblings() const {
    return m_parent ? m_parent->m_children : World::Current().m_roots;
}

void Transform::Attach(Ptr<Transform> parent) {
    // Must run while m_parent still names the old list; after the assignment, Siblings() gives the
    // new one.
    Detach();
    m_parent = parent;
    Siblings().emplace_back(this);
    InvalidateMatrix();
}

void Transform::Detach() {
    // From the back, where an object that has just been made is.
    std::vector<Handle<Transform>>& siblings = Siblings();
    if (const auto place = std::find(siblings.rbegin(), siblings.rend(), this); place != siblings.rend()) {
        // The base of a reverse iterator lies one element further on, so stepping once more makes
        // it point at the match itself.
        siblings.erase(std::next(place).base());
    }
    m_parent = nullptr;
}

void Transform::AnnounceChildrenChanged() const {
    Owner()->Notify(&Component::OnChildrenChanged);
}

void Transform::RefreshMatrix() const {
    Matrix4 local = glm::mat4_cast(m_localRotation);
    // Scaling the rotation's columns applies the scale before the turn, along the object's own
    // axes.
    local[0] *= m_localScale.x;
    local[1] *= m_localScale.y;
    local[2] *= m_localScale.z;
    local[3] = Vector4(LocalPosition(), 1);
    // LocalToWorld refreshes a stale parent first, so no fresh transform ends up below a stale
    // one.
    m_localToWorld = m_parent ? m_parent->LocalToWorld() * local : local;
    m_stale = false;
}

} // namespace Velmor
