/*
 * Files a component under its roles, combining what it says in its UiPartRole with the interfaces
 * found on it by dynamic_cast. The summary flags describe the whole object, so one element or
 * ignorer is enough to flip them.
 */
#include "platform/ui/UiParts.h"

#include "platform/ui/ICanvasRaycastFilter.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/UIBehaviour.h"

namespace platform {

void UiParts::Add(UIBehaviour* u, const UiPartRole& role) {
    // Must come before the push_back: all.size() is still the index this component will get. A
    // component at index 64 or later has no bit and so is told of new sizes.
    if (role.ignoresResize && all.size() < 64) ignoresResize |= std::uint64_t{1} << all.size();
    auto* element = dynamic_cast<ILayoutElement*>(u);
    auto* ignorer = dynamic_cast<ILayoutIgnorer*>(u);
    if (element != nullptr) {
        if (!role.reportsStoredSizes) elementsCalculate = true;
        if (!role.marksLayoutChanges) elementsMarkChanges = false;
    }
    if (ignorer != nullptr) {
        hasIgnorer = true;
        if (!role.marksIgnoreChanges) ignorersMarkChanges = false;
    }
    all.push_back(u);
    // The first graphic in component order is kept.
    if (role.graphic != nullptr && graphic == nullptr) graphic = role.graphic;
    if (role.canvas != nullptr) canvases.push_back(role.canvas);
    if (role.group != nullptr)
        groups.push_back(role.group);
    else if (auto* f = dynamic_cast<ICanvasRaycastFilter*>(u))
        filters.push_back({u, f, role.image});
    if (element != nullptr) elements.push_back({u, element, ignorer, role.image});
    if (auto* lc = dynamic_cast<ILayoutController*>(u)) {
        const bool sizesSelf = dynamic_cast<ILayoutSelfController*>(u) != nullptr;
        controllers.push_back({u, lc, sizesSelf});
        if (dynamic_cast<ILayoutGroup*>(u) != nullptr) groupControllers.push_back(u);
        if (sizesSelf) selfControllers.push_back(u);
    }
}

}  // namespace platform
