#pragma once
// The first-generation help screen: a swipe pager over the help pages and a back button to the
// start screen.

#include <vector>

#include "game/classic/SwipePager.h"

class HelpControl : public SwipePager {
    PLATFORM_OBJECT(HelpControl, SwipePager)
public:
    std::vector<platform::Ref<platform::GameObject>> helpPages;

    const std::vector<platform::Ref<platform::GameObject>>& Pages() const override { return helpPages; }

    // The chooser's page effects; here they do nothing.
    void ScalePages(float scale, float time) {}
    void MovePages(float distance, float time) {}

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
};
