/*
 * Answers for a component by asking its owning object for the transform, name, tag and siblings. A
 * component without an object gets null, false or "Untagged" instead.
 */
#include "platform/runtime/Component.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"

namespace platform {

Component::~Component() = default;

Transform* Component::transform() const { return m_gameObject ? m_gameObject->transform() : nullptr; }

void Component::name(std::string value) {
    // The object gets a copy, since the text is still needed for the component's own name below.
    if (m_gameObject) m_gameObject->name(value);
    Object::name(std::move(value));
}

const std::string& Component::tag() const {
    // Static, so the returned reference outlives the call.
    static const std::string untagged = "Untagged";
    return m_gameObject ? m_gameObject->tag() : untagged;
}

void Component::tag(std::string value) {
    if (m_gameObject) m_gameObject->tag(std::move(value));
}

bool Component::CompareTag(std::string_view t) const { return m_gameObject && m_gameObject->CompareTag(t); }

bool Component::isActiveAndEnabled() const {
    return m_gameObject && m_gameObject->activeInHierarchy() && IsEnabledSelf() && !IsDestroyed();
}

Component* Component::GetComponent(std::string_view typeName) const {
    return m_gameObject ? m_gameObject->GetComponent(typeName) : nullptr;
}

}  // namespace platform
