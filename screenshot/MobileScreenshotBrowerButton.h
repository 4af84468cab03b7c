#pragma once
// The gallery button: opens the gallery and carries a badge with the number of shots saved
// through the preview since the gallery was last opened or emptied, kept on the device.

#include <string>

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/EventList.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace MobileScreenshot {

class MobileScreenshotBrowerButton : public platform::Behaviour {
    PLATFORM_OBJECT_NAMED(MobileScreenshotBrowerButton, platform::Behaviour, "MobileScreenshot.MobileScreenshotBrowerButton")
public:
    inline static const std::string kElementCountKey = "MobileScreenshotBrowerButton_ElementCount";
    inline static platform::Ref<MobileScreenshotBrowerButton> _instance;
    inline static int elementCount = 0;

    platform::Ref<platform::Transform> dotFlag;
    platform::Ref<platform::Text> targetElementCountText;
    platform::Ref<platform::RectTransform> rootTransform;

    // The last button that started; never searches or creates.
    static MobileScreenshotBrowerButton* Instance() { return _instance.get(); }
    static int GetElementCount();
    static void SetElementCount(int count);
    static void FreshElementCount(int count);
    static void AddElementCount(int count);
    static void ClearElementCount() { FreshElementCount(0); }

    void FreshElementCount(bool withoutTween);
    void ShowScreenshotBrowser();
    void ShowScreenshotBrowserWithIndex();

    void Start() override;
    void OnDestroy() override;
    void Reset() override;

    static void ResetStatics();

private:
    // Whether this run has read the stored count yet.
    inline static bool s_countRead = false;
    platform::EventList::Id m_clickId{};
    platform::Ref<platform::Component> m_clickSource;
};

}  // namespace MobileScreenshot
