/*
 * Carries out the exit dialog's three choices, recording each one before acting on it. Closing and
 * opening more games both destroy the dialog object, while exiting leaves it to the application's
 * end.
 */
#include "game/flow/ExitGame.h"

#include "platform/base/Application.h"
#include "platform/base/Log.h"
#include "platform/runtime/GameObject.h"
#include "services/AnalyticsEvent.h"
#include "services/MoreGameButton.h"

using namespace platform;

void ExitGame::Start() { AnalyticsEvent::LogEventCount(menuAnalyticsName + " display times {0}"); }

void ExitGame::LogButtonClickEvent(const std::string& buttonType) {
    // With the default menu name and "close" the text is "exit page close tap times {0}".
    AnalyticsEvent::LogEventCount(menuAnalyticsName + " " + buttonType + " tap times {0}");
}

void ExitGame::Yes() {
    LogButtonClickEvent("exit");
    QuitGame();
}

void ExitGame::No() {
    LogButtonClickEvent("close");
    Object::Destroy(gameObject());
}

void ExitGame::ShowMoreGame() {
    LogButtonClickEvent("moregames");
    MoreGameButton::OpenMoreGames(moreGamesPublisherPageFlag, dialogType, "");
    Object::Destroy(gameObject());
}

void ExitGame::QuitGame() {
    Log::Info("ExitGame.QuitGame -> Application.Quit()");
    Application::Quit();
}
