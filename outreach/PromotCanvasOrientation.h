#pragma once
// Keeps a promotion canvas in step with the screen: swaps the canvas scaler's reference
// resolution between portrait and landscape, shows the objects meant for the current
// orientation, and can set the device's allowed orientations while enabled (and others when
// disabled). Its static screenOrientation, which folds every orientation into portrait or
// landscape, is the orientation test of the whole package.

#include <string>
#include <vector>

#include "platform/device/Screen.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/EventList.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"

namespace platform {
class CanvasScaler;
class Transform;
}  // namespace platform

namespace Outreach {

struct ScreenOrientationConfig {
    std::string tempName;
    platform::ScreenOrientation orientation = platform::ScreenOrientation::AutoRotation;
    bool autorotateToPortrait = false;
    bool autorotateToPortraitUpsideDown = false;
    bool autorotateToLandscapeRight = false;
    bool autorotateToLandscapeLeft = false;

    static platform::ScreenOrientation ClampScreenOrientationType(platform::ScreenOrientation target);
    bool IsAvailableOrientation(platform::ScreenOrientation targetOrientation) const;
    std::string ToString() const;
};

class PromotCanvasOrientation : public platform::Behaviour {
    PLATFORM_OBJECT(PromotCanvasOrientation, platform::Behaviour)
public:
    bool showDebugLog = false;
    platform::EventList _canvasOrientationChangeEvent;
    std::vector<platform::Ref<platform::GameObject>> portraitStateItems;
    std::vector<platform::Ref<platform::GameObject>> landscapeStateItems;
    bool inChangeCanvasOrientation = false;
    bool detectCanvasOrientation = true;
    float detectCanvasOrientationDelay = 1.0f;
    float detectCanvasOrientationLeft = 0.5f;
    bool setDeviceOrientation = false;
    ScreenOrientationConfig oldScreenOrientation;
    ScreenOrientationConfig targetScreenOrientation;

    // LandscapeLeft for any landscape screen, Portrait otherwise (in the editor: by the screen's
    // shape).
    static platform::ScreenOrientation screenOrientation();
    static platform::ScreenOrientation deviceOrientation();
    platform::ScreenOrientation canvasOrientation();
    platform::CanvasScaler* rootCanvasScaler();
    void CheckCanvasOrientation();
    void SetCanvasToOrientation(platform::ScreenOrientation target);
    void SetScreenStateItems();
    void SetScreenStateItems(platform::ScreenOrientation state);
    void TriggerOrientationChangeEvent() { _canvasOrientationChangeEvent.Invoke(); }
    void SetDeviceToScreenOrientation(const ScreenOrientationConfig& target);
    void ChangeDeviceToTargetScreenOrientation() { SetDeviceToScreenOrientation(targetScreenOrientation); }
    void ChangeDeviceBackToScreenOrientation() { SetDeviceToScreenOrientation(oldScreenOrientation); }

    void OnEnable() override;
    void OnDisable() override { SetDeviceToScreenOrientation(oldScreenOrientation); }
    void Update() override;

private:
    platform::Routine ChangeCanvas(platform::ScreenOrientation target);
    platform::Ref<platform::CanvasScaler> _rootCanvasScaler;
    platform::Ref<platform::Transform> _rootParentItem;
    bool m_lookedUp = false;
};

}  // namespace Outreach
