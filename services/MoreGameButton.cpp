#include "services/MoreGameButton.h"

#include "platform/base/Log.h"

void MoreGameButton::OpenMoreGames(bool publisherPageFlag, MoreGameDialogType dialogType, const std::string& keyWrod) {
    platform::Log::Info(std::string("MoreGameButton.OpenMoreGames -> publisherPage ") + (publisherPageFlag ? "True" : "False") +
                        " -> " + (dialogType == MoreGameDialogType::SplashMoreGameList ? "SplashMoreGameList" : "TapSperatorMoreGame") +
                        " -> keyWord \"" + keyWrod + "\" (no more-games service yet)");
}
