/*
 * Steps the registered animators of one world by the frame's delta time, from a hook that the
 * constructor adds to the world and the destructor takes out again.
 */
#include "platform/animation/AnimatorSystem.h"

#include <algorithm>

#include "platform/animation/Animator.h"
#include "platform/runtime/Time.h"

namespace platform {

AnimatorSystem::AnimatorSystem(World& world) : m_world(world) {
    m_hook = world.AddHook(FramePhase::Tweens, [this] { Step(); }, 50);
}

// The hook's lambda holds this, so it must not outlive the system.
AnimatorSystem::~AnimatorSystem() { m_world.RemoveHook(m_hook); }

AnimatorSystem* AnimatorSystem::CurrentOrNull() {
    World* w = World::CurrentOrNull();
    return w != nullptr ? w->FindSystem<AnimatorSystem>() : nullptr;
}

void AnimatorSystem::Add(Animator* a) {
    if (std::find(m_animators.begin(), m_animators.end(), a) == m_animators.end()) m_animators.push_back(a);
}

void AnimatorSystem::Remove(Animator* a) { std::erase(m_animators, a); }

void AnimatorSystem::Step() {
    if (m_animators.empty()) return;
    const float dt = Time::deltaTime();
    // A clip may switch objects (and with them animators) on and off: step a copy, by handle.
    std::vector<Ref<Animator>> now(m_animators.begin(), m_animators.end());
    // An animator that an earlier one in this pass destroyed or switched off is skipped.
    for (auto& r : now)
        if (Animator* a = r.get(); a != nullptr && a->isActiveAndEnabled()) a->Advance(dt);
}

}  // namespace platform
