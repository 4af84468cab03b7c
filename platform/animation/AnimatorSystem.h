#pragma once
// The enabled animators of one world, stepped once a frame after the tweens.

#include <vector>

#include "platform/runtime/Ref.h"
#include "platform/runtime/World.h"

namespace platform {

class Animator;

class AnimatorSystem : public WorldSystem {
public:
    explicit AnimatorSystem(World& world);
    ~AnimatorSystem() override;
    static AnimatorSystem& Current() { return World::Current().System<AnimatorSystem>(); }
    static AnimatorSystem* CurrentOrNull();

    void Add(Animator* a);
    void Remove(Animator* a);
    void Step();

private:
    World& m_world;
    World::HookId m_hook = 0;
    std::vector<Animator*> m_animators;
};

}  // namespace platform
