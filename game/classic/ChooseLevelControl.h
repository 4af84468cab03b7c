#pragma once
// The first-generation level chooser: a swipe pager over pages of level buttons, a back button
// to the start screen and a more-games button. On a phone, releasing the back key goes back to
// the start screen too.

#include <vector>

#include "game/classic/SwipePager.h"

class ChooseLevelControl : public SwipePager {
    PLATFORM_OBJECT(ChooseLevelControl, SwipePager)
public:
    std::vector<platform::Ref<platform::GameObject>> pages;
    platform::Ref<platform::ClickableItem> b_MoreGame;
    platform::Ref<platform::GameObject> loadingOverlayTemplate;

    const std::vector<platform::Ref<platform::GameObject>>& Pages() const override { return pages; }

    // Page effects nothing in the game calls: every page scales to (s, s, s) in 0.2 s (`time`
    // is not used), or moves by (d, 0, 0) in `time` seconds.
    void ScalePages(float scale, float time);
    void MovePages(float distance, float time);

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
};
