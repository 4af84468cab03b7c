#pragma once
// The gallery: every saved shot, newest first, one page at a time, paged by drag (snapping to
// the nearest page on release) or by the arrows, looping from the oldest back to the newest.
// However many shots there are, only 2 * side + 1 page objects exist; they are carried from
// one end of the strip to the other as it scrolls and given the shot of the page they stand
// on. Page k sits at x = k * pageDistance inside the page root; it is centred when the root's
// x is -k * pageDistance, and shows shot k modulo the number of shots. All motion runs on
// unscaled time, so the gallery moves while the game stands still.

#include <string>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Vector3.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"
#include "screenshot/ScreenshotData.h"

namespace MobileScreenshot {

class MobileScreenshotElement;
class MobileScreenshotManager;

class MobileScreenshotScrollView : public platform::Behaviour {
    PLATFORM_OBJECT_NAMED(MobileScreenshotScrollView, platform::Behaviour, "MobileScreenshot.MobileScreenshotScrollView")
public:
    bool setTimeScale = true;
    platform::Ref<MobileScreenshotManager> manager;
    // Pages kept on each side of the shown one.
    int preLoadCountInSidee = 1;
    // How many decoded shots to keep around the shown one; -1 keeps them all.
    int preLoadDataLimit = -1;
    bool loop = true;
    std::vector<ScreenshotDataPtr> dataList;
    std::vector<platform::Ref<MobileScreenshotElement>> screenshotElementList;
    platform::Ref<MobileScreenshotElement> elementPrefab;
    platform::Color elementEmptyColor{0.5f, 0.5f, 0.5f, 1.0f};
    platform::Ref<platform::RectTransform> showPosition;
    float pagesOffset = 10.0f;
    platform::Vector3 pageLocalPositionVector;
    platform::Ref<platform::RectTransform> pageRoot;
    float targetPagePosition = 0.0f;
    float pageMoveSpeed = 800.0f;
    float pageMoveDuration = 1.0f;
    int loopClampCount = 5;
    platform::Ref<platform::Transform> loadingFlag;
    float rotationSpeed = 0.0f;
    platform::Ref<platform::Button> leftButton;
    platform::Ref<platform::Button> rightButton;
    platform::Ref<platform::GameObject> emptyListTip;
    platform::Ref<platform::Text> pageIndexText;
    std::string pageIndexFormat;
    platform::Ref<platform::ScrollRect> pageScrollRect;
    int _currentDataIndex = 0;
    int _targetDataIndex = 0;
    bool onDraging = false;

    void Load(const std::vector<ScreenshotDataPtr>& list, int showIndex);
    void Init();
    void PageStep(int step) { PageStep(step, false); }
    void PageStep(int step, bool withoutTween);
    void PageLeft() { PageStep(-1); }
    void PageRight() { PageStep(1); }
    void ShowPageElement(int targetIndex, bool withoutTween);
    void OnBeginDrag();
    void OnDrag() {}
    void OnEndDrag();
    void FreshPagePosition();
    void FreshElementDatas(int targetIndex);
    void FreshIndexTextInfo(int index);
    void LoadAllSprites();
    int CaculatePageIndex(float position) const;
    static int RepeatIndex(int index, int Count);
    bool InPreLoadRange(int index, int showedIndex) const;
    MobileScreenshotElement* Element(int index) const;
    ScreenshotDataPtr Data(int index) const;
    int DataIndex(const MobileScreenshotElement* elemet) const;
    int DataIndex(int screenshotElementIndex) const { return DataIndex(Element(screenshotElementIndex)); }

    float pageDistance() const;
    float LimitPosition() const { return pageDistance() * static_cast<float>(preLoadCountInSidee); }
    float PagePosition();
    void PagePosition(float x);
    MobileScreenshotElement* currentElement() const { return Element(_currentDataIndex); }
    ScreenshotDataPtr currentData() const { return Data(_currentDataIndex); }
    int CurrentDataIndex() const { return _currentDataIndex; }
    void CurrentDataIndex(int v);
    int TargetDataIndex() const { return _targetDataIndex; }
    void TargetDataIndex(int v);

    void Update() override;
    void Reset() override;

private:
    int count() const { return static_cast<int>(dataList.size()); }
    int half() const { return (preLoadDataLimit - 1) / 2; }
};

}  // namespace MobileScreenshot
