#pragma once
// Lets code that calls out (raising an event, invoking a list) notice that a callback destroyed
// the object it is running on, so it stops there instead of reading freed members.
//
//     LifeWatch::Scope alive(m_watch);   // m_watch: a LifeWatch member of the object
//     listener();
//     if (alive.ended()) return;         // the object is gone (or was moved from): touch nothing
//
// Scopes nest (a raise inside a raise); the watch ends every open one when it goes. A copy or a
// move is a new object with no open scopes; the object moved from ends its own scopes, since
// its contents left with the move.

namespace platform {

class LifeWatch {
public:
    class Scope {
    public:
        explicit Scope(const LifeWatch& watch) noexcept : m_watch(&watch), m_outer(watch.m_top) { watch.m_top = this; }
        ~Scope() {
            if (m_watch != nullptr) m_watch->m_top = m_outer;
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        bool ended() const { return m_watch == nullptr; }

    private:
        friend class LifeWatch;
        const LifeWatch* m_watch;
        Scope* m_outer;
    };

    LifeWatch() = default;
    LifeWatch(const LifeWatch&) noexcept {}
    LifeWatch(LifeWatch&& other) noexcept { other.End(); }
    LifeWatch& operator=(const LifeWatch&) noexcept { return *this; }
    LifeWatch& operator=(LifeWatch&& other) noexcept {
        if (this != &other) {
            End();
            other.End();
        }
        return *this;
    }
    ~LifeWatch() { End(); }

    // Ends every open scope: the object's state is no longer what they were walking.
    void End() noexcept {
        for (Scope* s = m_top; s != nullptr; s = s->m_outer) s->m_watch = nullptr;
        m_top = nullptr;
    }

private:
    mutable Scope* m_top = nullptr;
};

}  // namespace platform
