#pragma once
// A push request that buttons and caches keep: the widget, through which composite widget
// when it has no row of its own, and what happens to the widget below.

#include <string>

#include "ui/widget/WidgetName.h"

namespace Pallix::Widget {

class Widget;

struct WidgetPushData {
    WidgetName compositieId = WidgetName::None;
    WidgetName id = WidgetName::TopBar;
    bool isPlayHideTween = true;
    bool lastActive = false;
    bool lastInteractive = false;
    bool firstChild = false;
    bool isPlayShowTween = true;

    WidgetPushData() = default;
    WidgetPushData(WidgetName id, bool isPlayHideTween, bool lastActive, bool lastInteractive, bool firstChild,
                   bool isPlayShowTween)
        : id(id), isPlayHideTween(isPlayHideTween), lastActive(lastActive), lastInteractive(lastInteractive),
          firstChild(firstChild), isPlayShowTween(isPlayShowTween) {}

    // Pushes through the scene's widget manager; nullptr when there is none or the push fails.
    Widget* Push() const;
    // "None, SettingPanel, True, False, False, False": composite, id and the four flags up to firstChild.
    std::string ToString() const;

    friend bool operator==(const WidgetPushData&, const WidgetPushData&) = default;
};

}  // namespace Pallix::Widget
