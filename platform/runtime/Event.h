#pragma once
// An event code subscribes to: add a listener, remove it by the id Add returned, raise.
// Listeners added or removed while the event is being raised take effect for the next raise;
// a listener removed during a raise is not called afterwards.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace platform {

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;
    using Id = std::uint64_t;

    Id Add(Listener fn) {
        Id id = ++m_nextId;
        m_listeners.push_back({id, std::move(fn)});
        return id;
    }
    void Remove(Id id) {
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
        for (auto& l : m_listeners) n += l.removed ? 0 : 1;
        return n;
    }
    bool Empty() const { return Count() == 0; }

    void Raise(Args... args) {
        ++m_raising;
        const std::size_t n = m_listeners.size();
        for (std::size_t i = 0; i < n; ++i) {
            if (m_listeners[i].removed) continue;
            Listener fn = m_listeners[i].fn;  // the vector may grow inside the call
            fn(args...);
        }
        if (--m_raising == 0) Compact();
    }
    void operator()(Args... args) { Raise(std::forward<Args>(args)...); }

private:
    struct Entry {
        Id id;
        Listener fn;
        bool removed = false;
    };
    void Compact() {
        std::erase_if(m_listeners, [](const Entry& e) { return e.removed; });
    }
    std::vector<Entry> m_listeners;
    Id m_nextId = 0;
    int m_raising = 0;
};

}  // namespace platform
