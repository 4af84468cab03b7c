#include "game/level/UI_Game.h"

void UI_Game::Awake() { instance = platform::Ref<UI_Game>(this); }
