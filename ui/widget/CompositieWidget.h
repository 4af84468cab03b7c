#pragma once
// A widget of several tab pages, each a widget of its own with a tab button, showing one page at
// a time. The stack pushes it in place of a page id that has no row of its own in the widget
// table and switches it to that page. The pages are prepared (ids given, all hidden, all tabs
// unselected) the first time any page operation runs.

#include <vector>

#include "platform/runtime/Ref.h"
#include "ui/widget/ThreeStateButton.h"
#include "ui/widget/Widget.h"

namespace Pallix::Widget {

class CompositieWidget : public Widget {
    PLATFORM_OBJECT_NAMED(CompositieWidget, Widget, "Pallix.Widget.CompositieWidget")
public:
    struct TabWidgetElement {
        WidgetName id = WidgetName::None;
        platform::Ref<ThreeStateButton> tabButton;
        platform::Ref<Widget> tabWidget;
    };

    bool hasInited = false;
    TabWidgetElement currentElement;
    std::vector<TabWidgetElement> tabWidgets;
    // Widgets whose UpdateWidget runs every frame.
    std::vector<platform::Ref<Widget>> autoUpdateWidgets;

    void ChangeToWidget(WidgetName id, bool isPlayHideTween, bool isPlayShowTween);
    void ChangeToWidget(const TabWidgetElement& preElement, const TabWidgetElement& nextElement, bool isPlayHideTween,
                        bool isPlayShowTween);
    // Shows or hides the page's tab; hiding the current page's tab moves to the first page whose
    // tab is still shown.
    void ToggleTabWidget(Widget* tabWidget, bool flag);
    void ChangeToTopAavaiableWidget();
    void CheckInitTabWidgets();
    // The first page of that id, or nullptr.
    TabWidgetElement* GetTabWidget(WidgetName id);
    // In the order of the tab buttons among their siblings.
    void SortTabWidgets();
    void UpdateWidget() override;

    void Update() override;
};

}  // namespace Pallix::Widget
