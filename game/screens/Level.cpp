/*
 * A level button that takes its number from its object's name and starts that level when clicked.
 * Awake has to run first, since enabling, the lock picture and the stars depend on levelIndex. A
 * press stores the choice in MyGameManager and then either loads at once or goes through FadeOut,
 * FadeIn and Aa, each tween's end calling the next step.
 */
#include "game/screens/Level.h"

#include <string>

#include "game/flow/MyGameManager.h"
#include "game/screens/LevelProgress.h"
#include "game/screens/LevelStart.h"
#include "platform/base/KeyValueStore.h"
#include "platform/runtime/ObjectLog.h"
#include "platform/runtime/Transform.h"
#include "platform/sprite2d/BaseSprite.h"
#include "platform/sprite2d/ClickableItem.h"
#include "platform/sprite2d/TextMesh.h"
#include "platform/tween/ClassicTween.h"

using namespace platform;

int Level::NumberFromName(std::string_view name, const Object* context) {
    // Both accepted lengths leave five characters ahead of the count passed on: 7 - 2 and 8 - 3.
    if (name.size() == 7) return LevelProgress::NumberAtEnd(name, 2, context);
    if (name.size() == 8) return LevelProgress::NumberAtEnd(name, 3, context);
    Log::Warning("\"" + std::string(name) + "\" is not a level button name of 7 or 8 characters; it reads level 0", context);
    return 0;
}

void Level::Awake() {
    levelIndex = NumberFromName(gameObject()->name(), this);
    if (TextMesh* text = levelIndexText.get()) {
        text->text(std::to_string(levelIndex));
        text->Commit();
    }
    item = GetComponent<ClickableItem>();
}

void Level::OnEnable() {
    // A locked level gets no listener, so clicking it does not reach PressLevelBtn; isHaveBtnEvent
    // tells OnDisable whether there is one to remove.
    if (!LevelProgress::IsUnlocked(levelIndex)) return;
    if (ClickableItem* i = item.get()) {
        m_clickId = i->OnClick.AddListener(this, [this] { PressLevelBtn(); });
        isHaveBtnEvent = true;
    }
}

void Level::OnDisable() {
    if (!isHaveBtnEvent) return;
    if (ClickableItem* i = item.get()) i->OnClick.RemoveListener(m_clickId);
    m_clickId = 0;
    isHaveBtnEvent = false;
}

void Level::Start() {
    LevelProgress::HideUnearnedStars(stars, levelIndex);
    if (lockSp) lockSp->transform()->localScale(LevelProgress::IsUnlocked(levelIndex) ? Vector3::zero() : Vector3::one());
}

void Level::PressLevelBtn() {
    if (ClickableItem* i = item.get()) i->enabled(false);
    MyGameManager* gm = MyGameManager::GetInstance();
    gm->curLevel = levelIndex;
    LevelStart::BlockTouches(this);
    // With vehicle 1 current, level 3 stores 3, fades picture 1 out and picture 3 in, one second
    // each, and then loads. Level 1, or one above 5, loads directly.
    if (levelIndex <= 5 && levelIndex != gm->curFiveCarIndex) {
        PlayerPrefs::SetInt("fiveCar", levelIndex);
        FadeOut();
    } else {
        gm->GotoLoadingScene();
    }
}

// The index counts from 1, so picture 1 is element 0, and 0 or a number past the end finds none.
// In that case next is skipped and the level loads, so a missing picture cannot hold up the start.
void Level::FadePicture(int index, const Color& to, void (Level::*next)()) {
    const auto& pictures = MyGameManager::GetInstance()->fiveCars;
    GameObject* picture = index >= 1 && index <= static_cast<int>(pictures.size()) ? pictures[static_cast<std::size_t>(index - 1)].get() : nullptr;
    BaseSprite* sprite = picture != nullptr ? picture->GetComponentInChildren<BaseSprite>(true) : nullptr;
    if (sprite == nullptr) {
        Log::Warning("No vehicle picture " + std::to_string(index) + " to fade; the level starts at once", this);
        Aa();
        return;
    }
    // The button may be destroyed during the fade; the reference then comes back empty and the
    // chain ends there.
    Ref<Level> self(this);
    classic::Tweens::To(sprite, 1.0f, classic::Params().Prop("color", to).OnComplete([self, next] {
        if (Level* l = self.get()) (l->*next)();
    }));
}

void Level::FadeOut() { FadePicture(MyGameManager::GetInstance()->curFiveCarIndex, Color(1, 1, 1, 0), &Level::FadeIn); }

void Level::FadeIn() { FadePicture(MyGameManager::GetInstance()->curLevel, Color::white(), &Level::Aa); }

void Level::Aa() { MyGameManager::GetInstance()->GotoLoadingScene(); }
