/*
 * Tracks and grades the vehicle while the space is active, then closes the stage in ShowWinItem
 * once the bar has caught up with a winning grade. Closing takes control from the player, hides
 * the bar, switches the space off and picks the next step by level and by the name of this object.
 * That step is a scoop, a tipped carriage or UI_Game::ChangeTarget, which can activate another
 * space. ShowWinItem does not set isWin; that happens in ShowWin.
 */
#include "game/level/TrueParkingSpace02.h"

#include <cmath>

#include "game/flow/MyGameManager.h"
#include "game/level/ParkingGrade.h"
#include "platform/ui/Image.h"
#include "game/level/UI_Game.h"
#include "game/vehicle/Car.h"
#include "platform/base/Format.h"
#include "platform/runtime/ObjectLog.h"
#include "platform/runtime/Transform.h"

using namespace platform;

void TrueParkingSpace02::Update() {
    // Tested before anything else, so a space that is not yet in play leaves the shared bar alone.
    if (!isActive) return;
    UI_Game* ui = UI_Game::instance.get();
    Car* car = DrivenCar();
    if (ui == nullptr || car == nullptr) return;
    if (!TrackVehicle(*car, ui->progressBar.get(), ui->p_bg.get(), ui->p_img.get())) return;
    const float c = HeadingErrorNow();
    const ParkingGrade grade = GradeSecondarySpace(c, maxAngleOffset);
    MoveFill(ui->progressBar.get(), grade.barTarget, 0.6f);
    // While the bar is still moving towards the target, the winning grade is not acted on.
    if (std::fabs(fill() - grade.barTarget) > 0.01f) return;
    if (c >= 180.0f) Log::Info("angle " + Format::ToString(c), this);
    if (grade.canWin && !isShowWin) {
        isShowWin = true;
        ShowWinItem();
    }
}

void TrueParkingSpace02::ShowWinItem() {
    MyGameManager* gm = MyGameManager::GetInstance();
    Car* car = DrivenCar();
    if (car != nullptr) car->UpdateMotoInput(0.0f);
    gm->isCanControll = false;
    if (UI_Game* ui = UI_Game::instance.get()) HideBar(ui->progressBar.get(), ui->p_bg.get(), ui->p_img.get());
    // Ends the tracking from the next frame on, as Update returns at once.
    isActive = false;
    if (GameObject* marker = transferMatrix_2.get()) marker->transform()->localScale(Vector3::zero());

    const std::string& name = gameObject()->name();
    switch (gm->curLevel) {
        case 8: case 11: case 16: case 21:
            // On these levels the object's name tells the stages apart: a space with another name
            // hands over to the next target, and ChangeTarget gives control back if one is left.
            // The space named here starts the scoop instead.
            if (name != "TrueParkingSpace_truck02") {
                if (UI_Game* ui = UI_Game::instance.get()) ui->ChangeTarget();
            } else {
                StartScoop(GameObject::FindWithTag("Car"), "the vehicle tagged \"Car\"");
            }
            break;
        case 7: case 13: case 18: case 23:
            StartScoop(GameObject::FindWithTag("Car"), "the vehicle tagged \"Car\"");
            break;
        // Here the first space tips the driven vehicle's carriage and the second starts a scoop;
        // any other name gets just the common steps above.
        case 10: case 15: case 20: case 24:
            if (name == "TrueParkingSpace_truck01")
                OpenCarriage(car);
            else if (name == "TrueParkingSpace_truck02")
                StartScoop(GameObject::Find("SeperatedTemp02"), "the object named \"SeperatedTemp02\"");
            break;
        case 6: case 9: case 12: case 14: case 17: case 19: case 22:
            StartScoop(car != nullptr ? car->gameObject() : nullptr, "the driven vehicle");
            break;
        default:
            break;
    }
}

void TrueParkingSpace02::ShowWin() {
    MyGameManager* gm = MyGameManager::GetInstance();
    if (gm->isWin || gm->isLose) return;
    Log::Info("win", this);
    if (UI_Game* ui = UI_Game::instance.get()) HideBar(ui->progressBar.get(), ui->p_bg.get(), ui->p_img.get());
    gm->isWin = true;
    gm->SliderTouchIsActive = false;
    gm->IsComputeTime = false;
    // The flags are set at once, so the level counts as won for the 9 s before the win screen
    // opens.
    Invoke("ShowWin02", 9.0f);
}

void TrueParkingSpace02::ShowWin02() { OpenWinScreen(); }
