#include "platform/ui/LayoutElement.h"

#include <typeinfo>

#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/UiParts.h"

namespace platform {

void LayoutElement::SetDirty() {
    if (!IsActive()) return;
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void LayoutElement::OnDisable() {
    // Already off, so SetDirty would not mark; the layout it took part in changed all the same.
    if (gameObject() != nullptr) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}


void LayoutElement::DescribePart(UiPartRole& role) {
    UIBehaviour::DescribePart(role);
    // A layout element as it is stores what it reports, marks every change, and has nothing to
    // do on a new size; a derived kind may do more.
    if (typeid(*this) != typeid(LayoutElement)) return;
    role.ignoresResize = true;
    role.reportsStoredSizes = true;
    role.marksLayoutChanges = true;
    role.marksIgnoreChanges = true;
}

}  // namespace platform
