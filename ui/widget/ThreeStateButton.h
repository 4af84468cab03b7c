#pragma once
// The look of a tab or menu button: a selected-state image and a red-dot badge.

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"

namespace platform {
class Button;
class GameObject;
class Image;
}  // namespace platform

namespace Pallix::Widget {

class ThreeStateButton : public platform::Behaviour {
    PLATFORM_OBJECT_NAMED(ThreeStateButton, platform::Behaviour, "Pallix.Widget.ThreeStateButton")
public:
    platform::Ref<platform::Button> _button;
    platform::Ref<platform::Image> redPoint;
    platform::Ref<platform::GameObject> selectedObj;
    bool choosed = false;

    // Selected: the selected image shows and the badge image is disabled.
    void SetChoosed(bool setChoosed);
    void SetResPoint(bool setEnable);
    // Shows or hides the badge, touching it only when that changes something.
    void SetLight(bool isLight);
    // A binding point for scenes; does nothing.
    void VirtualFirstButtonClick() {}

    // Added in the editor: its own button, the image of the child "RedPoint", the child "SelectedImage".
    void Reset() override;
};

}  // namespace Pallix::Widget
