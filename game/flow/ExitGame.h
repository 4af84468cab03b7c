#pragma once
// The exit dialog: quit, close, or open the more-games presentation instead. Each choice, and
// the dialog's showing, is counted for analytics under the dialog's menu name.

#include <string>

#include "platform/runtime/Behaviour.h"
#include "services/MoreGameDialogType.h"

class ExitGame : public platform::Behaviour {
    PLATFORM_OBJECT(ExitGame, platform::Behaviour)
public:
    std::string menuAnalyticsName = "exit page";
    bool moreGamesPublisherPageFlag = false;
    MoreGameDialogType dialogType = MoreGameDialogType::SplashMoreGameList;

    void Yes();
    void No();
    void ShowMoreGame();
    // Quits the application; the ad test scene quits through it too.
    static void QuitGame();
    void LogButtonClickEvent(const std::string& buttonType);

    void Start() override;
};
