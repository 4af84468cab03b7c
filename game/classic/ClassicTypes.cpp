/*
 * Ties text names to the fields and methods of the first-generation screens and menus, so that
 * data and calls by name can reach them. RegisterClassicTypes is the one function visible outside;
 * it passes the caller's registry through two local helpers, one for the screens and one for the
 * in-level menus. Each class gets one chain that starts with Type and adds its members. The names
 * are plain strings that the compiler cannot check against the members, so a renamed member keeps
 * its old text name until the string is changed too.
 */
#include "game/classic/ClassicTypes.h"

#include "game/classic/ChooseLevelControl.h"
#include "game/classic/GameOverMenu.h"
#include "game/classic/GameWinMenu.h"
#include "game/classic/HelpControl.h"
#include "game/classic/LevelButtonControl.h"
#include "game/classic/SettingControl.h"
#include "game/classic/StartSurfaceButtonControl.h"
#include "game/classic/StartSurfaceControl.h"
#include "game/classic/StopMenu.h"
#include "game/classic/StopStage.h"
#include "game/level/StopCube.h"
#include "platform/audio/AudioSource.h"
#include "platform/sprite2d/BaseSprite.h"
#include "platform/sprite2d/ClickableItem.h"
#include "platform/sprite2d/SpriteAnimator.h"
#include "platform/sprite2d/SpriteMeshComponent.h"
#include "platform/sprite2d/ToggleButton.h"
#include "platform/runtime/TypeBuilder.h"

using namespace platform;

namespace {

// Private state, such as the listener a LevelButtonControl has attached, is left out of the chains
// and stays with the code that manages it.
void RegisterScreens(TypeRegistry& r) {
    r.Type<StartSurfaceControl>()
        .Field("b_StartGame", &StartSurfaceControl::b_StartGame)
        .Field("b_MoreGame", &StartSurfaceControl::b_MoreGame)
        .Field("b_Setting", &StartSurfaceControl::b_Setting)
        .Field("b_Help", &StartSurfaceControl::b_Help)
        .Field("b_Quit", &StartSurfaceControl::b_Quit)
        .Field("loadingOverlayTemplate", &StartSurfaceControl::loadingOverlayTemplate)
        .Method("StartGame", &StartSurfaceControl::StartGame)
        .Method("Setting", &StartSurfaceControl::Setting)
        .Method("OnHelp", &StartSurfaceControl::OnHelp)
        .Method("Quit", &StartSurfaceControl::Quit);
    // OpenBox takes a float and returns one, so a listed method need not be a plain void call. It
    // overwrites deltaTime with its argument, so a value set through the field lasts only until
    // the box is opened.
    r.Type<StartSurfaceButtonControl>()
        .Field("t_Pic", &StartSurfaceButtonControl::t_Pic)
        .Field("t_txt", &StartSurfaceButtonControl::t_txt)
        .Field("animator", &StartSurfaceButtonControl::animator)
        .Field("deltaTime", &StartSurfaceButtonControl::deltaTime)
        .Method("OpenBox", &StartSurfaceButtonControl::OpenBox);
    // The pager is a type of its own, and HelpControl, which derives from it, lists just the pages
    // it adds. That is why b_Goback stands here: HelpControl attaches its handler to the inherited
    // field.
    r.Type<SwipePager>()
        .Field("pageInterval", &SwipePager::pageInterval)
        .Field("dots", &SwipePager::dots)
        .Field("pagesParent", &SwipePager::pagesParent)
        .Field("currentPage", &SwipePager::currentPage)
        .Field("deltaTime", &SwipePager::deltaTime)
        .Field("begin", &SwipePager::begin)
        .Field("tempPos", &SwipePager::tempPos)
        .Field("isTouch", &SwipePager::isTouch)
        .Field("b_Goback", &SwipePager::b_Goback);
    r.Type<ChooseLevelControl>()
        .Field("pages", &ChooseLevelControl::pages)
        .Field("b_MoreGame", &ChooseLevelControl::b_MoreGame)
        .Field("loadingOverlayTemplate", &ChooseLevelControl::loadingOverlayTemplate);
    // The page effects take two arguments, so code calls them, not data.
    r.Type<HelpControl>().Field("helpPages", &HelpControl::helpPages);
    // SettingControl::OnEnable attaches the four switch pictures and the back button itself but
    // gives the volume steps no listener, so the names below let data reach them. The On and Off
    // variants set a fixed state, while SetSoundState and SetBGMState flip the current one.
    r.Type<SettingControl>()
        .Field("soundOn", &SettingControl::soundOn)
        .Field("soundOff", &SettingControl::soundOff)
        .Field("BgmOn", &SettingControl::BgmOn)
        .Field("BgmOff", &SettingControl::BgmOff)
        .Field("b_Goback", &SettingControl::b_Goback)
        .Method("SetSoundState", &SettingControl::SetSoundState)
        .Method("SetSoundStateOn", &SettingControl::SetSoundStateOn)
        .Method("SetSoundStateOff", &SettingControl::SetSoundStateOff)
        .Method("SetBGMState", &SettingControl::SetBGMState)
        .Method("SetBGMStateOn", &SettingControl::SetBGMStateOn)
        .Method("SetBGMStateOff", &SettingControl::SetBGMStateOff)
        .Method("IncreaseSound", &SettingControl::IncreaseSound)
        .Method("DecreaseSound", &SettingControl::DecreaseSound)
        .Method("IncreaseBGM", &SettingControl::IncreaseBGM)
        .Method("DecreaseBGM", &SettingControl::DecreaseBGM);
    // level and grade are results more than settings: OnEnable parses level from the object's name
    // and then reads grade from the store. For an object named Button_12, level becomes 12
    // whatever the field held before.
    r.Type<LevelButtonControl>()
        .Field("level", &LevelButtonControl::level)
        .Field("grade", &LevelButtonControl::grade)
        .Field("button", &LevelButtonControl::button)
        .Field("lockLevel", &LevelButtonControl::lockLevel)
        .Field("star1", &LevelButtonControl::star1)
        .Field("star2", &LevelButtonControl::star2)
        .Field("star3", &LevelButtonControl::star3)
        .Method("LoadLevel", &LevelButtonControl::LoadLevel);
}

void RegisterMenus(TypeRegistry& r) {
    r.Type<StopStage>()
        .Field("cube1", &StopStage::cube1)
        .Field("cube2", &StopStage::cube2)
        .Field("isShowCube", &StopStage::isShowCube)
        .Field("winOver", &StopStage::winOver);
    // GameWinMenu::Start passes "Play1", "Play2", "Play3" and "ShowButton" to its timers as text,
    // so these spellings have to match the strings there. showtime is recomputed in Start from the
    // grade, which replaces a value set earlier.
    r.Type<GameWinMenu>()
        .Field("s1", &GameWinMenu::s1)
        .Field("s2", &GameWinMenu::s2)
        .Field("s3", &GameWinMenu::s3)
        .Field("nextButton", &GameWinMenu::nextButton)
        .Field("backButton", &GameWinMenu::backButton)
        .Field("resetButton", &GameWinMenu::resetButton)
        .Field("chooseButton", &GameWinMenu::chooseButton)
        .Field("showtime", &GameWinMenu::showtime)
        .Field("starSound", &GameWinMenu::starSound)
        .Field("winSound", &GameWinMenu::winSound)
        .Method("ShowButton", &GameWinMenu::ShowButton)
        .Method("Play1", &GameWinMenu::Play1)
        .Method("Play2", &GameWinMenu::Play2)
        .Method("Play3", &GameWinMenu::Play3)
        .Method("SaveGrade", &GameWinMenu::SaveGrade)
        .Method("OnReset", &GameWinMenu::OnReset)
        .Method("OnNextLevel", &GameWinMenu::OnNextLevel)
        .Method("LoadChooseLevel", &GameWinMenu::LoadChooseLevel)
        .Method("LoadStartSuiface", &GameWinMenu::LoadStartSuiface);
    // The timer in GameOverMenu::ShowOnce names PlayGameOverSound as text, so the spelling must
    // stay the same in both places. Setting isOn to true beforehand keeps Update from showing the
    // menu.
    r.Type<GameOverMenu>()
        .Field("chooseButton", &GameOverMenu::chooseButton)
        .Field("retryButton", &GameOverMenu::retryButton)
        .Field("backButton", &GameOverMenu::backButton)
        .Field("gameOverSound", &GameOverMenu::gameOverSound)
        .Field("isOn", &GameOverMenu::isOn)
        .Method("Show", &GameOverMenu::Show)
        .Method("Hide", &GameOverMenu::Hide)
        .Method("PlayGameOverSound", &GameOverMenu::PlayGameOverSound)
        .Method("OnReSet", &GameOverMenu::OnReSet);
    r.Type<StopMenu>()
        .Field("continueButton", &StopMenu::continueButton)
        .Field("chooseButton", &StopMenu::chooseButton)
        .Field("retryButton", &StopMenu::retryButton)
        .Field("backButton", &StopMenu::backButton)
        .Field("stopButton", &StopMenu::stopButton)
        .Method("Show", &StopMenu::Show)
        .Method("Hide", &StopMenu::Hide)
        .Method("ContinueGame", &StopMenu::ContinueGame)
        .Method("FollowToggle", &StopMenu::FollowToggle)
        .Method("OnReset", &StopMenu::OnReset);
}

}  // namespace

void RegisterClassicTypes(TypeRegistry& r) {
    RegisterScreens(r);
    RegisterMenus(r);
}
