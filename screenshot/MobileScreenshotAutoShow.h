#pragma once
// The preview that opens after each capture. In automatic mode it shows the new shot for a
// while and then lets it fly, turning and shrinking, into the gallery button; in manual mode
// it offers Save (the same flight) and Discard (the file goes and the picture slides away).
// While open it holds the game's time at 0; closing sets it back to 1 and releases the
// manager's capture lock. Every animation runs on unscaled time.

#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Vector3.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/tween/SeqTween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "screenshot/ScreenshotData.h"

namespace MobileScreenshot {

class MobileScreenshotBrowerButton;
class MobileScreenshotElement;

class MobileScreenshotAutoShow : public platform::Behaviour {
    PLATFORM_OBJECT_NAMED(MobileScreenshotAutoShow, platform::Behaviour, "MobileScreenshot.MobileScreenshotAutoShow")
public:
    bool enableAutoShow = true;
    float autoHideShowDuration = 2.0f;
    float intervalLeft = 0.0f;
    platform::Ref<MobileScreenshotElement> showElement;
    float hideTweenDuration = 0.5f;
    platform::Ref<platform::CanvasGroup> canvasGroup;
    // Seconds between the capture and the panel's appearance; 0 or less: at once.
    float delayShow = -1.0f;
    // Automatic mode: no Save and Discard buttons.
    bool autoHide = false;
    bool setTimeScale = true;
    platform::Ref<MobileScreenshotBrowerButton> browerButton;
    float maxAnimationLocalScale = 0.25f;
    platform::Ref<platform::RectTransform> animationRoot;
    platform::Ref<platform::RectTransform> animationHidePosition;
    platform::Ref<platform::RectTransform> animationSavePosition;
    platform::Ref<platform::RectTransform> animationSaveInitPosition;
    platform::Vector3 initLocalPosition;
    platform::Vector3 initLocalScale{1, 1, 1};
    std::vector<platform::Ref<platform::GameObject>> buttons;
    platform::Ref<platform::Image> bgMask;
    platform::Color initBgMaskColor;
    platform::Vector3 saveAnimationDurationVector{0.4f, 0.25f, 0.75f};
    platform::Vector3 saveAnimationRotationValueVector{20, -45, -405};
    platform::seq::Ease saveMoveTweenType = platform::seq::Ease::Linear;

    // Opens for a new shot; false when switched off or the shot has no file.
    bool ShowWithCheck(const ScreenshotDataPtr& data);
    void Hide(bool withoutTween);
    void SaveCurrentScreenshot();
    void DiscardCurrentScreenshot();
    void BeginSaveAnimation();
    void BeginHideAnimation(bool saveFlag);
    void HideBgAndButtons();
    void EndAnimation(bool addElementFlag);

    void Start() override;
    void Update() override;
    void Reset() override;

private:
    void SetButtonsActive(bool active);
};

}  // namespace MobileScreenshot
