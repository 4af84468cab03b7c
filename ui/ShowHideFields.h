/*
 * Registers the settings and methods that two tween types have in common, so that both expose them
 * under the same names. A caller passes the builder of its type T; the helper template turns each
 * pointer to a ShowHideConfig member into a pointer to a member of T, and the builder receives
 * that with its string name. T has to derive from ShowHideConfig, and it must offer the listed
 * methods and a tweenType member itself. The templates are instantiated in the source that
 * registers T, where T must be a complete type.
 */
#pragma once
// The fields and by-name operations both show/hide tweens register the same way. Include from
// RegisterTypes sources only.

#include "platform/runtime/CurveCodecs.h"
#include "platform/runtime/TypeBuilder.h"
#include "ui/ShowHideProperty.h"

// A member of the shared settings as a member of the tween type, as the registry takes it.
template <class T, class M>
M T::*ShowHideMember(M ShowHideConfig::*member) {
    // Writing &T::showTime would not help: for an inherited member, the language gives that
    // expression the type of the declaring class, ShowHideConfig. The cast is valid only while
    // ShowHideConfig is an accessible, unambiguous and non-virtual base of T. Callers name T
    // explicitly, and M is deduced from the argument.
    return static_cast<M T::*>(member);
}

// T is deduced from the builder, which is taken by value, so the temporary that a registration
// call returns can be passed in directly. A setting added to ShowHideConfig is not picked up
// automatically: it needs a line in this chain, and both tween types then get it together.
template <class T>
void RegisterShowHideCommon(platform::TypeBuilder<T> b) {
    // tweenType is the one field taken straight from T, so each tween type can declare it with a
    // type of its own. The methods at the end of the chain are passed as &T::Name without a cast,
    // so none of them may be overloaded in T. Spellings such as useShowAnmation and
    // hideAnimationgCurve follow the members and are the names to look up.
    b.Field("tweenType", &T::tweenType)
        .Field("tweenName", ShowHideMember<T>(&ShowHideConfig::tweenName))
        .Field("showTime", ShowHideMember<T>(&ShowHideConfig::showTime))
        .Field("hideTime", ShowHideMember<T>(&ShowHideConfig::hideTime))
        .Field("showDelayTime", ShowHideMember<T>(&ShowHideConfig::showDelayTime))
        .Field("hideDelayTime", ShowHideMember<T>(&ShowHideConfig::hideDelayTime))
        .Field("showEase", ShowHideMember<T>(&ShowHideConfig::showEase))
        .Field("useShowAnmation", ShowHideMember<T>(&ShowHideConfig::useShowAnmation))
        .Field("useHideAnmation", ShowHideMember<T>(&ShowHideConfig::useHideAnmation))
        .Field("showAnimationCurve", ShowHideMember<T>(&ShowHideConfig::showAnimationCurve))
        .Field("hideAnimationgCurve", ShowHideMember<T>(&ShowHideConfig::hideAnimationgCurve))
        .Field("hideEase", ShowHideMember<T>(&ShowHideConfig::hideEase))
        .Field("ignoreTimeScale", ShowHideMember<T>(&ShowHideConfig::ignoreTimeScale))
        .Field("showLoopTime", ShowHideMember<T>(&ShowHideConfig::showLoopTime))
        .Field("showLoopType", ShowHideMember<T>(&ShowHideConfig::showLoopType))
        .Field("hideLoopTime", ShowHideMember<T>(&ShowHideConfig::hideLoopTime))
        .Field("hideLoopType", ShowHideMember<T>(&ShowHideConfig::hideLoopType))
        .Field("autoPlay", ShowHideMember<T>(&ShowHideConfig::autoPlay))
        .Field("autoPlayThisID", ShowHideMember<T>(&ShowHideConfig::autoPlayThisID))
        .Field("isTweening", ShowHideMember<T>(&ShowHideConfig::isTweening))
        .Field("isRelated", ShowHideMember<T>(&ShowHideConfig::isRelated))
        .Field("isTransfromPosition", ShowHideMember<T>(&ShowHideConfig::isTransfromPosition))
        .Field("isSprite", ShowHideMember<T>(&ShowHideConfig::isSprite))
        .Field("isShow", ShowHideMember<T>(&ShowHideConfig::isShow))
        .Field("isHide", ShowHideMember<T>(&ShowHideConfig::isHide))
        .Field("useTweenOverCall", ShowHideMember<T>(&ShowHideConfig::useTweenOverCall))
        .Field("ShowOverNextIDToPlayer", ShowHideMember<T>(&ShowHideConfig::ShowOverNextIDToPlayer))
        .Field("HideOverNextIDToPlayer", ShowHideMember<T>(&ShowHideConfig::HideOverNextIDToPlayer))
        .Field("ShowOverNextIDToPlayerDelay", ShowHideMember<T>(&ShowHideConfig::ShowOverNextIDToPlayerDelay))
        .Field("HideOverNextIDToPlayerDelay", ShowHideMember<T>(&ShowHideConfig::HideOverNextIDToPlayerDelay))
        .Field("showOverIsUseShow", ShowHideMember<T>(&ShowHideConfig::showOverIsUseShow))
        .Field("HideOverIsUseShow", ShowHideMember<T>(&ShowHideConfig::HideOverIsUseShow))
        .Field("showStartPosition", ShowHideMember<T>(&ShowHideConfig::showStartPosition))
        .Field("showTargetPosition", ShowHideMember<T>(&ShowHideConfig::showTargetPosition))
        .Field("hidePosition", ShowHideMember<T>(&ShowHideConfig::hidePosition))
        .Field("showStartScale", ShowHideMember<T>(&ShowHideConfig::showStartScale))
        .Field("showTargetScale", ShowHideMember<T>(&ShowHideConfig::showTargetScale))
        .Field("hideScale", ShowHideMember<T>(&ShowHideConfig::hideScale))
        .Field("showStartAngle", ShowHideMember<T>(&ShowHideConfig::showStartAngle))
        .Field("showTargetAngle", ShowHideMember<T>(&ShowHideConfig::showTargetAngle))
        .Field("hideAngle", ShowHideMember<T>(&ShowHideConfig::hideAngle))
        .Field("showStartSize", ShowHideMember<T>(&ShowHideConfig::showStartSize))
        .Field("showTargetSize", ShowHideMember<T>(&ShowHideConfig::showTargetSize))
        .Field("hideSize", ShowHideMember<T>(&ShowHideConfig::hideSize))
        .Field("showStartColor", ShowHideMember<T>(&ShowHideConfig::showStartColor))
        .Field("showTargetColor", ShowHideMember<T>(&ShowHideConfig::showTargetColor))
        .Field("hideColor", ShowHideMember<T>(&ShowHideConfig::hideColor))
        .Method("Show", &T::Show)
        .Method("Hide", &T::Hide)
        .Method("SetShow", &T::SetShow)
        .Method("SetTarget", &T::SetTarget)
        .Method("SetHide", &T::SetHide)
        .Method("ShowAllThisName", &T::ShowAllThisName)
        .Method("HideAllThisName", &T::HideAllThisName)
        .Method("ShowUIByName", &T::ShowUIByName)
        .Method("HideUIByName", &T::HideUIByName)
        .Method("TweenOver", &T::TweenOver)
        .Method("ShowOverPlayNextTween", &T::ShowOverPlayNextTween)
        .Method("HideOverPlayNextTween", &T::HideOverPlayNextTween);
}
