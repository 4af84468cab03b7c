#pragma once
// The guide arrow above a vehicle: it turns to look at the level's current target and shows
// while the target is more than 10 units away. When it starts it takes the level's first target
// (or the one the stage index names) and makes that target's parking space appear. The arrow
// that started last is `instanse`; the machines re-point it.

#include <string>
#include <vector>

#include "platform/base/Vector3.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"

namespace platform {
class MeshRenderer;
class Transform;
}  // namespace platform

class Arrow : public platform::Behaviour {
    PLATFORM_OBJECT(Arrow, platform::Behaviour)
public:
    inline static platform::Ref<Arrow> instanse;

    platform::Ref<platform::Transform> target;
    // The level's targets, in the order the stages visit them.
    std::vector<platform::Ref<platform::Transform>> targets;
    // The arrow's local position and scale per camera preset: "Camera1", "Camera2", "Camera3".
    std::vector<platform::Vector3> initPoses;
    std::vector<platform::Vector3> initScales;
    platform::Ref<platform::MeshRenderer> mr;

    // Keeps the nine fixed words that start with "a", sorted down, and logs each.
    void Test007();

    void Awake() override;
    void Start() override;
    void Update() override;

    static void ResetStatics() { instanse = {}; }

private:
    platform::Ref<platform::Transform> mTransform;
};
