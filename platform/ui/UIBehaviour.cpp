#include "platform/ui/UIBehaviour.h"

#include "platform/ui/RectTransform.h"

namespace platform {

RectTransform* UIBehaviour::rectTransform() const {
    Transform* t = transform();
    if (auto* rt = dynamic_cast<RectTransform*>(t)) return rt;
    return gameObject()->ReplaceTransform<RectTransform>();
}

void UIBehaviour::Awake() { rectTransform(); }

}  // namespace platform
