/*
 * Start keeps the load's handle and Update writes its progress into the text each frame, if both
 * exist.
 */
#include "game/flow/changeScene.h"

#include "platform/base/Format.h"
#include "platform/runtime/SceneManager.h"
#include "platform/sprite2d/TextMesh.h"

using namespace platform;

void changeScene::Start() { async = SceneManager::LoadSceneAsync(changeSceneName); }

void changeScene::Update() {
    if (!text || !async) return;
    text->text(Format::ToString(async->progress()));
    text->Commit();
}
