#pragma once
// A part of a scene object. Engine components (bodies, colliders, renderers) derive from it
// directly and use the four lifecycle hooks to join and leave their systems; scripted
// components derive from Behaviour.

#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Object.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/TypeRegistry.h"

namespace platform {

class GameObject;
class Transform;

class Component : public Object {
    PLATFORM_OBJECT(Component, Object)
public:
    Component() = default;
    ~Component() override;

    GameObject* gameObject() const { return m_gameObject; }
    Transform* transform() const;

    // Names follow the owning object: renaming a component renames its object.
    void name(std::string value) override;
    using Object::name;

    const std::string& tag() const;
    void tag(std::string value);
    bool CompareTag(std::string_view tag) const;

    // Own switch (Behaviour, colliders, renderers); plain components are always enabled.
    virtual bool IsEnabledSelf() const { return true; }
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    Component* GetComponent(std::string_view typeName) const;

    // Lifecycle, called by the runtime. Awake runs once, when the object is first active;
    // OnEnable/OnDisable as the component becomes active-and-enabled and stops being so;
    // OnDestroy once, before the memory goes, for components that were awoken.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Editor hook: a component was added in the editor, or reset from its menu.
    virtual void Reset() {}

    bool awoken() const { return lifecycle().awoken(); }
    // Its OnDestroy has begun: nothing new (a routine, a listener) should start on it.
    bool destroying() const { return lifecycle().destroyNoticed(); }

private:
    friend class GameObject;
    GameObject* m_gameObject = nullptr;
};

}  // namespace platform
