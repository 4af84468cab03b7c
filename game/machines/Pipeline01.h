#pragma once
// A hose between this object and an end piece that follows a moving point: the two face each
// other, and the hose stretches along its length by the distance over the distance it had at
// the start.

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Transform.h"

class Pipeline01 : public platform::Behaviour {
    PLATFORM_OBJECT(Pipeline01, platform::Behaviour)
public:
    platform::Ref<platform::GameObject> petroleumPipeline;
    platform::Ref<platform::GameObject> petroleumPipelinePos;
    // The distance to the end piece at the start.
    float dis = 0.0f;

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    platform::Ref<platform::Transform> mTransform, mEnd, mEndPos;
};
