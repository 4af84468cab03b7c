#pragma once
// One page of the gallery (and the picture of the preview panel): an image showing one shot,
// or the empty colour when there is none.

#include "platform/base/Color.h"
#include "platform/base/Vector3.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "screenshot/ScreenshotData.h"

namespace MobileScreenshot {

class MobileScreenshotManager;
class MobileScreenshotScrollView;

class MobileScreenshotElement : public platform::Behaviour {
    PLATFORM_OBJECT_NAMED(MobileScreenshotElement, platform::Behaviour, "MobileScreenshot.MobileScreenshotElement")
public:
    platform::Ref<platform::Image> image;
    platform::Ref<MobileScreenshotScrollView> scrollView;
    platform::Ref<MobileScreenshotManager> manager;
    platform::Color emptyColor{0.5f, 0.5f, 0.5f, 1.0f};
    platform::Vector3 positionVector;
    ScreenshotDataPtr data;

    // The width of the image's rectangle.
    float Width() const;
    // The page's local x inside the page root.
    float Position();
    void Position(float x);

    void Load(const ScreenshotDataPtr& targetData);
    void ReLoad();
    void Clear();
    // The image stands within half a page width of the view's centre mark.
    bool ShowedFlag() const;

    void Reset() override;
};

}  // namespace MobileScreenshot
