/*
 * Connects the inherited back button while the screen is enabled and applies the music settings on
 * start.
 */
#include "game/classic/HelpControl.h"

#include "game/classic/ClassicMusic.h"
#include "game/flow/GameData.h"

void HelpControl::OnEnable() {
    m_clicks.Add(this, b_Goback, [] { GameData::LoadStartSurface(); });
}

void HelpControl::OnDisable() { m_clicks.RemoveAll(); }

void HelpControl::Start() { ClassicMusic::Apply(); }
