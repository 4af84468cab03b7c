#pragma once
// Event lists: what a button's click or a panel's "shown" calls. Scenes and templates bind them
// in data: each listener names a target (an object or a component in the file), the component
// type to call on that object, a method by name and, optionally, a constant argument. Code adds
// its own listeners on top. Invoke calls the data listeners first, in their order, then the code
// listeners.
//
// Data listeners are resolved when the list is invoked, so a target destroyed since is skipped
// quietly; a component or method that is not there is logged and skipped. Listener calls are not
// guarded: what one throws reaches the caller of Invoke. A listener may destroy the object that
// holds the list (a button destroyed by its own click): the invoke stops there.
//
// Code listeners follow Event's rules (Event.h): a component passes itself as the owner,
//     bar->onValueChanged.AddListener(this, [this](float v) { Scroll(v); });
// and is never called once it is destroyed; the owner-less form is for captures that outlive
// the list.
//
// In data (a field of a component):
//   "onClick": [ {"target": {"ref": 12}, "component": "UI_Game", "method": "PressDBtn"},
//                {"target": {"ref": 30}, "method": "SetActive", "argument": false} ]
//
// EventListOf<T> carries a value: a data listener without a constant argument receives it.

#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/runtime/Event.h"
#include "platform/runtime/LifeWatch.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Variant.h"

namespace platform {

class SerializeContext;

struct PersistentListener {
    Ref<Object> target;     // a scene object or one of its components
    std::string component;  // type name of the component to call; empty: the target itself
    std::string method;
    bool hasArgument = false;
    Variant argument;       // the constant argument, when hasArgument
};

class EventListBase {
public:
    using Id = std::uint64_t;

    void AddPersistentListener(PersistentListener listener) { m_persistent.push_back(std::move(listener)); }
    void RemovePersistentListener(std::size_t index);
    const std::vector<PersistentListener>& persistentListeners() const { return m_persistent; }
    int GetPersistentEventCount() const { return static_cast<int>(m_persistent.size()); }
    void ClearPersistentListeners() { m_persistent.clear(); }

protected:
    // `eventValue` goes to listeners without a constant argument (null: no argument). False when
    // a listener destroyed this list.
    bool InvokePersistent(const Variant* eventValue) const;

private:
    std::vector<PersistentListener> m_persistent;
    LifeWatch m_watch;
};

class EventList : public EventListBase {
public:
    Id AddListener(const Object* owner, std::function<void()> fn) { return m_code.Add(owner, std::move(fn)); }
    Id AddListener(std::function<void()> fn) { return m_code.Add(std::move(fn)); }
    void RemoveListener(Id id) { m_code.Remove(id); }
    // The code listeners; data listeners stay.
    void RemoveAllListeners() { m_code.Clear(); }
    std::size_t listenerCount() const { return m_code.Count(); }

    void Invoke();

private:
    Event<> m_code;
};

namespace detail {
template <class T>
Variant ToEventVariant(const T& v) {
    using D = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<D, bool> || std::is_same_v<D, int> || std::is_same_v<D, float> ||
                  std::is_same_v<D, std::string> || std::is_same_v<D, Vector2> || std::is_same_v<D, Vector3> ||
                  std::is_same_v<D, Vector4> || std::is_same_v<D, Quaternion> || std::is_same_v<D, Color>)
        return Variant(v);
    else if constexpr (std::is_enum_v<D> || std::is_integral_v<D>) return Variant(static_cast<int>(v));
    else if constexpr (std::is_floating_point_v<D>) return Variant(static_cast<float>(v));
    else if constexpr (std::is_pointer_v<D>) return Variant(v != nullptr ? static_cast<const Object*>(v)->handle() : ObjectHandle{});
    else if constexpr (requires { v.handle(); }) return Variant(v.handle());
    else static_assert(sizeof(D) == 0, "unsupported event list value type");
}
}  // namespace detail

template <class T>
class EventListOf : public EventListBase {
public:
    Id AddListener(const Object* owner, std::function<void(T)> fn) { return m_code.Add(owner, std::move(fn)); }
    Id AddListener(std::function<void(T)> fn) { return m_code.Add(std::move(fn)); }
    void RemoveListener(Id id) { m_code.Remove(id); }
    void RemoveAllListeners() { m_code.Clear(); }
    std::size_t listenerCount() const { return m_code.Count(); }

    void Invoke(T value) {
        const Variant v = detail::ToEventVariant(value);
        if (InvokePersistent(&v)) m_code.Raise(value);
    }

private:
    Event<T> m_code;
};

// Data form of the listener lists (see FieldCodec.h).
bool ReadPersistentListeners(const nlohmann::json& j, EventListBase& out, SerializeContext& ctx);
nlohmann::json WritePersistentListeners(const EventListBase& list, SerializeContext& ctx);

template <class T, class>
struct JsonCodec;

template <>
struct JsonCodec<EventList, void> {
    static bool Read(const nlohmann::json& j, EventList& out, SerializeContext& ctx) { return ReadPersistentListeners(j, out, ctx); }
    static nlohmann::json Write(const EventList& v, SerializeContext& ctx);
};

template <class T>
struct JsonCodec<EventListOf<T>, void> {
    static bool Read(const nlohmann::json& j, EventListOf<T>& out, SerializeContext& ctx) { return ReadPersistentListeners(j, out, ctx); }
    // A template so that the JSON type need only be complete where a field of this kind is used.
    template <class Json = nlohmann::json>
    static Json Write(const EventListOf<T>& v, SerializeContext& ctx) {
        return WritePersistentListeners(v, ctx);
    }
};

}  // namespace platform
