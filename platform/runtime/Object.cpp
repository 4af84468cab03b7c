#include "platform/runtime/Object.h"

#include <cassert>

#include "platform/runtime/TypeRegistry.h"
#include "platform/runtime/World.h"

namespace platform {

namespace {
int g_nextInstanceId = 0;
}

constinit ObjectTable ObjectTable::s_instance;

ObjectHandle ObjectTable::Add(Object* obj) {
    if (m_slots.empty()) m_slots.push_back(Slot{});
    std::uint32_t slot;
    if (!m_free.empty()) {
        slot = m_free.back();
        m_free.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(m_slots.size());
        m_slots.push_back(Slot{});
    }
    Slot& s = m_slots[slot];
    s.object = obj;
    if (++s.generation == 0) s.generation = 1;  // 0 is the null handle's
    return ObjectHandle{slot, s.generation};
}

void ObjectTable::Remove(ObjectHandle h) {
    if (h.slot == 0 || h.slot >= m_slots.size()) return;
    Slot& s = m_slots[h.slot];
    if (s.generation != h.generation) return;
    s.object = nullptr;
    // Bump now so outstanding handles go empty at once; the next Add bumps again.
    if (++s.generation == 0) s.generation = 1;
    m_free.push_back(h.slot);
}

Object::Object() : Object(std::string()) {}

Object::Object(std::string name) : m_name(std::move(name)) {
    m_handle = ObjectTable::Instance().Add(this);
    m_instanceId = --g_nextInstanceId;
}

Object::~Object() {
    if (!m_destroyed) ObjectTable::Instance().Remove(m_handle);
}

void Object::MarkDestroyed() {
    if (m_destroyed) return;
    m_destroyed = true;
    ObjectTable::Instance().Remove(m_handle);
}

const TypeInfo& Object::StaticType() {
    static const TypeInfo& info = TypeRegistry::Instance().Declare<Object, Object>("Object");
    return info;
}

const TypeInfo& Object::GetType() const { return StaticType(); }

void Object::Destroy(Object* obj, float delaySeconds) {
    if (obj == nullptr) return;
    World::Current().Destroy(obj, delaySeconds);
}

void Object::DestroyImmediate(Object* obj) {
    if (obj == nullptr) return;
    World::Current().DestroyImmediate(obj);
}

void Object::DontDestroyOnLoad(Object* obj) {
    if (obj == nullptr) return;
    World::Current().DontDestroyOnLoad(obj);
}

}  // namespace platform
