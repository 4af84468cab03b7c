#include "platform/ui/HorizontalLayoutGroup.h"

#include <typeinfo>

#include "platform/ui/UiParts.h"

namespace platform {

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}


void HorizontalLayoutGroup::DescribePart(UiPartRole& role) {
    HorizontalOrVerticalLayoutGroup::DescribePart(role);
    // As it is, it marks its layout on every change of what it totals; a derived kind may report more.
    if (typeid(*this) == typeid(HorizontalLayoutGroup)) role.marksLayoutChanges = true;
}

}  // namespace platform
