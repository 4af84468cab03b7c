/*
 * Passes a behaviour's calls on to the systems that carry them out: the enabled switch and
 * destruction go to the world, delayed calls to InvokeScheduler, routines to RoutineScheduler, and
 * messages to the free functions in platform, aimed at the owning object. Calls that start
 * something use Get(), while those that stop or ask use Find() and take a null scheduler to mean
 * that nothing is pending.
 */
#include "platform/runtime/Behaviour.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/InvokeScheduler.h"
#include "platform/runtime/RoutineScheduler.h"
#include "platform/runtime/World.h"

namespace platform {

Behaviour::~Behaviour() {
    // Normally the destroy took it off the frame lists already; memory freed any other way (a
    // scene dropped without its world) must not leave an entry behind.
    if (World* world = World::CurrentOrNull()) world->Unregister(this);
}

void Behaviour::enabled(bool value) {
    if (m_enabled == value) return;
    // Stored before the refresh, because isActiveAndEnabled() reads this flag through
    // IsEnabledSelf().
    m_enabled = value;
    // Without an owning object, or once destroyed, only the flag changes and the world is not
    // asked for.
    if (gameObject() != nullptr && !IsDestroyed()) World::Current().RefreshComponent(this);
}

// The rate of -1 marks a call that runs once; InvokeRepeating keeps its own rates at 0 or above so
// they never take this meaning.
void Behaviour::Invoke(std::string_view methodName, float time) { InvokeScheduler::Get().Schedule(*this, methodName, time, -1.0f); }

void Behaviour::InvokeRepeating(std::string_view methodName, float time, float repeatRate) {
    // A negative rate would read as "once" below; it is as wrong as zero.
    InvokeScheduler::Get().Schedule(*this, methodName, time, repeatRate < 0.0f ? 0.0f : repeatRate);
}

void Behaviour::CancelInvoke() {
    // std::nullopt in place of a name covers every pending method of this behaviour.
    if (auto* s = InvokeScheduler::Find()) s->Cancel(*this, std::nullopt);
}

void Behaviour::CancelInvoke(std::string_view methodName) {
    if (auto* s = InvokeScheduler::Find()) s->Cancel(*this, methodName);
}

bool Behaviour::IsInvoking() const {
    auto* s = InvokeScheduler::Find();
    return s != nullptr && s->IsInvoking(*this, std::nullopt);
}

bool Behaviour::IsInvoking(std::string_view methodName) const {
    auto* s = InvokeScheduler::Find();
    return s != nullptr && s->IsInvoking(*this, methodName);
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) { return RoutineScheduler::Get().Start(*this, std::move(routine)); }

void Behaviour::StopCoroutine(RoutineHandle routine) {
    if (auto* s = RoutineScheduler::Find()) s->Stop(*this, routine);
}

void Behaviour::StopAllCoroutines() {
    if (auto* s = RoutineScheduler::Find()) s->StopAll(*this);
}

bool Behaviour::SendMessage(std::string_view methodName, SendMessageOptions options) const {
    return platform::SendMessage(gameObject(), methodName, Variant{}, options);
}

bool Behaviour::SendMessage(std::string_view methodName, const Variant& argument, SendMessageOptions options) const {
    return platform::SendMessage(gameObject(), methodName, argument, options);
}

bool Behaviour::SendMessageUpwards(std::string_view methodName, const Variant& argument, SendMessageOptions options) const {
    return platform::SendMessageUpwards(gameObject(), methodName, argument, options);
}

bool Behaviour::BroadcastMessage(std::string_view methodName, const Variant& argument, SendMessageOptions options) const {
    return platform::BroadcastMessage(gameObject(), methodName, argument, options);
}

}  // namespace platform
