#pragma once
// Ref<T>: the weak handle game code keeps to engine objects.
//
// It stores the target's slot and generation and resolves them on every access, so it reads
// as empty from the moment its object is destroyed and can never keep it alive. Copying is
// free; a dereference is one table load and one compare.

#include <compare>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "platform/runtime/Object.h"

namespace platform {

// Thrown by Ref::operator-> on an empty handle. The frame loop catches it and logs the
// object that ran into it, so a stale reference costs one callback, not the process.
class MissingReferenceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const T* obj) {
        if (obj != nullptr && !static_cast<const Object*>(obj)->IsDestroyed())
            m_handle = static_cast<const Object*>(obj)->handle();
    }
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& other) : m_handle(other.handle()) {}

    // The live object, or nullptr.
    T* get() const {
        Object* o = ObjectTable::Instance().Resolve(m_handle);
        return static_cast<T*>(o);
    }
    T* operator->() const {
        T* p = get();
        if (p == nullptr) throw MissingReferenceError("The object of type '" + TypeName() + "' has been destroyed or was never set.");
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }

    // Whether this handle was ever pointed at something, alive or not.
    bool IsSet() const { return m_handle.generation != 0; }
    void Reset() { m_handle = {}; }
    ObjectHandle handle() const { return m_handle; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    template <class U>
        requires(std::is_convertible_v<U*, const T*> || std::is_convertible_v<T*, const U*>)
    friend bool operator==(const Ref& a, const U* b) {
        return a.get() == b;
    }

    // Refs made from a raw handle (data files, the object table).
    static Ref FromHandle(ObjectHandle h) {
        Ref r;
        r.m_handle = h;
        return r;
    }

private:
    static std::string TypeName();
    ObjectHandle m_handle;
};

template <class T>
std::string Ref<T>::TypeName() {
    if constexpr (requires { T::StaticType(); }) {
        return TypeNameOf(T::StaticType());
    } else {
        return "Object";
    }
}

// Casts between handles of related types; empty when the target is not a U.
template <class U, class T>
Ref<U> RefCast(const Ref<T>& r) {
    return Ref<U>(dynamic_cast<U*>(r.get()));
}

}  // namespace platform

