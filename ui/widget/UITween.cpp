/*
 * Moves one property of an object, such as position, colour or alpha, between its show-start,
 * show-target and hide states, and does the same for all tweens of a name or a list. Show and Hide
 * meet in Play, whose tween ends in TweenOver: callback, over event, active state, then the next
 * group. The Set calls meet in Snap, which writes a state without a tween. Name calls walk a
 * static list filled by OnEnable and emptied by OnDisable. Callbacks may destroy the tween, so
 * methods hold a Ref to themselves and test it before going on.
 */
#include "ui/widget/UITween.h"

#include <algorithm>
#include <vector>

#include "platform/base/Application.h"
#include "platform/base/Format.h"
#include "platform/runtime/Find.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/ObjectLog.h"
#include "platform/runtime/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/SpriteColor.h"

using namespace platform;

namespace Pallix::Widget {

// ---------------------------------------------------------------------------------------------
// Registry

void UITween::AddTweenToList(UITween* item) {
    if (!Object::IsAlive(item)) return;
    // Each tween is listed once; a double entry would make every name call run it twice.
    for (const auto& r : totalTweenList)
        if (r.get() == item) return;
    totalTweenList.emplace_back(item);
}

void UITween::RemoveTweenFromList(UITween* item) {
    for (std::size_t i = 0; i < totalTweenList.size(); ++i) {
        if (totalTweenList[i].get() != item) continue;
        if (s_walking > 0) {
            // Erasing would move the next entry into the place a walk has just passed.
            totalTweenList[i].Reset();
            // Tells the outermost walk to drop the emptied entries when it ends.
            s_holes = true;
        } else {
            totalTweenList.erase(totalTweenList.begin() + static_cast<std::ptrdiff_t>(i));
        }
        return;
    }
}

// Belongs between walks: clearing the depth during one would leave that walk's closing decrement
// without its increment.
void UITween::ResetStatics() {
    totalTweenList.clear();
    s_walking = 0;
    s_holes = false;
}

// Runs fn on each tween of that name; its second argument is true when the application is not
// playing, where the objects are searched for instead of taken from the list. An empty name
// matches nothing, so unnamed tweens do not form a group.
template <class Fn>
void UITween::ForEachNamed(const std::string& tweenId, Fn&& fn) {
    if (tweenId.empty()) return;
    if (!Application::isPlaying()) {
        std::vector<Ref<UITween>> found;
        // Held as Refs before the first call, because fn may destroy a tween that is still to
        // come.
        for (UITween* t : FindObjectsOfType<UITween>(true)) found.emplace_back(t);
        for (const auto& r : found)
            if (UITween* t = r.get(); t != nullptr && t->tweenName == tweenId) fn(*t, true);
        return;
    }
    // A depth and not a flag, since fn may start a walk of its own. With entries A, B, C, if A's
    // call disables B, the walk meets an empty slot at index 1 and still reaches C at index 2; the
    // list is compacted once the depth is back at 0.
    ++s_walking;
    // The length is read at every step: tweens enabled by an earlier match are visited too.
    for (std::size_t i = 0; i < totalTweenList.size(); ++i) {
        UITween* t = totalTweenList[i].get();
        if (t != nullptr && t->tweenName == tweenId) fn(*t, false);
    }
    if (--s_walking == 0 && s_holes) {
        std::erase_if(totalTweenList, [](const Ref<UITween>& r) { return !r; });
        s_holes = false;
    }
}

// ---------------------------------------------------------------------------------------------
// Lifecycle

void UITween::Awake() {
    isTweening = false;
    // Brings rootTarget in line with the stored isShow and isHide flags; with neither set it is
    // left as it is.
    SetActive();
}

// Listing follows enabling, so during play a name call does not reach a disabled tween; that one
// has to be addressed by pointer or through a list of items.
void UITween::OnEnable() { AddTweenToList(this); }
void UITween::OnDisable() { RemoveTweenFromList(this); }

void UITween::Start() {
    if (autoPlay) Show();
    // Starts the whole group of this name, members already shown included.
    if (autoPlayThisID) ShowTween(tweenName, true);
}

void UITween::OnDestroy() {
    RemoveTweenFromList(this);
    waitForDestroyTweener.Kill(false);
    seq::KillById(this);
}

// ---------------------------------------------------------------------------------------------
// Look-ups

RectTransform* UITween::GetRectTrandform() {
    // This look-up and the four below keep what they find. A component that is missing, or was
    // destroyed since, is searched for again at the next call, so one added later is picked up.
    if (!rectTransform) rectTransform = GetComponent<RectTransform>();
    return rectTransform.get();
}
Graphic* UITween::GetImage() {
    if (!image) image = GetComponent<Graphic>();
    return image.get();
}
Image* UITween::GetUIImage() {
    if (!_uiImage) _uiImage = GetComponent<Image>();
    return _uiImage.get();
}
Component* UITween::GetSpriteRender() {
    if (!spriteRenderer) spriteRenderer = SpriteColor::Find(gameObject());
    return spriteRenderer.get();
}
CanvasGroup* UITween::GetCanvasGroup() {
    if (!canvasGroup) canvasGroup = GetComponent<CanvasGroup>();
    return canvasGroup.get();
}

void UITween::CheckAndAddCanvasGroup() {
    if (GetCanvasGroup() == nullptr) canvasGroup = gameObject()->AddComponent<CanvasGroup>();
}

// Builds the accessor for the tween's present kind and fills in just the part that kind works on.
// A missing component leaves its part null, which callers find out through HasTarget before they
// read or write.
ShowHideProperty UITween::Property() {
    ShowHideParts p;
    p.transform = transform();
    p.localPosition = isTransfromPosition;
    p.useSprite = isSprite;
    switch (Kind()) {
        case ShowHideKind::Position:
        case ShowHideKind::RectSize: p.rect = GetRectTrandform(); break;
        case ShowHideKind::Color: (isSprite ? p.sprite = GetSpriteRender() : p.graphic = GetImage()); break;
        case ShowHideKind::Alpha: p.canvasGroup = GetCanvasGroup(); break;
        case ShowHideKind::Fill: p.image = GetUIImage(); break;
        case ShowHideKind::Gradient: {
            // A gradient has no component value of its own: the number that moves is
            // currentGradient, and writing it through GradientValue recolours the target as well.
            // The closures hold a Ref because the tween that runs them can outlive this object.
            Ref<UITween> self(this);
            p.owner = this;
            p.readGradient = [self] { return self ? self->currentGradient : 0.0f; };
            p.writeGradient = [self](float v) {
                if (UITween* t = self.get()) t->GradientValue(v);
            };
            break;
        }
        default: break;
    }
    return ShowHideProperty(Kind(), std::move(p));
}

// ---------------------------------------------------------------------------------------------
// Show and hide

void UITween::CutRunningTween() {
    // With nothing running, OverCallBack is left alone, so a callback set before Show or Hide
    // survives into that run. One that belongs to a run being cut is dropped without being called.
    if (!waitForDestroyTweener) return;
    waitForDestroyTweener.Kill(false);
    waitForDestroyTweener.Reset();
    OverCallBack = nullptr;
}

void UITween::Show() { Play(true); }
void UITween::Hide() { Play(false); }

void UITween::Play(bool show) {
    Ref<UITween> self(this);
    // Switched on for hides too, so that the run can be seen; SetActive puts in the final state
    // when the run ends. Activation may run other code, hence the test that follows.
    if (GameObject* root = rootTarget.get()) root->SetActive(true);
    if (!self) return;
    isShow = show;
    isHide = !show;
    const float delay = show ? showDelayTime : hideDelayTime;
    ShowHideDelayedMessage(*this, show ? "QUAVUIShow" : "QUAVUIHide", delay, ignoreTimeScale);
    if (show) {
        // The start event waits on unscaled time whatever the tween's own clock.
        ShowHideDelayedCall(*this, delay, true, [self] {
            if (UITween* t = self.get()) t->DoTweenStartEvent();
        });
    }
    CutRunningTween();

    ShowHideProperty prop = Property();
    // By this point the flags are set, the old run is cut and the delayed calls are under way.
    // Without a target only the tween is left out, and with it TweenOver and the chained group.
    if (!prop.HasTarget()) {
        // Alpha and fill need their component and quietly do nothing without it; the other kinds
        // cannot run without theirs either, which is a mistake in the panel worth a line.
        if (Kind() != ShowHideKind::Alpha && Kind() != ShowHideKind::Fill)
            Log::Error(gameObject()->name() + " -> UITween has no " + prop.TargetName() + " to tween", this);
        return;
    }
    // A show first jumps to its start value and a hide begins at the present value, unless
    // isHideFromTarget makes it jump to the show target. isRelated prevents either jump. An alpha
    // standing at 0.4 with startAlpha 0 thus begins its show at 0, or at 0.4 with isRelated.
    const bool snap = show ? !isRelated : (isHideFromTarget && !isRelated);
    if (snap) prop.Write(ShowHideStateValue(*this, Kind(), show ? ShowHideState::ShowStart : ShowHideState::ShowTarget));
    waitForDestroyTweener =
        prop.Play(ShowHideStateValue(*this, Kind(), show ? ShowHideState::ShowTarget : ShowHideState::Hide),
                  ShowHidePlayOf(*this, show), [self] {
                      if (UITween* t = self.get()) t->TweenOver();
                  });
    isTweening = true;
}

void UITween::PerformOnHideTweens(std::function<void()>) { Hide(); }

void UITween::TweenOver() {
    Ref<UITween> self(this);
    // Dropped before the callback runs: if the callback sets a new OverCallBack and calls Show,
    // CutRunningTween finds nothing to cut and the new callback is kept.
    waitForDestroyTweener.Reset();
    if (OverCallBack) {
        // Taken first: the callback may hand this tween a new one.
        auto callback = std::move(OverCallBack);
        OverCallBack = nullptr;
        callback();
        if (!self) return;
    }
    DoTweenOverEvent();
    if (!self) return;
    isTweening = false;
    SetActive();
    if (!self) return;
    // Comes last, so that the next group starts after this tween's events and the final state of
    // its root object.
    ShowHidePlayNext(*this);
}

// The chained group plays whatever state it is in. An empty next name ends the chain, because it
// matches no tween.
void UITween::ShowOverPlayNextTween() {
    if (showOverIsUseShow)
        ShowTween(ShowOverNextIDToPlayer, true);
    else
        HideTween(ShowOverNextIDToPlayer, true);
}

void UITween::HideOverPlayNextTween() {
    if (HideOverIsUseShow)
        ShowTween(HideOverNextIDToPlayer, true);
    else
        HideTween(HideOverNextIDToPlayer, true);
}

void UITween::DoTweenStartEvent() { TweenStartEvent.Invoke(); }
void UITween::DoTweenOverEvent() { TweenOverEvent.Invoke(); }

// Play and Snap keep isShow and isHide opposite, so after either of them exactly one line applies.
// The second line tests rootTarget again because the first activation may have destroyed it.
void UITween::SetActive() {
    GameObject* root = rootTarget.get();
    if (root == nullptr) return;
    if (isShow) root->SetActive(showActive);
    if (isHide && rootTarget) root->SetActive(hideActive);
}

// ---------------------------------------------------------------------------------------------
// Snaps and captures

void UITween::Snap(ShowHideState state) {
    Ref<UITween> self(this);
    CutRunningTween();
    ShowHideProperty prop = Property();
    prop.KillTweens();
    // Only the show target counts as shown. SetShow, which goes to the start of a show, therefore
    // leaves isHide set, and SetActive applies hideActive.
    isShow = state == ShowHideState::ShowTarget;
    isHide = !isShow;
    // SetShow raises the start event and SetHide the over event; SetTarget raises neither.
    // Listeners run before the value is written, and the write is skipped if they destroy this
    // tween.
    if (state == ShowHideState::ShowStart) DoTweenStartEvent();
    if (state == ShowHideState::Hide) DoTweenOverEvent();
    if (!self) return;
    if (prop.HasTarget()) {
        prop.Write(ShowHideStateValue(*this, Kind(), state));
        isTweening = false;
    }
    SetActive();
}

void UITween::SetShow() { Snap(ShowHideState::ShowStart); }
void UITween::SetTarget() { Snap(ShowHideState::ShowTarget); }
void UITween::SetHide() { Snap(ShowHideState::Hide); }

void UITween::Capture(ShowHideState state) {
    // The group is added first, so that an alpha state can be captured on an object that had none.
    // For the other kinds a missing component leaves the stored state unchanged.
    if (Kind() == ShowHideKind::Alpha) CheckAndAddCanvasGroup();
    if (Kind() == ShowHideKind::Gradient) {
        ShowHideCaptureState(*this, Kind(), state, currentGradient);
        return;
    }
    ShowHideProperty prop = Property();
    if (prop.HasTarget()) ShowHideCaptureState(*this, Kind(), state, prop.Read());
}

void UITween::UpdateShowStartValue() { Capture(ShowHideState::ShowStart); }
void UITween::UpdateTargetValue() { Capture(ShowHideState::ShowTarget); }
void UITween::UpdateHideValue() { Capture(ShowHideState::Hide); }

void UITween::UpdateCurrentGradientColorValue() {
    // Shared by the running gradient tween and by direct calls: the colour at currentGradient goes
    // to the sprite or the graphic, whichever isSprite selects, and nowhere if that is missing.
    const Color c = colorGradient.Evaluate(currentGradient);
    if (isSprite) {
        if (Component* s = GetSpriteRender()) SpriteColor::Set(*s, c);
    } else if (Graphic* g = GetImage()) {
        g->color(c);
    }
}

void UITween::GradientValue(float position) {
    currentGradient = position;
    UpdateCurrentGradientColorValue();
}

// ---------------------------------------------------------------------------------------------
// Current values

namespace {
template <class V>
V ReadAs(const ShowHideProperty& p) {
    // A value that holds another type gives V{}, such as 0 for a float, where std::get would
    // throw.
    const ShowHideValue v = p.Read();
    const V* typed = std::get_if<V>(&v);
    return typed != nullptr ? *typed : V{};
}
// Unlike Property, this gathers the components of every kind but the gradient, so that the
// accessors below can reach a property the tween itself does not animate.
ShowHideParts PartsFor(UITween& t) {
    ShowHideParts p;
    p.transform = t.transform();
    p.rect = t.GetRectTrandform();
    p.localPosition = t.isTransfromPosition;
    p.useSprite = t.isSprite;
    if (t.isSprite)
        p.sprite = t.GetSpriteRender();
    else
        p.graphic = t.GetImage();
    p.canvasGroup = t.GetCanvasGroup();
    p.image = t.GetUIImage();
    return p;
}
}  // namespace

// In these pairs the overload with a parameter writes, whatever its name says. Each pair fixes its
// own kind: the alpha of a position tween can be read and set without changing the tween's type.
Vector3 UITween::GetPositionValue() { return ReadAs<Vector3>(ShowHideProperty(ShowHideKind::Position, PartsFor(*this))); }
void UITween::GetPositionValue(const Vector3& v) { ShowHideProperty(ShowHideKind::Position, PartsFor(*this)).Write(v); }
Vector3 UITween::GetRotationValue() { return ReadAs<Vector3>(ShowHideProperty(ShowHideKind::Rotate, PartsFor(*this))); }
void UITween::GetRotationValue(const Vector3& v) { ShowHideProperty(ShowHideKind::Rotate, PartsFor(*this)).Write(v); }
Vector3 UITween::GetScaleValue() { return ReadAs<Vector3>(ShowHideProperty(ShowHideKind::Scale, PartsFor(*this))); }
void UITween::GetScaleValue(const Vector3& v) { ShowHideProperty(ShowHideKind::Scale, PartsFor(*this)).Write(v); }
Vector2 UITween::GetUiRectSizeValue() { return ReadAs<Vector2>(ShowHideProperty(ShowHideKind::RectSize, PartsFor(*this))); }
void UITween::GetUiRectSizeValue(const Vector2& v) { ShowHideProperty(ShowHideKind::RectSize, PartsFor(*this)).Write(v); }
Color UITween::GetColorValue() { return ReadAs<Color>(ShowHideProperty(ShowHideKind::Color, PartsFor(*this))); }
void UITween::GetColorValue(const Color& c) { ShowHideProperty(ShowHideKind::Color, PartsFor(*this)).Write(c); }
float UITween::AlphaValue() { return ReadAs<float>(ShowHideProperty(ShowHideKind::Alpha, PartsFor(*this))); }
void UITween::AlphaValue(float a) { ShowHideProperty(ShowHideKind::Alpha, PartsFor(*this)).Write(a); }
float UITween::FillAmountValue() { return ReadAs<float>(ShowHideProperty(ShowHideKind::Fill, PartsFor(*this))); }
void UITween::FillAmountValue(float f) { ShowHideProperty(ShowHideKind::Fill, PartsFor(*this)).Write(f); }

// ---------------------------------------------------------------------------------------------
// Group operations

namespace {

void TargetItemIsNull() { Log::Error("Target Item is null. --> " + Format::ToString(Time::time())); }

template <class Fn>
void EachItem(std::span<const Ref<UITween>> items, Fn&& fn) {
    // Copied: an operation may enable or disable tweens that the caller's list holds.
    const std::vector<Ref<UITween>> copy(items.begin(), items.end());
    // Entries that are empty, or destroyed by an earlier step, are passed over silently, while the
    // single-item calls log an error for a dead item.
    for (const auto& r : copy)
        if (UITween* t = r.get()) fn(*t);
}

}  // namespace

void UITween::ShowAllThisName() {
    // This tween's own flag decides for the whole group: if it is shown nothing happens, even with
    // others hidden; if not, all of them play, shown ones included. HideAllThisName mirrors this.
    if (!isShow) ShowTween(tweenName, true);
}
void UITween::HideAllThisName() {
    if (!isHide) HideTween(tweenName, true);
}
void UITween::ShowUIByName() { ShowTween(tweenName, true); }
void UITween::HideUIByName() { HideTween(tweenName, true); }
void UITween::SetUIShowByName() { SetTweenShow(tweenName); }
void UITween::SetUITargetByName() { SetTweenTarget(tweenName); }
void UITween::SetUIHideByName() { SetTweenHide(tweenName); }

// A play family skips a tween already in its state (shown for shows, hidden for hides) unless
// told to ignore it; outside play mode it never skips.
#define PALLIX_PLAY_FAMILY(Family, Play, State)                                                   \
    void UITween::Family(const std::string& tweenId, bool ingorePreState) {                       \
        ForEachNamed(tweenId, [ingorePreState](UITween& t, bool editor) {                         \
            if (editor || ingorePreState || !t.State) t.Play();                                   \
        });                                                                                       \
    }                                                                                             \
    void UITween::Family(UITween* item, bool ingorePreState) {                                    \
        if (!Object::IsAlive(item)) return TargetItemIsNull();                                    \
        if (ingorePreState || !item->State) item->Play();                                         \
    }                                                                                             \
    void UITween::Family(const std::vector<std::string>& tweenIds, bool ingorePreState) {         \
        Family(ingorePreState, std::span(tweenIds));                                              \
    }                                                                                             \
    void UITween::Family(bool ingorePreState, std::span<const std::string> tweenIds) {            \
        for (const auto& id : tweenIds) Family(id, ingorePreState);                               \
    }                                                                                             \
    void UITween::Family(const TweenList& items, bool ingorePreState) { Family(ingorePreState, std::span(items)); } \
    void UITween::Family(bool ingorePreState, std::span<const Ref<UITween>> items) {              \
        EachItem(items, [ingorePreState](UITween& t) { Family(&t, ingorePreState); });            \
    }
// Each line defines six overloads: a name, one item, and lists of either in two argument orders.
// The lists come down to the first two, where the state is tested. In a group of three with one
// shown, ShowTween with false starts two during play and with true all three.
PALLIX_PLAY_FAMILY(ShowTween, Show, isShow)
PALLIX_PLAY_FAMILY(HideTween, Hide, isHide)
#undef PALLIX_PLAY_FAMILY

#define PALLIX_SNAP_FAMILY(Family, Snap)                                                   \
    void UITween::Family(const std::string& tweenId) {                                     \
        ForEachNamed(tweenId, [](UITween& t, bool) { t.Snap(); });                          \
    }                                                                                      \
    void UITween::Family(UITween* item) {                                                  \
        if (!Object::IsAlive(item)) return TargetItemIsNull();                             \
        item->Snap();                                                                      \
    }                                                                                      \
    void UITween::Family(const std::vector<std::string>& tweenIds) {                       \
        for (const auto& id : tweenIds) Family(id);                                        \
    }                                                                                      \
    void UITween::Family(std::span<const Ref<UITween>> items) {                            \
        EachItem(items, [](UITween& t) { t.Snap(); });                                     \
    }
PALLIX_SNAP_FAMILY(SetTweenShow, SetShow)
PALLIX_SNAP_FAMILY(SetTweenTarget, SetTarget)
PALLIX_SNAP_FAMILY(SetTweenHide, SetHide)
#undef PALLIX_SNAP_FAMILY

void UITween::ToggleToState(const std::string& tweenName, bool showFlag, bool ingorePreState, bool withoutTween) {
    // The four cases are target or hide state, snapped or played. ingorePreState counts only for
    // the played ones, because a snap is carried out in any state.
    if (showFlag && withoutTween) SetTweenTarget(tweenName);
    else if (showFlag) ShowTween(tweenName, ingorePreState);
    else if (withoutTween) SetTweenHide(tweenName);
    else HideTween(tweenName, ingorePreState);
}
void UITween::ToggleToState(const TweenList& items, bool showFlag, bool ingorePreState, bool withoutTween) {
    ToggleToState(showFlag, ingorePreState, withoutTween, std::span(items));
}
// Same four cases as by name, but the items are addressed directly, so disabled tweens are reached
// too.
void UITween::ToggleToState(bool showFlag, bool ingorePreState, bool withoutTween, std::span<const Ref<UITween>> items) {
    if (showFlag && withoutTween) SetTweenTarget(items);
    else if (showFlag) ShowTween(ingorePreState, items);
    else if (withoutTween) SetTweenHide(items);
    else HideTween(ingorePreState, items);
}

bool UITween::GetIsTweening(const std::string& tweenId) {
    bool found = false;
    // The walk has no early exit, so found keeps a hit from an earlier tween. An empty or
    // unmatched name gives false.
    ForEachNamed(tweenId, [&found](UITween& t, bool) { found = found || t.isTweening; });
    return found;
}

// Captures each item's present value as its own state, according to that item's kind, so a list
// may mix kinds.
void UITween::UpdateShowStartValue(const TweenList& items) {
    EachItem(items, [](UITween& t) { t.UpdateShowStartValue(); });
}
void UITween::UpdateTargetValue(const TweenList& items) {
    EachItem(items, [](UITween& t) { t.UpdateTargetValue(); });
}
void UITween::UpdateHideValue(const TweenList& items) {
    EachItem(items, [](UITween& t) { t.UpdateHideValue(); });
}
void UITween::UpdateCurrentGradientColorValue(const TweenList& items) {
    EachItem(items, [](UITween& t) { t.UpdateCurrentGradientColorValue(); });
}

namespace {
// What a template binds in data; listeners added in code belong to their owners and stay there.
void CopyDataListeners(const EventList& from, EventList& to) {
    // Cleared first, so that configuring a target again from the same template replaces its data
    // listeners instead of doubling them.
    to.ClearPersistentListeners();
    for (const PersistentListener& l : from.persistentListeners()) to.AddPersistentListener(l);
}
}  // namespace

// The show/hide settings and the states of position to alpha; not the fill states, the
// gradient and its positions, nor isHideFromTarget.
void UITween::PaterConfigureFromPrefabTween(UITween* target, const UITween* prefab) {
    if (!Object::IsAlive(target) || !Object::IsAlive(prefab)) return;
    UITween& t = *target;
    const UITween& p = *prefab;
    // The shared settings hold exactly the fields from the kind to the chain's switches, but for
    // isHideFromTarget, and the states of position to colour.
    static_cast<ShowHideConfig&>(t) = static_cast<const ShowHideConfig&>(p);
    // These fields lie outside the shared settings and are copied one by one; a new field outside
    // them has to be added here to carry over.
    t.tweenType = p.tweenType;
    t.startAlpha = p.startAlpha;
    t.showTargetAlpha = p.showTargetAlpha;
    t.hideAlpha = p.hideAlpha;
    t.hideActive = p.hideActive;
    t.showActive = p.showActive;
    t.OverCallBack = p.OverCallBack;
    CopyDataListeners(p.TweenStartEvent, t.TweenStartEvent);
    CopyDataListeners(p.TweenOverEvent, t.TweenOverEvent);
    // A template that drives its own object must not make the target drive the template, so that
    // reference is turned into the target's own object. Any other root is shared as it stands, and
    // null clears the target's.
    GameObject* root = p.rootTarget.get();
    if (root == nullptr)
        t.rootTarget = nullptr;
    else if (root == p.gameObject())
        t.rootTarget = t.gameObject();
    else
        t.rootTarget = root;
}

}  // namespace Pallix::Widget
