#pragma once
// A scene object: a transform, an ordered list of components, an active switch, a tag and a
// layer. Its scene (or its parent's transform) owns it.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/TypeRegistry.h"

namespace platform {

class Scene;
class Transform;

class GameObject final : public Object {
    PLATFORM_OBJECT(GameObject, Object)
public:
    // Creates an active object at the root of the active scene, or under `parent`.
    static GameObject* Create(std::string name = "New Game Object", Transform* parent = nullptr);
    ~GameObject() override;

    Transform* transform() const { return m_transform; }
    // Swaps the plain transform for a derived kind (the interface's rect transform), keeping
    // the pose, the parent, the sibling place and the children. Answers the new transform, or
    // the current one when it already is of that kind; nullptr for a type that is no transform.
    // Refs to the old transform read as empty afterwards.
    Transform* ReplaceTransform(const TypeInfo& type);
    template <DeclaredObject T>
    T* ReplaceTransform() {
        return static_cast<T*>(ReplaceTransform(T::StaticType()));
    }
    Scene* scene() const;

    const std::string& tag() const { return m_tag; }
    void tag(std::string value) { m_tag = std::move(value); }
    bool CompareTag(std::string_view t) const { return m_tag == t; }

    int layer() const { return m_layer; }
    void layer(int value);  // 0..31

    bool activeSelf() const { return m_activeSelf; }
    bool activeInHierarchy() const { return lifecycle().activeInHierarchy(); }
    // Inside its own or an ancestor's destroy: callbacks are running, the memory goes after.
    bool tearingDown() const { return lifecycle().tearingDown(); }
    void SetActive(bool value);

    // Adds a component: Awake and OnEnable run inside the call when the object is active. T must
    // declare its own type (PLATFORM_OBJECT), or this would make its base.
    template <DeclaredObject T>
    T* AddComponent() {
        static_assert(std::is_base_of_v<Component, T>);
        return static_cast<T*>(AddComponentOfType(T::StaticType()));
    }
    // By registered name; nullptr (and an error line) for unknown or abstract types.
    Component* AddComponent(std::string_view typeName);
    Component* AddComponentOfType(const TypeInfo& type);
    // Attaches a component built outside (data files); runs the same lifecycle.
    Component* AttachComponent(std::unique_ptr<Component> component, bool wake = true);

    template <class T>
    T* GetComponent() const {
        for (auto& c : m_components)
            if (auto* p = dynamic_cast<T*>(c.get()); p != nullptr && !c->IsDestroyed()) return p;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : m_components)
            if (auto* p = dynamic_cast<T*>(c.get()); p != nullptr && !c->IsDestroyed()) out.push_back(p);
        return out;
    }
    // Depth first, this object before its children; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitSelfAndChildren(includeInactive, [&](const GameObject& go) {
            found = go.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitSelfAndChildren(includeInactive, [&](const GameObject& go) {
            for (T* c : go.GetComponents<T>()) out.push_back(c);
            return true;
        });
        return out;
    }
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* go = this; go != nullptr; go = go->parentObject())
            if (includeInactive || go->activeInHierarchy())
                if (T* c = go->GetComponent<T>()) return c;
        return nullptr;
    }
    // By registered type name; a base type's name finds derived types.
    Component* GetComponent(std::string_view typeName) const;
    std::vector<Component*> GetComponents(std::string_view typeName) const;

    const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }

    // Lookups over the loaded scenes (active objects only).
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    GameObject* parentObject() const;

    // Visits this object and its descendants in hierarchy order while `fn` returns true;
    // inactive subtrees are skipped unless includeInactive.
    template <class Fn>
    bool VisitSelfAndChildren(bool includeInactive, Fn&& fn) const;

    // Detaches a component from the list; the caller (the world) takes ownership.
    std::unique_ptr<Component> TakeComponent(WorldKey, Component* c) { return TakeComponent(c); }
    // Detaches this object from its parent or its scene; the caller (the world) takes ownership.
    std::unique_ptr<GameObject> TakeFromOwner(WorldKey);

private:
    friend class Transform;
    friend class Scene;
    GameObject(std::string name);
    std::unique_ptr<Component> TakeComponent(Component* c);

    Transform* m_transform = nullptr;
    std::vector<std::unique_ptr<Component>> m_components;
    std::string m_tag = "Untagged";
    int m_layer = 0;
    bool m_activeSelf = true;
    Scene* m_scene = nullptr;          // roots only; children ask their root
};

}  // namespace platform

#include "platform/runtime/Transform.h"

namespace platform {

template <class Fn>
bool GameObject::VisitSelfAndChildren(bool includeInactive, Fn&& fn) const {
    if (!includeInactive && !activeInHierarchy()) return true;
    if (!fn(*this)) return false;
    const auto& top = m_transform->children();
    if (top.empty()) return true;
    // Below, depth first with a stack of its own, not the call stack: hierarchies may be
    // thousands deep.
    std::vector<const GameObject*> pending;
    for (auto it = top.rbegin(); it != top.rend(); ++it) pending.push_back(it->get());
    while (!pending.empty()) {
        const GameObject* go = pending.back();
        pending.pop_back();
        if (!includeInactive && !go->activeInHierarchy()) continue;
        if (!fn(*go)) return false;
        const auto& children = go->m_transform->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) pending.push_back(it->get());
    }
    return true;
}

template <class T>
T* Component::GetComponent() const { return m_gameObject->GetComponent<T>(); }
template <class T>
std::vector<T*> Component::GetComponents() const { return m_gameObject->GetComponents<T>(); }
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const { return m_gameObject->GetComponentInChildren<T>(includeInactive); }
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const { return m_gameObject->GetComponentsInChildren<T>(includeInactive); }
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const { return m_gameObject->GetComponentInParent<T>(includeInactive); }

}  // namespace platform
