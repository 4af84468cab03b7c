#pragma once
// Position, rotation and scale of a scene object, and its place in the hierarchy.
//
// Local values are stored; world values are computed through the parents on demand. The
// transform owns its children (in sibling order). It remembers the Euler angles last written
// so that reading them back gives what was set (within 0..360), not a re-derived triple.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/base/Matrix4x4.h"
#include "platform/base/Quaternion.h"
#include "platform/base/Vector3.h"
#include "platform/runtime/Component.h"

namespace platform {

enum class Space { World, Self };

class Transform : public Component {
    PLATFORM_OBJECT(Transform, Component)
public:
    Transform();
    ~Transform() override;

    // Hierarchy.
    Transform* parent() const { return m_parent; }
    void parent(Transform* p) { SetParent(p, true); }
    // worldPositionStays: keep the world pose (the local values change to match).
    void SetParent(Transform* p, bool worldPositionStays = true);
    Transform* root() const;
    std::size_t childCount() const { return m_children.size(); }
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A direct child by name, or a path of names separated by "/".
    Transform* Find(std::string_view nameOrPath) const;
    // True when this is `p` or lies anywhere below it.
    bool IsChildOf(const Transform* p) const;
    void DetachChildren();

    // Local pose.
    const Vector3& localPosition() const { return m_localPosition; }
    void localPosition(const Vector3& v);
    const Quaternion& localRotation() const { return m_localRotation; }
    void localRotation(const Quaternion& q);
    Vector3 localEulerAngles() const;
    void localEulerAngles(const Vector3& euler);
    const Vector3& localScale() const { return m_localScale; }
    void localScale(const Vector3& v);

    // World pose.
    Vector3 position() const;
    void position(const Vector3& v);
    Quaternion rotation() const;
    void rotation(const Quaternion& q);
    Vector3 eulerAngles() const;
    void eulerAngles(const Vector3& euler);
    Vector3 lossyScale() const;
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);
    void SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q);

    Vector3 forward() const;
    void forward(const Vector3& v);
    Vector3 up() const;
    void up(const Vector3& v);
    Vector3 right() const;
    void right(const Vector3& v);

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;

    // Points carry position, rotation and scale; directions rotation only; vectors rotation and scale.
    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const;
    Vector3 InverseTransformDirection(const Vector3& d) const;
    Vector3 TransformVector(const Vector3& v) const;
    Vector3 InverseTransformVector(const Vector3& v) const;

    void Translate(const Vector3& translation, Space relativeTo = Space::Self);
    void Translate(const Vector3& translation, const Transform* relativeTo);
    void Rotate(const Vector3& eulers, Space relativeTo = Space::Self);
    void Rotate(float x, float y, float z, Space relativeTo = Space::Self) { Rotate(Vector3(x, y, z), relativeTo); }
    void Rotate(const Vector3& axis, float angle, Space relativeTo = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float angle);
    void LookAt(const Transform* target, const Vector3& worldUp = Vector3::up());
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up());

    // Set whenever the pose changes; cleared by whoever watches it.
    bool hasChanged() const { return m_hasChanged; }
    void hasChanged(bool v) { m_hasChanged = v; }
    // When the world pose or the place in the hierarchy last changed (a parent's change counts),
    // on one count shared by every transform that only grows. Systems that mirror transforms
    // (physics) keep the stamp they last saw instead of clearing a flag, so they never disturb
    // each other or game code; lastPoseStamp() equal to a kept value means nothing moved since.
    std::uint64_t poseStamp() const { return m_poseStamp; }
    static std::uint64_t lastPoseStamp() { return s_lastPoseStamp; }

    // Owned children, in sibling order (for the runtime and data files).
    const std::vector<std::unique_ptr<GameObject>>& children() const { return m_children; }

protected:
    // Called after the pose or the parent changed (rect transforms re-lay out).
    virtual void OnPoseChanged() {}
    // Called when SetParent has moved it, before OnPoseChanged; `worldPositionStays` as given
    // (rect transforms keep their layout values when it is false).
    virtual void OnParentSet(bool worldPositionStays) { (void)worldPositionStays; }
    // Called after a component joined or left the object (rect transforms keep a digest of the
    // object's components and refresh it only then).
    virtual void OnComponentsChanged() {}

private:
    friend class GameObject;
    friend class Scene;
    void MarkChanged();
    // Detach `child` from this transform's list; the caller takes ownership.
    std::unique_ptr<GameObject> TakeChild(GameObject* child);
    void InsertChild(std::unique_ptr<GameObject> child, int index);

    Transform* m_parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> m_children;
    Vector3 m_localPosition = Vector3::zero();
    Quaternion m_localRotation = Quaternion::identity();
    Vector3 m_localScale = Vector3::one();
    Vector3 m_localEulerHint = Vector3::zero();
    bool m_hasEulerHint = false;
    bool m_hasChanged = true;
    std::uint64_t m_poseStamp = 0;
    inline static std::uint64_t s_lastPoseStamp = 0;
};

}  // namespace platform
