#pragma once
// The more-games button. Screens open the more-games presentations through its static entry.
//
// Until the ad facade and the cross-promotion client are in, the entry writes one information
// line and opens nothing; the facade's link rules come with them.

#include <string>

#include "services/MoreGameDialogType.h"

class MoreGameButton {
public:
    static void OpenMoreGames(bool publisherPageFlag, MoreGameDialogType dialogType, const std::string& keyWrod);
};
