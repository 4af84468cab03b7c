#pragma once
// Plays an animator controller on its object: it starts in the default state, plays that
// state's clip on scaled game time (a clip played once holds its last values), and moves to
// another state when a transition out of the current one (or out of any state) has its trigger
// set, or reaches its exit time. A trigger stays set until a transition takes it, and is used
// up by that transition, so one SetTrigger moves the animator once. The animators of a world
// step together after the tweens, before LateUpdate.

#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimatedProperty.h"
#include "platform/animation/AnimatorController.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"

namespace platform {

class Animator : public Behaviour {
    PLATFORM_OBJECT(Animator, Behaviour)
public:
    ~Animator() override;

    AnimatorController* controller() const { return m_controller.get(); }
    // Starts over in the new controller's default state.
    void controller(AnimatorController* c);
    float speed = 1.0f;

    // A trigger the controller does not have logs one warning and changes nothing.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;

    // Enters a state by name now (its clip from the start); false with a warning when there is none.
    bool Play(std::string_view stateName);
    // "" before there is a controller.
    std::string currentStateName() const;
    bool IsInState(std::string_view name) const { return currentStateName() == name; }
    // Seconds since the current state began (its speed and the animator's included).
    float stateTime() const { return m_time; }
    // How many times the state was entered (tests watch transitions with it).
    int stateEnterCount() const { return m_enterCount; }

    // Moves on by `dt` seconds: transitions first, then the clip's values are written.
    void Advance(float dt);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Enter(int state);
    void Sample();
    bool TakeTransition();
    Ref<AnimatorController> m_controller;
    std::vector<std::string> m_setTriggers;
    std::vector<AnimatedProperty> m_bound;
    int m_state = -1;
    float m_time = 0.0f;
    int m_enterCount = 0;
    bool m_registered = false;
};

}  // namespace platform
