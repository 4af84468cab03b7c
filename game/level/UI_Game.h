#pragma once
// The in-level display of the game scene. When it is created it boots the level: it builds the
// level template of the current level, picks the driven vehicle, wires the pedals and the drive
// and reverse selectors, counts the level start and asks for an interstitial. While the level
// runs it turns the steering wheel's angle into the vehicle's steer input, cycles the chase
// cameras' presets and moves multi-stage levels from one target to the next (ChangeTarget).
// Level objects reach the running display through `instance`, and the driven vehicle through
// `carTarget`.
//
// A level template that cannot be loaded sends the player back to the level select through the
// loading scene; a missing vehicle, arrow or target is logged and the display goes on without it.

#include <string>

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"

namespace platform {
class ClickableItem;
class Image;
class SpriteButton;
class ToggleButton;
}  // namespace platform

class Arrow;
class Car;
class PanCtrl;
class SmoothFollow;

class UI_Game : public platform::Behaviour {
    PLATFORM_OBJECT(UI_Game, platform::Behaviour)
public:
    // The running display; empty outside the game scene.
    inline static platform::Ref<UI_Game> instance;

    platform::Ref<Car> carTarget;
    // The precision bars: fill, image and background of the secondary spaces' bar, then the same
    // of the main space's bar.
    platform::Ref<platform::Image> progressBar, p_img, p_bg;
    platform::Ref<platform::Image> progressBar02, p_img02, p_bg02;
    // The pause screen's template.
    platform::Ref<platform::GameObject> ui_pause;
    platform::Ref<PanCtrl> pan;
    platform::Ref<platform::SpriteButton> gasButton;
    platform::Ref<platform::SpriteButton> breakeButton;
    platform::Ref<platform::ClickableItem> DBtn;
    platform::Ref<platform::ClickableItem> RBtn;
    // The chase cameras of the vehicle tagged "Car" and of the one tagged "Car02".
    platform::Ref<SmoothFollow> sf;
    platform::Ref<SmoothFollow> sf02;
    // The preset each camera shows.
    std::string oldCameraName;
    std::string oldCameraName02;

    void PressDBtn();
    void PressRBtn();
    // Paints the selected selector white and the other one grey.
    void UpdateDBtnAndRBtn();

    void OnGasBtnDown02(platform::SpriteButton* button);
    void OnGasBtnUp02(platform::SpriteButton* button);
    void OnBackBtnDown02(platform::SpriteButton* button);
    void OnBackBtnUp02(platform::SpriteButton* button);
    void OnBreakBtnDown02(platform::SpriteButton* button);
    void OnBreakBtnUp02(platform::SpriteButton* button);
    // Plain variants for clickable items: no colours, no flags.
    void OnGasDown(platform::ClickableItem* item);
    void OnGasUp(platform::ClickableItem* item);
    void OnBreakDown(platform::ClickableItem* item);
    void OnBreakUp(platform::ClickableItem* item);
    void PressTierodBtn(platform::ToggleButton* toggle);
    void PressPauseBtn();
    void OnTouchDown();
    void OnTouchUp();
    void PressChangeViewBtn();
    // Moves a multi-stage level on to its next target.
    void ChangeTarget();

    bool isDriveSelected() const { return isPressDBtn; }
    int cameraCyclePosition() const { return viewIndex; }
    int cameraCyclePosition02() const { return viewIndex02; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void ResetStatics() { instance = {}; }

private:
    bool BootLevel();
    void ChooseVehicle(int slot);
    void BindControls();
    void SetMotor(float v);
    void SetHandBrake(bool on);
    void KeyboardGlue();
    // One step of a camera's preset cycle; the names are the log lines of the three steps.
    void StepCamera(SmoothFollow& follow, int& index, std::string& stored, const char* const logs[3]);
    // The driven vehicle's guide arrow, or nullptr (logged) when it has none.
    Arrow* CarArrow();
    // Points the current vehicle's arrow at targets[targetIndex - 1] and shows its space;
    // answers the target, or nullptr when there is none.
    platform::Transform* PointArrow();

    int viewIndex = 1;
    int viewIndex02 = 1;
    bool isPressDBtn = true;
    bool flag = false;
    bool m_gasKeyHeld = false;
    bool m_brakeKeyHeld = false;
    bool m_warnedNoCar = false;
};
