/*
 * Builds animator controllers, the tables of states, transitions and triggers that an Animator
 * plays. LoadFile reads them from a .controller file and turns state names into indices into the
 * state list, while Create takes them ready made; both pass through Check before Make. The
 * Animator uses these indices without testing them, so it depends on Check having refused any that
 * are out of range.
 */
#include "platform/animation/AnimatorController.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

#include "platform/base/Files.h"
#include "platform/render/AssetStore.h"
#include "platform/runtime/Assets.h"
#include "platform/runtime/DataFileReader.h"

namespace platform {

namespace {
constexpr const char* kKind = "Animator controller";
}  // namespace

// The -1 for an unknown name is what Animator::Play turns into its warning.
int AnimatorController::FindState(std::string_view name) const {
    for (std::size_t i = 0; i < m_states.size(); ++i)
        if (m_states[i].name == name) return static_cast<int>(i);
    return -1;
}

// Only names in the controller's own list count, which lets Animator::SetTrigger report a misspelt
// one.
bool AnimatorController::HasTrigger(std::string_view name) const {
    return std::find(m_triggers.begin(), m_triggers.end(), name) != m_triggers.end();
}

// Stops at the first fault. It works on indices and not names, so the same rules serve files and
// controllers made in code.
bool AnimatorController::Check(DataFileReader& in, const std::vector<AnimatorState>& states,
                               const std::vector<AnimatorTransition>& transitions, const std::vector<std::string>& triggers,
                               int defaultState) {
    // Comes first, since an empty list would otherwise be reported as a wrong default state.
    if (states.empty()) return in.Fail("states", "a controller needs at least one state");
    std::unordered_map<std::string, std::size_t> seen;
    for (std::size_t i = 0; i < states.size(); ++i) {
        const std::string at = DataFileReader::At("states", i);
        // "Any" is reserved: as the start of a transition in a file it stands for every state, so
        // a state of that name could not be told apart.
        if (states[i].name.empty() || states[i].name == "Any") return in.Fail(DataFileReader::At(at, "name"), "a state needs a name other than Any");
        // A failed emplace leaves the old entry, so it->second is the first index: with "Idle" at
        // 0 and 3 the error is placed at states[3] and points to states[0].
        if (auto [it, fresh] = seen.emplace(states[i].name, i); !fresh)
            return in.Fail(DataFileReader::At(at, "name"), "\"" + states[i].name + "\" is also the name of states[" + std::to_string(it->second) + "]");
    }
    if (defaultState < 0 || defaultState >= static_cast<int>(states.size())) return in.Fail("defaultState", "there is no such state");
    const int n = static_cast<int>(states.size());
    for (std::size_t i = 0; i < transitions.size(); ++i) {
        const AnimatorTransition& t = transitions[i];
        const std::string at = DataFileReader::At("transitions", i);
        // kAnyState is let through ahead of the range test because it is not an index. A target
        // has no such exception.
        if (t.from != AnimatorTransition::kAnyState && (t.from < 0 || t.from >= n)) return in.Fail(DataFileReader::At(at, "from"), "there is no such state");
        if (t.to < 0 || t.to >= n) return in.Fail(DataFileReader::At(at, "to"), "there is no such state");
        // A transition with an unlisted trigger could never be taken, since Animator::SetTrigger
        // refuses names outside the list.
        if (!t.trigger.empty() && std::find(triggers.begin(), triggers.end(), t.trigger) == triggers.end())
            return in.Fail(DataFileReader::At(at, "trigger"), "\"" + t.trigger + "\" is not one of the controller's triggers");
        // A negative exit time means none, as in Animator::TakeTransition. With no trigger either,
        // nothing would hold the transition back and it would be taken at the first step.
        if (t.trigger.empty() && t.exitTime < 0.0f) return in.Fail(at, "a transition needs a trigger or an exit time");
        // Such a transition also matches its own target state, so with nothing but an exit time it
        // would keep starting that state again.
        if (t.trigger.empty() && t.from == AnimatorTransition::kAnyState)
            return in.Fail(DataFileReader::At(at, "from"), "a transition from any state needs a trigger");
    }
    return true;
}

// Moves the parts in without testing them, so Check has to come first.
std::unique_ptr<AnimatorController> AnimatorController::Make(std::string name, std::vector<AnimatorState> states,
                                                             std::vector<AnimatorTransition> transitions, std::vector<std::string> triggers,
                                                             int defaultState) {
    auto c = std::make_unique<AnimatorController>();
    c->name(std::move(name));
    c->m_states = std::move(states);
    c->m_transitions = std::move(transitions);
    c->m_triggers = std::move(triggers);
    c->m_default = defaultState;
    return c;
}

AnimatorController* AnimatorController::Create(std::vector<AnimatorState> states, std::vector<AnimatorTransition> transitions,
                                               std::vector<std::string> triggers, int defaultState, std::string_view label) {
    DataFileReader in(kKind, label);
    if (!Check(in, states, transitions, triggers, defaultState)) return nullptr;
    // The label becomes the controller's name. The store takes over the object, so the caller must
    // not delete the pointer.
    return AssetStore::Current().Adopt(Make(std::string(label), std::move(states), std::move(transitions), std::move(triggers), defaultState));
}

Object* AnimatorController::LoadFile(const std::string& filePath, const std::string& assetPath) {
    DataFileReader in(kKind, assetPath);
    if (!in.Open(filePath)) return nullptr;
    const auto& root = in.root();
    // Transitions and triggers are optional and their pointers stay null when absent, hence the
    // null tests before those loops.
    const DataFileReader::Json *stateList = nullptr, *transitionList = nullptr, *triggerList = nullptr;
    std::string defaultName;
    if (!in.Array(root, "states", "", stateList, true) || !in.Array(root, "transitions", "", transitionList, false) ||
        !in.Array(root, "triggers", "", triggerList, false) || !in.String(root, "defaultState", "", defaultName, false))
        return nullptr;

    std::vector<std::string> triggers;
    if (triggerList != nullptr)
        for (std::size_t i = 0; i < triggerList->size(); ++i) {
            if (!(*triggerList)[i].is_string()) return in.Reject(DataFileReader::At("triggers", i), "a trigger name is expected");
            triggers.push_back((*triggerList)[i].get<std::string>());
        }

    std::vector<AnimatorState> states;
    for (std::size_t i = 0; i < stateList->size(); ++i) {
        const auto& e = (*stateList)[i];
        const std::string at = DataFileReader::At("states", i);
        AnimatorState s;
        std::string clipPath;
        if (!in.ObjectAt(e, at) || !in.String(e, "name", at, s.name, true) || !in.String(e, "clip", at, clipPath, false) ||
            !in.Float(e, "speed", at, s.speed, false))
            return nullptr;
        // A state may go without a clip; the animator then writes no values in it and counts its
        // length as 0.
        if (!clipPath.empty()) {
            const std::string full = DataFileReader::Beside(assetPath, clipPath);
            // The clip is loaded as part of the controller, so the .anim loader must be registered
            // by now. The cast also turns away an asset that is not a clip, and one bad clip
            // refuses the whole controller.
            auto* clip = dynamic_cast<AnimationClip*>(Assets::Load(full));
            if (clip == nullptr) return in.Reject(DataFileReader::At(at, "clip"), "the clip \"" + full + "\" cannot be loaded");
            s.clip = clip;
        }
        states.push_back(std::move(s));
    }
    // Used only once the list of states is complete, so the order of states in the file does not
    // matter to transitions. A repeated name would give the first match here, but Check refuses
    // such a file afterwards.
    auto stateIndex = [&](const std::string& name) {
        for (std::size_t i = 0; i < states.size(); ++i)
            if (states[i].name == name) return static_cast<int>(i);
        return -2;
    };

    std::vector<AnimatorTransition> transitions;
    if (transitionList != nullptr)
        for (std::size_t i = 0; i < transitionList->size(); ++i) {
            const auto& e = (*transitionList)[i];
            const std::string at = DataFileReader::At("transitions", i);
            AnimatorTransition t;
            std::string from, to;
            if (!in.ObjectAt(e, at) || !in.String(e, "from", at, from, true) || !in.String(e, "to", at, to, true) ||
                !in.String(e, "trigger", at, t.trigger, false) || !in.Float(e, "exitTime", at, t.exitTime, false))
                return nullptr;
            t.from = from == "Any" ? AnimatorTransition::kAnyState : stateIndex(from);
            t.to = stateIndex(to);
            // Compared with -2 exactly, because from may also hold kAnyState. For to, any negative
            // index is an error, so a target called "Any" is refused as an unknown state.
            if (t.from == -2) return in.Reject(DataFileReader::At(at, "from"), "there is no state \"" + from + "\"");
            if (t.to < 0) return in.Reject(DataFileReader::At(at, "to"), "there is no state \"" + to + "\"");
            transitions.push_back(std::move(t));
        }

    // Without a name, the first state in the file is the default. If there are no states at all,
    // Check reports that.
    int defaultState = 0;
    if (!defaultName.empty()) {
        defaultState = stateIndex(defaultName);
        if (defaultState < 0) return in.Reject("defaultState", "there is no state \"" + defaultName + "\"");
    }
    // Unknown state names have been refused by now. This still covers empty or repeated state
    // names, unlisted triggers, and transitions with neither a trigger nor an exit time.
    if (!Check(in, states, transitions, triggers, defaultState)) return nullptr;
    return Assets::Adopt(
        Make(Files::FileNameWithoutExtension(assetPath), std::move(states), std::move(transitions), std::move(triggers), defaultState));
}

AnimatorController* AnimatorController::Load(std::string_view assetPath) {
    // Null when nothing was loaded or when the asset is not a controller.
    return dynamic_cast<AnimatorController*>(DataFileReader::LoadReported(kKind, assetPath, ".controller"));
}

}  // namespace platform
