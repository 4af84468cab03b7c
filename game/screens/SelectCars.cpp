/*
 * Turns the level-select carousel page by page and keeps the marker and the buttons in step with
 * it. Awake works out the opening page, then Start moves the carousel there and refreshes the
 * buttons. Update follows the pointer and, once a drag is long enough, calls MoveLeft or
 * MoveRight. Both go through Turn, which sets isMove so that Update ignores the pointer until the
 * tween calls MoveComplete. LevelStart sets the same flag when a level starts.
 */
#include "game/screens/SelectCars.h"

#include <algorithm>
#include <string>

#include "game/flow/MyGameManager.h"
#include "game/flow/MySoundManager.h"
#include "game/screens/Level_new01.h"
#include "game/screens/UnlockAllItems_Levels.h"
#include "platform/device/Input.h"
#include "platform/render/Camera.h"
#include "platform/runtime/ObjectLog.h"
#include "platform/runtime/Transform.h"
#include "platform/tween/Hash.h"
#include "platform/tween/NamedTween.h"

using namespace platform;

void SelectCars::ResetStatics() {
    totalLevelCount = 24;
    instance = nullptr;
}

int SelectCars::PageOfLevel(int level, int perPage, int pages) {
    // std::clamp needs a low bound no greater than the high one, so a count below 1 must be
    // answered before reaching it.
    if (pages < 1) return 1;
    // Level 13 at 12 a page gives (13 - 1) / 12 + 1 = 2. A level or page size below 1 gives page
    // 1, and the clamp puts a level past the end on the last page.
    const int page = perPage > 0 && level > 0 ? (level - 1) / perPage + 1 : 1;
    return std::clamp(page, 1, pages);
}

void SelectCars::Awake() {
    instance = this;
    carsCount = static_cast<int>(levelWindows.size());
    // As many levels a page as the pages carry between them; a page must also have its marker.
    const int levelCount = static_cast<int>(levels.size());
    // Division rounded up: 24 levels on 2 pages give (24 + 1) / 2 = 12, and 25 levels give 13.
    const int perPage = carsCount > 0 ? (levelCount + carsCount - 1) / carsCount : levelCount;
    int pages = carsCount;
    if (!dots.empty()) pages = std::min(pages, static_cast<int>(dots.size()));
    curPage = PageOfLevel(MyGameManager::GetInstance()->curLevel, perPage, pages);
    PlaceMarker();
    Log::Info(std::to_string(curPage), this);
    totalLevelCount = levelCount;
}

void SelectCars::Start() {
    // The carousel moves left as pages go up: page 1 stands at x = 0 and page 3 at 2 * -12.8 =
    // -25.6.
    transform()->position(Vector3(static_cast<float>(curPage - 1) * -kPageWidth, kCarouselHeight, 0.0f));
    // This waits for Start because LoadLevelData needs the number that each button reads from its
    // name in its own Awake.
    LoadLevelDatas();
}

void SelectCars::LoadLevelDatas() {
    for (const Ref<Level_new01>& level : levels)
        if (Level_new01* l = level.get()) l->LoadLevelData();
    if (UnlockAllItems_Levels* unlockAll = unlockAllLevels.get()) unlockAll->SetLevelSelect(this);
}

void SelectCars::GetItems() {
    levels.clear();
    for (Level_new01* l : GetComponentsInChildren<Level_new01>())
        if (l->isActiveAndEnabled()) levels.emplace_back(l);
}

bool SelectCars::PointerWorld(Vector3& out) const {
    Camera* camera = Camera::main();
    // Without a main camera the output stays unset, so Update must test the result before it uses
    // the point.
    if (camera == nullptr) return false;
    out = camera->ScreenToWorldPoint(Input::mousePosition());
    return true;
}

void SelectCars::Update() {
    if (isMove) return;
    Vector3 at;
    if (Input::GetMouseButtonDown(0) && PointerWorld(at)) {
        flag = true;
        lastTouchPos = at;
    }
    if (Input::GetMouseButtonUp(0)) flag = false;
    if (!flag || !PointerWorld(at)) return;
    // Positive when the pointer has gone left since the press: from x = 2 to x = 1.4 gives 0.6,
    // past the threshold, which turns to the next page.
    const float dx = lastTouchPos.x - at.x;
    if (dx > kSwipeThreshold && curPage < carsCount) {
        // Ending the drag here makes one long swipe turn a single page; the next turn needs a new
        // press.
        flag = false;
        MoveLeft();
    } else if (dx < -kSwipeThreshold && curPage > 1) {
        flag = false;
        MoveRight();
    }
}

void SelectCars::PlaceMarker() {
    // Without the dot, or without a marker for this page, the dot stays where it was.
    if (!dot || curPage < 1 || curPage > static_cast<int>(dots.size())) return;
    if (GameObject* marker = dots[static_cast<std::size_t>(curPage - 1)].get()) dot->transform()->position(marker->transform()->position());
}

void SelectCars::Turn(float by, int page, const char* logWord) {
    MySoundManager::GetInstance()->PlaySound(std::string(MySoundManager::fanYe));
    named::MoveBy(gameObject(), named::Hash{{"amount", Vector3(by, 0.0f, 0.0f)}, {"time", 1.0f}, {"space", "world"},
                                            {"easetype", "easeOutCubic"}, {"oncomplete", "MoveComplete"}});
    // MoveComplete clears this, and the tween finds that method by name. If the name no longer
    // matched, the carousel would take no further swipes.
    isMove = true;
    // The page number and the marker change at once, while the carousel is still sliding.
    curPage = page;
    PlaceMarker();
    Log::Info(std::string(logWord) + std::to_string(curPage), this);
}

// Neither turn checks its range; Update compares curPage with the first and last page before
// calling, and other callers must do the same.
void SelectCars::MoveLeft() { Turn(-kPageWidth, curPage + 1, "left----"); }

void SelectCars::MoveRight() { Turn(kPageWidth, curPage - 1, "right----"); }

void SelectCars::MoveComplete() { isMove = false; }
