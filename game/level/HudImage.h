#pragma once
// Showing and hiding the display's interface images by their objects' active state, changing
// only what differs; a missing image is simply left out.

#include "platform/runtime/GameObject.h"
#include "platform/ui/Image.h"

inline void ShowHudImage(platform::Image* image, bool on) {
    if (image != nullptr && image->gameObject()->activeSelf() != on) image->gameObject()->SetActive(on);
}
