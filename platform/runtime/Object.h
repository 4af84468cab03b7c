#pragma once
// Base of every engine object: scene objects, components and assets.
//
// Ownership is single and explicit (a scene owns its roots, an object its components and
// children, the resource cache its assets). Everyone else holds a Ref<T>, which reads as
// empty once the object is destroyed. Each live object has a slot in the ObjectTable;
// destroying it bumps the slot's generation so every outstanding handle goes empty at once.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/SlotTable.h"
#include "platform/runtime/Lifecycle.h"

namespace platform {

class TypeInfo;
class GameObject;
const std::string& TypeNameOf(const TypeInfo& type);

using ObjectHandle = SlotHandle;

class Object {
public:
    using DeclaredType = Object;
    Object();
    explicit Object(std::string name);
    virtual ~Object();

    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return m_name; }
    virtual void name(std::string value) { m_name = std::move(value); }

    // Unique among the objects of this run (negative numbers, counting down).
    int GetInstanceID() const { return m_instanceId; }
    ObjectHandle handle() const { return m_handle; }

    // The registered type of this object; components and assets override through the
    // PLATFORM_OBJECT macro. Plain Objects answer with the "Object" record.
    virtual const TypeInfo& GetType() const;
    static const TypeInfo& StaticType();

    // Destroyed immediately or queued for the end of the frame; see World.
    bool IsDestroyed() const { return m_lifecycle.destroyed(); }
    bool IsDestroyPending() const { return m_lifecycle.destroyPending(); }
    // The whole of its lifecycle state (Lifecycle.h); the world moves it on.
    const Lifecycle& lifecycle() const { return m_lifecycle; }
    Lifecycle& lifecycle(WorldKey) { return m_lifecycle; }
    void MarkDestroyed(WorldKey) { MarkDestroyed(); }

    // Engine-wide operations on objects (forwarded to the current world).
    static void Destroy(Object* obj, float delaySeconds = 0.0f);
    static void DestroyImmediate(Object* obj);
    static void DontDestroyOnLoad(Object* obj);

    // Alive: not null and not destroyed; game code's "null or destroyed" test is !IsAlive(o).
    static bool IsAlive(const Object* obj) { return obj != nullptr && !obj->IsDestroyed(); }

protected:
    // Lets subclasses that own others (GameObject) mark themselves without going through World.
    void MarkDestroyed();

private:
    friend class ObjectTable;
    friend class GameObject;  // carries a replaced transform's state over to the new one
    std::string m_name;
    ObjectHandle m_handle;
    int m_instanceId = 0;
    Lifecycle m_lifecycle;
};

// The slot table behind Ref<T>. One per process: generations only ever grow, so a handle
// kept past the end of one test world can never match an object of the next.
class ObjectTable {
public:
    // Constant-initialised, so it exists before any object and costs no guard on access.
    static ObjectTable& Instance() { return s_instance; }
    Object* Resolve(ObjectHandle h) const { return m_table.Resolve(h); }
    std::size_t LiveCount() const { return m_table.LiveCount(); }

private:
    friend class Object;
    constexpr ObjectTable() = default;
    ObjectHandle Add(Object* obj) { return m_table.Add(obj); }
    void Remove(ObjectHandle h) { m_table.Remove(h); }
    static constinit ObjectTable s_instance;
    SlotTable<Object> m_table;
};

}  // namespace platform
