/*
 * Drives a placement through one step, CheckInfoState: it asks the subclass whether a game is
 * ready, requests one with the current game as the one to leave out, fills or clears the views,
 * restarts the timer and shows or hides the root. Update decides when that step runs, and the
 * subclasses choose which manager query answers it. The banner adds a layout, sized from a preset
 * and pinned to the top or bottom edge.
 */
#include "outreach/PromotItem.h"

#include <cmath>

#include "outreach/PromotCanvasOrientation.h"
#include "outreach/PromotDebug.h"
#include "outreach/PromotDetailFillItem.h"
#include "platform/base/Format.h"
#include "platform/runtime/Time.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"

using namespace platform;

namespace Outreach {

namespace {

OutreachManagers* Manager() { return OutreachManagers::Instance(); }

}  // namespace

// A waiting item checks on frames divisible by 30, but the timer runs in the other frames too. It
// starts at 0 with an interval of 60, so by default the first Update checks at once. An interval
// of 0 or less turns the timer off and leaves only the polling.
void PromotItem::Update() {
    if (waitToShow && Time::frameCount() % 30 == 0) {
        CheckInfoState();
        return;
    }
    if (updateBanenrTimeInterval > 0.0f) {
        if (updateBanenrTimeLeft <= 0.0f)
            CheckInfoState();
        else
            updateBanenrTimeLeft -= Time::unscaledDeltaTime();
    }
}

void PromotItem::CheckInfoState() {
    const bool ready = IsPromotInfoReady();
    if (ready) {
        PromotDetailFillItem* main = detailItem.get();
        DisplayInfo(GetPromotInfo(main != nullptr ? main->gameInfo : nullptr));
        waitToShow = false;
    } else {
        waitToShow = true;
        DisplayInfo(nullptr);
    }
    // Restarted in both cases, so after a failed check the timer also waits a full interval.
    updateBanenrTimeLeft = updateBanenrTimeInterval;
    PromotDetailFillItem::SetActive(itemRoot.get(), ready);
}

void PromotItem::DisplayInfo(const PromotGameRef& info) {
    DisplayInfo(detailItem.get(), info);
    for (const auto& extra : additionDetailItems) DisplayInfo(extra.get(), info);
}

void PromotItem::DisplayInfo(PromotDetailFillItem* item, const PromotGameRef& info) {
    if (item == nullptr) return;
    if (!info) {
        item->ClearInfo();
        return;
    }
    // Filled before the event is sent, because FillInfo sets the game and the resource id list
    // that queued events share.
    item->FillInfo(info);
    item->SendDisplayedPromotEvent(true);
}

// --- banner ---

const PromotBanner::PromotBannerSizePreset* PromotBanner::PromotBannerSizePreset::GetSizePreset(const std::vector<PromotBannerSizePreset>& list,
                                                                                               PromotBannerType type) {
    // The first preset of the type wins. The pointer goes into the caller's list, so it holds only
    // while that list is unchanged.
    for (const auto& preset : list)
        if (preset.type == type) return &preset;
    return nullptr;
}

// The width is a share of the truncated canvas width and the height is fixed: with the defaults,
// 1080.5 becomes 1080 and gives 648 by 100.
Vector2 PromotBanner::PromotBannerSizePreset::GetBannerSize(float canvasWidth) const {
    return Vector2(lengthRation * std::trunc(canvasWidth), heightPreset);
}

CanvasScaler* PromotBanner::canvasScaler() {
    if (!_canvasScaler) _canvasScaler = gameObject()->GetComponentInParent<CanvasScaler>(true);
    return _canvasScaler.get();
}

const std::vector<PromotBanner::PromotBannerSizePreset>& PromotBanner::bannerSizePreset() const {
    return PromotCanvasOrientation::screenOrientation() == ScreenOrientation::LandscapeLeft ? bannerSizeLandscapePreset : bannerSizePortraitPreset;
}

void PromotBanner::SetToTargetLayout(PromotBannerType type, PromotBannerPosition position) {
    nowType = type;
    nowPosition = position;
    FreshLayout();
}

PromotBanner* PromotBanner::Load(Ref<PromotBanner>& item, PromotBannerType type, PromotBannerPosition position) {
    // Display runs the info check before the layout is set, and gives null when the item cannot be
    // made from its template.
    PromotBanner* banner = Display(item);
    if (banner != nullptr) banner->SetToTargetLayout(type, position);
    return banner;
}

void PromotBanner::FreshLayout() {
    const PromotBannerSizePreset* preset = PromotBannerSizePreset::GetSizePreset(bannerSizePreset(), nowType);
    PromotDebug::Log("Type " + NameOf(nowType) + ", Position " + NameOf(nowPosition), this);
    if (preset == nullptr) {
        PromotDebug::Log("Not Such Type Banner:" + NameOf(nowType));
        return;
    }
    CanvasScaler* scaler = canvasScaler();
    PromotDetailFillItem* view = detailItem.get();
    RectTransform* rect = view != nullptr ? view->rectTransform() : nullptr;
    if (scaler == nullptr || rect == nullptr) return;
    const Vector2 size = preset->GetBannerSize(scaler->referenceResolution.x);
    rect->pivot(Vector2(0.5f, 0.5f));
    PromotDebug::Log(view->gameObject()->name() + " -> banner size :" + "(" + Format::ToString(size.x, "F1") + ", " + Format::ToString(size.y, "F1") + ")", view);
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size.x);
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size.y);
    const bool top = nowPosition == PromotBannerPosition::Top;
    const Vector2 anchor(0.5f, top ? 1.0f : 0.0f);
    rect->anchorMin(anchor);
    rect->anchorMax(anchor);
    // The centred pivot sits half a height from the anchored edge: a banner 100 high gets -50 at
    // the top and 50 at the bottom, so its outer edge meets the parent's.
    rect->anchoredPosition(Vector2(0.0f, top ? -size.y / 2.0f : size.y / 2.0f));
}

// Without a manager this reports not ready, so CheckInfoState clears the views and hides the root;
// the overrides below follow the same pattern.
bool PromotBanner::IsPromotInfoReady() { return Manager() != nullptr && Manager()->IsPromotBannerReady(); }
PromotGameRef PromotBanner::GetPromotInfo(const PromotGameRef& cull) { return Manager() ? Manager()->GetPromotBannerInfo(true, cull) : nullptr; }

bool PromotInterstital::IsPromotInfoReady() { return Manager() != nullptr && Manager()->IsPromotInterstitialReady(); }
PromotGameRef PromotInterstital::GetPromotInfo(const PromotGameRef& cull) {
    return Manager() ? Manager()->GetPromotInterstitialInfo(true, cull) : nullptr;
}

bool PromotFullScreenInterstital::IsPromotInfoReady() { return Manager() != nullptr && Manager()->IsPromotFullScreenInterstitialReady(); }
PromotGameRef PromotFullScreenInterstital::GetPromotInfo(const PromotGameRef& cull) {
    return Manager() ? Manager()->GetPromotFullScreenInterstitialInfo(true, cull) : nullptr;
}

bool PromotVideo::IsPromotInfoReady() { return Manager() != nullptr && Manager()->IsPromotVideoReady(); }
PromotGameRef PromotVideo::GetPromotInfo(const PromotGameRef& cull) { return Manager() ? Manager()->GetPromotVideoInfo(true, cull) : nullptr; }

// Passes the item's own group and resource types, so what counts as ready is set per item, not per
// class.
bool PromotItem_UnSpecialItem::IsPromotInfoReady() { return Manager() != nullptr && Manager()->IsPromotResourceReady(targetGroup, resourceTypes); }
PromotGameRef PromotItem_UnSpecialItem::GetPromotInfo(const PromotGameRef& cull) {
    return Manager() ? Manager()->GetPromotResourceInfo(targetGroup, true, resourceTypes, cull) : nullptr;
}

}  // namespace Outreach
