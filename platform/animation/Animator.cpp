/*
 * Runs a controller's states on one object. Enter switches state, binds the clip's curves to live
 * targets and writes the values at time zero; Advance adds time, then either takes one transition
 * or samples the clip. m_state is -1 until a state is entered, and m_bound runs parallel to the
 * curves of the current clip.
 */
#include "platform/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/AnimatorSystem.h"
#include "platform/runtime/ObjectLog.h"

namespace platform {

Animator::~Animator() {
    // An animator destroyed while still registered has to leave the system, which was given a
    // pointer to it. The system itself may be gone first, hence CurrentOrNull.
    if (m_registered)
        if (AnimatorSystem* s = AnimatorSystem::CurrentOrNull()) s->Remove(this);
}

void Animator::controller(AnimatorController* c) {
    m_controller = c;
    // Set triggers and the state index belong to the old controller. On an inactive object m_state
    // stays -1, and OnEnable enters the default state later.
    m_setTriggers.clear();
    m_state = -1;
    if (c != nullptr && isActiveAndEnabled()) Enter(c->defaultState());
}

void Animator::OnEnable() {
    AnimatorSystem::Current().Add(this);
    m_registered = true;
    // OnDisable leaves m_state and m_time alone, so an animator turned on again goes on from where
    // it stopped.
    if (m_state < 0)
        if (AnimatorController* c = controller()) Enter(c->defaultState());
}

void Animator::OnDisable() {
    if (AnimatorSystem* s = AnimatorSystem::CurrentOrNull()) s->Remove(this);
    m_registered = false;
}

void Animator::SetTrigger(std::string_view name) {
    AnimatorController* c = controller();
    if (c == nullptr || !c->HasTrigger(name)) {
        Log::Warning("Animator: there is no trigger \"" + std::string(name) + "\" in " +
                         (c != nullptr ? "the controller \"" + c->name() + "\"" : std::string("its controller (none is set)")),
                     this);
        return;
    }
    // Kept at most once, so setting a trigger twice before a step still gives one transition.
    if (!IsTriggerSet(name)) m_setTriggers.emplace_back(name);
}

void Animator::ResetTrigger(std::string_view name) { std::erase(m_setTriggers, std::string(name)); }

bool Animator::IsTriggerSet(std::string_view name) const {
    return std::find(m_setTriggers.begin(), m_setTriggers.end(), name) != m_setTriggers.end();
}

bool Animator::Play(std::string_view stateName) {
    AnimatorController* c = controller();
    const int s = c != nullptr ? c->FindState(stateName) : -1;
    if (s < 0) {
        Log::Warning("Animator: there is no state \"" + std::string(stateName) + "\" to play", this);
        return false;
    }
    Enter(s);
    return true;
}

std::string Animator::currentStateName() const {
    AnimatorController* c = controller();
    return c != nullptr && m_state >= 0 ? c->states()[static_cast<std::size_t>(m_state)].name : std::string();
}

// Callers make sure that there is a controller and that the index is valid; neither is tested
// here.
void Animator::Enter(int state) {
    AnimatorController* c = controller();
    m_state = state;
    m_time = 0.0f;
    ++m_enterCount;
    m_bound.clear();
    const AnimationClip* clip = c->states()[static_cast<std::size_t>(state)].clip.get();
    if (clip != nullptr)
        for (const AnimationCurveBinding& b : clip->curves()) {
            AnimatedProperty p;
            p.Bind(gameObject(), b);
            // Added even when Bind failed, because Sample matches bindings to curves by index; an
            // unbound one does nothing in Apply.
            m_bound.push_back(p);
        }
    Sample();
}

bool Animator::TakeTransition() {
    AnimatorController* c = controller();
    const AnimatorState& current = c->states()[static_cast<std::size_t>(m_state)];
    const float clipLength = current.clip ? current.clip->length() : 0.0f;
    for (const AnimatorTransition& t : c->transitions()) {
        if (t.from != AnimatorTransition::kAnyState && t.from != m_state) continue;
        // The exit time is a share of the clip's length: 0.5 of a 2 second clip waits until m_time
        // reaches 1. m_time is not wrapped for a looping clip, so 2 means after two rounds.
        // Without a clip the length is 0 and the wait is over at once.
        if (t.exitTime >= 0.0f && m_time < t.exitTime * clipLength) continue;
        if (!t.trigger.empty()) {
            if (!IsTriggerSet(t.trigger)) continue;
            // Used up only after the other tests have passed, so a trigger set too early stays set
            // until the exit time comes. The first match in list order wins.
            ResetTrigger(t.trigger);
        }
        Enter(t.to);
        return true;
    }
    return false;
}

void Animator::Advance(float dt) {
    AnimatorController* c = controller();
    if (c == nullptr || m_state < 0) return;
    const AnimatorState& current = c->states()[static_cast<std::size_t>(m_state)];
    m_time += dt * speed * current.speed;
    // Only one transition a step, so a chain of them plays each state at least one frame.
    if (TakeTransition()) return;
    Sample();
}

void Animator::Sample() {
    AnimatorController* c = controller();
    if (c == nullptr || m_state < 0) return;
    const AnimationClip* clip = c->states()[static_cast<std::size_t>(m_state)].clip.get();
    if (clip == nullptr) return;
    float t = m_time;
    const float len = clip->length();
    // At 5 seconds into a 2 second clip, Loop samples at 1 and Once stays at 2. A zero length is
    // kept out because fmod by zero gives NaN.
    if (len > 0.0f) t = clip->wrapMode() == AnimationWrapMode::Loop ? std::fmod(t, len) : std::min(t, len);
    const auto& curves = clip->curves();
    for (std::size_t i = 0; i < curves.size() && i < m_bound.size(); ++i) m_bound[i].Apply(curves[i].curve.Evaluate(t));
}

}  // namespace platform
