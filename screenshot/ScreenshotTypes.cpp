/*
 * Lists the screenshot classes in the type registry, pairing chosen members with a text name so
 * that they can be reached by name at run time. The core, render, UI and tween types are
 * registered first, then the classes here, and last two reset functions go to World. The compiler
 * checks the member pointers but not the strings, so renaming a member leaves its text name as it
 * was.
 */
#include "screenshot/ScreenshotTypes.h"

#include "core/CoreTypes.h"
#include "platform/render/RenderTypes.h"
#include "platform/runtime/TypeBuilder.h"
#include "platform/runtime/World.h"
#include "platform/tween/TweenTypes.h"
#include "platform/ui/UiTypes.h"
#include "screenshot/MobileScreenshotAutoShow.h"
#include "screenshot/MobileScreenshotBrowerButton.h"
#include "screenshot/MobileScreenshotDemo.h"
#include "screenshot/MobileScreenshotElement.h"
#include "screenshot/MobileScreenshotManager.h"
#include "screenshot/MobileScreenshotScrollRect.h"
#include "screenshot/MobileScreenshotScrollView.h"
#include "screenshot/TextureUtility.h"

using namespace platform;
using namespace MobileScreenshot;

void RegisterScreenshotTypes() {
    // A second call does nothing, so neither the types nor the reset functions are added twice.
    // The flag is set before any work, which also ends a nested call at once. It has no lock, so
    // the first call must finish before another thread makes one.
    static bool done = false;
    if (done) return;
    done = true;
    // These run before the chains below, whose fields refer to types such as Texture2D, Button,
    // Text and RectTransform.
    RegisterCoreTypes();
    RegisterRenderTypes();
    RegisterUiTypes();
    RegisterTweenTypes();
    auto& r = TypeRegistry::Instance();
    // Registered as a type alone, with no member named.
    r.Type<TextureUtility>();
    // The fields listed are settings and links to other objects. State made at run time, such as
    // inProcess, initFlag, dataList and the callback, has no entry and cannot be reached through
    // these names; nor can GetScreenshot, which is overloaded.
    r.Type<MobileScreenshotManager>()
        .Field("screenshotAutoShow", &MobileScreenshotManager::screenshotAutoShow)
        .Field("screenshotLogo", &MobileScreenshotManager::screenshotLogo)
        .Field("screenshotLogoAlpha", &MobileScreenshotManager::screenshotLogoAlpha)
        .Field("screenshotLogotAnchor", &MobileScreenshotManager::screenshotLogotAnchor)
        .Field("addLogo", &MobileScreenshotManager::addLogo)
        .Field("limitScreenshotSize", &MobileScreenshotManager::limitScreenshotSize)
        .Field("screenshotTargetSize", &MobileScreenshotManager::screenshotTargetSize)
        .Field("scrollViewCanvas", &MobileScreenshotManager::scrollViewCanvas)
        .Field("pictureFormat", &MobileScreenshotManager::pictureFormat)
        .Method("ClearAllScreenshots", &MobileScreenshotManager::ClearAllScreenshots)
        .Method("UnlockScreenshotProcess", &MobileScreenshotManager::UnlockScreenshotProcess)
        .Method("Show", &MobileScreenshotManager::Show)
        .Method("Hide", &MobileScreenshotManager::Hide);
    // Only fields are named; the scroll view calls Load and Clear on its pages directly.
    r.Type<MobileScreenshotElement>()
        .Field("image", &MobileScreenshotElement::image)
        .Field("scrollView", &MobileScreenshotElement::scrollView)
        .Field("manager", &MobileScreenshotElement::manager)
        .Field("emptyColor", &MobileScreenshotElement::emptyColor);
    // The event lists are named but the drag handlers are not: they override virtual functions and
    // are reached through the base class.
    r.Type<MobileScreenshotScrollRect>()
        .Field("onBeginDragEvent", &MobileScreenshotScrollRect::onBeginDragEvent)
        .Field("onDragEvent", &MobileScreenshotScrollRect::onDragEvent)
        .Field("onEndDragEvent", &MobileScreenshotScrollRect::onEndDragEvent);
    // Some of these values are only starting points: Init may lower preLoadCountInSidee and makes
    // a preLoadDataLimit other than -1 odd, and pageMoveSpeed is worked out again from
    // pageMoveDuration whenever a target is set. The shot list, the page list and both indexes are
    // left out because Load and Init fill them. PageStep is overloaded, so its cast picks the
    // version with one int; without it the pointer would be ambiguous.
    r.Type<MobileScreenshotScrollView>()
        .Field("setTimeScale", &MobileScreenshotScrollView::setTimeScale)
        .Field("manager", &MobileScreenshotScrollView::manager)
        .Field("preLoadCountInSidee", &MobileScreenshotScrollView::preLoadCountInSidee)
        .Field("preLoadDataLimit", &MobileScreenshotScrollView::preLoadDataLimit)
        .Field("loop", &MobileScreenshotScrollView::loop)
        .Field("elementPrefab", &MobileScreenshotScrollView::elementPrefab)
        .Field("elementEmptyColor", &MobileScreenshotScrollView::elementEmptyColor)
        .Field("showPosition", &MobileScreenshotScrollView::showPosition)
        .Field("pagesOffset", &MobileScreenshotScrollView::pagesOffset)
        .Field("pageRoot", &MobileScreenshotScrollView::pageRoot)
        .Field("pageMoveSpeed", &MobileScreenshotScrollView::pageMoveSpeed)
        .Field("pageMoveDuration", &MobileScreenshotScrollView::pageMoveDuration)
        .Field("loopClampCount", &MobileScreenshotScrollView::loopClampCount)
        .Field("loadingFlag", &MobileScreenshotScrollView::loadingFlag)
        .Field("rotationSpeed", &MobileScreenshotScrollView::rotationSpeed)
        .Field("leftButton", &MobileScreenshotScrollView::leftButton)
        .Field("rightButton", &MobileScreenshotScrollView::rightButton)
        .Field("emptyListTip", &MobileScreenshotScrollView::emptyListTip)
        .Field("pageIndexText", &MobileScreenshotScrollView::pageIndexText)
        .Field("pageScrollRect", &MobileScreenshotScrollView::pageScrollRect)
        .Method("PageStep", static_cast<void (MobileScreenshotScrollView::*)(int)>(&MobileScreenshotScrollView::PageStep))
        .Method("PageLeft", &MobileScreenshotScrollView::PageLeft)
        .Method("PageRight", &MobileScreenshotScrollView::PageRight)
        .Method("OnBeginDrag", &MobileScreenshotScrollView::OnBeginDrag)
        .Method("OnDrag", &MobileScreenshotScrollView::OnDrag)
        .Method("OnEndDrag", &MobileScreenshotScrollView::OnEndDrag)
        .Method("LoadAllSprites", &MobileScreenshotScrollView::LoadAllSprites);
    // Hide and setTimeScale also occur in other chains; each chain binds the name to a member of
    // its own class, so the equal names stay apart.
    r.Type<MobileScreenshotAutoShow>()
        .Field("enableAutoShow", &MobileScreenshotAutoShow::enableAutoShow)
        .Field("autoHideShowDuration", &MobileScreenshotAutoShow::autoHideShowDuration)
        .Field("showElement", &MobileScreenshotAutoShow::showElement)
        .Field("hideTweenDuration", &MobileScreenshotAutoShow::hideTweenDuration)
        .Field("canvasGroup", &MobileScreenshotAutoShow::canvasGroup)
        .Field("delayShow", &MobileScreenshotAutoShow::delayShow)
        .Field("autoHide", &MobileScreenshotAutoShow::autoHide)
        .Field("setTimeScale", &MobileScreenshotAutoShow::setTimeScale)
        .Field("browerButton", &MobileScreenshotAutoShow::browerButton)
        .Field("maxAnimationLocalScale", &MobileScreenshotAutoShow::maxAnimationLocalScale)
        .Field("animationRoot", &MobileScreenshotAutoShow::animationRoot)
        .Field("animationHidePosition", &MobileScreenshotAutoShow::animationHidePosition)
        .Field("animationSavePosition", &MobileScreenshotAutoShow::animationSavePosition)
        .Field("animationSaveInitPosition", &MobileScreenshotAutoShow::animationSaveInitPosition)
        .Field("buttons", &MobileScreenshotAutoShow::buttons)
        .Field("bgMask", &MobileScreenshotAutoShow::bgMask)
        .Field("saveAnimationDurationVector", &MobileScreenshotAutoShow::saveAnimationDurationVector)
        .Field("saveAnimationRotationValueVector", &MobileScreenshotAutoShow::saveAnimationRotationValueVector)
        .Field("saveMoveTweenType", &MobileScreenshotAutoShow::saveMoveTweenType)
        .Method("SaveCurrentScreenshot", &MobileScreenshotAutoShow::SaveCurrentScreenshot)
        .Method("DiscardCurrentScreenshot", &MobileScreenshotAutoShow::DiscardCurrentScreenshot)
        .Method("Hide", &MobileScreenshotAutoShow::Hide);
    // The two show methods have different names, so neither pointer needs a cast as PageStep does.
    r.Type<MobileScreenshotBrowerButton>()
        .Field("dotFlag", &MobileScreenshotBrowerButton::dotFlag)
        .Field("targetElementCountText", &MobileScreenshotBrowerButton::targetElementCountText)
        .Field("rootTransform", &MobileScreenshotBrowerButton::rootTransform)
        .Method("ShowScreenshotBrowser", &MobileScreenshotBrowerButton::ShowScreenshotBrowser)
        .Method("ShowScreenshotBrowserWithIndex", &MobileScreenshotBrowerButton::ShowScreenshotBrowserWithIndex);
    // GetScreenshot is passed without a cast here, so it has to stay a single function in this
    // class; an overload beside it would make the pointer ambiguous.
    r.Type<MobileScreenshotDemo>()
        .Field("screenshotSingleCameraButton", &MobileScreenshotDemo::screenshotSingleCameraButton)
        .Field("screenshotCameraListButton", &MobileScreenshotDemo::screenshotCameraListButton)
        .Field("screenshotUIButton", &MobileScreenshotDemo::screenshotUIButton)
        .Field("cameraList", &MobileScreenshotDemo::cameraList)
        .Field("timeText", &MobileScreenshotDemo::timeText)
        .Method("GetScreenshot", &MobileScreenshotDemo::GetScreenshot)
        .Method("GetScreenshotWithSingleCamera", &MobileScreenshotDemo::GetScreenshotWithSingleCamera)
        .Method("GetScreenshotWithCameraList", &MobileScreenshotDemo::GetScreenshotWithCameraList)
        .Method("ClearAllScreenshots", &MobileScreenshotDemo::ClearAllScreenshots);
    // Static members outlive the objects of a scene; the manager's class holds _instance and
    // targetSaveFolderPath that way. A class that gains static state of this kind needs its own
    // reset function added here.
    World::AddStaticReset(&MobileScreenshotManager::ResetStatics);
    World::AddStaticReset(&MobileScreenshotBrowerButton::ResetStatics);
}
