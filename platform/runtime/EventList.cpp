/*
 * Turns the listeners that data files bind to an event into calls, and back into JSON. Reading
 * resolves each target through the context, then asks the type registry what argument the named
 * method takes so the constant can be converted to that type. Invoking finds the object to call,
 * picks the argument and calls the method by name; the event's code listeners run only when that
 * pass reports that the list still exists. Writing stores a target or object argument as a local
 * id or an asset path, and as null when it has neither.
 */
#include "platform/runtime/EventList.h"

#include <nlohmann/json.hpp>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Messages.h"
#include "platform/runtime/ObjectLog.h"
#include "platform/runtime/Serialization.h"
#include "platform/runtime/TypeRegistry.h"

namespace platform {

namespace {

// Only an array of exactly n numbers passes. On false the first entries of out may already be
// written, so callers must drop the buffer.
bool ReadFloats(const nlohmann::json& j, std::size_t n, float* out) {
    if (!j.is_array() || j.size() != n) return false;
    for (std::size_t i = 0; i < n; ++i) {
        if (!j[i].is_number()) return false;
        out[i] = j[i].get<float>();
    }
    return true;
}

// A constant argument as the method expects it; without a known method, by the form of the value.
bool ArgumentFromJson(const nlohmann::json& j, ArgKind kind, SerializeContext& ctx, Variant& out) {
    // Scratch space for the widest kinds, four floats; the narrower vectors use only its first
    // entries.
    float f[4];
    switch (kind) {
        // None leaves the switch and falls to the guessing below, so a method known to take no
        // argument still gets its constant parsed by form.
        case ArgKind::None:
            break;
        case ArgKind::Bool:
            if (!j.is_boolean()) return false;
            out = j.get<bool>();
            return true;
        case ArgKind::Int:
            if (!j.is_number_integer()) return false;
            out = j.get<int>();
            return true;
        case ArgKind::Float:
            if (!j.is_number()) return false;
            out = j.get<float>();
            return true;
        case ArgKind::String:
            if (!j.is_string()) return false;
            out = j.get<std::string>();
            return true;
        case ArgKind::Vector2:
            if (!ReadFloats(j, 2, f)) return false;
            out = Vector2(f[0], f[1]);
            return true;
        case ArgKind::Vector3:
            if (!ReadFloats(j, 3, f)) return false;
            out = Vector3(f[0], f[1], f[2]);
            return true;
        case ArgKind::Vector4:
            if (!ReadFloats(j, 4, f)) return false;
            out = Vector4(f[0], f[1], f[2], f[3]);
            return true;
        case ArgKind::Quaternion:
            if (!ReadFloats(j, 4, f)) return false;
            out = Quaternion(f[0], f[1], f[2], f[3]);
            return true;
        case ArgKind::Color:
            if (!ReadFloats(j, 4, f)) return false;
            out = Color(f[0], f[1], f[2], f[3]);
            return true;
        // A reference that has the right form but resolves to nothing still succeeds, with an
        // empty handle. Only a value of the wrong form is refused. When both keys are usable,
        // "ref" wins over "asset".
        case ArgKind::Object: {
            if (j.is_null()) {
                out = ObjectHandle{};
                return true;
            }
            if (!j.is_object()) return false;
            Object* o = nullptr;
            if (auto it = j.find("ref"); it != j.end() && it->is_number_integer())
                o = ctx.ResolveLocalId(it->get<std::int64_t>());
            else if (auto a = j.find("asset"); a != j.end() && a->is_string())
                o = ctx.LoadAsset(a->get<std::string>());
            else
                return false;
            out = o != nullptr ? o->handle() : ObjectHandle{};
            return true;
        }
    }
    // The method is unknown here: go by the value's own form.
    if (j.is_boolean()) return ArgumentFromJson(j, ArgKind::Bool, ctx, out);
    // Integers must be tested before numbers, because is_number is true for both: 3 becomes an Int
    // and 3.0 a Float. Each of these calls passes a definite kind, so the recursion goes one level
    // deep and ends inside the switch.
    if (j.is_number_integer()) return ArgumentFromJson(j, ArgKind::Int, ctx, out);
    if (j.is_number()) return ArgumentFromJson(j, ArgKind::Float, ctx, out);
    if (j.is_string()) return ArgumentFromJson(j, ArgKind::String, ctx, out);
    if (j.is_array() && j.size() == 2) return ArgumentFromJson(j, ArgKind::Vector2, ctx, out);
    if (j.is_array() && j.size() == 3) return ArgumentFromJson(j, ArgKind::Vector3, ctx, out);
    // Four numbers are taken as a Vector4 here; a Quaternion or Color comes out only when the
    // method's kind is known.
    if (j.is_array() && j.size() == 4) return ArgumentFromJson(j, ArgKind::Vector4, ctx, out);
    if (j.is_object() || j.is_null()) return ArgumentFromJson(j, ArgKind::Object, ctx, out);
    return false;
}

// The inverse of ArgumentFromJson. Vector2(1, 2) becomes [1, 2], while the doubled braces around
// "ref" and "asset" build an object with one key. An empty Variant, a destroyed object and one
// with neither local id nor asset path all become null.
nlohmann::json ArgumentToJson(const Variant& v, SerializeContext& ctx) {
    struct Visitor {
        SerializeContext& ctx;
        nlohmann::json operator()(std::monostate) const { return nullptr; }
        nlohmann::json operator()(bool b) const { return b; }
        nlohmann::json operator()(int i) const { return i; }
        nlohmann::json operator()(float f) const { return f; }
        nlohmann::json operator()(const std::string& s) const { return s; }
        nlohmann::json operator()(const Vector2& a) const { return {a.x, a.y}; }
        nlohmann::json operator()(const Vector3& a) const { return {a.x, a.y, a.z}; }
        nlohmann::json operator()(const Vector4& a) const { return {a.x, a.y, a.z, a.w}; }
        nlohmann::json operator()(const Quaternion& a) const { return {a.x, a.y, a.z, a.w}; }
        nlohmann::json operator()(const Color& a) const { return {a.r, a.g, a.b, a.a}; }
        nlohmann::json operator()(ObjectHandle h) const {
            Object* o = ObjectTable::Instance().Resolve(h);
            if (o == nullptr) return nullptr;
            if (auto id = ctx.LocalIdOf(o); id != 0) return {{"ref", id}};
            if (auto path = ctx.AssetPathOf(o); !path.empty()) return {{"asset", path}};
            return nullptr;
        }
    };
    return std::visit(Visitor{ctx}, v);
}

// What kind of argument the listener's method takes, when that can be told from the data.
ArgKind ExpectedArgument(const Object* target, const std::string& component, const std::string& method, bool& known) {
    // known separates a method that was found and takes no argument from one that was not found;
    // both answer None. A component name decides the type even when the target is null, and the
    // target's own type counts only without one.
    known = false;
    const TypeInfo* type = nullptr;
    if (!component.empty())
        type = TypeRegistry::Instance().Find(component);
    else if (target != nullptr)
        type = &target->GetType();
    if (type == nullptr) return ArgKind::None;
    const MethodInfo* m = type->FindMethod(method);
    if (m == nullptr) return ArgKind::None;
    known = true;
    return m->arg;
}

// Finds the object the method is called on. With a component name, a GameObject is searched for
// that component; a Component answers itself when it is of that type, otherwise its game object is
// searched. Other objects must be of the named type themselves. The target must not be null when a
// name is given, since the last line reads its type.
Object* Receiver(Object* target, const std::string& component) {
    if (component.empty()) return target;
    if (auto* go = dynamic_cast<GameObject*>(target)) return go->GetComponent(component);
    if (auto* c = dynamic_cast<Component*>(target)) {
        if (c->GetType().IsA(component)) return c;
        return c->gameObject() != nullptr ? c->gameObject()->GetComponent(component) : nullptr;
    }
    return target->GetType().IsA(component) ? target : nullptr;
}

}  // namespace

// An index past the end is ignored. Later listeners move down by one, so indices held by the
// caller shift.
void EventListBase::RemovePersistentListener(std::size_t index) {
    if (index < m_persistent.size()) m_persistent.erase(m_persistent.begin() + static_cast<std::ptrdiff_t>(index));
}

// True also covers an empty list, so the code listeners still get their turn.
bool EventListBase::InvokePersistent(const Variant* eventValue) const {
    if (m_persistent.empty()) return true;
    // A listener may change this list (or destroy its holder); work from a copy.
    LifeWatch::Scope alive(m_watch);
    // A listener removed during this pass is still called, and one added waits for the next
    // invoke.
    const std::vector<PersistentListener> listeners = m_persistent;
    for (const PersistentListener& l : listeners) {
        // Resolved anew for each listener, so a target destroyed by an earlier call in this same
        // pass is skipped.
        Object* target = l.target.get();
        if (target == nullptr || l.method.empty()) continue;
        Object* receiver = Receiver(target, l.component);
        if (receiver == nullptr) {
            Log::Error("Event listener: no component " + l.component + " on " + target->name() + " to call " + l.method, target);
            continue;
        }
        // The constant comes first, then the event's value, then an empty Variant. With an event
        // value of 0.5 and a constant of 2, the method receives 2.
        const Variant arg = l.hasArgument ? l.argument : (eventValue != nullptr ? *eventValue : Variant{});
        CallMethod(*receiver, l.method, arg);
        // Must follow each call: after false the caller may not touch the list or its members
        // again.
        if (alive.ended()) return false;
    }
    return true;
}

void EventList::Invoke() {
    // m_code is a member of this list, so it may be reached only while the list is alive.
    if (InvokePersistent(nullptr)) m_code.Raise();
}

// Null means no listeners and clears the list. On false, out keeps the listeners it had, because
// entries are gathered in a local vector first.
bool ReadPersistentListeners(const nlohmann::json& j, EventListBase& out, SerializeContext& ctx) {
    if (j.is_null()) {
        out.ClearPersistentListeners();
        return true;
    }
    if (!j.is_array()) return false;
    std::vector<PersistentListener> read;
    for (const auto& e : j) {
        if (!e.is_object()) return false;
        PersistentListener l;
        // A missing or null target is accepted: the listener stays in the list and is skipped on
        // invoke.
        if (auto t = e.find("target"); t != e.end() && !t->is_null()) {
            if (!t->is_object()) return false;
            Object* o = nullptr;
            if (auto r = t->find("ref"); r != t->end() && r->is_number_integer())
                o = ctx.ResolveLocalId(r->get<std::int64_t>());
            else if (auto a = t->find("asset"); a != t->end() && a->is_string())
                o = ctx.LoadAsset(a->get<std::string>());
            else
                return false;
            l.target = Ref<Object>(o);
        }
        if (auto c = e.find("component"); c != e.end()) {
            if (!c->is_string()) return false;
            l.component = c->get<std::string>();
        }
        auto m = e.find("method");
        if (m == e.end() || !m->is_string()) return false;
        l.method = m->get<std::string>();
        // The argument comes last because its expected kind depends on the target, component and
        // method read above.
        if (auto a = e.find("argument"); a != e.end()) {
            bool known = false;
            const ArgKind kind = ExpectedArgument(l.target.get(), l.component, l.method, known);
            if (!ArgumentFromJson(*a, known ? kind : ArgKind::None, ctx, l.argument)) {
                // hasArgument stays false here, so on invoke this listener receives the event's
                // value, if there is one.
                ctx.Warn("the argument of listener " + l.method + " does not fit the method; the listener is kept without it");
            } else {
                l.hasArgument = true;
            }
        }
        read.push_back(std::move(l));
    }
    // Reached only when each entry was accepted; the new listeners replace the old ones and keep
    // the order of the file.
    out.ClearPersistentListeners();
    for (auto& l : read) out.AddPersistentListener(std::move(l));
    return true;
}

// Each listener gets an entry even when its target is gone, so count and order survive a round
// trip.
nlohmann::json WritePersistentListeners(const EventListBase& list, SerializeContext& ctx) {
    nlohmann::json a = nlohmann::json::array();
    for (const PersistentListener& l : list.persistentListeners()) {
        nlohmann::json e = nlohmann::json::object();
        Object* target = l.target.get();
        if (target == nullptr) {
            e["target"] = nullptr;
        } else if (auto id = ctx.LocalIdOf(target); id != 0) {
            e["target"] = {{"ref", id}};
        } else if (auto path = ctx.AssetPathOf(target); !path.empty()) {
            e["target"] = {{"asset", path}};
        } else {
            e["target"] = nullptr;  // outside the file: not kept
        }
        if (!l.component.empty()) e["component"] = l.component;
        e["method"] = l.method;
        // Written only when set, since a null argument would be read back as a constant empty
        // object reference.
        if (l.hasArgument) e["argument"] = ArgumentToJson(l.argument, ctx);
        a.push_back(std::move(e));
    }
    return a;
}

// Defined here because the header sees only the forward declaration of the JSON type, which is not
// enough to return one by value.
nlohmann::json JsonCodec<EventList, void>::Write(const EventList& v, SerializeContext& ctx) { return WritePersistentListeners(v, ctx); }

}  // namespace platform
