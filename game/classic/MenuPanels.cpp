/*
 * Shows and hides panels by scale alone, leaving their objects active so that scripts and timers
 * on them go on running.
 */
#include "game/classic/MenuPanels.h"

#include <string>

#include "game/flow/GameData.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Transform.h"
#include "platform/tween/NamedTween.h"

using namespace platform;

namespace classic {

void HidePanel(GameObject* panel) {
    if (panel != nullptr) panel->transform()->localScale(Vector3(0.0f, 0.0f, 1.0f));
}

void PopIn(GameObject* panel, float time, float delay, std::string_view name) {
    if (panel == nullptr) return;
    // z is left out because HidePanel keeps it at 1.
    named::Hash args{{"x", 1.0f}, {"y", 1.0f}, {"time", time}, {"delay", delay}, {"easetype", named::EaseType::EaseOutBack}};
    if (!name.empty()) args.Set("name", std::string(name));
    named::ScaleTo(panel, args);
}

void RetryLevel() {
    // The flags go first, so the reloaded scene does not start as already lost.
    GameData::Reset();
    SceneManager::LoadScene(SceneManager::GetActiveScene().name());
}

}  // namespace classic
