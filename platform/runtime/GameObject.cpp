/*
 * Builds, changes, finds and takes apart the nodes of the scene hierarchy. Ownership runs
 * downward: a scene holds its roots, a transform holds its child objects, and an object holds its
 * components, with its transform in the first slot. Create gives a new object to its owner before
 * the world refreshes its active state, and SetActive ends in the same world call. Adding a
 * component by name or type leads to AttachComponent or, for a derived transform, to
 * ReplaceTransform. The static lookups walk the loaded scenes root by root.
 */
#include "platform/runtime/GameObject.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/World.h"

namespace platform {

// The other methods use m_transform without a null check, so it is made here, before anything else
// can see the object.
GameObject::GameObject(std::string name) : Object(std::move(name)) {
    auto t = std::make_unique<Transform>();
    t->m_gameObject = this;
    t->Object::name(this->name());
    m_transform = t.get();
    m_components.push_back(std::move(t));
}

GameObject::~GameObject() {
    // Children go first (they are owned by our transform), then the components in reverse. The
    // subtree is taken apart without recursion, as hierarchies may be thousands deep: every
    // descendant is moved out level by level, then freed from the deepest up.
    std::vector<std::unique_ptr<GameObject>> below;
    for (auto& c : m_transform->m_children) below.push_back(std::move(c));
    m_transform->m_children.clear();
    // Indexed rather than iterated, because the loop appends to the vector it walks. With A over B
    // over C, destroying A gathers B, then C; C is freed first, and B then has no children left,
    // so its own destructor does not go deeper.
    for (std::size_t i = 0; i < below.size(); ++i) {
        Transform* t = below[i]->m_transform;
        for (auto& c : t->m_children) below.push_back(std::move(c));
        t->m_children.clear();
    }
    while (!below.empty()) below.pop_back();
    while (!m_components.empty()) m_components.pop_back();
}

// A destroyed parent counts as none, and the object then becomes a root. RefreshActive runs once
// the object has its place, as being active in the hierarchy depends on the ancestors.
GameObject* GameObject::Create(std::string name, Transform* parent) {
    World& world = World::Current();
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* go = owned.get();
    if (parent != nullptr && !parent->IsDestroyed()) {
        parent->InsertChild(std::move(owned), -1);
    } else {
        world.creationScene().InsertRoot(std::move(owned));
    }
    world.RefreshActive(go);
    return go;
}

// Climbs to the root, since m_scene is kept on roots alone; the cost grows with depth. The answer
// is nullptr while the root belongs to no scene.
Scene* GameObject::scene() const {
    const GameObject* root = this;
    while (root->m_transform->parent() != nullptr) root = root->m_transform->parent()->gameObject();
    return root->m_scene;
}

GameObject* GameObject::parentObject() const {
    Transform* p = m_transform->parent();
    return p ? p->gameObject() : nullptr;
}

// A value out of range is logged and the former layer stays.
void GameObject::layer(int value) {
    if (value < 0 || value > 31) {
        Log::Error("A game object can only be in one layer. The layer needs to be in the range [0...31]");
        return;
    }
    m_layer = value;
}

// Stores this object's own switch and leaves the effect on the hierarchy to the world. Setting the
// value it already has does nothing.
void GameObject::SetActive(bool value) {
    if (IsDestroyed() || m_activeSelf == value) return;
    m_activeSelf = value;
    World::Current().RefreshActive(this);
}

Component* GameObject::AddComponent(std::string_view typeName) {
    const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
    if (type == nullptr || !type->IsA(Component::StaticType())) {
        Log::Error("AddComponent: there is no component type named \"" + std::string(typeName) + "\"");
        return nullptr;
    }
    return AddComponentOfType(*type);
}

// Plain components are created and attached awake. A transform type either replaces the current
// transform or is refused: asking for the base type, or for a kind the object already has, is an
// error here, whereas ReplaceTransform answers the current one.
Component* GameObject::AddComponentOfType(const TypeInfo& type) {
    if (IsDestroyed()) return nullptr;
    if (type.IsA(Transform::StaticType())) {
        // Adding a derived transform (data files name "RectTransform") replaces the plain one.
        if (&type != &Transform::StaticType() && !m_transform->GetType().IsA(type)) return ReplaceTransform(type);
        Log::Error("AddComponent: an object has exactly one transform");
        return nullptr;
    }
    std::unique_ptr<Object> obj = type.Create();
    auto* comp = dynamic_cast<Component*>(obj.get());
    if (comp == nullptr) {
        Log::Error("AddComponent: the type \"" + type.name() + "\" cannot be created");
        return nullptr;
    }
    // Released after the cast has succeeded, so that on the failure path above obj still frees
    // whatever was created.
    obj.release();
    return AttachComponent(std::unique_ptr<Component>(comp), true);
}

// Builds the new transform beside the old one, moves the state across, then swaps it into the same
// slot. The parent's list holds game objects, not transforms, so the sibling order needs no
// change.
Transform* GameObject::ReplaceTransform(const TypeInfo& type) {
    if (IsDestroyed() || !type.IsA(Transform::StaticType())) return nullptr;
    if (m_transform->GetType().IsA(type)) return m_transform;
    std::unique_ptr<Object> obj = type.Create();
    auto* made = dynamic_cast<Transform*>(obj.get());
    if (made == nullptr) return nullptr;
    obj.release();
    std::unique_ptr<Component> fresh(made);
    Transform* old = m_transform;
    made->m_gameObject = this;
    made->Object::name(name());
    made->m_lifecycle.AdoptCallbackState(old->lifecycle());
    made->m_parent = old->m_parent;
    made->m_children = std::move(old->m_children);
    // The children still point at the old transform, which is freed by the swap below; they must
    // be redirected first.
    for (auto& child : made->m_children) child->m_transform->m_parent = made;
    made->m_localPosition = old->m_localPosition;
    made->m_localRotation = old->m_localRotation;
    made->m_localScale = old->m_localScale;
    made->m_localEulerHint = old->m_localEulerHint;
    made->m_hasEulerHint = old->m_hasEulerHint;
    // The assignment frees the old transform at once, so everything needed from it has to be read
    // before this loop.
    for (auto& c : m_components)
        if (c.get() == old) c = std::move(fresh);  // the old transform goes here
    m_transform = made;
    made->MarkChanged();
    return made;
}

// Takes ownership of a component, which must not be null. With wake false the world is not told
// about it, which lets a hierarchy be put together before any callbacks run.
Component* GameObject::AttachComponent(std::unique_ptr<Component> component, bool wake) {
    Component* c = component.get();
    c->m_gameObject = this;
    c->Object::name(name());
    m_components.push_back(std::move(component));
    m_transform->OnComponentsChanged();
    if (wake) World::Current().OnComponentAdded(c);
    return c;
}

// Searches in list order. A base type shared by every component therefore finds the transform, as
// it sits first.
Component* GameObject::GetComponent(std::string_view typeName) const {
    for (auto& c : m_components)
        if (!c->IsDestroyed() && c->GetType().IsA(typeName)) return c.get();
    return nullptr;
}

std::vector<Component*> GameObject::GetComponents(std::string_view typeName) const {
    std::vector<Component*> out;
    for (auto& c : m_components)
        if (!c->IsDestroyed() && c->GetType().IsA(typeName)) out.push_back(c.get());
    return out;
}

std::unique_ptr<GameObject> GameObject::TakeFromOwner(WorldKey) {
    if (Transform* p = m_transform->m_parent) return p->TakeChild(this);
    if (m_scene != nullptr) return m_scene->TakeRoot(this);
    return nullptr;
}

// Answers nullptr when the component is not on this object. The others keep their order, and the
// transform is notified after the list has changed.
std::unique_ptr<Component> GameObject::TakeComponent(Component* c) {
    auto it = std::find_if(m_components.begin(), m_components.end(), [&](auto& p) { return p.get() == c; });
    if (it == m_components.end()) return nullptr;
    std::unique_ptr<Component> out = std::move(*it);
    m_components.erase(it);
    m_transform->OnComponentsChanged();
    return out;
}

namespace {
// Returning false from the visitor ends the walk at the first match. Inactive subtrees are passed
// over, so an inactive root gives nullptr.
GameObject* FindByName(const GameObject& go, std::string_view name) {
    GameObject* found = nullptr;
    go.VisitSelfAndChildren(false, [&](const GameObject& g) {
        if (g.name() == name) found = const_cast<GameObject*>(&g);
        return found == nullptr;
    });
    return found;
}
}  // namespace

GameObject* GameObject::Find(std::string_view nameOrPath) {
    World& world = World::Current();
    if (nameOrPath.find('/') != std::string_view::npos) {
        std::string_view path = nameOrPath;
        bool fromRoot = path.front() == '/';
        if (fromRoot) path.remove_prefix(1);
        // Splits off the root's name: "/A/B/C" gives first "A" and rest "B/C", while "/A" gives
        // "A" and an empty rest, which means the root itself.
        auto slash = path.find('/');
        std::string_view first = path.substr(0, slash);
        std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        for (Scene* s : world.loadedScenes())
            for (auto& root : s->roots()) {
                if (root->IsDestroyed()) continue;
                if (root->name() == first) {
                    GameObject* hit = rest.empty() ? root.get() : nullptr;
                    if (!rest.empty())
                        if (Transform* t = root->transform()->Find(rest)) hit = t->gameObject();
                    // An inactive hit does not end the search; a later root of the same name may
                    // still match.
                    if (hit != nullptr && hit->activeInHierarchy()) return hit;
                }
                if (!fromRoot)
                    // A relative path may start anywhere below the roots.
                    if (Transform* t = root->transform()->Find(nameOrPath); t && t->gameObject()->activeInHierarchy())
                        return t->gameObject();
            }
        return nullptr;
    }
    for (Scene* s : world.loadedScenes())
        for (auto& root : s->roots())
            if (!root->IsDestroyed())
                if (GameObject* g = FindByName(*root, nameOrPath)) return g;
    return nullptr;
}

// Gathers every match and takes the first, so it costs as much as the full search.
GameObject* GameObject::FindWithTag(std::string_view tag) {
    auto all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (Scene* s : World::Current().loadedScenes())
        for (auto& root : s->roots())
            if (!root->IsDestroyed())
                root->VisitSelfAndChildren(false, [&](const GameObject& g) {
                    if (g.CompareTag(tag)) out.push_back(const_cast<GameObject*>(&g));
                    return true;
                });
    return out;
}

}  // namespace platform
