/*
 * Enters the in-level types in the type registry, pairing strings with member pointers so that
 * callers who hold only a name can reach the members. RegisterLevelTypes is the way in: it
 * registers the interface types, runs the three local groups for display, goals and screens on the
 * same registry, and last hands over a reset for static state. A string does not follow its
 * member, so renaming one in C++ leaves the old name in force for lookups.
 */
#include "game/level/LevelTypes.h"

#include "game/level/Arrow.h"
#include "game/level/CollectRubbishes.h"
#include "game/level/DecreaseTime.h"
#include "game/level/GameTime.h"
#include "game/level/Process.h"
#include "game/level/StopCube.h"
#include "game/level/TrueParkingSpace.h"
#include "game/level/TrueParkingSpace02.h"
#include "game/level/UI_Game.h"
#include "game/level/UIItemTool01.h"
#include "game/screens/UI_Lose.h"
#include "game/screens/UI_Pause.h"
#include "game/screens/UI_Win.h"
#include "game/cameras/SmoothFollow.h"
#include "game/vehicle/Car.h"
#include "game/vehicle/PanCtrl.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/TypeBuilder.h"
#include "platform/sprite2d/ClickableItem.h"
#include "platform/sprite2d/ClippedSprite.h"
#include "platform/sprite2d/SpriteButton.h"
#include "platform/sprite2d/TextMesh.h"
#include "platform/sprite2d/ToggleButton.h"
#include "platform/ui/Image.h"
#include "platform/runtime/World.h"
#include "ui/InterfaceTypes.h"

using namespace platform;

namespace {

void RegisterDisplay(TypeRegistry& r) {
    // The strings repeat the members' spelling, odd ones such as "breakeButton" included. Changing
    // a string alone still compiles, but a lookup by the former name no longer finds the member.
    r.Type<UI_Game>()
        .Field("carTarget", &UI_Game::carTarget)
        .Field("progressBar", &UI_Game::progressBar)
        .Field("p_img", &UI_Game::p_img)
        .Field("p_bg", &UI_Game::p_bg)
        .Field("progressBar02", &UI_Game::progressBar02)
        .Field("p_img02", &UI_Game::p_img02)
        .Field("p_bg02", &UI_Game::p_bg02)
        .Field("ui_pause", &UI_Game::ui_pause)
        .Field("pan", &UI_Game::pan)
        .Field("gasButton", &UI_Game::gasButton)
        .Field("breakeButton", &UI_Game::breakeButton)
        .Field("DBtn", &UI_Game::DBtn)
        .Field("RBtn", &UI_Game::RBtn)
        .Field("sf", &UI_Game::sf)
        .Field("sf02", &UI_Game::sf02)
        .Method("PressDBtn", &UI_Game::PressDBtn)
        .Method("PressRBtn", &UI_Game::PressRBtn)
        .Method("UpdateDBtnAndRBtn", &UI_Game::UpdateDBtnAndRBtn)
        .Method("OnGasBtnDown02", &UI_Game::OnGasBtnDown02)
        .Method("OnGasBtnUp02", &UI_Game::OnGasBtnUp02)
        .Method("OnBackBtnDown02", &UI_Game::OnBackBtnDown02)
        .Method("OnBackBtnUp02", &UI_Game::OnBackBtnUp02)
        .Method("OnBreakBtnDown02", &UI_Game::OnBreakBtnDown02)
        .Method("OnBreakBtnUp02", &UI_Game::OnBreakBtnUp02)
        .Method("OnGasDown", &UI_Game::OnGasDown)
        .Method("OnGasUp", &UI_Game::OnGasUp)
        .Method("OnBreakDown", &UI_Game::OnBreakDown)
        .Method("OnBreakUp", &UI_Game::OnBreakUp)
        .Method("PressTierodBtn", &UI_Game::PressTierodBtn)
        .Method("PressPauseBtn", &UI_Game::PressPauseBtn)
        .Method("OnTouchDown", &UI_Game::OnTouchDown)
        .Method("OnTouchUp", &UI_Game::OnTouchUp)
        .Method("PressChangeViewBtn", &UI_Game::PressChangeViewBtn)
        .Method("ChangeTarget", &UI_Game::ChangeTarget);
    // "UpdateTimeText" has to match the string GameTime::Start gives to InvokeRepeating, or the
    // countdown has no tick to call. The count and the table of times are not entered, so they
    // keep the values the class gives them.
    r.Type<GameTime>()
        .Field("timeText_min", &GameTime::timeText_min)
        .Field("timeText_sec", &GameTime::timeText_sec)
        .Method("UpdateTimeText", &GameTime::UpdateTimeText)
        .Method("Test007", &GameTime::Test007);
    // Only the clipped sprite is entered; the sprite that blinks is found by Process itself in
    // Awake.
    r.Type<Process>().Field("cs", &Process::cs);
    r.Type<UIItemTool01>().Method("PressDown", &UIItemTool01::PressDown).Method("PressUp", &UIItemTool01::PressUp);
    // DecreaseTime calls this method directly from its own callback, so its fade does not depend
    // on the string.
    r.Type<DecreaseTime>().Method("DestorySelf", &DecreaseTime::DestorySelf);
}

void RegisterGoals(TypeRegistry& r) {
    // These are the values a parking space reads from its gates: both times to tell whether the
    // vehicle has settled, and the second gate's hitObject for the heading.
    r.Type<StopCube>().Field("time", &StopCube::time).Field("hitObject", &StopCube::hitObject);
    r.Type<CollectRubbishes>();
    // Holds the set-up both kinds of space share, entered once here. Running state such as the
    // bar's fill and isShowWin is left out, so it cannot be reached by name through this entry.
    r.Type<ParkingSpace>()
        .Field("cube1", &ParkingSpace::cube1)
        .Field("cube2", &ParkingSpace::cube2)
        .Field("isShowCube", &ParkingSpace::isShowCube)
        .Field("winObj", &ParkingSpace::winObj)
        .Field("localScale01", &ParkingSpace::localScale01)
        .Field("transferMatrix_2", &ParkingSpace::transferMatrix_2)
        .Field("cube1_z", &ParkingSpace::cube1_z)
        .Field("cube2_z", &ParkingSpace::cube2_z);
    // The same three strings are entered for TrueParkingSpace02 too, each bound to its own class,
    // so a name means something only together with its type.
    r.Type<TrueParkingSpace>()
        .Method("ShowWinItem", &TrueParkingSpace::ShowWinItem)
        .Method("ShowWin", &TrueParkingSpace::ShowWin)
        .Method("ShowWin02", &TrueParkingSpace::ShowWin02);
    r.Type<TrueParkingSpace02>()
        .Field("isActive", &TrueParkingSpace02::isActive)
        .Method("ShowWinItem", &TrueParkingSpace02::ShowWinItem)
        .Method("ShowWin", &TrueParkingSpace02::ShowWin)
        .Method("ShowWin02", &TrueParkingSpace02::ShowWin02);
    // This entry covers members of single arrows; the static state of Arrow is dealt with by the
    // reset that RegisterLevelTypes adds.
    r.Type<Arrow>()
        .Field("target", &Arrow::target)
        .Field("targets", &Arrow::targets)
        .Field("initPoses", &Arrow::initPoses)
        .Field("initScales", &Arrow::initScales)
        .Field("mr", &Arrow::mr)
        .Method("Test007", &Arrow::Test007);
}

void RegisterScreens(TypeRegistry& r) {
    // The button handlers here appear in neither the pause nor the win entry, which list only
    // further names.
    r.Type<LevelScreen>()
        .Field("bg", &LevelScreen::bg)
        .Method("PressReStartBtn", &LevelScreen::PressReStartBtn)
        .Method("PressSelectLevelBtn", &LevelScreen::PressSelectLevelBtn)
        .Method("PressMainmenuBtn", &LevelScreen::PressMainmenuBtn)
        .Method("PressFbBtn", &LevelScreen::PressFbBtn)
        .Method("PressTtBtn", &LevelScreen::PressTtBtn)
        .Method("PressMoreGamesBtn", &LevelScreen::PressMoreGamesBtn);
    r.Type<UI_Pause>()
        .Field("itemObj", &UI_Pause::itemObj)
        .Field("star", &UI_Pause::star)
        .Method("PressContinueBtn", &UI_Pause::PressContinueBtn)
        .Method("Show", &UI_Pause::Show)
        .Method("Hide", &UI_Pause::Hide)
        .Method("HideComplete", &UI_Pause::HideComplete)
        .Method("ShowStar", &UI_Pause::ShowStar);
    r.Type<UI_Win>()
        .Field("stars", &UI_Win::stars)
        .Method("PressNextLevelBtn", &UI_Win::PressNextLevelBtn)
        .Method("ShowWinMenuButtons", &UI_Win::ShowWinMenuButtons);
    // A bare entry is enough for the hazards and the countdown, since they call UI_Lose::LoseLevel
    // directly in C++ and not by name.
    r.Type<UI_Lose>();
}

}  // namespace

void RegisterLevelTypes(TypeRegistry& r) {
    // The win screen's buttons are a stand-alone show/hide tween of the interface.
    RegisterInterfaceTypes();
    // The three groups share nothing but the registry. A new type belongs in one of them, or its
    // names stay unknown to lookups.
    RegisterDisplay(r);
    RegisterGoals(r);
    RegisterScreens(r);
    // Passes the function itself, so nothing is reset at this point. Static members outlive the
    // objects of their class, and destroying the arrows would not clear them.
    World::AddStaticReset(&Arrow::ResetStatics);
}
