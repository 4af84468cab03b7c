#pragma once
// What the two slider-driven joints share: finding the joint they drive by its object's tag,
// and where the slider stands for a joint's angle.

#include <cmath>
#include <string>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/ObjectLog.h"

namespace joints {

template <class T>
T* Tagged(const char* tag, const platform::Object* context) {
    platform::GameObject* go = platform::GameObject::FindWithTag(tag);
    T* found = go != nullptr ? go->GetComponent<T>() : nullptr;
    if (found == nullptr)
        platform::Log::Error(std::string("No object tagged \"") + tag + "\" with the joint this slider drives", context);
    return found;
}

// The share of the range between the joint's top limit and its angle. A joint without a range
// puts the slider at the start.
inline float SliderValue(float angle, float top, float range) { return range != 0.0f ? std::fabs(angle - top) / range : 0.0f; }

}  // namespace joints
