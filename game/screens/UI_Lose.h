#pragma once
// The lose screen, loaded by every losing path from the resource path "UI_Lose". The losing
// path has already played its sound, stopped the music and marked the level lost.

#include "game/screens/LevelScreen.h"

class UI_Lose : public LevelScreen {
    PLATFORM_OBJECT(UI_Lose, LevelScreen)
public:
    // Every losing path: once per level (nothing when it is already won or lost), plays "lose",
    // stops the music, marks the level lost, stops the camera drag and opens the lose screen.
    static void LoseLevel(const platform::Object* context);

    void Awake() override;
};
