#include "platform/ui/VerticalLayoutGroup.h"

#include <typeinfo>

#include "platform/ui/UiParts.h"

namespace platform {

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}


void VerticalLayoutGroup::DescribePart(UiPartRole& role) {
    HorizontalOrVerticalLayoutGroup::DescribePart(role);
    // As it is, it marks its layout on every change of what it totals; a derived kind may report more.
    if (typeid(*this) == typeid(VerticalLayoutGroup)) role.marksLayoutChanges = true;
}

}  // namespace platform
