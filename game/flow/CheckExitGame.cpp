/*
 * Polls the back key each frame and opens at most one exit dialog, remembering it in
 * exitGameInstance so that further presses do nothing while it is open.
 */
#include "game/flow/CheckExitGame.h"

#include "game/flow/SceneLoading.h"
#include "outreach/OutreachManagers.h"
#include "outreach/PromotMoreGamesList.h"
#include "platform/device/Input.h"
#include "platform/runtime/Instantiate.h"
#include "platform/runtime/ObjectLog.h"
#include "services/SDKManager.h"

using namespace platform;

void CheckExitGame::Update() {
    // Tested before the key, so an unset template is logged on every frame, pressed or not.
    if (!exitGameTemplate) {
        Log::Error(gameObject()->name() + " --> Null ExitGame Prefab", this);
        return;
    }
    if (!Input::GetKeyDown(KeyCode::Escape)) return;
    // Matches any scene name containing "Loading", with that capital letter.
    if (SceneLoading::GetCurrentSceneName().find("Loading") != std::string::npos) return;
    if (exitGameInstance) return;
    if (Outreach::OutreachManagers* promotion = Outreach::OutreachManagers::Instance(); promotion && promotion->InShowingPromotMoregames()) return;
    if (Outreach::PromotMoreGamesList* page = Outreach::PromotMoreGamesList::Instance(); page && page->InShowingPromotMoregameList()) return;
    // Requested only after every check has passed, so a blocked key press asks for no
    // advertisement.
    if (showAdaBeforeDialog) SDKManager::ShowInterstitialAdByCheckAllAdTypes(false, "", true);
    GameObject* dialog = Instantiate(exitGameTemplate.get());
    if (dialog == nullptr) return;
    dialog->name("ExitGame");
    exitGameInstance = dialog;
}
