#pragma once
// The paged carousel of the level select. The pages stand 12.8 units apart; a swipe of more than
// half a unit turns to the next or the previous page in a second (with the page sound), a marker
// follows the current page, and every level button of the carousel refreshes its lock and stars
// when the scene starts. It opens on the page that holds the current level.
//
// The class-wide level count is 24 until a carousel is made, then the number of its buttons; the
// skip-level reward reads it to know the last level.

#include <vector>

#include "platform/base/Vector3.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"

class Level_new01;
class UnlockAllItems_Levels;

class SelectCars : public platform::Behaviour {
    PLATFORM_OBJECT(SelectCars, platform::Behaviour)
public:
    static constexpr float kPageWidth = 12.8f;
    static constexpr float kCarouselHeight = 0.47f;
    // A drag must pass this many world units to turn the page.
    static constexpr float kSwipeThreshold = 0.5f;

    inline static int totalLevelCount = 24;
    inline static platform::Ref<SelectCars> instance;

    // The unlock-all panel the carousel feeds with its buttons; may be absent.
    platform::Ref<UnlockAllItems_Levels> unlockAllLevels;

    int carsCount = 0;
    platform::Vector3 lastTouchPos;
    bool flag = false;
    bool isMove = false;
    int curPage = 1;
    std::vector<platform::Ref<platform::GameObject>> levelWindows;
    std::vector<platform::Ref<platform::GameObject>> dots;
    platform::Ref<platform::GameObject> dot;
    std::vector<platform::Ref<Level_new01>> levels;

    void LoadLevelDatas();
    // Next page (the carousel moves left) and previous page.
    void MoveLeft();
    void MoveRight();
    void MoveComplete();
    // Refills `levels` with the active level buttons below the carousel.
    void GetItems();

    // The page that holds `level` with `perPage` levels a page, within 1..pages.
    static int PageOfLevel(int level, int perPage, int pages);

    void Awake() override;
    void Start() override;
    void Update() override;

    static void ResetStatics();

private:
    void Turn(float by, int page, const char* logWord);
    void PlaceMarker();
    bool PointerWorld(platform::Vector3& out) const;
};
