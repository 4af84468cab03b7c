/*
 * Gives tests a component whose callbacks leave a readable trace, and a second one that overrides
 * none of them. Lines go to one journal per program, which a test empties itself if it compares
 * contents.
 */
#pragma once
// A behaviour that writes every callback it gets into a shared journal.

#include <string>
#include <vector>

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/GameObject.h"

namespace platform::testing {

// A static inside an inline function is one object across every source file that includes this
// header.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> lines;
    return lines;
}

class Recorder : public Behaviour {
    PLATFORM_OBJECT(Recorder, Behaviour)
public:
    std::string label = "r";
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    // The line is written before the hook, which may destroy this very object.
    void Update() override { Note("Update"); if (onUpdate) onUpdate(*this); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void Note(const std::string& what) { Journal().push_back(label + "." + what); }
    std::function<void(Recorder&)> onUpdate;
};

// Overrides nothing the frame loop dispatches.
class Quiet : public Behaviour {
    PLATFORM_OBJECT(Quiet, Behaviour)
};

}  // namespace platform::testing
