#pragma once
// The rubbish progress bar: a clipped sprite whose clip rectangle rises with the share of the
// level's rubbish collected. An almost empty bar (0.05 or less) blinks.
//
// A level that requires no rubbish reads an empty bar rather than a division by zero.

#include "platform/render/Rect.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"

namespace platform {
class BaseSprite;
class ClippedSprite;
}  // namespace platform

class Process : public platform::Behaviour {
    PLATFORM_OBJECT(Process, platform::Behaviour)
public:
    platform::Ref<platform::ClippedSprite> cs;

    // The share of the requirement collected, 0..1 (0 when nothing is required).
    static float CollectedFraction();
    bool isBlinking() const { return isShan; }

    void Awake() override;
    void Update() override;

private:
    platform::Ref<platform::BaseSprite> sp;
    bool isShan = false;
    platform::Rect rect = platform::Rect(0.0f, 0.0f, 1.0f, 0.0f);
};
