#pragma once

#include <string_view>

#include "platform/math/Vectors.h"
#include "platform/scene/Component.h"

namespace Velmor {

/// What stays as it is when an object gets another parent.
enum class Keeping { WorldPlacement, LocalPlacement };

/// A scene object's place: in the tree, and in space. y is up, and an object that is not turned faces +z.
/// Euler angles are degrees, applied about z, then x (tilt), then y (yaw).
class Transform : public Component {
public:
    static void Describe(Type<Transform>& type);

    const Handle<Transform>& Parent() const { return m_parent; }
    /// The object becomes the last child. Throws if the parent is the object itself or lies below it.
    void SetParent(Ptr<Transform> parent, Keeping keeping = Keeping::WorldPlacement);
    /// Copy the list before doing anything that adds, moves or removes children.
    const std::vector<Handle<Transform>>& Children() const { return m_children; }
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    Handle<Transform> Child(int index) const;
    /// By a name, or names with slashes between; none if there is no such child.
    Handle<Transform> FindChild(std::string_view path) const;
    /// True also for the transform itself.
    bool IsWithin(const Transform& ancestor) const;

    int SiblingIndex() const;
    /// An index out of range is clamped.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    virtual Vector3 LocalPosition() const { return m_localPosition; }
    virtual void SetLocalPosition(Vector3 position);
    Quaternion LocalRotation() const { return m_localRotation; }
    void SetLocalRotation(Quaternion rotation);
    /// Each from 0 to 360.
    Vector3 LocalEulerAngles() const;
    void SetLocalEulerAngles(Vector3 degrees);
    Vector3 LocalScale() const { return m_localScale; }
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const { return Vector3(LocalToWorld()[3]); }
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 EulerAngles() const;
    void SetEulerAngles(Vector3 degrees);
    /// The product of the scales from the root down.
    Vector3 WorldScale() const;

    Vector3 Right() const { return Rotation() * Vector3(1, 0, 0); }
    Vector3 Up() const { return Rotation() * Vector3(0, 1, 0); }
    Vector3 Forward() const { return Rotation() * Vector3(0, 0, 1); }
    /// About the object's own axes.
    void Rotate(Vector3 degrees);
    void LookAt(Vector3 worldPoint, Vector3 up = {0, 1, 0});

    const Matrix4& LocalToWorld() const {
        if (m_stale) {
            RefreshMatrix();
        }
        return m_localToWorld;
    }
    Vector3 PointToWorld(Vector3 localPoint) const { return Vector3(LocalToWorld() * Vector4(localPoint, 1)); }
    /// Along an axis whose scale is zero, the result is zero.
    Vector3 PointToLocal(Vector3 worldPoint) const;

protected:
    /// For a subclass to call whenever its LocalPosition, or that of a child, would give another answer.
    void InvalidateMatrix();

private:
    friend class SceneObject;

    std::vector<Handle<Transform>>& Siblings() const;
    void Attach(Ptr<Transform> parent);
    void Detach();
    void AnnounceChildrenChanged() const;
    void RefreshMatrix() const;

    Handle<Transform> m_parent;
    std::vector<Handle<Transform>> m_children;
    Vector3 m_localPosition;
    Quaternion m_localRotation;
    Vector3 m_localScale{1, 1, 1};
    mutable Matrix4 m_localToWorld;
    /// Whatever lies below a stale transform is stale too.
    mutable bool m_stale = true;
};

} // namespace Velmor
