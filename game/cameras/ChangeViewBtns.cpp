/*
 * Turns button presses into yaw, pitch and distance offsets on the shared orbit camera, which
 * reads them in its own LateUpdate. Without an orbit camera the offsets are dropped, but the
 * tagged object is still switched.
 */
#include "game/cameras/ChangeViewBtns.h"

#include "game/cameras/SmoothFollow_C.h"

using namespace platform;

void ChangeViewBtns::Start() {
    changeCamere = GameObject::FindWithTag("ChangeCamera");
    ActiveFirstCamere(false);
}

void ChangeViewBtns::ActiveFirstCamere(bool flag) {
    // Acts only when the active state equals flag, so a repeated press changes nothing.
    if (GameObject* go = changeCamere.get(); go != nullptr && go->activeSelf() == flag) go->SetActive(!flag);
}

void ChangeViewBtns::SetView(float y, float x, float distance) {
    if (SmoothFollow_C* orbit = SmoothFollow_C::instance.get()) {
        orbit->modify_y = y;
        orbit->modify_x = x;
        orbit->modify_distance = distance;
    }
    ActiveFirstCamere(false);
}

void ChangeViewBtns::PressBtn01() { SetView(0, 80, 0); }
void ChangeViewBtns::PressBtn02() { SetView(0, 40, 1); }
void ChangeViewBtns::PressBtn03() { SetView(180, 10, 2); }
void ChangeViewBtns::PressBtn04() { SetView(90, 10, 2); }
void ChangeViewBtns::PressBtn05() { SetView(-90, 10, 2); }
void ChangeViewBtns::PressBtn06() { ActiveFirstCamere(true); }
