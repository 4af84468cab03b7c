/*
 * Keeps a canvas in step with the screen's portrait or landscape shape. Update waits out a delay
 * after OnEnable and then compares the two; on a mismatch ChangeCanvas swaps the reference
 * resolution, switches the state items and raises the change event over several frames.
 * Separately, SetDeviceToScreenOrientation applies a ScreenOrientationConfig to the device.
 * Comparisons work on folded values, where both landscape sides count as LandscapeLeft and both
 * portrait sides as Portrait.
 */
#include "outreach/PromotCanvasOrientation.h"

#include <algorithm>

#include "outreach/PromotDebug.h"
#include "outreach/PromotDetailFillItem.h"
#include "platform/base/Application.h"
#include "platform/base/Format.h"
#include "platform/device/Input.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/CanvasScaler.h"

using namespace platform;

namespace Outreach {

namespace {

std::string NameOf(ScreenOrientation o) {
    switch (o) {
        case ScreenOrientation::Unknown: return "Unknown";
        case ScreenOrientation::Portrait: return "Portrait";
        case ScreenOrientation::PortraitUpsideDown: return "PortraitUpsideDown";
        case ScreenOrientation::LandscapeLeft: return "LandscapeLeft";
        case ScreenOrientation::LandscapeRight: return "LandscapeRight";
        case ScreenOrientation::AutoRotation: return "AutoRotation";
    }
    // Reached only by a value outside the listed enumerators, such as a number cast to the enum.
    return "?";
}

std::string Bool(bool b) { return b ? "True" : "False"; }

bool IsLandscape(ScreenOrientation o) { return o == ScreenOrientation::LandscapeLeft || o == ScreenOrientation::LandscapeRight; }

}  // namespace

// Unknown and AutoRotation pass through unchanged, so a folded value is not always one of the two
// shapes.
ScreenOrientation ScreenOrientationConfig::ClampScreenOrientationType(ScreenOrientation target) {
    if (IsLandscape(target)) return ScreenOrientation::LandscapeLeft;
    if (target == ScreenOrientation::PortraitUpsideDown) return ScreenOrientation::Portrait;
    return target;
}

// One allowed side is enough for its shape. With AutoRotation and only autorotateToPortrait set,
// PortraitUpsideDown folds to Portrait and is available, while LandscapeRight folds to
// LandscapeLeft and is not.
bool ScreenOrientationConfig::IsAvailableOrientation(ScreenOrientation targetOrientation) const {
    const ScreenOrientation folded = ClampScreenOrientationType(targetOrientation);
    if (folded == ScreenOrientation::LandscapeLeft && !autorotateToLandscapeLeft && !autorotateToLandscapeRight) return false;
    if (folded == ScreenOrientation::Portrait && !autorotateToPortrait && !autorotateToPortraitUpsideDown) return false;
    if (orientation == ScreenOrientation::AutoRotation) return true;
    return folded == ClampScreenOrientationType(orientation);
}

std::string ScreenOrientationConfig::ToString() const {
    return tempName + " Config " + NameOf(orientation) + ":" + Bool(autorotateToLandscapeLeft) + "," + Bool(autorotateToLandscapeRight) + "," +
           Bool(autorotateToPortrait) + "," + Bool(autorotateToPortraitUpsideDown);
}

// Returns LandscapeLeft or Portrait and nothing else, so it can be compared directly with
// canvasOrientation. The editor goes by the window size, where a square counts as portrait.
ScreenOrientation PromotCanvasOrientation::screenOrientation() {
    if (Application::isEditor()) return Screen::width() > Screen::height() ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
    return IsLandscape(Screen::orientation()) ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

// Unlike screenOrientation this keeps the exact side, which SetDeviceToScreenOrientation needs to
// choose between the two sides of a shape.
ScreenOrientation PromotCanvasOrientation::deviceOrientation() {
    if (Application::isEditor()) return screenOrientation();
    switch (Input::deviceOrientation()) {
        case DeviceOrientation::LandscapeRight: return ScreenOrientation::LandscapeRight;
        case DeviceOrientation::PortraitUpsideDown: return ScreenOrientation::PortraitUpsideDown;
        default: return Screen::orientation();
    }
}

CanvasScaler* PromotCanvasOrientation::rootCanvasScaler() {
    if (!m_lookedUp) {
        // Set before the search, so a canvas without a scaler is looked for once and not on every
        // frame.
        m_lookedUp = true;
        _rootCanvasScaler = gameObject()->GetComponentInParent<CanvasScaler>(true);
        _rootParentItem = transform()->root();
    }
    return _rootCanvasScaler.get();
}

// Unknown means there is no scaler. Callers test for that first, because Unknown equals neither
// shape and would look like a mismatch.
ScreenOrientation PromotCanvasOrientation::canvasOrientation() {
    CanvasScaler* scaler = rootCanvasScaler();
    if (scaler == nullptr) return ScreenOrientation::Unknown;
    return scaler->referenceResolution.x < scaler->referenceResolution.y ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
}

void PromotCanvasOrientation::CheckCanvasOrientation() {
    if (rootCanvasScaler() == nullptr) return;
    const ScreenOrientation screen = screenOrientation();
    if (screen != canvasOrientation()) {
        SetCanvasToOrientation(screen);
    } else if (showDebugLog) {
        PromotDebug::Log("CheckCanvasOrientation target : " + NameOf(screen) + ", Canvas : " + NameOf(canvasOrientation()) + ", Device : " +
                         NameOf(deviceOrientation()) + ", Delay Left" + Format::ToString(detectCanvasOrientationLeft) + ", inchangeing " +
                         Bool(inChangeCanvasOrientation) + ", Time: " + Format::ToString(Time::unscaledTime()) + " ");
    }
}

void PromotCanvasOrientation::SetCanvasToOrientation(ScreenOrientation target) {
    if (showDebugLog)
        PromotDebug::Log(" target : " + NameOf(target) + ", Canvas : " + NameOf(canvasOrientation()) + ", Device : " + NameOf(deviceOrientation()));
    StartCoroutine(ChangeCanvas(target));
}

// While the flag is up, Update neither starts another change nor touches the state items.
Routine PromotCanvasOrientation::ChangeCanvas(ScreenOrientation target) {
    inChangeCanvasOrientation = true;
    if (CanvasScaler* scaler = rootCanvasScaler()) {
        const Vector2 r = scaler->referenceResolution;
        // Sorting the sides makes the result independent of the present shape: 1920 x 1080 becomes
        // 1080 x 1920 for Portrait and stays as it is for landscape.
        const float small = std::min(r.x, r.y), large = std::max(r.x, r.y);
        scaler->referenceResolution = target == ScreenOrientation::Portrait ? Vector2(small, large) : Vector2(large, small);
    }
    SetScreenStateItems(target);
    // The event waits for the end of the frame, so listeners run after the new resolution and
    // items have been set, and the flag stays up for one more wait after them.
    co_await WaitForEndOfFrame();
    TriggerOrientationChangeEvent();
    co_await WaitForEndOfFrame();
    inChangeCanvasOrientation = false;
    if (showDebugLog) PromotDebug::Log(" End SetCanvasOrientation : " + NameOf(target));
}

// Without a scaler canvasOrientation would give Unknown and switch both lists off, so the screen
// decides instead.
void PromotCanvasOrientation::SetScreenStateItems() {
    SetScreenStateItems(rootCanvasScaler() != nullptr ? canvasOrientation() : screenOrientation());
}

// Expects a folded value: LandscapeRight would match neither list and turn both off.
void PromotCanvasOrientation::SetScreenStateItems(ScreenOrientation state) {
    PromotDetailFillItem::SetActive(portraitStateItems, state == ScreenOrientation::Portrait);
    PromotDetailFillItem::SetActive(landscapeStateItems, state == ScreenOrientation::LandscapeLeft);
}

// Does nothing unless the component is allowed to turn the device, has a scaler and gets a known
// orientation.
void PromotCanvasOrientation::SetDeviceToScreenOrientation(const ScreenOrientationConfig& target) {
    if (!setDeviceOrientation || rootCanvasScaler() == nullptr || target.orientation == ScreenOrientation::Unknown) return;
    // A target of LandscapeRight on a landscape screen folds to the same shape, so the screen is
    // not flipped. AutoRotation never equals a shape and is therefore always assigned.
    if (ScreenOrientationConfig::ClampScreenOrientationType(target.orientation) != screenOrientation()) Screen::orientation(target.orientation);
    Screen::autorotateToPortrait(target.autorotateToPortrait);
    Screen::autorotateToPortraitUpsideDown(target.autorotateToPortraitUpsideDown);
    Screen::autorotateToLandscapeLeft(target.autorotateToLandscapeLeft);
    Screen::autorotateToLandscapeRight(target.autorotateToLandscapeRight);
    const ScreenOrientation now = screenOrientation();
    // The screen may still stand in a shape the new flags forbid. With only portrait allowed and a
    // landscape screen, it is first set to Portrait, or upside down if that is allowed and the
    // device is held so.
    if (target.orientation == ScreenOrientation::AutoRotation && !target.IsAvailableOrientation(now)) {
        const ScreenOrientation device = deviceOrientation();
        if (now == ScreenOrientation::LandscapeLeft)
            Screen::orientation(target.autorotateToPortraitUpsideDown && device == ScreenOrientation::PortraitUpsideDown
                                    ? ScreenOrientation::PortraitUpsideDown
                                    : ScreenOrientation::Portrait);
        else
            Screen::orientation(target.autorotateToLandscapeRight && device == ScreenOrientation::LandscapeRight ? ScreenOrientation::LandscapeRight
                                                                                                                : ScreenOrientation::LandscapeLeft);
        // Hands control back to auto-rotation, since the fixed side above would otherwise stay in
        // force.
        Screen::orientation(ScreenOrientation::AutoRotation);
    }
}

void PromotCanvasOrientation::OnEnable() {
    CheckCanvasOrientation();
    inChangeCanvasOrientation = false;
    // Restarts the delay on every enable, so the checks in Update pause while the screen settles.
    detectCanvasOrientationLeft = detectCanvasOrientationDelay;
    if (showDebugLog) PromotDebug::Log(" detect : " + Bool(detectCanvasOrientation) + ", delay : " + Format::ToString(detectCanvasOrientationDelay));
    SetDeviceToScreenOrientation(targetScreenOrientation);
}

void PromotCanvasOrientation::Update() {
    // Once the delay has run out this check is made on every frame until the next enable, as long
    // as detection is on and no change is running.
    if (detectCanvasOrientation && !inChangeCanvasOrientation && detectCanvasOrientationLeft <= 0.0f) {
        CheckCanvasOrientation();
    } else if (showDebugLog) {
        const std::string canvas = rootCanvasScaler() != nullptr ? NameOf(canvasOrientation()) : " null Canvas";
        PromotDebug::Log(" target : " + NameOf(screenOrientation()) + ", Canvas : " + canvas + ", Device : " + NameOf(deviceOrientation()) +
                         ", Delay Left" + Format::ToString(detectCanvasOrientationLeft) + ", inchangeing " + Bool(inChangeCanvasOrientation));
    }
    // Stops just below zero instead of counting down for ever. Unscaled time keeps the delay
    // running when game time is paused.
    if (detectCanvasOrientationLeft >= 0.0f) detectCanvasOrientationLeft -= Time::unscaledDeltaTime();
    // Applied again each frame, so items switched elsewhere return to the canvas's shape; with
    // both lists empty the call is skipped.
    if (!inChangeCanvasOrientation && (!portraitStateItems.empty() || !landscapeStateItems.empty())) SetScreenStateItems();
}

}  // namespace Outreach
