#pragma once
// Copies of templates and of live objects.
//
// The whole hierarchy is built first, asleep: every object (inactive ones too) with its tag,
// layer, active switch, transform and components, children in sibling order, and each
// serialised field copied. References that point inside the copied hierarchy are pointed at the
// matching copies; references to anything outside (other objects, assets) are kept. Then the
// copy is placed (under `parent`, else at the root of the scene being built or the active one)
// and wakes in hierarchy order: Awake and OnEnable of each object before its children's. The
// copy is named after the original with "(Clone)" added, as game code expects.
//
// Only registered fields are copied; private state starts from the type's defaults.

#include <type_traits>

#include "platform/base/Quaternion.h"
#include "platform/base/Vector3.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"

namespace platform {

class Transform;

// With `parent`: the copy keeps the original's local pose under it, or its world pose when
// instantiateInWorldSpace. Without: the original's world pose. nullptr (logged) for nothing.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr, bool instantiateInWorldSpace = false);
GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

// Copies the component's whole object and answers the copy's matching component.
Component* InstantiateComponent(const Component* original, Transform* parent, bool instantiateInWorldSpace,
                                const Vector3* position, const Quaternion* rotation);

template <class T>
    requires std::is_base_of_v<Component, T>
T* Instantiate(const T* original, Transform* parent = nullptr, bool instantiateInWorldSpace = false) {
    return static_cast<T*>(InstantiateComponent(original, parent, instantiateInWorldSpace, nullptr, nullptr));
}

template <class T>
    requires std::is_base_of_v<Component, T>
T* Instantiate(const T* original, const Vector3& position, const Quaternion& rotation, Transform* parent = nullptr) {
    return static_cast<T*>(InstantiateComponent(original, parent, false, &position, &rotation));
}

// Handles work like pointers.
template <class T>
T* Instantiate(const Ref<T>& original, Transform* parent = nullptr, bool instantiateInWorldSpace = false) {
    return Instantiate(static_cast<const T*>(original.get()), parent, instantiateInWorldSpace);
}

template <class T>
T* Instantiate(const Ref<T>& original, const Vector3& position, const Quaternion& rotation, Transform* parent = nullptr) {
    return Instantiate(static_cast<const T*>(original.get()), position, rotation, parent);
}

}  // namespace platform
