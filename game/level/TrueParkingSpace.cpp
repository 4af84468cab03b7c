/*
 * Grades the settled vehicle every frame and lets the bar's fill chase the grade. Once they meet,
 * a chain of delayed calls ends the level: ShowWinItem stops the vehicle and starts the finale,
 * ShowWin marks the level as won, and ShowWin02 opens the win screen. The isShowWin latch lets the
 * chain start once, and the flags and star count are shared through MyGameManager.
 */
#include "game/level/TrueParkingSpace.h"

#include <cmath>

#include "game/flow/MyGameManager.h"
#include "game/level/ParkingGrade.h"
#include "platform/ui/Image.h"
#include "game/level/UI_Game.h"
#include "game/vehicle/Car.h"
#include "platform/runtime/ObjectLog.h"

using namespace platform;

void TrueParkingSpace::Update() {
    UI_Game* ui = UI_Game::instance.get();
    Car* car = DrivenCar();
    if (ui == nullptr || car == nullptr) return;
    MyGameManager* gm = MyGameManager::GetInstance();

    if (!TrackVehicle(*car, ui->progressBar02.get(), ui->p_bg02.get(), ui->p_img02.get())) return;
    const ParkingGrade grade = GradeMainSpace(HeadingErrorNow(), maxAngleOffset);
    // A grade without stars leaves the last count in place.
    if (grade.stars > 0) gm->curLevelGainStarNum = grade.stars;
    MoveFill(ui->progressBar02.get(), grade.barTarget, 0.6f);
    // The win waits for the bar, not just the grade: against a target of 0.8 a fill of 0.795 is
    // close enough, while 0.78 has to move on first.
    if (std::fabs(fill() - grade.barTarget) <= 0.01f && grade.canWin && !isShowWin) {
        isShowWin = true;
        ShowWinItem();
    }
}

void TrueParkingSpace::ShowWinItem() {
    MyGameManager* gm = MyGameManager::GetInstance();
    Car* car = DrivenCar();
    if (car != nullptr) {
        car->UpdateMotoInput(0.0f);
        car->UpdateHandBrakeFlag(true);
    }
    gm->isCanControll = false;

    const int level = gm->curLevel;
    if (level < 1 || level > 24) return;
    // ShowWin runs 0.3 s into the finale started below, not after it.
    Invoke("ShowWin", 0.3f);
    switch (level) {
        case 1: case 2:
            break;
        case 3:
            StartScoop(GameObject::FindWithTag("Car"), "the vehicle tagged \"Car\"");
            break;
        case 4: case 9: case 14: case 19:
            StartScoop(car != nullptr ? car->gameObject() : nullptr, "the driven vehicle");
            break;
        default:
            // 5 to 8, 10 to 13, 15 to 18, 20 to 24: the dump trucks tip their carriage.
            OpenCarriage(car);
            break;
    }
}

void TrueParkingSpace::ShowWin() {
    MyGameManager* gm = MyGameManager::GetInstance();
    if (gm->isWin || gm->isLose) return;
    Log::Info("win", this);
    if (UI_Game* ui = UI_Game::instance.get()) HideBar(ui->progressBar02.get(), ui->p_bg02.get(), ui->p_img02.get());
    gm->isWin = true;
    gm->SliderTouchIsActive = false;
    // The countdown keeps running while the finale plays.
    switch (gm->curLevel) {
        case 1: case 2:
            Invoke("ShowWin02", 0.5f);
            break;
        case 3: case 4: case 9: case 14: case 19:
            // The groups follow those in ShowWinItem, so the delay fits the finale: a scoop gets
            // 21 s, a tipped carriage 8 s, and levels 1 and 2, which have none, half a second. On
            // level 4 the win screen opens 21.3 s after ShowWinItem.
            Invoke("ShowWin02", 21.0f);
            break;
        default:
            if (gm->curLevel >= 1 && gm->curLevel <= 24) Invoke("ShowWin02", 8.0f);
            break;
    }
}

void TrueParkingSpace::ShowWin02() { OpenWinScreen(); }
