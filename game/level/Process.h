#pragma once
// The rubbish progress bar: a clipped sprite whose clip rectangle rises with the share of the
// level's rubbish collected. An almost empty bar (0.05 or less) blinks.
//
// What counts as collected is what lies in the level's rubbish box, by the box's own count; in a
// level without a box, the pieces the run state lists. A level that requires no rubbish reads an
// empty bar rather than a division by zero.

#include "platform/render/Rect.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"

namespace platform {
class BaseSprite;
class ClippedSprite;
}  // namespace platform

class RubbishBox;

class Process : public platform::Behaviour {
    PLATFORM_OBJECT(Process, platform::Behaviour)
public:
    platform::Ref<platform::ClippedSprite> cs;

    // `collected` as a share of the level's requirement, 0..1 (0 when nothing is required).
    static float ShareOf(int collected);
    // The share collected now: the rubbish box's count, or without a box the run state's list.
    float CollectedFraction() const;
    bool isBlinking() const { return isShan; }

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    platform::Ref<platform::BaseSprite> sp;
    // The level's box, found once the level is in place.
    platform::Ref<RubbishBox> box;
    bool isShan = false;
    platform::Rect rect = platform::Rect(0.0f, 0.0f, 1.0f, 0.0f);
};
