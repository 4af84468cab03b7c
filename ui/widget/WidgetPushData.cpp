/*
 * Sends a stored push request to the scene's widget manager, and renders one as a single line of
 * text.
 */
#include "ui/widget/WidgetPushData.h"

#include "platform/base/Log.h"
#include "ui/widget/WidgetManager.h"

namespace Pallix::Widget {

Widget* WidgetPushData::Push() const {
    WidgetManager* manager = WidgetManager::Instance();
    if (manager == nullptr) {
        platform::Log::Error("No WidgetManager in the loaded scenes to push " + NameOf(id));
        return nullptr;
    }
    // Several bools in a row let a swapped pair compile, so this order has to follow Push's
    // parameters.
    return manager->Push(compositieId, id, isPlayHideTween, lastActive, lastInteractive, firstChild, isPlayShowTween);
}

std::string WidgetPushData::ToString() const {
    const auto b = [](bool v) { return v ? "True" : "False"; };
    return NameOf(compositieId) + ", " + NameOf(id) + ", " + b(isPlayHideTween) + ", " + b(lastActive) + ", " +
           b(lastInteractive) + ", " + b(firstChild);
}

}  // namespace Pallix::Widget
