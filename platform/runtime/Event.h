#pragma once
// An event code subscribes to: add a listener, remove it by the id Add returned, raise.
//
// Listeners have owners. A component that listens to another object's event names itself:
//
//     m_clickListener = button->onClick.AddListener(this, [this] { Open(); });
//
// Once the owner is destroyed its listener is never called again and is dropped (at the next
// raise, count or add). The owner still removes its listener where it lets go of the object it
// listens to (OnDisable, OnDestroy, a setter): dropping is the safety net, not the protocol.
//
// The owner-less form, Add(fn), is only for listeners whose captures provably outlive the event:
// a world system on its own world's events (it removes them in its destructor), the app's own
// state, a test's locals. A lambda that captures an engine object (`this` of a component, a raw
// pointer to a scene object) must use the owner form.
//
// Listeners added while the event is being raised wait for the next raise; a listener removed
// (or whose owner goes) during a raise is not called afterwards. A listener may destroy the
// object that holds the event: the raise stops there and touches nothing more.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/base/Log.h"
#include "platform/runtime/LifeWatch.h"
#include "platform/runtime/Object.h"

namespace platform {

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;
    using Id = std::uint64_t;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    // A move takes the listeners; a raise under way on the old place stops (its list left).
    Event(Event&& other) noexcept
        : m_listeners(std::move(other.m_listeners)), m_nextId(other.m_nextId), m_watch(std::move(other.m_watch)) {
        other.m_raising = 0;
    }
    Event& operator=(Event&& other) noexcept {
        if (this != &other) {
            m_listeners = std::move(other.m_listeners);
            m_nextId = other.m_nextId;
            m_raising = 0;
            other.m_raising = 0;
            m_watch = std::move(other.m_watch);
        }
        return *this;
    }

    // A listener that lives as long as `owner`. A null owner is a mistake (logged); an owner
    // already destroyed adds nothing. Both answer 0, an id Remove ignores.
    Id Add(const Object* owner, Listener fn) {
        if (owner == nullptr) {
            Log::Error("An event listener was added with no owner; pass the component that listens");
            return 0;
        }
        if (owner->IsDestroyed() || !fn) return 0;
        return Push(owner->handle(), std::move(fn));
    }
    // A listener whose captures outlive the event (see above).
    Id Add(Listener fn) {
        if (!fn) return 0;
        return Push(ObjectHandle{}, std::move(fn));
    }
    void Remove(Id id) {
        if (id == 0) return;
        for (auto& l : m_listeners)
            if (l.id == id) l.removed = true;
        if (m_raising == 0) Compact();
    }
    void Clear() {
        for (auto& l : m_listeners) l.removed = true;
        if (m_raising == 0) Compact();
    }
    std::size_t Count() const {
        std::size_t n = 0;
        for (auto& l : m_listeners) n += Live(l) ? 1 : 0;
        return n;
    }
    bool Empty() const { return Count() == 0; }

    // False when a listener destroyed the event (or the object holding it) during the raise.
    // What a listener throws reaches the caller; the event stays usable.
    bool Raise(Args... args) {
        RaiseScope raise(*this);
        const std::size_t n = m_listeners.size();
        for (std::size_t i = 0; i < n; ++i) {
            Entry& e = m_listeners[i];
            if (!Live(e)) {
                e.removed = true;
                continue;
            }
            Listener fn = e.fn;  // the vector may grow inside the call
            fn(args...);
            if (raise.alive.ended()) return false;
        }
        return true;
    }
    bool operator()(Args... args) { return Raise(std::forward<Args>(args)...); }

private:
    struct Entry {
        Id id;
        Listener fn;
        ObjectHandle owner;  // empty: an owner-less listener
        bool removed = false;
    };
    struct RaiseScope {
        explicit RaiseScope(Event& e) : event(e), alive(e.m_watch) { ++event.m_raising; }
        ~RaiseScope() {
            if (!alive.ended() && --event.m_raising == 0) event.Compact();
        }
        Event& event;
        LifeWatch::Scope alive;
    };
    static bool Live(const Entry& e) {
        if (e.removed) return false;
        return e.owner.generation == 0 || ObjectTable::Instance().Resolve(e.owner) != nullptr;
    }
    Id Push(ObjectHandle owner, Listener fn) {
        if (m_raising == 0) Compact();  // owners that went since the last raise
        Id id = ++m_nextId;
        m_listeners.push_back({id, std::move(fn), owner});
        return id;
    }
    void Compact() {
        std::erase_if(m_listeners, [](const Entry& e) { return !Live(e); });
    }
    std::vector<Entry> m_listeners;
    Id m_nextId = 0;
    int m_raising = 0;
    LifeWatch m_watch;
};

}  // namespace platform
