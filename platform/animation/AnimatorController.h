#pragma once
// The states an animator moves between: each state plays a clip (or holds still without one);
// a transition leaves its state (or any state) for another when its trigger is set, or, with an
// exit time, once the state has played that many lengths of its clip. A data file (.controller):
//   {"defaultState": "Idle", "triggers": ["GetCoins"],
//    "states": [{"name": "Idle"}, {"name": "Collect", "clip": "DayCollect.anim", "speed": 1}],
//    "transitions": [{"from": "Any", "to": "Collect", "trigger": "GetCoins"},
//                    {"from": "Collect", "to": "Idle", "exitTime": 1}]}
// Clip paths are relative to the file. A file that is missing or malformed (a state, clip or
// trigger that is not there included) is reported with the place of the fault and yields no
// controller.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/runtime/Ref.h"

namespace platform {

class DataFileReader;

struct AnimatorState {
    std::string name;
    Ref<AnimationClip> clip;  // empty: the state changes nothing
    float speed = 1.0f;
};

struct AnimatorTransition {
    static constexpr int kAnyState = -1;
    int from = kAnyState;  // index of a state, or any state
    int to = 0;
    std::string trigger;   // empty: taken on its exit time alone
    float exitTime = -1.0f; // lengths of the clip played; below 0: none
};

class AnimatorController : public Object {
    PLATFORM_OBJECT(AnimatorController, Object)
public:
    const std::vector<AnimatorState>& states() const { return m_states; }
    const std::vector<AnimatorTransition>& transitions() const { return m_transitions; }
    const std::vector<std::string>& triggers() const { return m_triggers; }
    int defaultState() const { return m_default; }
    // -1 when there is no such state.
    int FindState(std::string_view name) const;
    bool HasTrigger(std::string_view name) const;

    // A controller made in code (tests); the same checks as the file loader.
    static AnimatorController* Create(std::vector<AnimatorState> states, std::vector<AnimatorTransition> transitions,
                                      std::vector<std::string> triggers, int defaultState = 0, std::string_view label = "code");
    static Object* LoadFile(const std::string& filePath, const std::string& assetPath);
    static AnimatorController* Load(std::string_view assetPath);

private:
    static std::unique_ptr<AnimatorController> Make(std::string name, std::vector<AnimatorState> states,
                                                    std::vector<AnimatorTransition> transitions, std::vector<std::string> triggers,
                                                    int defaultState);
    static bool Check(DataFileReader& in, const std::vector<AnimatorState>& states, const std::vector<AnimatorTransition>& transitions,
                      const std::vector<std::string>& triggers, int defaultState);
    std::vector<AnimatorState> m_states;
    std::vector<AnimatorTransition> m_transitions;
    std::vector<std::string> m_triggers;
    int m_default = 0;
};

}  // namespace platform
