#pragma once
// A scene component of which there is one: the first one created is the instance, a later one
// destroys its own object. Found in the loaded scenes on first use; never created.

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Find.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"

namespace Pallix::Widget {

template <class T>
class wSingleton : public platform::Behaviour {
public:
    // The instance, or a component of type T on an active object of the loaded scenes; nullptr
    // when there is none.
    static T* Instance() {
        if (!m_instance) m_instance = platform::FindObjectOfType<T>();
        return m_instance.get();
    }

    void Awake() override {
        if (!m_instance)
            m_instance = static_cast<T*>(this);
        else if (m_instance.get() != this)
            platform::Object::Destroy(gameObject());
    }

protected:
    inline static platform::Ref<T> m_instance;
};

}  // namespace Pallix::Widget
