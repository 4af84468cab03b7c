/*
 * Describes the dialog, animation, touch, drop-down and scroll components to the type registry,
 * giving their fields, methods and enums the string names they are known by.
 * RegisterInterfacePieceTypes is the entry point: it runs its body once, brings in the core, UI,
 * audio and sprite registrations, then passes the shared TypeRegistry to four file-local helpers.
 * Each helper chains Field and Method calls onto the builder that Type returns, and the dialog
 * helper also hands World functions that reset static state. The strings are separate from the C++
 * identifiers, so renaming a member leaves its registered name as it was.
 */
#include "ui/PieceTypes.h"

#include "core/CoreTypes.h"
#include "platform/runtime/TypeBuilder.h"
#include "platform/runtime/World.h"
#include "platform/audio/AudioTypes.h"
#include "platform/sprite2d/Sprite2DTypes.h"
#include "platform/ui/UiTypes.h"
#include "platform/runtime/CurveCodecs.h"
#include "ui/animation/AnchorPositionAnimation.h"
#include "ui/animation/AutoLan.h"
#include "ui/animation/ButtonDownControl.h"
#include "ui/animation/ButtonSound.h"
#include "ui/animation/ColorAniamtion.h"
#include "ui/animation/FlashControl.h"
#include "ui/animation/FlashControlScale.h"
#include "ui/animation/LoadingWidgetControl.h"
#include "ui/animation/LoadingWidgetInstance.h"
#include "ui/animation/RotationAnimation.h"
#include "ui/animation/ScaleAnimation.h"
#include "ui/animation/ScaleTool.h"
#include "ui/animation/TextAnimation.h"
#include "ui/animation/TweenAnimationBase.h"
#include "ui/animation/UiAnimation.h"
#include "ui/dialog/FinalPosition.h"
#include "ui/dialog/InfoWindowsCtrl.h"
#include "ui/dialog/MessageBox.h"
#include "ui/dialog/MessageBoxDemo.h"
#include "ui/dropdown/DropDownItem.h"
#include "ui/dropdown/DropDownItemElement.h"
#include "ui/scroll/EmptyTouchAutoActionDeal.h"
#include "ui/scroll/ScrollRectAdjust.h"
#include "ui/scroll/ScrollableText.h"
#include "ui/scroll/ScrollbarAdjust.h"
#include "ui/touch/SliderTouch.h"
#include "ui/touch/TouchGesture.h"

using namespace platform;

namespace {

// Besides filling the registry, this helper changes World by adding static resets, which the other
// three helpers do not do. As in those that register enums, a nested enum goes in before the
// component that declares it.
void RegisterDialogs(TypeRegistry& r) {
    using P = FinalPosition::PositionType;
    // The numbers come from the enumerators through int casts, so reordering PositionType in C++
    // needs no change here. An enumerator added there has no registered name until it gets a pair
    // in this list. The registered type name joins outer and inner type with a dot, not with the
    // C++ scope operator.
    r.Enum<P>("FinalPosition.PositionType",
              {{"Money", int(P::Money)}, {"Gold", int(P::Gold)}, {"Hp", int(P::Hp)}, {"LevelTime", int(P::LevelTime)},
               {"ChallengeTime", int(P::ChallengeTime)}, {"Score", int(P::Score)}, {"Bullet", int(P::Bullet)},
               {"Gun", int(P::Gun)}, {"None", int(P::None)}, {"Oil", int(P::Oil)}, {"FWindow", int(P::FWindow)},
               {"CheckPoints", int(P::CheckPoints)}, {"TokenKeys", int(P::TokenKeys)}});
    r.Type<FinalPosition>().Field("positionType", &FinalPosition::positionType);
    // Both methods are passed by plain address, which compiles only while neither is overloaded.
    // Adding an overload calls for a static_cast to one signature, as UiAnimation::PlayOnce has
    // below.
    r.Type<MessageBox>()
        .Field("okButton", &MessageBox::okButton)
        .Field("okButtonText", &MessageBox::okButtonText)
        .Field("yesButton", &MessageBox::yesButton)
        .Field("yesButtonText", &MessageBox::yesButtonText)
        .Field("noButton", &MessageBox::noButton)
        .Field("noButtonText", &MessageBox::noButtonText)
        .Field("cancelButton", &MessageBox::cancelButton)
        .Field("messageText", &MessageBox::messageText)
        .Field("rateText", &MessageBox::rateText)
        .Field("messageBoxRoot", &MessageBox::messageBoxRoot)
        .Field("starRoot", &MessageBox::starRoot)
        .Method("OnButtonClick", &MessageBox::OnButtonClick)
        .Method("CloseMessageBox", &MessageBox::CloseMessageBox);
    // OnYes and OnNo are the only methods named for this type; the ok field has no matching method
    // in the list.
    r.Type<InfoWindowsCtrl>()
        .Field("info", &InfoWindowsCtrl::info)
        .Field("body", &InfoWindowsCtrl::body)
        .Field("messTarget", &InfoWindowsCtrl::messTarget)
        .Field("messFunction", &InfoWindowsCtrl::messFunction)
        .Field("noFunction", &InfoWindowsCtrl::noFunction)
        .Field("ok", &InfoWindowsCtrl::ok)
        .Field("yes", &InfoWindowsCtrl::yes)
        .Field("no", &InfoWindowsCtrl::no)
        .Field("buytip", &InfoWindowsCtrl::buytip)
        .Method("OnYes", &InfoWindowsCtrl::OnYes)
        .Method("OnNo", &InfoWindowsCtrl::OnNo);
    // This type is registered with methods only: it has no named field, and it gives World no
    // reset function below.
    r.Type<MessageBoxDemo>()
        .Method("ShowOkTip", &MessageBoxDemo::ShowOkTip)
        .Method("ShowYesNo", &MessageBoxDemo::ShowYesNo)
        .Method("ShowOption", &MessageBoxDemo::ShowOption)
        .Method("ShowMessage", &MessageBoxDemo::ShowMessage);
    // World receives a function pointer for each of three dialog types and decides when to call
    // them. The once-only guard in RegisterInterfacePieceTypes matters here, because running this
    // helper twice would hand over the same functions again. A component that gains static state
    // with a reset of its own needs another line like these.
    World::AddStaticReset(&FinalPosition::ResetStatics);
    World::AddStaticReset(&MessageBox::ResetStatics);
    World::AddStaticReset(&InfoWindowsCtrl::ResetStatics);
}

// Covers the animation components and also the button, loading and touch ones. It registers no
// enums, so an enum declared inside one of these classes would need its own r.Enum call here, as
// the dialog and drop-down helpers do for theirs.
void RegisterAnimations(TypeRegistry& r) {
    // SetNativeSize goes through Field, so it is data here and not an operation, although it reads
    // like one. The static_cast on PlayOnce selects the form that takes no argument and returns
    // void; with several overloads the bare address would be ambiguous. Names such as aotoPlay and
    // Puase repeat the members letter for letter, and a lookup by name has to use the same
    // spelling.
    r.Type<UiAnimation>()
        .Field("movieName", &UiAnimation::movieName)
        .Field("lSprites", &UiAnimation::lSprites)
        .Field("fSep", &UiAnimation::fSep)
        .Field("aotoPlay", &UiAnimation::aotoPlay)
        .Field("loop", &UiAnimation::loop)
        .Field("SetNativeSize", &UiAnimation::SetNativeSize)
        .Field("oldTimeScale", &UiAnimation::oldTimeScale)
        .Field("_particleSystem", &UiAnimation::_particleSystem)
        .Field("hideWhenStop", &UiAnimation::hideWhenStop)
        .Method("StartPlay", &UiAnimation::StartPlay)
        .Method("PlayOnce", static_cast<void (UiAnimation::*)()>(&UiAnimation::PlayOnce))
        .Method("Puase", &UiAnimation::Puase)
        .Method("StopPlay", &UiAnimation::StopPlay)
        .Method("Play", &UiAnimation::Play)
        .Method("SortSprite", &UiAnimation::SortSprite);
    // The timing and looping fields are named on this type; the colour, text, scale, rotation and
    // anchor entries that follow do not list them again.
    r.Type<TweenAnimationBase>()
        .Field("delay", &TweenAnimationBase::delay)
        .Field("duration", &TweenAnimationBase::duration)
        .Field("easeType", &TweenAnimationBase::easeType)
        .Field("loopCount", &TweenAnimationBase::loopCount)
        .Field("loopType", &TweenAnimationBase::loopType)
        .Method("StartTween", &TweenAnimationBase::StartTween)
        .Method("EndTween", &TweenAnimationBase::EndTween);
    r.Type<ColorAniamtion>()
        .Field("item", &ColorAniamtion::item)
        .Field("currentValue", &ColorAniamtion::currentValue)
        .Field("startValue", &ColorAniamtion::startValue)
        .Field("endValue", &ColorAniamtion::endValue)
        .Field("colorGradient", &ColorAniamtion::colorGradient);
    // The five entries from ColorAniamtion to AnchorPositionAnimation have item, startValue and
    // endValue in common, and nothing else. This one has currentLength where the colour entry has
    // currentValue, so code that goes by field name cannot treat the two alike.
    r.Type<TextAnimation>()
        .Field("item", &TextAnimation::item)
        .Field("tipInfo", &TextAnimation::tipInfo)
        .Field("currentLength", &TextAnimation::currentLength)
        .Field("startValue", &TextAnimation::startValue)
        .Field("endValue", &TextAnimation::endValue);
    r.Type<ScaleAnimation>()
        .Field("item", &ScaleAnimation::item)
        .Field("startValue", &ScaleAnimation::startValue)
        .Field("endValue", &ScaleAnimation::endValue);
    // rotateMode is the one field this entry has beyond the three that the scale and anchor
    // entries list.
    r.Type<RotationAnimation>()
        .Field("item", &RotationAnimation::item)
        .Field("startValue", &RotationAnimation::startValue)
        .Field("endValue", &RotationAnimation::endValue)
        .Field("rotateMode", &RotationAnimation::rotateMode);
    r.Type<AnchorPositionAnimation>()
        .Field("item", &AnchorPositionAnimation::item)
        .Field("startValue", &AnchorPositionAnimation::startValue)
        .Field("endValue", &AnchorPositionAnimation::endValue);
    // ScaleTool lists its own easeType and loopType, and it uses durationTime and dalayTime where
    // TweenAnimationBase has duration and delay. A field name that works on one of the two types
    // may therefore not exist on the other.
    r.Type<ScaleTool>()
        .Field("isLoop", &ScaleTool::isLoop)
        .Field("loopType", &ScaleTool::loopType)
        .Field("easeType", &ScaleTool::easeType)
        .Field("targetScale", &ScaleTool::targetScale)
        .Field("durationTime", &ScaleTool::durationTime)
        .Field("dalayTime", &ScaleTool::dalayTime)
        .Field("isRandom", &ScaleTool::isRandom)
        .Method("Scale02", &ScaleTool::Scale02);
    // The name is FlashSpeed here but flashSpeed on FlashControlScale. Each string follows its own
    // member's capitals, so they should not be made uniform without checking what uses them.
    r.Type<FlashControl>().Field("i", &FlashControl::i).Field("FlashSpeed", &FlashControl::FlashSpeed);
    r.Type<LoadingWidgetControl>()
        .Field("car", &LoadingWidgetControl::car)
        .Field("LoadingStripe", &LoadingWidgetControl::LoadingStripe)
        .Field("animation1", &LoadingWidgetControl::animation1)
        .Field("scaleX", &LoadingWidgetControl::scaleX);
    r.Type<FlashControlScale>()
        .Field("i", &FlashControlScale::i)
        .Field("localScale", &FlashControlScale::localScale)
        .Field("flashSpeed", &FlashControlScale::flashSpeed)
        .Field("scale", &FlashControlScale::scale)
        .Field("deltaTime", &FlashControlScale::deltaTime);
    r.Type<ButtonDownControl>()
        .Field("buttonDownFlag", &ButtonDownControl::buttonDownFlag)
        .Field("btnDownRotation", &ButtonDownControl::btnDownRotation)
        .Field("btnNormalRotation", &ButtonDownControl::btnNormalRotation)
        .Field("currentRotation", &ButtonDownControl::currentRotation)
        .Field("downRotationSpeed", &ButtonDownControl::downRotationSpeed)
        .Field("UpRotationSpeed", &ButtonDownControl::UpRotationSpeed);
    r.Type<ButtonSound>().Field("click", &ButtonSound::click);
    r.Type<LoadingWidgetInstance>().Field("loadingWidget", &LoadingWidgetInstance::loadingWidget);
    r.Type<AutoLan>().Field("angle", &AutoLan::angle).Field("dir", &AutoLan::dir).Field("speed", &AutoLan::speed);
    r.Type<TouchGesture>()
        .Field("touchSensitivity", &TouchGesture::touchSensitivity)
        .Field("obj", &TouchGesture::obj)
        .Field("maxTweenTime", &TouchGesture::maxTweenTime)
        .Field("speed", &TouchGesture::speed)
        .Field("aa", &TouchGesture::aa);
    // maxTweenTime is also a field name on TouchGesture, but each entry is bound to its own
    // class's member, so the two values are independent.
    r.Type<SliderTouch>()
        .Field("flag", &SliderTouch::flag)
        .Field("isTween", &SliderTouch::isTween)
        .Field("lastTouchPos", &SliderTouch::lastTouchPos)
        .Field("tweenTime", &SliderTouch::tweenTime)
        .Field("maxTweenTime", &SliderTouch::maxTweenTime)
        .Field("offsetPos", &SliderTouch::offsetPos);
}

// Registers the direction enum, then the element component, then the list component. All three
// share the registry passed in, and nothing here touches World.
void RegisterDropDown(TypeRegistry& r) {
    using D = DropDownItem::DropDownDirction;
    // As with PositionType, the casts follow the C++ enum while the names are fixed text. The
    // registered name keeps the spelling DropDownDirction, which a lookup has to repeat.
    r.Enum<D>("DropDownItem.DropDownDirction", {{"Up", int(D::Up)}, {"Down", int(D::Down)}, {"Left", int(D::Left)}, {"Right", int(D::Right)}});
    // Toggle is cast to its no-argument form, so a caller that goes by name reaches that one and
    // not an overload with parameters. The leading underscores in _elementRect and _isOn are part
    // of the registered names.
    r.Type<DropDownItemElement>()
        .Field("checkImage", &DropDownItemElement::checkImage)
        .Field("elementText", &DropDownItemElement::elementText)
        .Field("_elementRect", &DropDownItemElement::_elementRect)
        .Field("toggleEvent", &DropDownItemElement::toggleEvent)
        .Field("_isOn", &DropDownItemElement::_isOn)
        .Method("Toggle", static_cast<void (DropDownItemElement::*)()>(&DropDownItemElement::Toggle))
        .Method("SetToggleWithoutEvent", &DropDownItemElement::SetToggleWithoutEvent)
        .Method("UpdateState", &DropDownItemElement::UpdateState);
    // Init, ToggleFold and UpdateSizeInfo are each pinned to the form without arguments.
    // OnElementToggle and UpdateSelectText are passed by plain address and so must stay free of
    // overloads. The underscore members _menuRoot, _rootCanvas and _value are registered in the
    // same way as the rest, so whatever walks the fields sees them too.
    r.Type<DropDownItem>()
        .Field("alignElementWithContent", &DropDownItem::alignElementWithContent)
        .Field("AutoInit", &DropDownItem::AutoInit)
        .Field("autoInitDelayTime", &DropDownItem::autoInitDelayTime)
        .Field("foldFlag", &DropDownItem::foldFlag)
        .Field("foldScale", &DropDownItem::foldScale)
        .Field("unfoldScale", &DropDownItem::unfoldScale)
        .Field("direction", &DropDownItem::direction)
        .Field("foldArrowRotation", &DropDownItem::foldArrowRotation)
        .Field("unfoldArrowRotation", &DropDownItem::unfoldArrowRotation)
        .Field("foldArrowFlag", &DropDownItem::foldArrowFlag)
        .Field("selectValue", &DropDownItem::selectValue)
        .Field("itemPrefab", &DropDownItem::itemPrefab)
        .Field("itemButtonRoot", &DropDownItem::itemButtonRoot)
        .Field("menuBgMask", &DropDownItem::menuBgMask)
        .Field("_menuRoot", &DropDownItem::_menuRoot)
        .Field("itemList", &DropDownItem::itemList)
        .Field("ValueChangeEvent", &DropDownItem::ValueChangeEvent)
        .Field("_rootCanvas", &DropDownItem::_rootCanvas)
        .Field("_value", &DropDownItem::_value)
        .Method("Init", static_cast<void (DropDownItem::*)()>(&DropDownItem::Init))
        .Method("ToggleFold", static_cast<void (DropDownItem::*)()>(&DropDownItem::ToggleFold))
        .Method("OnElementToggle", &DropDownItem::OnElementToggle)
        .Method("UpdateSizeInfo", static_cast<void (DropDownItem::*)()>(&DropDownItem::UpdateSizeInfo))
        .Method("UpdateSelectText", &DropDownItem::UpdateSelectText);
}

// Registers four scroll components and up to two enums; the first enum goes in only when the
// registry does not hold it yet.
void RegisterScrollCompanions(TypeRegistry& r) {
    // RectTransform::Axis belongs to the platform, so another registration may already have named
    // it, and the lookup keeps it from being entered twice. Unlike the other enum lists, this one
    // uses the literals 0 and 1 instead of casts, so it does not follow a change in the enum's
    // declaration and has to be kept in step by hand.
    if (r.FindEnum<RectTransform::Axis>() == nullptr)
        r.Enum<RectTransform::Axis>("RectTransform.Axis", {{"Horizontal", 0}, {"Vertical", 1}});
    // The event field requestMoreContensEvent and the method InvokeRequestMoreContensEvent share
    // one spelling; changing one string alone would leave the pair out of step.
    r.Type<ScrollRectAdjust>()
        .Field("scrollRect", &ScrollRectAdjust::scrollRect)
        .Field("scrollRectRectTransform", &ScrollRectAdjust::scrollRectRectTransform)
        .Field("contentRectTransform", &ScrollRectAdjust::contentRectTransform)
        .Field("requestMoreContensEvent", &ScrollRectAdjust::requestMoreContensEvent)
        .Field("minOutRangeDuration", &ScrollRectAdjust::minOutRangeDuration)
        .Field("minOutRangeOffset", &ScrollRectAdjust::minOutRangeOffset)
        .Field("autoHideFadeTime", &ScrollRectAdjust::autoHideFadeTime)
        .Field("autoHideScrollInterval", &ScrollRectAdjust::autoHideScrollInterval)
        .Field("autoHideScrollbarCanvasGroup", &ScrollRectAdjust::autoHideScrollbarCanvasGroup)
        .Method("InvokeRequestMoreContensEvent", &ScrollRectAdjust::InvokeRequestMoreContensEvent)
        .Method("ResetAutoHideTimeLeft", &ScrollRectAdjust::ResetAutoHideTimeLeft)
        .Method("GetItems", &ScrollRectAdjust::GetItems);
    // The method name has a capital D in UpDateScrollRect, while the drop-down methods are spelled
    // with Update.
    r.Type<ScrollbarAdjust>()
        .Field("scrollbar", &ScrollbarAdjust::scrollbar)
        .Field("scrollRect", &ScrollbarAdjust::scrollRect)
        .Field("scrollBarRect", &ScrollbarAdjust::scrollBarRect)
        .Field("handle", &ScrollbarAdjust::handle)
        .Field("targetCloneHandle", &ScrollbarAdjust::targetCloneHandle)
        .Field("expandArea", &ScrollbarAdjust::expandArea)
        .Field("expandScrollBarAreaValue", &ScrollbarAdjust::expandScrollBarAreaValue)
        .Method("UpDateScrollRect", &ScrollbarAdjust::UpDateScrollRect);
    using L = EmptyTouchAutoActionDeal::LoopType;
    // The prefix with the outer class keeps this LoopType's registered name apart from that of any
    // other type called LoopType.
    r.Enum<L>("EmptyTouchAutoActionDeal.LoopType", {{"Restart", int(L::Restart)}, {"Yoyo", int(L::Yoyo)}});
    r.Type<EmptyTouchAutoActionDeal>()
        .Field("testInfo", &EmptyTouchAutoActionDeal::testInfo)
        .Field("ignoreTimeScale", &EmptyTouchAutoActionDeal::ignoreTimeScale)
        .Field("detectTouchDelay", &EmptyTouchAutoActionDeal::detectTouchDelay)
        .Field("actionIntervalAfterPointUp", &EmptyTouchAutoActionDeal::actionIntervalAfterPointUp)
        .Field("actionIntervalAfterPreAction", &EmptyTouchAutoActionDeal::actionIntervalAfterPreAction)
        .Field("addtionActionAfterAutoAction", &EmptyTouchAutoActionDeal::addtionActionAfterAutoAction)
        .Field("moveDirection", &EmptyTouchAutoActionDeal::moveDirection)
        .Field("moveLoopType", &EmptyTouchAutoActionDeal::moveLoopType)
        .Field("pageSelect", &EmptyTouchAutoActionDeal::pageSelect)
        .Field("scrollRect", &EmptyTouchAutoActionDeal::scrollRect)
        .Field("elementOffset", &EmptyTouchAutoActionDeal::elementOffset)
        .Field("scrollContentTweenDuration", &EmptyTouchAutoActionDeal::scrollContentTweenDuration)
        .Field("alwayCaculatePositionRange", &EmptyTouchAutoActionDeal::alwayCaculatePositionRange)
        .Field("scrollAxis", &EmptyTouchAutoActionDeal::scrollAxis)
        .Field("contentPositionRange", &EmptyTouchAutoActionDeal::contentPositionRange)
        .Method("TriggerAutoAction", &EmptyTouchAutoActionDeal::TriggerAutoAction)
        .Method("CheckPageSelectOrScrollItemInfo", &EmptyTouchAutoActionDeal::CheckPageSelectOrScrollItemInfo);
    // The cast picks the Append that takes one const std::string&, so a call by name has to supply
    // a single string. Any other overload stays reachable from C++ only, unless it is registered
    // under a name of its own.
    r.Type<ScrollableText>()
        .Field("pageCount", &ScrollableText::pageCount)
        .Field("textCompoment", &ScrollableText::textCompoment)
        .Field("fontSizeScale", &ScrollableText::fontSizeScale)
        .Field("scrollbar", &ScrollableText::scrollbar)
        .Field("colorFormat", &ScrollableText::colorFormat)
        .Method("ClearMessage", &ScrollableText::ClearMessage)
        .Method("Append", static_cast<void (ScrollableText::*)(const std::string&)>(&ScrollableText::Append));
}

}  // namespace

// Works on its own as well as from RegisterInterfaceTypes, because it brings in the platform
// registrations itself.
void RegisterInterfacePieceTypes() {
    static bool done = false;
    if (done) return;
    // Set before the work starts, so a nested call returns at once instead of registering
    // everything again. If a registration throws, a later call does not retry it.
    done = true;
    // These come first so that the engine's types are in place before the components whose fields
    // use them. RegisterInterfaceTypes has already called the core and UI functions when it gets
    // here, so both must tolerate a second call.
    RegisterCoreTypes();
    RegisterUiTypes();
    RegisterAudioTypes();
    RegisterSprite2DTypes();
    auto& r = TypeRegistry::Instance();
    RegisterDialogs(r);
    RegisterAnimations(r);
    RegisterDropDown(r);
    // The axis check in this helper looks at what the registry holds at this moment, so it has to
    // run after the platform registrations above. If one of them adds the axis enum, an earlier
    // check would miss it.
    RegisterScrollCompanions(r);
}
