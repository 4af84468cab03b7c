/*
 * Copies an object hierarchy in passes: list and number the originals, build sleeping copies in a
 * staging scene, carry the field values over, then place the root so that it wakes. The order
 * matters, because references can be redirected only when all originals have ids and all copies
 * exist. CopyContext holds the mapping between the two sides, and Staging cleans up whatever never
 * gets placed. The public functions differ in the pose they pass to Copy; the component version
 * also asks it for one matching component.
 */
#include "platform/runtime/Instantiate.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/base/Log.h"
#include "platform/runtime/Assets.h"
#include "platform/runtime/BuildingScene.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Serialization.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/TypeRegistry.h"
#include "platform/runtime/World.h"

namespace platform {

namespace {

// Field values travel from original to copy through the field codecs. Every object gets an id:
// positive ones inside the copied hierarchy (resolved to the copies), negative ones outside it
// (resolved to the same objects again).
class CopyContext : public SerializeContext {
public:
    // The id is the slot in m_copies plus one, which keeps 0 free for null: an object with a
    // transform and one more component gets 1, 2 and 3. The slot stays empty until SetCopy fills
    // it. Number each original once, or the map and the slots drift apart.
    std::int64_t Inside(const Object* original) {
        const auto id = static_cast<std::int64_t>(m_copies.size() + 1);
        m_inside.emplace(original, id);
        m_copies.push_back(nullptr);
        return id;
    }
    void SetCopy(std::int64_t id, Object* copy) { m_copies[static_cast<std::size_t>(id - 1)] = copy; }
    // nullptr means either that the original is outside the hierarchy or that its copy has not
    // been made.
    Object* CopyOf(const Object* original) const {
        auto it = m_inside.find(original);
        return it == m_inside.end() ? nullptr : m_copies[static_cast<std::size_t>(it->second - 1)];
    }
    // Unlike LocalIdOf, this does not register an unknown object; it answers 0.
    std::int64_t IdOf(const Object* original) const {
        auto it = m_inside.find(original);
        return it == m_inside.end() ? 0 : it->second;
    }

    // Outside objects are numbered on first sight, -1, then -2, and keep their number when met
    // again.
    std::int64_t LocalIdOf(const Object* obj) override {
        if (obj == nullptr) return 0;
        if (auto it = m_inside.find(obj); it != m_inside.end()) return it->second;
        if (auto it = m_outside.find(obj); it != m_outside.end()) return it->second;
        m_outsideObjects.push_back(Ref<Object>(obj));
        const auto id = -static_cast<std::int64_t>(m_outsideObjects.size());
        m_outside.emplace(obj, id);
        return id;
    }
    // Reverses LocalIdOf: 3 reads slot 2 of m_copies, -2 reads slot 1 of the outside objects. Zero
    // and ids out of range give nullptr, as does an outside object destroyed in the meantime,
    // since it is held by Ref.
    Object* ResolveLocalId(std::int64_t id) override {
        if (id > 0 && static_cast<std::size_t>(id) <= m_copies.size()) return m_copies[static_cast<std::size_t>(id - 1)];
        if (id < 0 && static_cast<std::size_t>(-id) <= m_outsideObjects.size()) return m_outsideObjects[static_cast<std::size_t>(-id - 1)].get();
        return nullptr;
    }
    Object* LoadAsset(const std::string& path) override { return Assets::Load(path); }
    std::string AssetPathOf(const Object* obj) override { return Assets::PathOf(obj); }
    void Warn(const std::string& message) override { Log::Warning("Instantiate: " + message); }

private:
    std::unordered_map<const Object*, std::int64_t> m_inside;
    std::vector<Object*> m_copies;
    std::unordered_map<const Object*, std::int64_t> m_outside;
    std::vector<Ref<Object>> m_outsideObjects;
};

// The scene a copy is built in; whatever is still in it when it goes is destroyed unwoken.
class Staging {
public:
    explicit Staging(World& world) : m_scene("", -1), m_building(world, m_scene) {}
    ~Staging() {
        // After a normal copy End has already run through EndBuilding, so it has to bear a second
        // call. This path also covers an exception thrown midway.
        m_building.End();
        m_building.Discard();
    }
    Staging(const Staging&) = delete;
    Staging& operator=(const Staging&) = delete;
    void EndBuilding() { m_building.End(); }

private:
    // Declared before m_building, which is constructed with it and must be destroyed first.
    Scene m_scene;
    BuildingScene m_building;
};

// Both objects must be of the same type, as the fields of the source are used to read into the
// target. Each field is handled on its own: one that fails is reported and the rest are still
// copied.
void CopyFields(const Object& from, Object& to, CopyContext& ctx) {
    for (const FieldInfo* f : from.GetType().AllFields()) {
        try {
            nlohmann::json value = f->write(from, ctx);
            if (!f->read(to, value, ctx)) ctx.Warn("the field " + f->name + " of " + from.GetType().name() + " could not be copied");
        } catch (const std::exception& e) {
            ctx.Warn("the field " + f->name + " of " + from.GetType().name() + " could not be copied: " + e.what());
        }
    }
}

// A null position or rotation means the original's own. When find and found are given, found
// receives the copy of that one object.
GameObject* Copy(const GameObject* original, Transform* parent, bool worldSpace, const Vector3* position,
                 const Quaternion* rotation, const Object* find, Ref<Object>* found) {
    if (!Object::IsAlive(original)) {
        Log::Error("The Object you want to instantiate is null.");
        return nullptr;
    }
    World& world = World::Current();
    if (parent != nullptr && parent->IsDestroyed()) parent = nullptr;

    // The originals, parents before children, inactive ones too.
    std::vector<const GameObject*> originals;
    original->VisitSelfAndChildren(true, [&](const GameObject& g) {
        originals.push_back(&g);
        return true;
    });
    CopyContext ctx;
    // Every original is numbered before any field is written. Otherwise a reference to a later
    // object would be taken for an outside one and the copy would keep pointing at the original.
    for (const GameObject* g : originals) {
        ctx.Inside(g);
        for (auto& c : g->components())
            if (!c->IsDestroyed()) ctx.Inside(c.get());
    }

    Staging staging(world);
    std::vector<std::pair<const Object*, Object*>> pairs;  // transforms and components, to copy fields
    GameObject* root = nullptr;
    for (const GameObject* g : originals) {
        // The list has parents before children, so the parent's copy exists by now. The top object
        // gets none, even when its original has a parent.
        auto* parentCopy = g == original ? nullptr : static_cast<GameObject*>(ctx.CopyOf(g->parentObject()));
        GameObject* copy = GameObject::Create(g == original ? g->name() + "(Clone)" : g->name(),
                                              parentCopy != nullptr ? parentCopy->transform() : nullptr);
        if (root == nullptr) root = copy;
        copy->tag(g->tag());
        copy->layer(g->layer());
        if (!g->activeSelf()) copy->SetActive(false);
        // Done before the transform's copy is recorded below, because replacing it frees the plain
        // one.
        if (&g->transform()->GetType() != &copy->transform()->GetType()) copy->ReplaceTransform(g->transform()->GetType());
        ctx.SetCopy(ctx.IdOf(g), copy);
        ctx.SetCopy(ctx.IdOf(g->transform()), copy->transform());
        pairs.emplace_back(g->transform(), copy->transform());
        for (auto& c : g->components()) {
            if (c->IsDestroyed() || c.get() == g->transform()) continue;
            const TypeInfo& type = c->GetType();
            std::unique_ptr<Object> made = type.Create();
            auto* comp = dynamic_cast<Component*>(made.get());
            if (comp == nullptr) {
                ctx.Warn("the component " + type.name() + " on " + g->name() + " cannot be made; the copy goes without it");
                // The id keeps its empty slot, so references to this component become null in the
                // copy.
                continue;
            }
            made.release();
            copy->AttachComponent(std::unique_ptr<Component>(comp), false);
            ctx.SetCopy(ctx.IdOf(c.get()), comp);
            pairs.emplace_back(c.get(), comp);
        }
    }
    // Ends building before creationScene is asked for below, so that the copy is not sent back to
    // the staging scene.
    staging.EndBuilding();
    // Runs when all copies exist, so references in either direction resolve, and before placement,
    // so callbacks see the copied values on waking.
    for (auto& [from, to] : pairs) CopyFields(*from, *to, ctx);
    if (find != nullptr && found != nullptr) *found = Ref<Object>(ctx.CopyOf(find));

    // Pose, then placement: the copy wakes when it lands under an active parent or in a loaded scene.
    Transform* t = root->transform();
    const Transform* source = original->transform();
    // World placement applies when a position is given, when there is no parent, or on request. In
    // the remaining case the copied local pose is kept under the new parent.
    const bool setWorld = position != nullptr || parent == nullptr || worldSpace;
    if (setWorld) {
        t->position(position != nullptr ? *position : source->position());
        t->rotation(rotation != nullptr ? *rotation : source->rotation());
        // The copy is still a root here, so its local scale is its world scale: a local scale of 2
        // under a parent scaled by 3 becomes 6.
        if (worldSpace && position == nullptr) t->localScale(source->lossyScale());
    }
    // Waking may run code that destroys the copy; the Ref then reads as empty and the caller gets
    // nullptr instead of a stale pointer.
    Ref<GameObject> keep(root);
    if (parent != nullptr)
        t->SetParent(parent, setWorld);
    else
        SceneManager::MoveGameObjectToScene(root, &world.creationScene());
    return keep.get();
}

}  // namespace

GameObject* Instantiate(const GameObject* original, Transform* parent, bool instantiateInWorldSpace) {
    return Copy(original, parent, instantiateInWorldSpace, nullptr, nullptr, nullptr, nullptr);
}

GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation, Transform* parent) {
    // The false has no bearing on the pose, as a given position is always in world space; it does
    // keep the original's local scale from being replaced by its world scale.
    return Copy(original, parent, false, &position, &rotation, nullptr, nullptr);
}

// Copies the whole object, then answers the component matching the original. A nullptr does not
// prove that nothing was copied: the object can exist without this component.
Component* InstantiateComponent(const Component* original, Transform* parent, bool instantiateInWorldSpace,
                                const Vector3* position, const Quaternion* rotation) {
    if (!Object::IsAlive(original) || original->gameObject() == nullptr) {
        Log::Error("The Object you want to instantiate is null.");
        return nullptr;
    }
    Ref<Object> found;
    GameObject* copy = Copy(original->gameObject(), parent, instantiateInWorldSpace, position, rotation, original, &found);
    if (copy == nullptr) return nullptr;
    return static_cast<Component*>(found.get());  // empty when the copy destroyed it while waking
}

}  // namespace platform
