/*
 * Shows the vehicle pictures of both level-select designs and fades them by tweening their sprite
 * colour. Start in either class picks the picture stored under "fiveCar", counted from 1, and
 * hides the others; the fades then work on the picked one. Select also hands its list and the
 * stored number to the run state and hides by alpha, while Select02 keeps its list to itself and
 * hides by scale. A Select object without large pictures fades its own sprite instead.
 */
#include "game/screens/Select.h"

#include "game/flow/MyGameManager.h"
#include "game/screens/LevelProgress.h"
#include "platform/base/KeyValueStore.h"
#include "platform/runtime/Transform.h"
#include "platform/sprite2d/BaseSprite.h"
#include "platform/tween/ClassicTween.h"
#include "platform/tween/Hash.h"
#include "platform/tween/NamedTween.h"

using namespace platform;

namespace {

constexpr const char* kFiveCarKey = "fiveCar";

// The argument true takes inactive children into the search, so a sprite that is switched off is
// found too.
BaseSprite* SpriteOf(GameObject* go) { return go != nullptr ? go->GetComponentInChildren<BaseSprite>(true) : nullptr; }

void TweenColor(BaseSprite* sprite, const Color& to) {
    // A null sprite starts no tween, which lets callers pass on the result of a search unchecked.
    if (sprite != nullptr) classic::Tweens::To(sprite, 1.0f, classic::Params().Prop("color", to));
}

// Only alpha drops and the colour channels stay, so a fade to or from this value does not shift
// the tint.
Color Transparent(Color c) {
    c.a = 0.0f;
    return c;
}

}  // namespace

int Select::StoredPicture() {
    if (!PlayerPrefs::HasKey(kFiveCarKey)) PlayerPrefs::SetInt(kFiveCarKey, 1);
    return PlayerPrefs::GetInt(kFiveCarKey, 1);
}

void Select::Start() {
    // For carIndex 2 the test below reads 5 < unlocked level, so the picture is lit from level 6
    // on.
    carIndex = LevelProgress::NumberAtEnd(gameObject()->name(), 2, this);
    // Lit once the picture's group of five levels has an open level.
    oldColor = 5 * carIndex - 5 < LevelProgress::UnlockedLevel() ? Color::white() : Color(0.23f, 0.23f, 0.23f, 0.65f);
    if (BaseSprite* own = GetComponentInChildren<BaseSprite>()) own->color(oldColor);
    fiveCarsCount = static_cast<int>(fiveCars.size());
    // An object without large pictures stops here and leaves the run state's list and index
    // untouched.
    if (fiveCars.empty()) return;
    MyGameManager* gm = MyGameManager::GetInstance();
    gm->fiveCars = fiveCars;
    const int a = StoredPicture();
    // Stored numbers count from 1 and indexes from 0: a = 3 leaves index 2 as it is and makes the
    // rest transparent.
    for (int i = 0; i < fiveCarsCount; ++i)
        if (i != a - 1)
            if (BaseSprite* s = SpriteOf(fiveCars[static_cast<std::size_t>(i)].get())) s->color(Color(1, 1, 1, 0));
    // A stored number outside 1 to the count gives an empty reference, for which the fades do
    // nothing. The run state still receives the number as stored.
    curFiveCar = a >= 1 && a <= fiveCarsCount ? fiveCars[static_cast<std::size_t>(a - 1)] : Ref<GameObject>();
    gm->curFiveCarIndex = a;
}

void Select::FadeIn() {
    if (!fiveCars.empty()) {
        BaseSprite* s = SpriteOf(curFiveCar.get());
        // The sprite is set to the start colour first, so the fade covers its whole range whatever
        // alpha it was left with.
        if (s != nullptr) s->color(Color(1, 1, 1, 0));
        TweenColor(s, Color::white());
    } else if (BaseSprite* own = GetComponentInChildren<BaseSprite>()) {
        own->color(Transparent(oldColor));
        TweenColor(own, oldColor);
    }
}

void Select::FadeOut() {
    if (!fiveCars.empty())
        TweenColor(SpriteOf(curFiveCar.get()), Color(1, 1, 1, 0));
    else
        TweenColor(GetComponentInChildren<BaseSprite>(), Transparent(oldColor));
}

void Select02::Start() {
    fiveCarCount = static_cast<int>(fiveCars.size());
    if (fiveCars.empty()) return;
    const int a = Select::StoredPicture();
    for (int i = 0; i < fiveCarCount; ++i) {
        GameObject* picture = fiveCars[static_cast<std::size_t>(i)].get();
        if (picture == nullptr) continue;
        // World positions along x: pictures 0, 1 and 2 stand at 0, 12.8 and 25.6. Hidden pictures
        // are placed too, so the strip keeps its spacing.
        picture->transform()->position(Vector3(kPictureSpacing * static_cast<float>(i), 0.0f, 0.0f));
        if (i != a - 1) picture->transform()->localScale(Vector3::zero());
    }
    curFiveCarIndex = a;
    curCar2Five = a >= 1 && a <= fiveCarCount ? fiveCars[static_cast<std::size_t>(a - 1)] : Ref<GameObject>();
}

void Select02::MoveLeft() {
    // MoveBy is relative, so the strip shifts from wherever it stands when the call comes.
    // MoveComplete is named by a string here, so renaming the method means changing this text as
    // well.
    named::MoveBy(gameObject(), named::Hash{{"amount", Vector3(-kPictureSpacing, 0.0f, 0.0f)}, {"time", 1.0f}, {"space", "world"},
                                     {"oncomplete", "MoveComplete"}});
}

void Select02::MoveRight() {
    named::MoveBy(gameObject(), named::Hash{{"amount", Vector3(kPictureSpacing, 0.0f, 0.0f)}, {"time", 1.0f}, {"space", "world"},
                                     {"oncomplete", "MoveComplete"}});
}

void Select02::FadeIn() {
    if (fiveCars.empty()) return;
    if (BaseSprite* own = GetComponentInChildren<BaseSprite>()) own->color(Transparent(oldColor));
    TweenColor(SpriteOf(curCar2Five.get()), oldColor);
}

void Select02::FadeOut() {
    if (fiveCars.empty()) return;
    TweenColor(SpriteOf(curCar2Five.get()), Transparent(oldColor));
}
