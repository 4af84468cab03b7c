/*
 * Resolves the end piece and its point once, measures the hose's starting length, then each frame
 * aims both ends at each other, pins the end piece and stretches the hose to the new gap. Start
 * needs the end piece resolved in Awake, and Update divides by the length Start measured.
 */
#include "game/machines/Pipeline01.h"

#include "game/machines/JointAngles.h"
#include "platform/runtime/ObjectLog.h"

using namespace platform;

void Pipeline01::Awake() {
    mTransform = transform();
    if (petroleumPipeline) mEnd = petroleumPipeline->transform();
    if (petroleumPipelinePos) mEndPos = petroleumPipelinePos->transform();
}

void Pipeline01::Start() {
    if (Transform* end = mEnd.get()) dis = Vector3::Distance(transform()->position(), end->position());
    if (dis <= 0.0f) Log::Warning("Pipeline01: the hose has no length at the start; it keeps its length", this);
}

void Pipeline01::Update() {
    Transform* self = mTransform.get();
    Transform* end = mEnd.get();
    if (self == nullptr || end == nullptr) return;
    joints::Aim(self, end);
    joints::Aim(end, self);
    joints::Pin(end, mEndPos.get());
    const float d = Vector3::Distance(self->position(), end->position());
    // With dis at 2 and a gap of 3 the z scale becomes 1.5; without a positive starting length it
    // stays 1, which avoids dividing by zero.
    self->localScale(Vector3(1.0f, -1.0f, dis > 0.0f ? d / dis : 1.0f));
    const Vector3 e = end->localEulerAngles();
    end->localEulerAngles(Vector3(e.x, e.y, 0.0f));
}
