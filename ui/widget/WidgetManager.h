#pragma once
// The widget stack of a scene: pushes widgets by id over a canvas (making the instance from its
// template on first use, or reusing a pooled one), decides what happens to the widget below,
// shows the new one with its tweens and pops it again, destroying instances that are not pooled
// once their hide tween has finished. Index 0 of the stack is the top.
//
// A push that cannot make its widget (no row in the table, a template that does not load or has
// no widget) changes nothing, logs the id and answers nullptr. A widget that is not pooled and
// that a push hides and takes off the stack is destroyed after its hide tween, as a pop does.

#include <span>
#include <vector>

#include "platform/runtime/Ref.h"
#include "ui/widget/Widget.h"
#include "ui/widget/WidgetDatabase.h"
#include "ui/widget/WidgetPushData.h"
#include "ui/widget/wSingleton.h"

namespace platform {
class CanvasScaler;
class Transform;
}  // namespace platform

namespace Pallix::Widget {

class WidgetManager : public wSingleton<WidgetManager> {
    PLATFORM_OBJECT_NAMED(WidgetManager, wSingleton<WidgetManager>, "Pallix.Widget.WidgetManager")
public:
    bool debugLog = false;
    platform::Ref<platform::Transform> m_parent;
    std::vector<platform::Ref<platform::CanvasScaler>> additionParent;
    std::vector<platform::Ref<Widget>> m_stack;
    // Every instance made and not yet destroyed, pooled or not, in creation order.
    std::vector<platform::Ref<Widget>> m_pooledWidgets;
    platform::Ref<WidgetDatabase> m_database;

    Widget* Push(WidgetName id, bool isPlayHideTween, bool lastActive, bool lastInteractive, bool firstChild,
                 bool isPlayShowTween);
    // Pushes `id`, or, when it has no row of its own, the composite that hosts it, switched to it.
    Widget* Push(WidgetName compositieId, WidgetName id, bool isPlayHideTween, bool lastActive, bool lastInteractive,
                 bool firstChild, bool isPlayShowTween);
    Widget* Push(const WidgetPushData* data);
    // A push without any tween.
    Widget* SetPushOver(WidgetName id, bool lastActive, bool lastInteractive, bool firstChild);
    // The ids in order, none hiding the one below with a tween; all but the last show with theirs.
    Widget* PushWidgets(std::span<const WidgetName> ids);
    Widget* PushWidgets(bool lastActive, bool isPlayShowTween, std::span<const WidgetName> ids);
    Widget* PushWidgets(bool lastActive, bool lastInteractive, bool firstChild, bool isPlayShowTween,
                        std::span<const WidgetName> ids);
    static void PushWidgets(std::span<const WidgetPushData> datas);

    void Pop(bool isPlayShowTween);
    void Pop(WidgetName id, bool isPlayShowTween);
    // Takes the widget of that id off without tweens; the one below is not shown again.
    void SetPopOver(WidgetName id);
    void PopAllWidgets();
    // Destroys every instance and empties stack and pool.
    void UnWindStack();

    void UpdateWidget(WidgetName name);
    Widget* GetWidget(WidgetName name);
    Widget* GetWidget(int index);
    Widget* GetTopWidget();
    // The top has that id, or is a composite whose current page has it.
    bool CheckTopWidget(WidgetName id);
    bool CheckWidget(WidgetName id);
    int nowStackSize() const { return static_cast<int>(m_stack.size()); }
    Widget* GetPooledWidget(WidgetName name);
    // The first row of that id, or nullptr.
    const WidgetData* GetWidgetData(WidgetName id);
    WidgetDatabase* Database();
    // Loads the template of the id's row ahead of use.
    void ResourceLoad(WidgetName id);
    // The parent of the next widget: the newest widget with a canvas of its own that is active,
    // else m_parent.
    platform::Transform* TopAvailableParent();
    void ClearNullItems();

    void Awake() override;

private:
    // Hands a widget that is not pooled to destruction: after its main tween's hide, or now.
    void DestroyAfterHide(Widget* widget);
    // Whether an instance of `id` can be had (pooled, or made from its row's template).
    bool CanMake(WidgetName id);
    Widget* Make(WidgetName id);
};

}  // namespace Pallix::Widget
