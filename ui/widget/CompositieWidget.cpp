/*
 * Switches between tab pages in a fixed order: the old page hides and its tab is unselected, then
 * the new tab is selected and its page is raised and shown. Requests by page id and the fallback
 * after a tab is hidden both end in the two-element ChangeToWidget, which records currentElement
 * last. Page code may edit the lists or destroy this widget on the way, so loops and rows are
 * worked on as copies.
 */
#include "ui/widget/CompositieWidget.h"

#include <algorithm>

#include "platform/base/Format.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/ObjectLog.h"
#include "platform/runtime/Time.h"

using namespace platform;

namespace Pallix::Widget {

void CompositieWidget::CheckInitTabWidgets() {
    if (hasInited) return;
    // Set before the loop, so that a page operation called from a page's Hide does not start the
    // preparation again.
    hasInited = true;
    for (const TabWidgetElement& page : std::vector<TabWidgetElement>(tabWidgets)) {
        if (Widget* w = page.tabWidget.get()) {
            w->Id(page.id);
            w->Hide(false);
        }
        if (ThreeStateButton* tab = page.tabButton.get()) tab->SetChoosed(false);
    }
}

CompositieWidget::TabWidgetElement* CompositieWidget::GetTabWidget(WidgetName id) {
    for (TabWidgetElement& page : tabWidgets)
        if (page.id == id) return &page;
    return nullptr;
}

void CompositieWidget::ChangeToWidget(WidgetName id, bool isPlayHideTween, bool isPlayShowTween) {
    CheckInitTabWidgets();
    if (currentElement.tabWidget && currentElement.tabWidget->Id() == id) return;
    TabWidgetElement* page = GetTabWidget(id);
    if (page == nullptr) {
        Log::Error(gameObject()->name() + " -> Didn't contain target widget :" + NameOf(id) + " -> " + Format::ToString(Time::time()),
                   this);
        return;
    }
    // The row is copied because page points into tabWidgets, which page code may reallocate during
    // the switch.
    ChangeToWidget(currentElement, TabWidgetElement(*page), isPlayHideTween, isPlayShowTween);
}

void CompositieWidget::ChangeToWidget(const TabWidgetElement& preElement, const TabWidgetElement& nextElement,
                                      bool isPlayHideTween, bool isPlayShowTween) {
    const TabWidgetElement pre = preElement, next = nextElement;  // either may be currentElement
    Ref<CompositieWidget> self(this);
    if (Widget* w = pre.tabWidget.get()) {
        w->Hide(isPlayHideTween);
        if (ThreeStateButton* tab = pre.tabButton.get()) tab->SetChoosed(false);
    }
    if (ThreeStateButton* tab = next.tabButton.get()) tab->SetChoosed(true);
    if (Widget* w = next.tabWidget.get()) {
        w->transform()->SetAsLastSibling();
        w->Show(isPlayShowTween);
    }
    // Hiding or showing a page can destroy this widget, so the member is written only if it is
    // still alive.
    if (self) currentElement = next;
}

void CompositieWidget::ToggleTabWidget(Widget* tabWidget, bool flag) {
    CheckInitTabWidgets();
    if (!Object::IsAlive(tabWidget)) return;
    TabWidgetElement* page = GetTabWidget(tabWidget->Id());
    if (page == nullptr) return;
    if (ThreeStateButton* tab = page->tabButton.get(); tab != nullptr && tab->gameObject()->activeSelf() != flag)
        tab->gameObject()->SetActive(flag);
    if (!flag && currentElement.tabWidget.get() == tabWidget) ChangeToTopAavaiableWidget();
}

// The first page in list order whose tab is active wins. If there is none, the current page stays
// as it is.
void CompositieWidget::ChangeToTopAavaiableWidget() {
    for (const TabWidgetElement& page : tabWidgets) {
        ThreeStateButton* tab = page.tabButton.get();
        if (tab != nullptr && tab->gameObject()->activeSelf()) {
            ChangeToWidget(currentElement, TabWidgetElement(page), true, true);
            return;
        }
    }
}

void CompositieWidget::SortTabWidgets() {
    // Pages without a tab button get -1 and sort to the front: places 2, -1, 0 become -1, 0, 2.
    // The stable sort keeps equal places in their old order.
    const auto place = [](const TabWidgetElement& e) { return e.tabButton ? e.tabButton->transform()->GetSiblingIndex() : -1; };
    std::stable_sort(tabWidgets.begin(), tabWidgets.end(),
                     [&](const TabWidgetElement& a, const TabWidgetElement& b) { return place(a) < place(b); });
}

void CompositieWidget::UpdateWidget() {
    const std::vector<Ref<Widget>> widgets = autoUpdateWidgets;
    for (const auto& w : widgets)
        // Itself in the list would call back into this loop for ever.
        if (Widget* live = w.get(); live != nullptr && live != this) live->UpdateWidget();
}

void CompositieWidget::Update() { UpdateWidget(); }

}  // namespace Pallix::Widget
