/*
 * Start picks a target from the game manager's stage index, lets the level number and the parent's
 * name overrule the choice, and reports the target count back to the manager. Update then aims at
 * whatever target holds at that moment, so other code can re-point the arrow at any time. An empty
 * target is a normal state that just hides the arrow.
 */
#include "game/level/Arrow.h"

#include <algorithm>
#include <array>

#include "game/flow/MyGameManager.h"
#include "platform/base/Log.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/ObjectLog.h"
#include "platform/runtime/Transform.h"

using namespace platform;

void Arrow::Awake() { mTransform = transform(); }

void Arrow::Start() {
    // Set before the early return, so an arrow without targets can still be reached and given one
    // later.
    instanse = Ref<Arrow>(this);
    if (targets.empty()) return;

    MyGameManager* gm = MyGameManager::GetInstance();
    // The stage index counts from 1, so 1 picks targets[0]. An index outside the list is logged
    // and leaves target as it was.
    const int index = gm->targetIndex - 1;
    if (index >= 0 && index < static_cast<int>(targets.size()))
        target = targets[index];
    else
        Log::Error("Arrow: there is no target " + std::to_string(index + 1) + " of " + std::to_string(targets.size()), this);
    gm->targetCount = static_cast<int>(targets.size());

    const std::string parent = mTransform->parent() != nullptr ? mTransform->parent()->gameObject()->name() : "";
    const int level = gm->curLevel;
    // Clearing the target here keeps the arrow hidden until one is assigned. The parent names are
    // compared exactly, so they must match the scene's spelling, "Seperated" included. Levels 9,
    // 14 and 19 keep their target under any parent.
    switch (level) {
        case 7: case 13: case 18: case 23:
            if (parent == "Seperated") target = {};
            break;
        case 9: case 14: case 19:
            break;
        case 10: case 15: case 20: case 24:
            // The opening scoop's stage advance brings the index back.
            target = {};
            // The index has already been used above, so this affects only later readers: 1 becomes
            // 0, and an advance by one makes it 1 again.
            gm->targetIndex -= 1;
            break;
        default:
            if (level >= 6 && level <= 24 && parent == "Truck") target = {};
            break;
    }

    const bool hasPose = !initPoses.empty() && !initScales.empty();
    if (!hasPose) Log::Warning("Arrow: no preset poses; the arrow stays where the template put it", this);
    if (Transform* t = target.get()) {
        // The marker takes the arrow's own first pose, so the arrow looks at it level.
        if (hasPose) {
            t->localPosition(initPoses[0]);
            t->localScale(initScales[0]);
        }
        // Full scale on the target's parent is what brings up the parking space. It is done
        // without preset poses too, but not for a target cleared above.
        if (Transform* space = t->parent()) space->localScale(Vector3::one());
    }
    if (hasPose) {
        mTransform->localPosition(initPoses[0]);
        mTransform->localScale(initScales[0]);
    }
}

void Arrow::Update() {
    MeshRenderer* r = mr.get();
    Transform* t = target.get();
    if (t == nullptr) {
        if (r != nullptr) r->enabled(false);
        return;
    }
    // The arrow turns even while hidden, so it already points the right way when it reappears. At
    // exactly 10 units it is hidden.
    mTransform->LookAt(t->position());
    if (r != nullptr) r->enabled(Vector3::Distance(mTransform->position(), t->position()) > 10.0f);
}

void Arrow::Test007() {
    const std::array<std::string, 9> words = {"apple", "banana", "avocado", "cherry", "apricot",
                                              "grape", "almond", "melon", "anise"};
    std::vector<std::string> picked;
    std::copy_if(words.begin(), words.end(), std::back_inserter(picked), [](const std::string& w) { return w.starts_with("a"); });
    // Descending order gives avocado, apricot, apple, anise, almond.
    std::sort(picked.begin(), picked.end(), std::greater<>());
    for (const std::string& w : picked) Log::Info(w);
}
