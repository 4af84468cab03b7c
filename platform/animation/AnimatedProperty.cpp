/*
 * Turns a curve's text address into a live target and writes numbers to it. Parse splits the
 * property into field and channel and checks it without needing an object, which lets clips be
 * validated when they are made. Bind runs Parse again and finds the object, and Apply writes
 * through what Bind kept. Until a Bind succeeds, Apply does nothing.
 */
#include "platform/animation/AnimatedProperty.h"

#include <nlohmann/json.hpp>

#include "platform/animation/AnimationClip.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Serialization.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/TypeRegistry.h"

namespace platform {

namespace {
// Both letter sets share the numbers, so .a and .w are each 3. An unknown letter gives -2, since
// -1 already means that the property has no channel.
int ChannelOf(char c) {
    switch (c) {
        case 'x': case 'r': return 0;
        case 'y': case 'g': return 1;
        case 'z': case 'b': return 2;
        case 'w': case 'a': return 3;
        default: return -2;
    }
}

// Works on a copy and changes one axis, so the other two keep what the caller read. The last
// branch counts on Parse having limited the channel to 0..2.
Vector3 WithChannel(Vector3 v, int channel, float value) {
    if (channel == 0) v.x = value;
    else if (channel == 1) v.y = value;
    else v.z = value;
    return v;
}
}  // namespace

// The outputs count only when the result is true, as some are written before a check fails.
bool AnimatedProperty::Parse(std::string_view component, std::string_view property, Kind& kind, std::string& field, int& channel,
                             std::string& why) {
    channel = -1;
    field = std::string(property);
    if (const auto dot = property.rfind('.'); dot != std::string_view::npos) {
        // The channel must be exactly one letter after the last dot: "localScale.y" has its dot at
        // 10 and a size of 12, so 10 + 2 matches and gives localScale with channel 1. "active" has
        // no dot and keeps -1.
        if (dot + 2 != property.size() || ChannelOf(property[dot + 1]) < 0) {
            why = "\"" + std::string(property) + "\" ends in a channel other than x, y, z, w or r, g, b, a";
            return false;
        }
        channel = ChannelOf(property[dot + 1]);
        field = std::string(property.substr(0, dot));
    }
    if (component == "GameObject") {
        if (field != "active" || channel != -1) {
            why = "an object's only animated value is \"active\"";
            return false;
        }
        kind = Kind::Active;
        return true;
    }
    if (component == "Transform") {
        if (field == "localPosition") kind = Kind::LocalPosition;
        else if (field == "localScale") kind = Kind::LocalScale;
        else if (field == "localEulerAngles") kind = Kind::LocalEulerAngles;
        else {
            why = "a transform animates localPosition, localScale or localEulerAngles, not \"" + field + "\"";
            return false;
        }
        // Refuses a whole vector (-1) and a fourth channel (3), neither of which is an axis of a
        // Vector3.
        if (channel < 0 || channel > 2) {
            why = "a transform's values are animated one axis at a time (.x, .y or .z)";
            return false;
        }
        return true;
    }
    // The type and the field have to be registered by now, so a clip that animates a component
    // passes only after that registration. Whether the channel suits the field is not checked
    // here; Apply finds that out from the value.
    const TypeInfo* type = TypeRegistry::Instance().Find(component);
    if (type == nullptr) {
        why = "there is no component type \"" + std::string(component) + "\"";
        return false;
    }
    if (type->FindField(field) == nullptr) {
        why = "the component " + type->name() + " has no field \"" + field + "\"";
        return false;
    }
    kind = Kind::Field;
    return true;
}

bool AnimatedProperty::Bind(GameObject* root, const AnimationCurveBinding& binding) {
    // Cleared first, so an early return leaves the property unbound even if it was bound before.
    m_target = nullptr;
    m_field = nullptr;
    std::string field, why;
    if (root == nullptr || !Parse(binding.component, binding.property, m_kind, field, m_channel, why)) return false;
    Transform* t = binding.path.empty() ? root->transform() : root->transform()->Find(binding.path);
    if (t == nullptr) return false;
    switch (m_kind) {
        case Kind::Active: m_target = t->gameObject(); break;
        case Kind::LocalPosition:
        case Kind::LocalScale:
        case Kind::LocalEulerAngles: m_target = t; break;
        case Kind::Field: {
            Component* c = t->gameObject()->GetComponent(binding.component);
            if (c == nullptr) return false;
            m_field = c->GetType().FindField(field);
            if (m_field == nullptr) return false;
            // Set last, so a bound Field property has the m_field that Apply dereferences.
            m_target = c;
            break;
        }
    }
    return bound();
}

void AnimatedProperty::Apply(float value) const {
    Object* target = m_target.get();
    if (target == nullptr) return;
    switch (m_kind) {
        case Kind::Active: static_cast<GameObject*>(target)->SetActive(value >= 0.5f); return;
        case Kind::LocalPosition: {
            auto* t = static_cast<Transform*>(target);
            // Reads the present vector and replaces one axis, so separate curves for x and y on
            // the same transform do not undo each other.
            t->localPosition(WithChannel(t->localPosition(), m_channel, value));
            return;
        }
        case Kind::LocalScale: {
            auto* t = static_cast<Transform*>(target);
            t->localScale(WithChannel(t->localScale(), m_channel, value));
            return;
        }
        case Kind::LocalEulerAngles: {
            auto* t = static_cast<Transform*>(target);
            t->localEulerAngles(WithChannel(t->localEulerAngles(), m_channel, value));
            return;
        }
        case Kind::Field: {
            // Through the field's data form, so any number, vector or colour field works.
            SerializeContext ctx;
            nlohmann::json j = m_field->write(*target, ctx);
            if (m_channel < 0 && j.is_number()) {
                // An integer field stays an integer: the value is cut toward zero, so 2.9 is
                // stored as 2.
                if (j.is_number_integer()) j = static_cast<int>(value);
                else j = value;
            } else if (m_channel >= 0 && j.is_array() && static_cast<std::size_t>(m_channel) < j.size()) {
                // The size test above matters for .a, index 3: it fits a colour of four numbers
                // but not a vector of three.
                j[static_cast<std::size_t>(m_channel)] = value;
            } else if (j.is_boolean()) {
                j = value >= 0.5f;
            } else {
                // No other form of value can take the number, so the field is left unchanged.
                return;
            }
            m_field->read(*target, j, ctx);
            return;
        }
    }
}

}  // namespace platform
