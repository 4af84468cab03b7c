/*
 * Gives the machines their way to the chase camera, the level's next stage and box friction. The
 * first two go through the shared UI_Game instance, which is looked up on each call, so nothing is
 * cached here.
 */
#include "game/machines/MachineHooks.h"

#include "game/cameras/SmoothFollow.h"
#include "game/level/UI_Game.h"
#include "platform/base/Format.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicMaterial.h"
#include "platform/runtime/ObjectLog.h"

using namespace platform;

namespace machines {

void SwitchChaseCamera(const std::string& preset, const Object* context) {
    UI_Game* ui = UI_Game::instance.get();
    // Null stands for either no display or no camera; one warning covers both.
    SmoothFollow* follow = ui != nullptr ? ui->sf.get() : nullptr;
    if (follow == nullptr) {
        Log::Warning("No chase camera to switch to \"" + preset + "\"", context);
        return;
    }
    follow->ChangeCameraByName(preset);
}

void AdvanceLevel(const Object* context) {
    if (UI_Game* ui = UI_Game::instance.get())
        ui->ChangeTarget();
    else
        Log::Error("No in-level display to move the level on", context);
}

void SetBoxFriction(GameObject* go, float friction, bool children, bool log) {
    if (go == nullptr) return;
    const auto colliders = children ? go->GetComponentsInChildren<BoxCollider>(true) : go->GetComponents<BoxCollider>();
    for (BoxCollider* box : colliders) {
        PhysicMaterial* material = box->material();
        material->dynamicFriction = friction;
        // Logs the value read back from the material, not the argument.
        if (log) Log::Info(Format::ToString(material->dynamicFriction), box);
    }
}

}  // namespace machines
