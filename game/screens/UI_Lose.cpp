/*
 * Ends a level as lost and puts up the lose screen. LoseLevel changes the manager's flags and
 * creates the screen, whose Awake then stops play and asks for an interstitial ad.
 */
#include "game/screens/UI_Lose.h"

#include "game/flow/MyGameManager.h"
#include "game/flow/MySoundManager.h"
#include "platform/runtime/Instantiate.h"
#include "platform/runtime/ObjectLog.h"
#include "platform/runtime/Resources.h"
#include "services/SDKManager.h"

using namespace platform;

void UI_Lose::LoseLevel(const Object* context) {
    MyGameManager* gm = MyGameManager::GetInstance();
    if (gm->isLose || gm->isWin) return;
    MySoundManager::GetInstance()->PlaySound("lose");
    MySoundManager::GetInstance()->StopBgm();
    // Set before the load, so even without a screen the level counts as lost and repeated calls
    // return at the guard above.
    gm->isLose = true;
    gm->SliderTouchIsActive = false;
    auto* screen = Resources::Load<GameObject>("UI_Lose");
    if (screen == nullptr) {
        Log::Error("There is no lose screen at the resource path \"UI_Lose\"", context);
        return;
    }
    Instantiate(screen);
}

void UI_Lose::Awake() {
    StopPlayAndPlace();
    SDKManager::ShowInterstitialAdByCheckAllAdTypes(false, "", true);
}
