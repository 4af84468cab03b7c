/*
 * Boots the level in Awake, sets up bars, cameras and any opening scoop in Start, and then passes
 * player input to the driven vehicle. Pedals, steering and the guide arrow all go through
 * carTarget, so ChooseVehicle switches them together by changing that one reference. Parking
 * spaces call ChangeTarget to advance a stage, which may swap vehicle and camera, re-aims the
 * arrow and hands control back. MyGameManager holds the state shared with them: the level, the
 * target index and the control and drag flags.
 */
#include "game/level/UI_Game.h"

#include <cmath>

#include "core/TimeManager.h"
#include "game/cameras/SmoothFollow.h"
#include "game/flow/MyGameManager.h"
#include "game/flow/MySoundManager.h"
#include "game/level/Arrow.h"
#include "game/level/TrueParkingSpace02.h"
#include "game/machines/Grab_Test01.h"
#include "game/vehicle/Car.h"
#include "game/vehicle/PanCtrl.h"
#include "platform/base/Application.h"
#include "platform/device/Input.h"
#include "platform/runtime/Instantiate.h"
#include "platform/runtime/ObjectLog.h"
#include "platform/runtime/Resources.h"
#include "platform/runtime/Transform.h"
#include "platform/sprite2d/BaseSprite.h"
#include "platform/sprite2d/ClickableItem.h"
#include "platform/sprite2d/SpriteButton.h"
#include "platform/ui/Image.h"
#include "services/AnalyticsEvent.h"
#include "services/SDKManager.h"

using namespace platform;

namespace {

// White at full strength marks a held pedal or the chosen selector, the same white at 60% opacity
// a released pedal, and the grey the selector not chosen.
const Color kLit(1.0f, 1.0f, 1.0f, 1.0f);
const Color kIdle(1.0f, 1.0f, 1.0f, 0.6f);
const Color kUnselected(0.6f, 0.6f, 0.6f, 0.6f);

void Paint(Component* root, const Color& c) {
    if (root == nullptr) return;
    for (BaseSprite* s : root->GetComponentsInChildren<BaseSprite>(true)) s->color(c);
}

void Show(Image* image, bool on) {
    // The active state is compared first, so an image already in the wanted state is not switched
    // again.
    if (image != nullptr && image->gameObject()->activeSelf() != on) image->gameObject()->SetActive(on);
}

// The preset a cycle position shows, and the position each preset name stands for.
int CyclePositionOf(const std::string& preset) {
    // These pairs have to agree with StepCamera, which reaches Camera2 at position 1, Camera3 at 2
    // and Camera1 at 3. An unknown name counts as 1, so the next press shows Camera3.
    if (preset == "Camera1") return 3;
    if (preset == "Camera2") return 1;
    if (preset == "Camera3") return 2;
    return 1;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Level boot

void UI_Game::Awake() {
    // A time scale left from an earlier scene would otherwise carry over into this level's game
    // time.
    if (TimeManager::scale() != 1.0f) TimeManager::scale(1.0f);
    // Set before the level is built, so that level objects can find the display as soon as they
    // are created.
    instance = Ref<UI_Game>(this);
    // Without a level there is no vehicle to choose and no start to count, so the rest of the
    // setup is skipped.
    if (!BootLevel()) return;

    Paint(gasButton.get(), kIdle);
    Paint(breakeButton.get(), kIdle);
    BindControls();

    MyGameManager* gm = MyGameManager::GetInstance();
    // Has to follow BootLevel, because the vehicle is searched by tag among the objects the level
    // brings in.
    ChooseVehicle(gm->CurVehicleSlot());
    AnalyticsEvent::LogEventCount("PlayLevel" + std::to_string(gm->curLevel));
    SDKManager::ShowInterstitialAdByCheckAllAdTypes(false, "", true);
}

bool UI_Game::BootLevel() {
    MyGameManager* gm = MyGameManager::GetInstance();
    // Level 7, for example, loads "Level/Level7".
    const std::string path = "Level/Level" + std::to_string(gm->curLevel);
    auto* level = Resources::Load<GameObject>(path);
    if (level == nullptr || Instantiate(level) == nullptr) {
        // Nothing to play here: back to the level select rather than a scene without a level.
        Log::Error("UI_Game: there is no level template at the resource path \"" + path +
                       "\"; back to the level select",
                   this);
        gm->GotoLoadingLevelSelect();
        return false;
    }
    return true;
}

void UI_Game::ChooseVehicle(int slot) {
    if (slot != 1 && slot != 2) return;  // the scene's own choice stands
    const char* tag = slot == 1 ? "Car" : "Car02";
    GameObject* go = GameObject::FindWithTag(tag);
    Car* car = go != nullptr ? go->GetComponent<Car>() : nullptr;
    // On failure carTarget keeps what it had, whether that is the scene's own vehicle or the one
    // driven so far.
    if (car == nullptr) {
        Log::Error(std::string("UI_Game: the level has no vehicle tagged \"") + tag + "\" with a Car", this);
        return;
    }
    carTarget = car;
}

void UI_Game::BindControls() {
    if (SpriteButton* b = gasButton.get()) {
        // The handlers look up carTarget when they run, so a change of vehicle needs no new
        // binding.
        b->OnPress.AddListener(this, [this](SpriteButton* s) { OnGasBtnDown02(s); });
        b->OnRelease.AddListener(this, [this](SpriteButton* s) { OnGasBtnUp02(s); });
    } else {
        Log::Warning("UI_Game: no gas button", this);
    }
    if (SpriteButton* b = breakeButton.get()) {
        b->OnPress.AddListener(this, [this](SpriteButton* s) { OnBreakBtnDown02(s); });
        b->OnRelease.AddListener(this, [this](SpriteButton* s) { OnBreakBtnUp02(s); });
    } else {
        Log::Warning("UI_Game: no brake button", this);
    }
    // The selectors listen to the press alone, as the choice has to last after the finger is
    // lifted.
    if (ClickableItem* d = DBtn.get()) d->OnDown.AddListener(this, [this] { PressDBtn(); });
    if (ClickableItem* r = RBtn.get()) r->OnDown.AddListener(this, [this] { PressRBtn(); });
}

void UI_Game::Start() {
    UpdateDBtnAndRBtn();
    // Both bars start hidden; the parking spaces get their images through TrackVehicle.
    for (Image* image : {progressBar.get(), p_img.get(), p_bg.get(), progressBar02.get(), p_img02.get(), p_bg02.get()})
        Show(image, false);
    MySoundManager::GetInstance()->PlayBgm(MySoundManager::BgmType::GameBgm);
    if (SmoothFollow* f = sf.get()) {
        oldCameraName = f->cameraName;
        // Starting from the preset the camera already has makes the first press move on from what
        // the player sees: Camera1 gives position 3, and the next step shows Camera2.
        viewIndex = CyclePositionOf(oldCameraName);
    }
    if (SmoothFollow* f = sf02.get()) {
        oldCameraName02 = f->cameraName;
        viewIndex02 = CyclePositionOf(oldCameraName02);
    }

    MyGameManager* gm = MyGameManager::GetInstance();
    const int level = gm->curLevel;
    // These levels open with a scoop by the excavator, so the player has to wait; within this
    // class it is ChangeTarget that gives control back.
    if (level == 10 || level == 15 || level == 20 || level == 24) {
        GameObject* digger = GameObject::Find("SeperatedTemp01");
        Grab_Test01* grab = digger != nullptr ? digger->GetComponent<Grab_Test01>() : nullptr;
        if (grab != nullptr)
            grab->isScoop01 = true;
        else
            Log::Error("UI_Game: the opening scoop needs an excavator on the object named \"SeperatedTemp01\"", this);
        gm->isCanControll = false;
    }
}

void UI_Game::OnDestroy() {
    // A newer display may have registered itself before this one is destroyed, and its entry must
    // survive.
    if (instance.get() == this) instance = {};
}

// ---------------------------------------------------------------------------------------------
// Controls

void UI_Game::SetMotor(float v) {
    if (Car* car = carTarget.get()) car->UpdateMotoInput(v);
}

void UI_Game::SetHandBrake(bool on) {
    if (Car* car = carTarget.get()) car->UpdateHandBrakeFlag(on);
}

void UI_Game::PressDBtn() {
    isPressDBtn = true;
    UpdateDBtnAndRBtn();
}

void UI_Game::PressRBtn() {
    isPressDBtn = false;
    UpdateDBtnAndRBtn();
}

void UI_Game::UpdateDBtnAndRBtn() {
    Paint(DBtn.get(), isPressDBtn ? kLit : kUnselected);
    Paint(RBtn.get(), isPressDBtn ? kUnselected : kLit);
}

void UI_Game::OnGasBtnDown02(SpriteButton* button) {
    MyGameManager* gm = MyGameManager::GetInstance();
    // A press without control is dropped before it touches the motor, the colour or the drag flag.
    if (!gm->isCanControll) return;
    Log::Info("Gas Down");
    // The direction is read at the moment of the press. Changing the selector while the pedal is
    // held takes effect with the next press.
    SetMotor(isPressDBtn ? 1.0f : -1.0f);
    Paint(button, kLit);
    // Off while the pedal is held, so a finger on it does not also count as a camera drag; the
    // release turns it on again.
    gm->SliderTouchIsActive = false;
}

void UI_Game::OnGasBtnUp02(SpriteButton* button) {
    Log::Info("OnGasUp");
    // Unlike the press, the release does not ask for control, so a pedal held while control was
    // taken away still brings the motor input back to zero.
    SetMotor(0.0f);
    Paint(button, kIdle);
    MyGameManager::GetInstance()->SliderTouchIsActive = true;
}

void UI_Game::OnBackBtnDown02(SpriteButton* button) {
    Log::Info("Gas Down");
    // Reverses whatever the selectors say, and does not ask isCanControll.
    SetMotor(-1.0f);
    Paint(button, kLit);
    MyGameManager::GetInstance()->SliderTouchIsActive = false;
}

void UI_Game::OnBackBtnUp02(SpriteButton* button) {
    Log::Info("OnBackBtnUp02");
    SetMotor(0.0f);
    Paint(button, kIdle);
    MyGameManager::GetInstance()->SliderTouchIsActive = true;
}

void UI_Game::OnBreakBtnDown02(SpriteButton* button) {
    Log::Info("OnBreakDown");
    // The brake does not depend on isCanControll, so it also answers while the gas is locked.
    SetHandBrake(true);
    Paint(button, kLit);
    MyGameManager::GetInstance()->SliderTouchIsActive = false;
}

void UI_Game::OnBreakBtnUp02(SpriteButton* button) {
    Log::Info("OnBreakUp");
    SetHandBrake(false);
    Paint(button, kIdle);
    MyGameManager::GetInstance()->SliderTouchIsActive = true;
}

void UI_Game::OnGasDown(ClickableItem*) {
    Log::Info("Gas Down");
    SetMotor(1.0f);
}

void UI_Game::OnGasUp(ClickableItem*) {
    Log::Info("OnGasUp");
    SetMotor(0.0f);
}

void UI_Game::OnBreakDown(ClickableItem*) {
    Log::Info("OnBreakDown");
    SetHandBrake(true);
}

void UI_Game::OnBreakUp(ClickableItem*) {
    Log::Info("OnBreakUp");
    SetHandBrake(false);
}

void UI_Game::PressTierodBtn(ToggleButton*) { MySoundManager::GetInstance()->PlaySound("huanDang"); }

void UI_Game::PressPauseBtn() {
    SDKManager::ShowInterstitialAdByCheckAllAdTypes(false, "", true);
    MyGameManager::GetInstance()->SliderTouchIsActive = false;
    if (!ui_pause) {
        Log::Error("UI_Game: no pause screen template", this);
        return;
    }
    Instantiate(ui_pause.get());
}

void UI_Game::OnTouchDown() { MyGameManager::GetInstance()->touchMove = true; }
void UI_Game::OnTouchUp() { MyGameManager::GetInstance()->touchMove = false; }

// On the desktop the keyboard stands in for the wheel while the wheel is near its centre, and
// the up and down keys hold the gas and brake pedals.
void UI_Game::KeyboardGlue() {
    const bool gas = Input::GetKey(KeyCode::UpArrow) || Input::GetKey(KeyCode::W);
    const bool brake = Input::GetKey(KeyCode::DownArrow) || Input::GetKey(KeyCode::S);
    // The pedal handlers run only when the held state changes, not on every frame, so an idle
    // keyboard does not cancel a press on the screen. Since both keys are joined in one state,
    // letting go of W while the up arrow is still down releases nothing.
    if (gas != m_gasKeyHeld) {
        m_gasKeyHeld = gas;
        gas ? OnGasBtnDown02(gasButton.get()) : OnGasBtnUp02(gasButton.get());
    }
    if (brake != m_brakeKeyHeld) {
        m_brakeKeyHeld = brake;
        brake ? OnBreakBtnDown02(breakeButton.get()) : OnBreakBtnUp02(breakeButton.get());
    }
}

void UI_Game::Update() {
    Car* car = carTarget.get();
    if (car == nullptr) {
        // The warning flag keeps the error to a single line instead of one per frame.
        if (!m_warnedNoCar) {
            m_warnedNoCar = true;
            Log::Error("UI_Game: there is no driven vehicle; the controls act on nothing", this);
        }
        return;
    }
    const bool desktop = !Application::isMobilePlatform();
    if (desktop) KeyboardGlue();
    PanCtrl* wheel = pan.get();
    const float angle = wheel != nullptr ? wheel->angle : 0.0f;
    // On the desktop the keyboard steers while the wheel is within 1 degree of its centre; beyond
    // that, and on mobile at any angle, the wheel does. Its angle is divided by maxSteer and
    // negated: with a maxSteer of 200, an angle of 50 gives -0.25. A missing wheel or a maxSteer
    // of zero steers straight ahead, which also avoids the division by zero.
    float steer;
    if (desktop && std::fabs(angle) < 1.0f)
        steer = Input::GetAxis("Horizontal");
    else
        steer = wheel != nullptr && wheel->maxSteer != 0 ? -(angle / static_cast<float>(wheel->maxSteer)) : 0.0f;
    car->UpdateSteerInput(steer);
}

// ---------------------------------------------------------------------------------------------
// Camera views

void UI_Game::StepCamera(SmoothFollow& follow, int& index, std::string& stored, const char* const logs[3]) {
    const char* preset = nullptr;
    int next = index;
    const char* line = nullptr;
    // The positions run 1, 2, 3 and back to 1, showing Camera3, Camera1 and Camera2 in turn. A
    // value outside that range leaves preset null, and the method returns without a change.
    if (index == 3) {
        preset = "Camera2", next = 1, line = logs[0];
    } else if (index == 2) {
        preset = "Camera1", next = 3, line = logs[1];
    } else if (index == 1) {
        preset = "Camera3", next = 2, line = logs[2];
    }
    if (preset == nullptr) return;
    if (line != nullptr) Log::Info(line);
    index = next;
    follow.ChangeCameraByName(preset);
    // Read back from the camera, so the stored name is the one it really holds.
    stored = follow.cameraName;

    Car* car = carTarget.get();
    if (car == nullptr) return;
    // The guide arrow has its own position and size for each view. Its lists are ordered Camera1,
    // Camera2, Camera3, which is not the order of the cycle positions.
    Transform* arrowObject = car->transform()->Find("Arrow");
    Arrow* arrow = arrowObject != nullptr ? arrowObject->GetComponent<Arrow>() : nullptr;
    if (arrow == nullptr) return;
    const int k = std::string(preset) == "Camera1" ? 0 : std::string(preset) == "Camera2" ? 1 : 2;
    // A list too short for this view leaves that part of the arrow as it was.
    if (k < static_cast<int>(arrow->initPoses.size())) arrowObject->localPosition(arrow->initPoses[k]);
    if (k < static_cast<int>(arrow->initScales.size())) arrowObject->localScale(arrow->initScales[k]);
}

void UI_Game::PressChangeViewBtn() {
    if (!MyGameManager::GetInstance()->isCanControll) return;
    static const char* const kFirst[3] = {nullptr, nullptr, nullptr};
    static const char* const kSecond[3] = {"ccccccc", "bbbbbb", "aaaaaaa"};
    // Only the camera in use is stepped, with its own position and stored name. The first one wins
    // if both are active; ChangeTarget switches from it to the second.
    if (sf && sf->gameObject()->activeSelf()) {
        Log::Info("dddddd");
        StepCamera(*sf, viewIndex, oldCameraName, kFirst);
    } else if (sf02 && sf02->gameObject()->activeSelf()) {
        Log::Info("eeeeee");
        StepCamera(*sf02, viewIndex02, oldCameraName02, kSecond);
    }
}

// ---------------------------------------------------------------------------------------------
// Stage advance

Arrow* UI_Game::CarArrow() {
    Car* car = carTarget.get();
    Arrow* arrow = car != nullptr ? car->GetComponentInChildren<Arrow>(true) : nullptr;
    if (arrow == nullptr) Log::Error("UI_Game: the driven vehicle has no guide arrow", this);
    return arrow;
}

Transform* UI_Game::PointArrow() {
    Arrow* arrow = CarArrow();
    if (arrow == nullptr) return nullptr;
    // targetIndex counts from 1 and the list from 0, so target 1 is targets[0]. The error below
    // adds the 1 back to name the target as the game counts it.
    const int index = MyGameManager::GetInstance()->targetIndex - 1;
    if (index < 0 || index >= static_cast<int>(arrow->targets.size()) || !arrow->targets[index]) {
        Log::Error("UI_Game: the guide arrow has no target " + std::to_string(index + 1), this);
        return nullptr;
    }
    Transform* target = arrow->targets[index].get();
    arrow->target = target;
    // The target sits inside its parking space, so scaling the parent to one brings back a space
    // that was shrunk to nothing.
    if (Transform* space = target->parent()) space->localScale(Vector3::one());
    return target;
}

void UI_Game::ChangeTarget() {
    MyGameManager* gm = MyGameManager::GetInstance();
    gm->targetIndex += 1;
    // The index is raised before the test. With a targetCount of 2, the call that makes it 2 still
    // advances, and the next one makes it 3 and returns without handing control back.
    if (gm->targetIndex > gm->targetCount) return;

    auto secondVehicle = [this](bool switchPreset) {
        if (sf) sf->gameObject()->SetActive(false);
        if (sf02) {
            sf02->gameObject()->SetActive(true);
            if (switchPreset) sf02->ChangeCameraByName(oldCameraName);
        }
        // Moves carTarget to the vehicle tagged "Car02", whose camera has just been switched on.
        ChooseVehicle(2);
    };
    auto spaceOf = [](Transform* target) -> TrueParkingSpace02* {
        Transform* parent = target != nullptr ? target->parent() : nullptr;
        return parent != nullptr ? parent->GetComponent<TrueParkingSpace02>() : nullptr;
    };

    switch (gm->curLevel) {
        case 6: case 12: case 17: case 22:
            // The vehicle has to change before PointArrow runs, because the arrow is looked up on
            // carTarget and would otherwise be the first vehicle's.
            secondVehicle(false);
            PointArrow();
            break;
        case 7: case 13: case 18: case 23:
        // These levels keep the vehicle and camera and just re-aim the arrow.
        case 9: case 14: case 19:
            PointArrow();
            break;
        case 8: case 11: case 16: case 21: {
            secondVehicle(true);
            Transform* target = PointArrow();
            // The secondary space is activated on the first pass alone; later calls change the
            // arrow's target but leave isActive as it is.
            if (!flag) {
                flag = true;
                if (TrueParkingSpace02* space = spaceOf(target))
                    space->isActive = true;
                else
                    Log::Error("UI_Game: the arrow's target is not in a secondary parking space", this);
            }
            break;
        }
        case 10: case 15: case 20: case 24:
            // A target outside a secondary space, or no target at all, gives null here and
            // activates nothing, without an error of its own.
            if (TrueParkingSpace02* space = spaceOf(PointArrow())) space->isActive = true;
            break;
        default:
            break;
    }
    // Reached from each case, so control lost when the last stage closed comes back even on a
    // level that needs no step above.
    gm->isCanControll = true;
}
