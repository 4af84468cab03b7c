/*
 * Gives each object its table slot and instance id at construction, and takes the slot back once,
 * on being marked destroyed or else in the destructor. Destroy requests go to the current world.
 */
#include "platform/runtime/Object.h"

#include <cassert>

#include "platform/runtime/TypeRegistry.h"
#include "platform/runtime/World.h"

namespace platform {

namespace {
int g_nextInstanceId = 0;
}

constinit ObjectTable ObjectTable::s_instance;

Object::Object() : Object(std::string()) {}

Object::Object(std::string name) : m_name(std::move(name)) {
    m_handle = ObjectTable::Instance().Add(this);
    // Decremented before use: the first object gets -1, the next -2.
    m_instanceId = --g_nextInstanceId;
}

Object::~Object() {
    if (!IsDestroyed()) ObjectTable::Instance().Remove(m_handle);
}

void Object::MarkDestroyed() {
    // False on a second call, so the slot is not removed twice.
    if (!m_lifecycle.MarkDestroyed()) return;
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
