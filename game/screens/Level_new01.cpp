/*
 * Runs one button of the paged level select, from reading its name to starting its level. Awake
 * takes the number and finds the button's parts, and OnEnable and OnDisable add and remove the
 * click listener. The carousel calls LoadLevelData from its own Start, and that call decides
 * whether PressLevelBtn takes a press.
 */
#include "game/screens/Level_new01.h"

#include <string>

#include "game/flow/MyGameManager.h"
#include "game/screens/LevelProgress.h"
#include "game/screens/LevelStart.h"
#include "platform/physics/BoxCollider.h"
#include "platform/runtime/ObjectLog.h"
#include "platform/runtime/Transform.h"
#include "platform/sprite2d/ClickableItem.h"
#include "platform/sprite2d/TextMesh.h"

using namespace platform;

void Level_new01::Awake() {
    levelIndex = LevelProgress::NumberAtEnd(gameObject()->name(), 2, this);
    if (TextMesh* text = levelIndexText.get()) {
        text->text(std::to_string(levelIndex));
        text->Commit();
    }
    item = GetComponent<ClickableItem>();
    if (GameObject* blocker = GameObject::Find("bg")) bg = blocker->GetComponent<BoxCollider>();
}

void Level_new01::OnEnable() {
    if (ClickableItem* i = item.get()) m_clickId = i->OnClick.AddListener(this, [this] { PressLevelBtn(); });
}

void Level_new01::OnDisable() {
    if (ClickableItem* i = item.get(); i != nullptr && m_clickId != 0) i->OnClick.RemoveListener(m_clickId);
    // The id is cleared even when the item is gone, so a stale id is not used for a second
    // removal.
    m_clickId = 0;
}

void Level_new01::LoadLevelData() {
    isHaveBtnEvent = LevelProgress::IsUnlocked(levelIndex);
    LevelProgress::HideUnearnedStars(gainStars, levelIndex);
    // Lock and number trade places by scale: an open level gives the lock 0 and the number 1, a
    // locked one the reverse.
    const Vector3 lockScale = isHaveBtnEvent ? Vector3::zero() : Vector3::one();
    if (lockObj) lockObj->transform()->localScale(lockScale);
    if (TextMesh* text = levelIndexText.get()) text->transform()->localScale(isHaveBtnEvent ? Vector3::one() : Vector3::zero());
}

void Level_new01::PressLevelBtn() {
    if (!isHaveBtnEvent) return;
    // The item goes off first so that a second tap does not come through it. curLevel is set
    // before GotoLoadingScene so that the chosen level is already in place when loading is asked
    // for.
    if (ClickableItem* i = item.get()) i->enabled(false);
    MyGameManager::GetInstance()->curLevel = levelIndex;
    LevelStart::BlockTouches(this);
    MyGameManager::GetInstance()->GotoLoadingScene();
    if (BoxCollider* blocker = bg.get()) blocker->enabled(true);
}
