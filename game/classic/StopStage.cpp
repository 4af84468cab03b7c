/*
 * Watches two gate sensors each frame and declares the level won once the vehicle stands settled
 * and straight in the space. The checks run from cheap flags to gate times to the heading, and the
 * first that fails ends the frame's work.
 */
#include "game/classic/StopStage.h"

#include <cmath>

#include "game/flow/GameData.h"
#include "game/level/StopCube.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Instantiate.h"
#include "platform/runtime/ObjectLog.h"
#include "platform/runtime/Resources.h"
#include "platform/runtime/Transform.h"

using namespace platform;

namespace {
constexpr float kSettledSeconds = 1.0f;
constexpr float kYawTolerance = 20.0f;

void HideGate(StopCube* gate) {
    if (gate == nullptr) return;
    // Only the renderer is switched off; the gate object and its StopCube stay active, since
    // Update still reads the gate's time.
    if (Renderer* r = gate->GetComponent<Renderer>()) r->enabled(false);
}
}  // namespace

void StopStage::Start() {
    if (isShowCube) return;
    HideGate(cube1.get());
    HideGate(cube2.get());
}

void StopStage::Update() {
    if (winOver || GameData::isGameOver) return;
    StopCube* a = cube1.get();
    StopCube* b = cube2.get();
    if (a == nullptr || b == nullptr || a->time <= kSettledSeconds || b->time <= kSettledSeconds) return;
    GameObject* vehicle = b->hitObject.get();
    if (vehicle == nullptr) return;
    const float d = std::fabs(transform()->eulerAngles().y - vehicle->transform()->eulerAngles().y);
    // Angles wrap at 360: a stage at 350 and a vehicle at 5 give d = 345, which is above 340, so
    // the true 15 degrees count as aligned.
    if (d >= kYawTolerance && d <= 360.0f - kYawTolerance) return;
    // Set before the menu is opened, so a missing template is logged once and not on every frame.
    winOver = true;
    GameData::isStop = true;
    GameData::isWin = true;
    ShowWinMenu();
}

void StopStage::ShowWinMenu() {
    auto* menu = Resources::Load<GameObject>("Prefab/WinMenu");
    if (menu == nullptr) {
        Log::Error("No win menu template Prefab/WinMenu", this);
        return;
    }
    GameObject* root = GameObject::FindWithTag("UIManager");
    if (root == nullptr) Log::Warning("No interface root tagged UIManager; the win menu opens at the top of the scene", this);
    Instantiate(menu, root != nullptr ? root->transform() : nullptr);
}
