/*
 * Ties string names to C++ member pointers for the front end's types, so that fields and methods
 * can be reached through the registry. The compiler checks the pointers but not the strings, so
 * renaming a member leaves its old name in place until the string is changed as well.
 * RegisterFrontEndTypes is the way in: it runs the four group functions on one registry, calls the
 * animation and outreach registrations, and gives World the functions that reset class-wide state.
 * Start, Awake and Update are not listed for any type.
 */
#include "game/screens/FrontEndTypes.h"

#include "game/flow/CheckExitGame.h"
#include "game/flow/ExitGame.h"
#include "game/flow/SplashScreen.h"
#include "game/screens/DailyBonusCtrl.h"
#include "game/screens/DailyBonusGreeter.h"
#include "game/screens/DayItem.h"
#include "game/screens/GetRewardAnim.h"
#include "game/screens/Level.h"
#include "game/screens/LevelWindow.h"
#include "game/screens/Level_new01.h"
#include "game/screens/MenuScreen.h"
#include "game/screens/Select.h"
#include "game/screens/SelectCars.h"
#include "game/screens/UnlockAllItems_Levels.h"
#include "game/screens/SettingPanelW.h"
#include "game/screens/UI_Conver.h"
#include "game/screens/UI_Help.h"
#include "game/screens/UI_LevelSelect.h"
#include "game/screens/UI_Setting.h"
#include "outreach/OutreachManagers.h"
#include "outreach/OutreachTypes.h"
#include "outreach/PromotMoreGamesList.h"
#include "platform/animation/AnimationTypes.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Sprite.h"
#include "platform/sprite2d/ClickableItem.h"
#include "platform/sprite2d/TextMesh.h"
#include "platform/sprite2d/ToggleButton.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/runtime/RecordCodec.h"
#include "platform/runtime/TypeBuilder.h"
#include "platform/runtime/World.h"
#include "services/SDKManager.h"

using namespace platform;

// C++ wants an explicit specialization declared before the first use that would instantiate the
// template for this type, so this one stands ahead of the registration functions. The struct
// passes itself to RecordCodec as well as the record type, which lets the base reach Members
// without a virtual call.
template <>
struct platform::JsonCodec<SplashScreen::SplashImage> : platform::RecordCodec<SplashScreen::SplashImage> {
    // The return type is deduced from the body, so the body has to be visible wherever Members is
    // used. A new field of SplashImage stays out of this list until a Member entry is added for
    // it.
    static auto Members() {
        using S = SplashScreen::SplashImage;
        return std::make_tuple(Member("splashSprite", &S::splashSprite), Member("initColor", &S::initColor),
                               Member("showColor", &S::showColor), Member("showDuration", &S::showDuration),
                               Member("keepDuration", &S::keepDuration), Member("hideDuration", &S::hideDuration),
                               Member("hideColor", &S::hideColor), Member("useScale", &S::useScale));
    }
};

namespace {

void RegisterStartUp(TypeRegistry& r) {
    // The lookup keeps the enum from being registered twice when the registry already holds it.
    // The numbers are written by hand, so a change to the C++ enum does not carry over to this
    // table.
    if (r.FindEnum<MoreGameDialogType>() == nullptr)
        r.Enum<MoreGameDialogType>("MoreGameDialogType", {{"TapSperatorMoreGame", 0}, {"SplashMoreGameList", 1}});
    r.Type<SplashScreen>()
        .Field("menuAnalyticsName", &SplashScreen::menuAnalyticsName)
        .Field("showPromotMoreGameList", &SplashScreen::showPromotMoreGameList)
        .Field("showSplashLoadingAd", &SplashScreen::showSplashLoadingAd)
        .Field("additionPreloadSceneDelay", &SplashScreen::additionPreloadSceneDelay)
        .Field("preloadScene", &SplashScreen::preloadScene)
        .Field("firstStartUpScene", &SplashScreen::firstStartUpScene)
        .Field("prefsKey_hasStartUpBefore", &SplashScreen::prefsKey_hasStartUpBefore)
        .Field("splashImage", &SplashScreen::splashImage)
        .Field("splashAnims", &SplashScreen::splashAnims)
        .Field("hasFinishLogo", &SplashScreen::hasFinishLogo)
        .Method("Load_Scene", &SplashScreen::Load_Scene)
        .Method("CheckShowAd", &SplashScreen::CheckShowAd)
        .Method("ChangeScene", &SplashScreen::ChangeScene);
    r.Type<CheckExitGame>()
        .Field("showAdaBeforeDialog", &CheckExitGame::showAdaBeforeDialog)
        .Field("exitGameTemplate", &CheckExitGame::exitGameTemplate);
    r.Type<ExitGame>()
        .Field("menuAnalyticsName", &ExitGame::menuAnalyticsName)
        .Field("moreGamesPublisherPageFlag", &ExitGame::moreGamesPublisherPageFlag)
        .Field("dialogType", &ExitGame::dialogType)
        .Method("Yes", &ExitGame::Yes)
        .Method("No", &ExitGame::No)
        .Method("ShowMoreGame", &ExitGame::ShowMoreGame)
        .Method("LogButtonClickEvent", &ExitGame::LogButtonClickEvent);
}

// Several names repeat across these types: PressStartBtn is in both UI_Conver types, PressBackBtn
// in both level select types, and PressSoundBtn and PressMusicBtn in UI_Conver_new01 and
// UI_Setting. Each entry belongs to its own type and has its own pointer, so a name alone does not
// identify a method.
void RegisterMenus(TypeRegistry& r) {
    r.Type<MenuScreen>()
        .Method("PressMoreGamesBtn", &MenuScreen::PressMoreGamesBtn)
        .Method("PressFbBtn", &MenuScreen::PressFbBtn)
        .Method("PressTtBtn", &MenuScreen::PressTtBtn);
    r.Type<UI_Conver>()
        .Field("uiSet", &UI_Conver::uiSet)
        .Field("bg", &UI_Conver::bg)
        .Field("isShowSet", &UI_Conver::isShowSet)
        .Method("PressStartBtn", &UI_Conver::PressStartBtn)
        .Method("PressHelpBtn", &UI_Conver::PressHelpBtn)
        .Method("PressSetBtn", &UI_Conver::PressSetBtn)
        .Method("ShowSet", &UI_Conver::ShowSet);
    r.Type<UI_Conver_new01>()
        .Method("PressSoundBtn", &UI_Conver_new01::PressSoundBtn)
        .Method("PressMusicBtn", &UI_Conver_new01::PressMusicBtn)
        .Method("PressStartBtn", &UI_Conver_new01::PressStartBtn);
    r.Type<UI_Help>().Field("bg", &UI_Help::bg).Method("CloseBtn", &UI_Help::CloseBtn);
    r.Type<UI_LevelSelect>().Method("PressBackBtn", &UI_LevelSelect::PressBackBtn);
    r.Type<UI_LevelSelect_new01>().Field("bg", &UI_LevelSelect_new01::bg).Method("PressBackBtn", &UI_LevelSelect_new01::PressBackBtn);
    r.Type<UI_Setting>()
        .Field("soundBtn", &UI_Setting::soundBtn)
        .Field("musicBtn", &UI_Setting::musicBtn)
        .Method("PressSoundBtn", &UI_Setting::PressSoundBtn)
        .Method("PressMusicBtn", &UI_Setting::PressMusicBtn);
}

// The types here come in similar pairs whose members are not all spelled alike, so an entry copied
// from one to the other needs its string and its pointer checked.
void RegisterLevelSelect(TypeRegistry& r) {
    // Level::Awake works out levelIndex from the object's name and looks up item itself, so
    // whatever these two fields held before Awake is replaced. The click listener's id is left
    // out, since OnEnable obtains it afresh on each subscription.
    r.Type<Level>()
        .Field("levelIndexText", &Level::levelIndexText)
        .Field("levelIndex", &Level::levelIndex)
        .Field("stars", &Level::stars)
        .Field("lockSp", &Level::lockSp)
        .Field("item", &Level::item)
        .Field("isHaveBtnEvent", &Level::isHaveBtnEvent)
        .Method("PressLevelBtn", &Level::PressLevelBtn)
        .Method("FadeOut", &Level::FadeOut)
        .Method("FadeIn", &Level::FadeIn)
        .Method("Aa", &Level::Aa);
    // The counterparts of Level's stars and lockSp are gainStars and lockObj here, and loading is
    // exposed as LoadLevelData.
    r.Type<Level_new01>()
        .Field("lockObj", &Level_new01::lockObj)
        .Field("levelIndexText", &Level_new01::levelIndexText)
        .Field("levelIndex", &Level_new01::levelIndex)
        .Field("gainStars", &Level_new01::gainStars)
        .Field("item", &Level_new01::item)
        .Field("bg", &Level_new01::bg)
        .Field("isHaveBtnEvent", &Level_new01::isHaveBtnEvent)
        .Method("LoadLevelData", &Level_new01::LoadLevelData)
        .Method("PressLevelBtn", &Level_new01::PressLevelBtn);
    r.Type<SelectCars>()
        .Field("carsCount", &SelectCars::carsCount)
        .Field("lastTouchPos", &SelectCars::lastTouchPos)
        .Field("flag", &SelectCars::flag)
        .Field("isMove", &SelectCars::isMove)
        .Field("curPage", &SelectCars::curPage)
        .Field("levelWindows", &SelectCars::levelWindows)
        .Field("dots", &SelectCars::dots)
        .Field("dot", &SelectCars::dot)
        .Field("levels", &SelectCars::levels)
        .Field("unlockAllLevels", &SelectCars::unlockAllLevels)
        .Method("LoadLevelDatas", &SelectCars::LoadLevelDatas)
        .Method("MoveLeft", &SelectCars::MoveLeft)
        .Method("MoveRight", &SelectCars::MoveRight)
        .Method("MoveComplete", &SelectCars::MoveComplete)
        .Method("GetItems", &SelectCars::GetItems);
    // A template gives a separate C++ type for each argument, so this entry covers the Level_new01
    // form alone. Another item type would need its own Type call with the same members.
    r.Type<UnlockAllItems_Base<Level_new01>>()
        .Field("showDebugLog", &UnlockAllItems_Base<Level_new01>::showDebugLog)
        .Field("unlockTypePanel", &UnlockAllItems_Base<Level_new01>::unlockTypePanel)
        .Field("unlockSuccessMessages", &UnlockAllItems_Base<Level_new01>::unlockSuccessMessages)
        .Method("FreshState", &UnlockAllItems_Base<Level_new01>::FreshState)
        .Method("UnlockAllSuccess", &UnlockAllItems_Base<Level_new01>::UnlockAllSuccess);
    r.Type<UnlockAllItems_Levels>().Field("levelSelect", &UnlockAllItems_Levels::levelSelect);
    r.Type<Select>()
        .Field("carIndex", &Select::carIndex)
        .Field("oldColor", &Select::oldColor)
        .Field("fiveCars", &Select::fiveCars)
        .Field("fiveCarsCount", &Select::fiveCarsCount)
        .Field("curFiveCar", &Select::curFiveCar)
        .Method("FadeIn", &Select::FadeIn)
        .Method("FadeOut", &Select::FadeOut);
    // The counterparts of Select's fiveCarsCount and curFiveCar are fiveCarCount and curCar2Five
    // here, and curFiveCarIndex has no entry in Select.
    r.Type<Select02>()
        .Field("oldColor", &Select02::oldColor)
        .Field("fiveCars", &Select02::fiveCars)
        .Field("curCar2Five", &Select02::curCar2Five)
        .Field("fiveCarCount", &Select02::fiveCarCount)
        .Field("curFiveCarIndex", &Select02::curFiveCarIndex)
        .Method("MoveLeft", &Select02::MoveLeft)
        .Method("MoveRight", &Select02::MoveRight)
        .Method("MoveComplete", &Select02::MoveComplete)
        .Method("FadeIn", &Select02::FadeIn)
        .Method("FadeOut", &Select02::FadeOut);
    r.Type<LevelWindow>().Method("Show", &LevelWindow::Show).Method("Hide", &LevelWindow::Hide);
    // The class also keeps static state, which is not listed as a field; RegisterFrontEndTypes
    // gives its reset function to World.
    r.Type<LevelInfo>().Field("viewIndex", &LevelInfo::viewIndex);
    r.Type<MapsCtrl>()
        .Field("localPosition", &MapsCtrl::localPosition)
        .Field("localScale", &MapsCtrl::localScale)
        .Field("localAngle", &MapsCtrl::localAngle);
}

void RegisterDailyBonus(TypeRegistry& r) {
    // DayItem::Awake assigns showAnimator and getCoinsAudio, so earlier values in those fields do
    // not last. PlayGetCoins has to keep this exact name, because ShowAnimate passes it to Invoke
    // as a string.
    r.Type<DayItem>()
        .Field("day", &DayItem::day)
        .Field("image", &DayItem::image)
        .Field("money", &DayItem::money)
        .Field("hasImage", &DayItem::hasImage)
        .Field("coins", &DayItem::coins)
        .Field("hideMoney", &DayItem::hideMoney)
        .Field("showAnimator", &DayItem::showAnimator)
        .Field("sound", &DayItem::sound)
        .Field("getCoinsAudio", &DayItem::getCoinsAudio)
        .Method("SetToHasGet", &DayItem::SetToHasGet)
        .Method("ShowAnimate", &DayItem::ShowAnimate)
        .Method("PlayGetCoins", &DayItem::PlayGetCoins)
        .Method("PlaySound", &DayItem::PlaySound)
        .Method("SetToNoGet", &DayItem::SetToNoGet);
    // ShowWindow and ShowCloseButton are started by name through Invoke, so these strings and the
    // ones in DailyBonusCtrl have to change together. The streak and the collected day have no
    // fields here because they live in the store.
    r.Type<DailyBonusCtrl>()
        .Field("list", &DailyBonusCtrl::list)
        .Field("days", &DailyBonusCtrl::days)
        .Field("closeButton", &DailyBonusCtrl::closeButton)
        .Method("ShowWindow", &DailyBonusCtrl::ShowWindow)
        .Method("FreashData", &DailyBonusCtrl::FreashData)
        .Method("ShowCloseButton", &DailyBonusCtrl::ShowCloseButton)
        .Method("Close", &DailyBonusCtrl::Close);
    // The window reference is left out: it belongs to one visit and is filled in by Start.
    r.Type<DailyBonusGreeter>().Field("blocker", &DailyBonusGreeter::blocker);
    // Anim2 is not listed; PlayAnim's tween calls it directly with the copy it has to fade.
    r.Type<GetRewardAnim>()
        .Field("targetText", &GetRewardAnim::targetText)
        .Field("animTime", &GetRewardAnim::animTime)
        .Field("moveOffset", &GetRewardAnim::moveOffset)
        .Method("PlayAnim", &GetRewardAnim::PlayAnim);
    r.Type<SettingPanelW>()
        .Field("colorImage", &SettingPanelW::colorImage)
        .Method("SetColor", &SettingPanelW::SetColor)
        .Method("DoChange", &SettingPanelW::DoChange);
    // With no fields or methods listed, this entry makes just the type itself known.
    r.Type<ShopW>();
}

}  // namespace

// Every group works on the registry passed in, whereas the animation and outreach registrations
// take no argument, so r has no influence on where those two put their types.
void RegisterFrontEndTypes(TypeRegistry& r) {
    RegisterAnimationTypes();
    RegisterStartUp(r);
    RegisterMenus(r);
    RegisterLevelSelect(r);
    RegisterDailyBonus(r);
    // Static members belong to the class, so they outlive the objects and destroying those does
    // not clear them. World gets a pointer to each reset function here; nothing is reset by this
    // call itself. A front-end class that gains static state needs a line of its own.
    World::AddStaticReset(&SelectCars::ResetStatics);
    World::AddStaticReset(&LevelInfo::ResetStatics);
    World::AddStaticReset(&SDKManager::ResetStatics);
    RegisterOutreachTypes();
    World::AddStaticReset(&Outreach::PromotMoreGamesList::ResetStatics);
}
