/*
 * Counts a level's seconds down. The start picks the time by level number, hands it to the game
 * manager and begins a repeating call by name; each tick then lowers the count, hands on what is
 * left and redraws both texts.
 */
#include "game/level/GameTime.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/flow/MyGameManager.h"
#include "game/screens/UI_Lose.h"
#include "platform/base/Application.h"
#include "platform/base/Format.h"
#include "platform/runtime/ObjectLog.h"
#include "platform/sprite2d/TextMesh.h"

using namespace platform;

void GameTime::Start() {
    MyGameManager* gm = MyGameManager::GetInstance();
    // Levels count from 1 and the table from 0, so level 30 reads entry 29. A number outside 1..30
    // takes entry 0.
    const int index = gm->curLevel >= 1 && gm->curLevel <= static_cast<int>(gameTimes.size()) ? gm->curLevel - 1 : 0;
    gameTime = gameTimes[static_cast<std::size_t>(index)] + adjustTime;
    gm->allGameTime = gameTime;
    ShowTime();
    InvokeRepeating("UpdateTimeText", 1.0f, 1.0f);
}

void GameTime::ShowTime() {
    if (TextMesh* t = timeText_min.get()) t->text(Format::ToString(gameTime / 60, "D2"));
    if (TextMesh* t = timeText_sec.get()) t->text(Format::ToString(gameTime % 60, "D2"));
}

void GameTime::UpdateTimeText() {
    MyGameManager* gm = MyGameManager::GetInstance();
    // A skipped tick does not end the repetition, so counting resumes once the flag is set again.
    if (!gm->IsComputeTime) return;
    gameTime -= 1;
    gm->residueGameTime = gameTime;
    ShowTime();
    if (gameTime <= 0) UI_Lose::LoseLevel(this);
}

void GameTime::Test007() {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path folder = Application::temporaryCachePath();
    fs::create_directories(folder, ec);
    const fs::path file = folder / "GameTimeTest007.txt";
    {
        std::ofstream out(file);
        out << "Test007";
    }
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    in.close();
    if (text.str().empty())
        Log::Warning("GameTime.Test007: could not write " + file.string(), this);
    else
        Log::Info(text.str(), this);
    fs::remove(file, ec);
}
