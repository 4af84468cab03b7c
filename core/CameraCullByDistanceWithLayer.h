#pragma once
// Gives the camera on its object a cull distance per layer, applied on the first frame. A
// distance of 0 stands for the camera's far clip plane. The layer names are labels for the
// editor only.

#include <string>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/runtime/Behaviour.h"

class CameraCullByDistanceWithLayer : public platform::Behaviour {
    PLATFORM_OBJECT(CameraCullByDistanceWithLayer, platform::Behaviour)
public:
    std::vector<std::string> layerName = std::vector<std::string>(platform::Camera::kLayerCount);
    std::vector<float> cullDistance = std::vector<float>(platform::Camera::kLayerCount, 0.0f);

    // Editor operations: every entry, or every entry of 0 or less, becomes the far clip plane.
    void DefaultData();
    void FreashData();

    void Start() override;

private:
    float FarClip() const;
};
