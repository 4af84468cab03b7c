/*
 * Runs one show/hide animation per component and lets callers drive groups of them by name. Play
 * and Snap both build a ShowHideProperty for the current kind and hand it state values: Play
 * animates to the end state, Snap jumps to a state. When a tween completes, TweenOver clears the
 * running state and starts the group named to follow, which comes back in through ShowTween or
 * HideTween. These paths share m_running, isTweening and the isShow/isHide pair.
 */
#include "ui/UITween.h"

#include <vector>

#include "platform/runtime/Find.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/ObjectLog.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "ui/SpriteColor.h"

using namespace platform;

void UITween::Awake() {
    isTweening = false;
    rectTransform = GetComponent<RectTransform>();
}

void UITween::Start() {
    if (autoPlay) Show();
    // The search by name can reach this tween too; with both flags set, its second Show then
    // replaces the first.
    if (autoPlayThisID) ShowTween(tweenName);
}

RectTransform* UITween::GetRectTrandform() {
    // The lookup repeats while the reference is empty, so a component added after Awake is still
    // found.
    if (!rectTransform) rectTransform = GetComponent<RectTransform>();
    return rectTransform.get();
}

Graphic* UITween::GetImage() {
    if (!image) image = GetComponent<Graphic>();
    return image.get();
}

Component* UITween::GetSpriteRender() const { return SpriteColor::Find(gameObject()); }

// Gathers the parts afresh for each play or snap, looking up just those the kind uses: a scale
// tween needs neither a rectangle transform nor a graphic. Changes to isSprite or
// isTransfromPosition therefore apply from the next call.
ShowHideProperty UITween::Property() {
    ShowHideParts p;
    p.transform = transform();
    p.localPosition = isTransfromPosition;
    p.useSprite = isSprite;
    if (Kind() == ShowHideKind::Position || Kind() == ShowHideKind::RectSize) p.rect = GetRectTrandform();
    if (Kind() == ShowHideKind::Color) (isSprite ? p.sprite = GetSpriteRender() : p.graphic = GetImage());
    return ShowHideProperty(Kind(), std::move(p));
}

// ---------------------------------------------------------------------------------------------

void UITween::Show() { Play(true); }
void UITween::Hide() { Play(false); }

void UITween::Play(bool show) {
    isShow = show;
    isHide = !show;
    // Requested before the target check, so the message is due even when there is nothing to
    // tween.
    ShowHideDelayedMessage(*this, show ? "QUAVUIShow" : "QUAVUIHide", show ? showDelayTime : hideDelayTime, ignoreTimeScale);
    m_running.Kill(false);
    ShowHideProperty prop = Property();
    if (!prop.HasTarget()) {
        Log::Error(gameObject()->name() + " -> UITween has no " + prop.TargetName() + " to tween", this);
        return;
    }
    // The starting state is written at once, before any delay has passed. A hide starts from the
    // show target, not from where the object is: with showTargetPosition x at 100 and hidePosition
    // x at 300, it jumps to 100 and then moves to 300. A relative tween keeps the current value as
    // its start.
    if (!isRelated) prop.Write(ShowHideStateValue(*this, Kind(), show ? ShowHideState::ShowStart : ShowHideState::ShowTarget));
    Ref<UITween> self(this);
    m_running = prop.Play(ShowHideStateValue(*this, Kind(), show ? ShowHideState::ShowTarget : ShowHideState::Hide),
                          ShowHidePlayOf(*this, show), [self] {
                              // The reference is checked on completion, so a component destroyed
                              // in the meantime is not touched.
                              if (UITween* t = self.get()) t->TweenOver();
                          });
    isTweening = true;
}

void UITween::TweenOver() {
    // Both are cleared before the follow-up starts, because with a delay of 0 it can call Play on
    // this same tween; clearing afterwards would wipe the new run's handle and flag.
    m_running.Reset();
    isTweening = false;
    ShowHidePlayNext(*this);
}

void UITween::ShowOverPlayNextTween() {
    if (showOverIsUseShow)
        ShowTween(ShowOverNextIDToPlayer);
    else
        HideTween(ShowOverNextIDToPlayer);
}

void UITween::HideOverPlayNextTween() {
    if (HideOverIsUseShow)
        ShowTween(HideOverNextIDToPlayer);
    else
        HideTween(HideOverNextIDToPlayer);
}

void UITween::Snap(ShowHideState state) {
    m_running.Reset();
    ShowHideProperty prop = Property();
    // Stops everything running on the animated component, including tweens started elsewhere,
    // whereas Play kills just its own. This has to come before the write, or a running tween could
    // overwrite the snapped value.
    prop.KillTweens();
    // Snapping to ShowStart leaves isShow and isHide as they were.
    if (state == ShowHideState::ShowTarget) {
        isShow = true;
        isHide = false;
    } else if (state == ShowHideState::Hide) {
        isShow = false;
        isHide = true;
    }
    prop.Write(ShowHideStateValue(*this, Kind(), state));
    isTweening = false;
}

void UITween::SetShow() { Snap(ShowHideState::ShowStart); }
void UITween::SetTarget() { Snap(ShowHideState::ShowTarget); }
void UITween::SetHide() { Snap(ShowHideState::Hide); }

void UITween::ShowAllThisName() {
    // The check looks at this tween alone; once it passes, the others of the name are replayed
    // even if already shown.
    if (!isShow) ShowTween(tweenName);
}
void UITween::HideAllThisName() {
    if (!isHide) HideTween(tweenName);
}
void UITween::ShowUIByName() { ShowTween(tweenName); }
void UITween::HideUIByName() { HideTween(tweenName); }

// ---------------------------------------------------------------------------------------------
// By name

namespace {

template <class Fn>
void EachOf(const std::string& tweenId, std::span<const Ref<UITween>> list, bool ignoreName, Fn&& fn) {
    // Works on a copy so that fn may change the caller's list during the loop. References that
    // become empty on the way are skipped. An empty tweenId is no wildcard: it matches tweens
    // whose name is empty, unless ignoreName is set.
    const std::vector<Ref<UITween>> copy(list.begin(), list.end());
    for (const auto& r : copy)
        if (UITween* t = r.get(); t != nullptr && (ignoreName || t->tweenName == tweenId)) fn(*t);
}

// The search happens once per call, so a tween that a match switches on is not reached.
template <class Fn>
void EachNamed(const std::string& tweenId, Fn&& fn) {
    std::vector<Ref<UITween>> found;
    for (UITween* t : FindObjectsOfType<UITween>()) found.emplace_back(t);
    EachOf(tweenId, found, false, fn);
}

}  // namespace

void UITween::ShowTween(const std::string& tweenId) { EachNamed(tweenId, [](UITween& t) { t.Show(); }); }
void UITween::HideTween(const std::string& tweenId) { EachNamed(tweenId, [](UITween& t) { t.Hide(); }); }
void UITween::SetTweenShow(const std::string& tweenId) { EachNamed(tweenId, [](UITween& t) { t.SetShow(); }); }
void UITween::SetTweenTarget(const std::string& tweenId) { EachNamed(tweenId, [](UITween& t) { t.SetTarget(); }); }
void UITween::SetTweenHide(const std::string& tweenId) { EachNamed(tweenId, [](UITween& t) { t.SetHide(); }); }
bool UITween::GetIsTweening(const std::string& tweenId) {
    // Stays false when no tween has the name.
    bool any = false;
    EachNamed(tweenId, [&any](UITween& t) { any = any || t.isTweening; });
    return any;
}

void UITween::ShowTween(const std::string& tweenId, std::span<const Ref<UITween>> list, bool ignoreName) {
    EachOf(tweenId, list, ignoreName, [](UITween& t) { t.Show(); });
}
void UITween::HideTween(const std::string& tweenId, std::span<const Ref<UITween>> list, bool ignoreName) {
    EachOf(tweenId, list, ignoreName, [](UITween& t) { t.Hide(); });
}
void UITween::SetTweenShow(const std::string& tweenId, std::span<const Ref<UITween>> list, bool ignoreName) {
    EachOf(tweenId, list, ignoreName, [](UITween& t) { t.SetShow(); });
}
void UITween::SetTweenTarget(const std::string& tweenId, std::span<const Ref<UITween>> list, bool ignoreName) {
    EachOf(tweenId, list, ignoreName, [](UITween& t) { t.SetTarget(); });
}
void UITween::SetTweenHide(const std::string& tweenId, std::span<const Ref<UITween>> list, bool ignoreName) {
    EachOf(tweenId, list, ignoreName, [](UITween& t) { t.SetHide(); });
}
bool UITween::GetIsTweening(const std::string& tweenId, std::span<const Ref<UITween>> list, bool ignoreName) {
    bool any = false;
    EachOf(tweenId, list, ignoreName, [&any](UITween& t) { any = any || t.isTweening; });
    return any;
}
