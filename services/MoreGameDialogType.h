#pragma once

// Which more-games presentation a button opens: the cross-promotion window with its tabs, or
// the full-screen page shown between screens.
enum class MoreGameDialogType { TapSperatorMoreGame = 0, SplashMoreGameList = 1 };
