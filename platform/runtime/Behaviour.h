#pragma once
// A scripted component: an enabled switch and the frame callbacks. The frame loop keeps one
// list per callback and only lists a behaviour for the callbacks its type overrides.

#include <cstdint>
#include <string_view>

#include "platform/runtime/Component.h"
#include "platform/runtime/Messages.h"
#include "platform/runtime/Routine.h"

namespace platform {

class Collider;
class Collision;

class Behaviour : public Component {
    PLATFORM_OBJECT(Behaviour, Component)
public:
    using BehaviourRoot = Behaviour;

    Behaviour() = default;
    ~Behaviour() override;

    bool enabled() const { return m_enabled; }
    void enabled(bool value);
    bool IsEnabledSelf() const override { return m_enabled; }

    // Frame callbacks. Start runs once, before the first Update, after every Awake of the frame.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}

    // Physics contacts, delivered to behaviours on both objects.
    virtual void OnTriggerEnter(Collider* other) {}
    virtual void OnTriggerStay(Collider* other) {}
    virtual void OnTriggerExit(Collider* other) {}
    virtual void OnCollisionEnter(const Collision& collision) {}
    virtual void OnCollisionStay(const Collision& collision) {}
    virtual void OnCollisionExit(const Collision& collision) {}

    // Application notifications.
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationFocus(bool focused) {}
    virtual void OnApplicationQuit() {}

    bool started() const { return lifecycle().started(); }

    // Delayed and repeated calls of this behaviour's own methods by name, on scaled game time
    // (see InvokeScheduler). They go on while the behaviour is disabled and die with it.
    void Invoke(std::string_view methodName, float time);
    void InvokeRepeating(std::string_view methodName, float time, float repeatRate);
    void CancelInvoke();
    void CancelInvoke(std::string_view methodName);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view methodName) const;

    // Routines owned by this behaviour (see Routine.h): started at once, up to their first wait;
    // they go on while it is disabled, stop when its object is deactivated, die with it.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle routine);
    void StopAllCoroutines();

    // Messages to this behaviour's object (see Messages.h). Other objects are reached with the
    // free functions: platform::SendMessage(otherObject, "Name").
    bool SendMessage(std::string_view methodName, SendMessageOptions options = SendMessageOptions::DontRequireReceiver) const;
    bool SendMessage(std::string_view methodName, const Variant& argument,
                     SendMessageOptions options = SendMessageOptions::DontRequireReceiver) const;
    bool SendMessageUpwards(std::string_view methodName, const Variant& argument = {},
                            SendMessageOptions options = SendMessageOptions::DontRequireReceiver) const;
    bool BroadcastMessage(std::string_view methodName, const Variant& argument = {},
                          SendMessageOptions options = SendMessageOptions::DontRequireReceiver) const;

    // Position in each of the frame loop's dispatch lists (-1: not listed); the world's to keep.
    std::int32_t* dispatchSlots(WorldKey) { return m_listIndex; }

private:
    bool m_enabled = true;
    std::int32_t m_listIndex[4] = {-1, -1, -1, -1};
};

}  // namespace platform
