/*
 * Describes the widget framework to the engine: JSON codecs for four plain structs, then one
 * function that registers enums, components and static resets. The compiler picks up the codecs by
 * itself, while the rest takes effect only when RegisterWidgetTypes runs. Both parts pair a text
 * name with a member pointer, so the compiler checks that the member exists but not that the text
 * matches it. Renaming a C++ member leaves its key alone, and editing a string changes the key
 * while the build still passes.
 */
#include "ui/widget/WidgetTypes.h"

#include "platform/runtime/RecordCodec.h"
#include "platform/runtime/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/tween/TweenTypes.h"
#include "platform/ui/UiTypes.h"
#include "ui/ShowHideFields.h"
#include "ui/widget/CompositieWidget.h"
#include "ui/widget/MainBackButton.h"
#include "ui/widget/UITBtnTrigger.h"
#include "ui/widget/UITween.h"
#include "ui/widget/UITweenList.h"
#include "ui/widget/WidgetButton.h"
#include "ui/widget/WidgetConflictDetect.h"
#include "ui/widget/WidgetDatabase.h"
#include "ui/widget/WidgetManager.h"
#include "ui/widget/WidgetPopAndCacheButton.h"

using namespace platform;
using namespace Pallix::Widget;

// The base class works from the tuple that Members() returns, so the struct itself needs no JSON
// code. This and the next three specializations stand above RegisterWidgetTypes because C++ wants
// a specialization declared before the first use that would instantiate it.
template <>
struct platform::JsonCodec<WidgetData> : platform::RecordCodec<WidgetData> {
    static auto Members() {
        return std::make_tuple(Member("Id", &WidgetData::Id), Member("perfabPath", &WidgetData::perfabPath),
                               Member("PoolOnLoad", &WidgetData::PoolOnLoad), Member("dialogWidget", &WidgetData::dialogWidget));
    }
};

// Lists the seven fields, including isPlayShowTween, which ToString leaves out. A field added to
// the struct needs a row here as well, since the codec has no other way to learn of it.
template <>
struct platform::JsonCodec<WidgetPushData> : platform::RecordCodec<WidgetPushData> {
    static auto Members() {
        return std::make_tuple(Member("compositieId", &WidgetPushData::compositieId), Member("id", &WidgetPushData::id),
                               Member("isPlayHideTween", &WidgetPushData::isPlayHideTween),
                               Member("lastActive", &WidgetPushData::lastActive),
                               Member("lastInteractive", &WidgetPushData::lastInteractive),
                               Member("firstChild", &WidgetPushData::firstChild),
                               Member("isPlayShowTween", &WidgetPushData::isPlayShowTween));
    }
};

// TweenElement is nested in UITweenList, so that class's full header is needed; a forward
// declaration can't name a nested type.
template <>
struct platform::JsonCodec<UITweenList::TweenElement> : platform::RecordCodec<UITweenList::TweenElement> {
    static auto Members() {
        return std::make_tuple(Member("delayTime", &UITweenList::TweenElement::delayTime),
                               Member("items", &UITweenList::TweenElement::items));
    }
};

template <>
struct platform::JsonCodec<CompositieWidget::TabWidgetElement> : platform::RecordCodec<CompositieWidget::TabWidgetElement> {
    static auto Members() {
        using E = CompositieWidget::TabWidgetElement;
        return std::make_tuple(Member("id", &E::id), Member("tabButton", &E::tabButton), Member("tabWidget", &E::tabWidget));
    }
};

namespace Pallix::Widget {

void RegisterWidgetTypes() {
    // Set before the work starts, so a repeated call, even one made from inside the registrations
    // below, returns at once. Without it a second call would run through the whole table and add
    // both static resets again.
    static bool done = false;
    if (done) return;
    done = true;
    // UI and tween types go in first, so they are in place before widget entries that refer to
    // them, such as the Button reference in WidgetPopAndCacheButton.
    RegisterUiTypes();
    RegisterTweenTypes();
    auto& r = TypeRegistry::Instance();

    // An enum can't carry the class macro that names an object type, so its dotted name is passed
    // in. The values are written by hand and have to match the C++ enum: None is 9, where
    // numbering by position would give it 5.
    r.Enum<WidgetName>("Pallix.Widget.WidgetName", {{"TopBar", 0}, {"ShopPanle", 1}, {"SettingPanel", 2}, {"DailyPanel", 3},
                                                    {"LevelPanel", 4}, {"None", 9}});
    // A nested enum has its owning class in the registered name, with a dot where C++ has two
    // colons.
    r.Enum<UITween::UITweenType>("Pallix.Widget.UITween.UITweenType",
                                 {{"uiPosition", 0}, {"uiScale", 1}, {"uiRotate", 2}, {"uiRectTransfrom", 3}, {"uiColor", 4},
                                  {"CanvasGroupAlpha", 5}, {"FillAmount", 6}, {"uiColorGradient", 7}});
    // OnUp is 1 and OnDown is 2, so the numbers don't follow the order of a press and its release.
    r.Enum<UITBtnTrigger::UITweenButtonEventType>("Pallix.Widget.UITBtnTrigger.UITweenButtonEventType",
                                                  {{"OnClick", 0}, {"OnUp", 1}, {"OnDown", 2}});

    // A helper adds the members that UITween shares with other show and hide code. The next
    // statement asks for UITween again and adds the rest, which relies on Type<UITween>() handing
    // back the same entry and not a fresh one.
    RegisterShowHideCommon(r.Type<UITween>());
    // The four Update methods are cast to the form without arguments, because an overloaded name
    // alone doesn't tell a template which function to take. If a method listed without a cast
    // gains an overload, its row stops compiling until it gets one too.
    r.Type<UITween>()
        .Field("isHideFromTarget", &UITween::isHideFromTarget)
        .Field("startAlpha", &UITween::startAlpha)
        .Field("showTargetAlpha", &UITween::showTargetAlpha)
        .Field("hideAlpha", &UITween::hideAlpha)
        .Field("startFillAmont", &UITween::startFillAmont)
        .Field("showTargetFillAmont", &UITween::showTargetFillAmont)
        .Field("hideFillAmont", &UITween::hideFillAmont)
        .Field("colorGradient", &UITween::colorGradient)
        .Field("currentGradient", &UITween::currentGradient)
        .Field("showStartColorGradient", &UITween::showStartColorGradient)
        .Field("showTargetColorGradient", &UITween::showTargetColorGradient)
        .Field("hideColorGradient", &UITween::hideColorGradient)
        .Field("hideActive", &UITween::hideActive)
        .Field("showActive", &UITween::showActive)
        .Field("rootTarget", &UITween::rootTarget)
        .Field("m_handler", &UITween::m_handler)
        .Field("TweenStartEvent", &UITween::TweenStartEvent)
        .Field("TweenOverEvent", &UITween::TweenOverEvent)
        .Method("SetUIShowByName", &UITween::SetUIShowByName)
        .Method("SetUITargetByName", &UITween::SetUITargetByName)
        .Method("SetUIHideByName", &UITween::SetUIHideByName)
        .Method("DoTweenStartEvent", &UITween::DoTweenStartEvent)
        .Method("DoTweenOverEvent", &UITween::DoTweenOverEvent)
        .Method("SetActive", &UITween::SetActive)
        .Method("UpdateShowStartValue", static_cast<void (UITween::*)()>(&UITween::UpdateShowStartValue))
        .Method("UpdateTargetValue", static_cast<void (UITween::*)()>(&UITween::UpdateTargetValue))
        .Method("UpdateHideValue", static_cast<void (UITween::*)()>(&UITween::UpdateHideValue))
        .Method("UpdateCurrentGradientColorValue", static_cast<void (UITween::*)()>(&UITween::UpdateCurrentGradientColorValue))
        .Method("CheckAndAddCanvasGroup", &UITween::CheckAndAddCanvasGroup)
        .Method("GradientValue", &UITween::GradientValue);

    // ShowTweens and HideTweens are registered in the form that takes a float; removing that form
    // from the class breaks the build here.
    r.Type<UITweenList>()
        .Field("isAutoPlay", &UITweenList::isAutoPlay)
        .Field("ignoreInactiveItemDelay", &UITweenList::ignoreInactiveItemDelay)
        .Field("ignoreTimeScale", &UITweenList::ignoreTimeScale)
        .Field("showInterval", &UITweenList::showInterval)
        .Field("hideInterval", &UITweenList::hideInterval)
        .Field("hideElemntWithReverOrder", &UITweenList::hideElemntWithReverOrder)
        .Field("elementList", &UITweenList::elementList)
        .Field("elementHideList", &UITweenList::elementHideList)
        .Method("StartShowTweens", &UITweenList::StartShowTweens)
        .Method("StartHideTweens", &UITweenList::StartHideTweens)
        .Method("ShowTweens", static_cast<void (UITweenList::*)(float)>(&UITweenList::ShowTweens))
        .Method("HideTweens", static_cast<void (UITweenList::*)(float)>(&UITweenList::HideTweens))
        .Method("SetTweensInitShow", &UITweenList::SetTweensInitShow)
        .Method("SetTweenInitHide", &UITweenList::SetTweenInitHide)
        .Method("CheckElementHideList", &UITweenList::CheckElementHideList);

    r.Type<UITBtnTrigger>()
        .Field("type", &UITBtnTrigger::type)
        .Field("useShow", &UITBtnTrigger::useShow)
        .Field("ids", &UITBtnTrigger::ids)
        .Method("Trigger", &UITBtnTrigger::Trigger);

    r.Type<WidgetDatabase>().Field("database", &WidgetDatabase::database).Method("SortAlphabeticallyAtoZ", &WidgetDatabase::SortAlphabeticallyAtoZ);

    r.Type<Widget>()
        .Field("m_id", &Widget::m_id)
        .Field("m_isActive", &Widget::m_isActive)
        .Field("m_isPool", &Widget::m_isPool)
        .Field("m_isDialog", &Widget::m_isDialog)
        .Field("m_tween", &Widget::m_tween)
        .Field("uiTweenList", &Widget::uiTweenList)
        .Field("OnShow", &Widget::OnShow)
        .Field("OnHide", &Widget::OnHide)
        .Method("Show", &Widget::Show)
        .Method("Hide", &Widget::Hide)
        .Method("SetShow", &Widget::SetShow)
        .Method("SetHide", &Widget::SetHide)
        .Method("Init", &Widget::Init)
        .Method("UpdateWidget", &Widget::UpdateWidget)
        .Method("DestroyWidget", &Widget::DestroyWidget);

    // Pop is registered in its bool form. Push has no row, so C++ code such as
    // WidgetPushData::Push calls it directly and not by a registered name.
    r.Type<WidgetManager>()
        .Field("debugLog", &WidgetManager::debugLog)
        .Field("m_parent", &WidgetManager::m_parent)
        .Method("Pop", static_cast<void (WidgetManager::*)(bool)>(&WidgetManager::Pop))
        .Method("PopAllWidgets", &WidgetManager::PopAllWidgets)
        .Method("UnWindStack", &WidgetManager::UnWindStack)
        .Method("ClearNullItems", &WidgetManager::ClearNullItems);

    r.Type<CompositieWidget>()
        .Field("tabWidgets", &CompositieWidget::tabWidgets)
        .Field("autoUpdateWidgets", &CompositieWidget::autoUpdateWidgets)
        .Method("ChangeToTopAavaiableWidget", &CompositieWidget::ChangeToTopAavaiableWidget)
        .Method("CheckInitTabWidgets", &CompositieWidget::CheckInitTabWidgets)
        .Method("SortTabWidgets", &CompositieWidget::SortTabWidgets);

    // ThreeStateButton has no include under its own name; its definition arrives through one of
    // the headers above, so dropping an include that looks unneeded can break this entry.
    r.Type<ThreeStateButton>()
        .Field("_button", &ThreeStateButton::_button)
        .Field("redPoint", &ThreeStateButton::redPoint)
        .Field("selectedObj", &ThreeStateButton::selectedObj)
        .Field("choosed", &ThreeStateButton::choosed)
        .Method("SetChoosed", &ThreeStateButton::SetChoosed)
        .Method("SetResPoint", &ThreeStateButton::SetResPoint)
        .Method("SetLight", &ThreeStateButton::SetLight)
        .Method("VirtualFirstButtonClick", &ThreeStateButton::VirtualFirstButtonClick);

    r.Type<WidgetButton>()
        .Field("togglePushAndPopClick", &WidgetButton::togglePushAndPopClick)
        .Field("actionDelayTime", &WidgetButton::actionDelayTime)
        .Field("button", &WidgetButton::button)
        .Field("widgetStateItem", &WidgetButton::widgetStateItem)
        .Field("widgetData", &WidgetButton::widgetData)
        .Method("OnButtonClickWithDelay", &WidgetButton::OnButtonClickWithDelay)
        .Method("OnButtonClick", &WidgetButton::OnButtonClick)
        .Method("OnPushClick", &WidgetButton::OnPushClick)
        .Method("OnPopClick", &WidgetButton::OnPopClick);

    // The cache has no row because it is a static vector shared by these buttons, not data of one
    // component. The reset at the end of this function takes care of it.
    r.Type<WidgetPopAndCacheButton>()
        .Field("button", &WidgetPopAndCacheButton::button)
        .Method("OnButtonClick", &WidgetPopAndCacheButton::OnButtonClick);

    r.Type<MainBackButton>()
        .Field("backButton", &MainBackButton::backButton)
        .Field("backSceneName", &MainBackButton::backSceneName)
        .Field("clickMinInterval", &MainBackButton::clickMinInterval)
        .Field("lastClickTime", &MainBackButton::lastClickTime)
        .Field("checkifNeedItem", &MainBackButton::checkifNeedItem)
        .Field("conflitItems", &MainBackButton::conflitItems)
        .Method("OnBackClick", &MainBackButton::OnBackClick);

    // SetState is pinned to its form without arguments, so a caller by name has no state to pass
    // in.
    r.Type<WidgetConflictDetect>()
        .Field("stateFlag", &WidgetConflictDetect::stateFlag)
        .Field("preStateFlag", &WidgetConflictDetect::preStateFlag)
        .Field("setActiveItems", &WidgetConflictDetect::setActiveItems)
        .Field("setInverseActiveItems", &WidgetConflictDetect::setInverseActiveItems)
        .Field("scaleItems", &WidgetConflictDetect::scaleItems)
        .Field("availableStateScale", &WidgetConflictDetect::availableStateScale)
        .Field("unAvailableStateScale", &WidgetConflictDetect::unAvailableStateScale)
        .Field("positionItems", &WidgetConflictDetect::positionItems)
        .Field("availableStatePosition", &WidgetConflictDetect::availableStatePosition)
        .Field("unAvailableStatePosition", &WidgetConflictDetect::unAvailableStatePosition)
        .Field("requireTopWidget", &WidgetConflictDetect::requireTopWidget)
        .Field("conflictWidgets", &WidgetConflictDetect::conflictWidgets)
        .Method("CheckState", &WidgetConflictDetect::CheckState)
        .Method("SetState", static_cast<void (WidgetConflictDetect::*)()>(&WidgetConflictDetect::SetState));

    // Statics outlive the scenes and objects that fill them, so their clearing is registered apart
    // from the components. Both functions are static members, which lets them go in as plain
    // function pointers with no object.
    World::AddStaticReset(&UITween::ResetStatics);
    // Empties the cached push requests: with three cached, cacheWidgetCount() drops from 3 to 0
    // and the next button click has nothing to push back.
    World::AddStaticReset(&WidgetPopAndCacheButton::ResetStatics);
}

}  // namespace Pallix::Widget
