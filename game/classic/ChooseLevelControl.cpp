/*
 * Runs the level chooser screen on top of the swipe pager. Enabling connects the two buttons and
 * disabling disconnects them, so turning the screen off and on does not stack up handlers. Start
 * hands the loading overlay to GameData, applies the music settings and places the pages.
 */
#include "game/classic/ChooseLevelControl.h"

#include "game/classic/ClassicMusic.h"
#include "game/flow/GameData.h"
#include "platform/base/Application.h"
#include "platform/device/Input.h"
#include "platform/runtime/SceneManager.h"
#include "platform/tween/NamedTween.h"

using namespace platform;

void ChooseLevelControl::OnEnable() {
    m_clicks.Add(this, b_Goback, [] { GameData::LoadStartSurface(); });
    m_clicks.Add(this, b_MoreGame, [] { GameData::MoreGames(); });
}

void ChooseLevelControl::OnDisable() { m_clicks.RemoveAll(); }

void ChooseLevelControl::Start() {
    GameData::loadingOverlayTemplate = loadingOverlayTemplate;
    ClassicMusic::Apply();
    PlacePagesAtOnce();
}

void ChooseLevelControl::Update() {
    if (Application::platform() == RuntimePlatform::Android && Input::GetKeyUp(KeyCode::Escape)) SceneManager::LoadScene("StartSurface");
    // This override replaces the base Update, so the pager's own frame work depends on this call.
    SwipePager::Update();
}

void ChooseLevelControl::ScalePages(float scale, float /*time*/) {
    for (const auto& page : pages)
        if (GameObject* p = page.get()) named::ScaleTo(p, Vector3(scale, scale, scale), 0.2f);
}

void ChooseLevelControl::MovePages(float distance, float time) {
    for (const auto& page : pages)
        if (GameObject* p = page.get()) named::MoveBy(p, Vector3(distance, 0.0f, 0.0f), time);
}
