/*
 * Gives an object a rect transform: Awake discards the result and wants just the swap it causes.
 */
#include "platform/ui/UIBehaviour.h"

#include "platform/ui/RectTransform.h"

namespace platform {

RectTransform* UIBehaviour::rectTransform() const {
    if (RectTransform* rt = RectTransform::Of(transform())) return rt;
    return gameObject()->ReplaceTransform<RectTransform>();
}

void UIBehaviour::Awake() { rectTransform(); }

}  // namespace platform
