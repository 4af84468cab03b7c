/*
 * Keeps each pose relative to the parent and works out world values by going up through the
 * parents on every call, with no cache. World setters convert through the parent into local
 * values, and pose changes end in MarkChanged, which stamps the whole subtree because its world
 * poses move too. Each object in the hierarchy is owned by one list, its parent's m_children or
 * its scene's roots, and SetParent moves it between them. Whatever replaces the local rotation
 * must also set or drop the Euler hint, or localEulerAngles would report an old value.
 */
#include "platform/runtime/Transform.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/base/Mathf.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/World.h"

namespace platform {

namespace {
// Brings each angle into one turn, so -90 becomes 270 and 450 becomes 90.
Vector3 Normalized360(const Vector3& e) {
    return Vector3(Mathf::Repeat(e.x, 360.0f), Mathf::Repeat(e.y, 360.0f), Mathf::Repeat(e.z, 360.0f));
}
}  // namespace

Transform::Transform() = default;
// Defined here because destroying m_children needs the full GameObject type.
Transform::~Transform() = default;

// Parents are stamped and told before their children, so an OnPoseChanged override can rely on
// everything above it being up to date. The waiting list holds plain pointers, so an override must
// not destroy transforms of this subtree.
void Transform::MarkChanged() {
    m_hasChanged = true;
    m_poseStamp = ++s_lastPoseStamp;
    OnPoseChanged();
    if (m_children.empty()) return;  // the common case, without a list
    // Then the subtree depth first, without recursion (hierarchies may be thousands deep).
    std::vector<Transform*> pending;
    // Pushed in reverse so that the first child is popped first: with children A and B, and A1
    // below A, the order is A, A1, B.
    for (auto it = m_children.rbegin(); it != m_children.rend(); ++it) pending.push_back((*it)->transform());
    while (!pending.empty()) {
        Transform* t = pending.back();
        pending.pop_back();
        t->m_hasChanged = true;
        t->m_poseStamp = ++s_lastPoseStamp;
        t->OnPoseChanged();
        for (auto it = t->m_children.rbegin(); it != t->m_children.rend(); ++it) pending.push_back((*it)->transform());
    }
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->m_parent != nullptr) t = t->m_parent;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= static_cast<int>(m_children.size())) {
        Log::Error("Transform child out of bounds");
        return nullptr;
    }
    return m_children[static_cast<std::size_t>(index)]->transform();
}

// Searches the list that owns the object, the parent's or the scene's. An object in neither gives
// 0, the same as a first sibling.
int Transform::GetSiblingIndex() const {
    const GameObject* self = gameObject();
    if (m_parent != nullptr) {
        auto& list = m_parent->m_children;
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i].get() == self) return static_cast<int>(i);
        return 0;
    }
    if (Scene* s = self->m_scene) {
        auto& list = s->m_roots;
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i].get() == self) return static_cast<int>(i);
    }
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    GameObject* self = gameObject();
    auto move = [&](std::vector<std::unique_ptr<GameObject>>& list) {
        auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == self; });
        if (it == list.end()) return;
        std::unique_ptr<GameObject> owned = std::move(*it);
        list.erase(it);
        // Clamped after the removal, so the index counts places among the other siblings: moving A
        // to 1 in A, B, C gives B, A, C, and anything from 2 up puts it last.
        int clamped = std::clamp(index, 0, static_cast<int>(list.size()));
        list.insert(list.begin() + clamped, std::move(owned));
    };
    if (m_parent != nullptr)
        move(m_parent->m_children);
    else if (self->m_scene != nullptr)
        move(self->m_scene->m_roots);
}

// Relies on SetSiblingIndex to clamp this oversized index to the end of the list.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // Empty parts are skipped, so "/A//B" finds the same as "A/B".
        if (part.empty()) continue;
        const Transform* next = nullptr;
        if (part == "..") {
            next = current->m_parent;
        } else {
            // The first living child with the name is taken and there is no going back: if two
            // children are called A and only the second has a B, "A/B" finds nothing.
            for (auto& c : current->m_children)
                if (!c->IsDestroyed() && c->name() == part) {
                    next = c->transform();
                    break;
                }
        }
        if (next == nullptr) return nullptr;
        current = next;
    }
    // An empty path, or one that leads back to the start such as "A/..", gives nullptr.
    return current == this ? nullptr : const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform* p) const {
    if (p == nullptr) return false;
    for (const Transform* t = this; t != nullptr; t = t->m_parent)
        if (t == p) return true;
    return false;
}

// Gives nullptr and changes nothing when the object is not a direct child. Neither the pose nor
// the stamps are touched; that is left to the caller.
std::unique_ptr<GameObject> Transform::TakeChild(GameObject* child) {
    auto it = std::find_if(m_children.begin(), m_children.end(), [&](auto& p) { return p.get() == child; });
    if (it == m_children.end()) return nullptr;
    std::unique_ptr<GameObject> out = std::move(*it);
    m_children.erase(it);
    out->transform()->m_parent = nullptr;
    return out;
}

void Transform::InsertChild(std::unique_ptr<GameObject> child, int index) {
    child->transform()->m_parent = this;
    // Only roots keep a scene pointer of their own; a child belongs to the scene through its
    // parents.
    child->m_scene = nullptr;
    // A negative index, such as the -1 from SetParent, or one past the end appends.
    if (index < 0 || index >= static_cast<int>(m_children.size()))
        m_children.push_back(std::move(child));
    else
        m_children.insert(m_children.begin() + index, std::move(child));
}

void Transform::SetParent(Transform* p, bool worldPositionStays) {
    if (p == m_parent) return;
    GameObject* self = gameObject();
    // IsChildOf also counts the object itself, so this refuses both self-parenting and a loop in
    // the hierarchy, which would make the walks up the parents endless.
    if (p != nullptr && p->IsChildOf(this)) {
        Log::Error("Cannot make an object a child of itself or of one of its children");
        return;
    }
    // A subtree being destroyed frees what is in it when its callbacks are done: an object moved
    // in would go without its own callbacks, one moved out would be half destroyed.
    if (self->tearingDown()) {
        Log::Error("Cannot change the parent of " + self->name() + " while it is being destroyed");
        return;
    }
    if (p != nullptr && (p->IsDestroyed() || p->gameObject()->tearingDown())) {
        Log::Error("Cannot make " + self->name() + " a child of " + p->name() + ", which is being destroyed");
        return;
    }
    // The world pose and the scene must be read while the old parent is still attached; after
    // TakeChild, position() would return the bare local value.
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();
    Scene* scene = self->scene();

    std::unique_ptr<GameObject> owned;
    if (m_parent != nullptr)
        owned = m_parent->TakeChild(self);
    else if (scene != nullptr)
        owned = scene->TakeRoot(self);
    // The object was in no parent's or scene's list, so there is no ownership to move and nothing
    // has changed yet.
    if (!owned) return;

    if (p != nullptr) {
        p->InsertChild(std::move(owned), -1);
    } else {
        // An object that loses its parent stays in the scene it was in; one whose tree had no
        // scene goes to the active scene.
        Scene* target = scene != nullptr ? scene : &World::Current().activeScene();
        target->InsertRoot(std::move(owned));
    }

    if (worldPositionStays) {
        // m_parent is already the new parent here, so the saved world pose is converted into the
        // new parent's space.
        if (m_parent != nullptr) {
            m_localPosition = m_parent->InverseTransformPoint(worldPos);
            m_localRotation = Quaternion::Inverse(m_parent->rotation()) * worldRot;
            // Divides axis by axis to keep lossyScale() the same: world scale 2 under a parent
            // scale of 4 gives 0.5. A parent axis of 0 gives 0 instead of infinity.
            Vector3 ps = m_parent->lossyScale();
            auto safeDiv = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
            m_localScale = Vector3(safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z));
        } else {
            m_localPosition = worldPos;
            m_localRotation = worldRot;
            m_localScale = worldScale;
        }
        m_hasEulerHint = false;
    }
    // The hook comes before MarkChanged so that an override can adjust its values before
    // OnPoseChanged runs. The stamp is due even when local values are kept, because the world pose
    // follows the new parent. The active state is refreshed last, with the object fully in place.
    OnParentSet(worldPositionStays);
    MarkChanged();
    World::Current().RefreshActive(self);
}

void Transform::DetachChildren() {
    // SetParent edits m_children, so the loop runs over a copy. The Refs and the parent check skip
    // a child that a callback has destroyed or moved meanwhile.
    std::vector<Ref<Transform>> children;
    for (auto& c : m_children) children.emplace_back(c->transform());
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (Transform* c = it->get(); c != nullptr && c->m_parent == this) c->SetParent(nullptr, true);
}

void Transform::localPosition(const Vector3& v) {
    m_localPosition = v;
    MarkChanged();
}

void Transform::localRotation(const Quaternion& q) {
    // One already of unit length (to float precision) is kept bit for bit, so a rotation read
    // from a data file writes back the same; normalising it again would move its last digits.
    const float length2 = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
    // The tolerance applies to the squared length: a length of 1.000004 is kept, while 1.00001
    // gives about 1.00002 squared and is normalised.
    m_localRotation = std::fabs(length2 - 1.0f) <= 1e-5f ? q : q.normalized();
    m_hasEulerHint = false;
    MarkChanged();
}

Vector3 Transform::localEulerAngles() const {
    if (m_hasEulerHint) return m_localEulerHint;
    return m_localRotation.eulerAngles();
}

// Writes the fields directly because localRotation() would drop the hint. Setting (0, 450, 0)
// therefore reads back as (0, 90, 0).
void Transform::localEulerAngles(const Vector3& euler) {
    m_localRotation = Quaternion::Euler(euler);
    m_localEulerHint = Normalized360(euler);
    m_hasEulerHint = true;
    MarkChanged();
}

void Transform::localScale(const Vector3& v) {
    m_localScale = v;
    MarkChanged();
}

Vector3 Transform::position() const {
    return m_parent ? m_parent->TransformPoint(m_localPosition) : m_localPosition;
}

// Where a scale above is 0 on an axis, the inverse yields 0 there, so the position read back can
// differ from the one set.
void Transform::position(const Vector3& v) {
    m_localPosition = m_parent ? m_parent->InverseTransformPoint(v) : v;
    MarkChanged();
}

Quaternion Transform::rotation() const {
    return m_parent ? m_parent->rotation() * m_localRotation : m_localRotation;
}

void Transform::rotation(const Quaternion& q) {
    // Normalised so that rounding in the product does not build up over repeated sets.
    m_localRotation = (m_parent ? Quaternion::Inverse(m_parent->rotation()) * q : q).normalized();
    m_hasEulerHint = false;
    MarkChanged();
}

// Without a parent the local and world angles are the same, so a root can return the remembered
// hint; below a parent the angles are derived from the rotation.
Vector3 Transform::eulerAngles() const {
    if (m_parent == nullptr) return localEulerAngles();
    return rotation().eulerAngles();
}

void Transform::eulerAngles(const Vector3& euler) {
    if (m_parent == nullptr) {
        localEulerAngles(euler);
        return;
    }
    rotation(Quaternion::Euler(euler));
}

// A product axis by axis that ignores rotations between the levels, so under a rotated parent with
// uneven scale it is only an approximation; localToWorldMatrix holds the full transform.
Vector3 Transform::lossyScale() const {
    if (m_parent == nullptr) return m_localScale;
    return Vector3::Scale(m_parent->lossyScale(), m_localScale);
}

// Sets both parts before one MarkChanged, so the subtree is stamped and notified once, not twice
// as with separate setters.
void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    m_localPosition = m_parent ? m_parent->InverseTransformPoint(p) : p;
    m_localRotation = (m_parent ? Quaternion::Inverse(m_parent->rotation()) * q : q).normalized();
    m_hasEulerHint = false;
    MarkChanged();
}

void Transform::SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q) {
    m_localPosition = p;
    m_localRotation = q.normalized();
    m_hasEulerHint = false;
    MarkChanged();
}

Vector3 Transform::forward() const { return rotation() * Vector3::forward(); }
Vector3 Transform::up() const { return rotation() * Vector3::up(); }
Vector3 Transform::right() const { return rotation() * Vector3::right(); }
void Transform::forward(const Vector3& v) { rotation(Quaternion::LookRotation(v)); }
// Replaces the whole rotation with the turn from the world axis to v, so any earlier spin about
// that axis is lost.
void Transform::up(const Vector3& v) { rotation(Quaternion::FromToRotation(Vector3::up(), v)); }
void Transform::right(const Vector3& v) { rotation(Quaternion::FromToRotation(Vector3::right(), v)); }

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(m_localPosition, m_localRotation, m_localScale);
    // The parent's matrix stands on the left so that the local step is applied to a point first.
    return m_parent ? m_parent->localToWorldMatrix() * local : local;
}

Matrix4x4 Transform::worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

// Scales, rotates, then moves, once per level. Without rotation, a scale of 2 and a position of 1
// take x = 1 to 3.
Vector3 Transform::TransformPoint(const Vector3& p) const {
    Vector3 local = m_localRotation * Vector3::Scale(m_localScale, p) + m_localPosition;
    return m_parent ? m_parent->TransformPoint(local) : local;
}

// Undoes TransformPoint in the opposite order, outermost parent first: x = 3 at position 1 with
// scale 2 gives (3 - 1) / 2 = 1. An axis scaled to 0 cannot be recovered and gives 0.
Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    Vector3 inParent = m_parent ? m_parent->InverseTransformPoint(p) : p;
    Vector3 v = Quaternion::Inverse(m_localRotation) * (inParent - m_localPosition);
    auto safeDiv = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    return Vector3(safeDiv(v.x, m_localScale.x), safeDiv(v.y, m_localScale.y), safeDiv(v.z, m_localScale.z));
}

Vector3 Transform::TransformDirection(const Vector3& d) const { return rotation() * d; }
Vector3 Transform::InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(rotation()) * d; }

// The same steps as TransformPoint without adding positions, so a zero vector stays zero wherever
// the object is.
Vector3 Transform::TransformVector(const Vector3& v) const {
    Vector3 local = m_localRotation * Vector3::Scale(m_localScale, v);
    return m_parent ? m_parent->TransformVector(local) : local;
}

Vector3 Transform::InverseTransformVector(const Vector3& v) const {
    Vector3 inParent = m_parent ? m_parent->InverseTransformVector(v) : v;
    Vector3 r = Quaternion::Inverse(m_localRotation) * inParent;
    auto safeDiv = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    return Vector3(safeDiv(r.x, m_localScale.x), safeDiv(r.y, m_localScale.y), safeDiv(r.z, m_localScale.z));
}

// In Self space the offset is turned but not scaled: an object of scale 2 moved by 1 travels one
// world unit.
void Transform::Translate(const Vector3& t, Space relativeTo) {
    if (relativeTo == Space::World)
        position(position() + t);
    else
        position(position() + TransformDirection(t));
}

// Without a transform to follow, the offset is taken along the world axes.
void Transform::Translate(const Vector3& t, const Transform* relativeTo) {
    if (relativeTo != nullptr)
        position(position() + relativeTo->TransformDirection(t));
    else
        position(position() + t);
}

void Transform::Rotate(const Vector3& eulers, Space relativeTo) {
    Quaternion q = Quaternion::Euler(eulers);
    // Multiplying on the right turns about the object's own axes, on the left about the world's;
    // swapping the order would swap the two meanings.
    if (relativeTo == Space::Self)
        localRotation(m_localRotation * q);
    else
        rotation(q * rotation());
}

void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo) {
    if (relativeTo == Space::Self)
        rotation(rotation() * Quaternion::AngleAxis(angle, axis));
    else
        rotation(Quaternion::AngleAxis(angle, axis) * rotation());
}

// Turns the offset from the point and then the object itself by the same rotation, so it keeps the
// same side towards the point. Half a turn about the y axis through the origin takes (1, 0, 0) to
// (-1, 0, 0).
void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
    Quaternion q = Quaternion::AngleAxis(angle, axis);
    Vector3 p = position();
    position(point + q * (p - point));
    rotation(q * rotation());
}

void Transform::LookAt(const Transform* target, const Vector3& worldUp) {
    if (target != nullptr) LookAt(target->position(), worldUp);
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    Vector3 dir = worldPosition - position();
    // Closer than about a millionth of a unit there is no usable direction, so the rotation is
    // left as it was.
    if (dir.sqrMagnitude() < 1e-12f) return;
    rotation(Quaternion::LookRotation(dir, worldUp));
}

}  // namespace platform
