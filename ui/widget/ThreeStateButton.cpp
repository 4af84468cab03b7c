/*
 * Sets the look of a button through optional parts, skipping one that is not bound. Selection
 * switches the badge's Image component, while the badge calls switch its whole object, so neither
 * undoes the other: the dot needs an active object and an unselected button to be seen.
 */
#include "ui/widget/ThreeStateButton.h"

#include "platform/runtime/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

using namespace platform;

namespace Pallix::Widget {

void ThreeStateButton::SetChoosed(bool setChoosed) {
    if (GameObject* selected = selectedObj.get()) selected->SetActive(setChoosed);
    if (Image* badge = redPoint.get()) badge->enabled(!setChoosed);
    choosed = setChoosed;
}

void ThreeStateButton::SetResPoint(bool setEnable) {
    if (Image* badge = redPoint.get()) badge->gameObject()->SetActive(setEnable);
}

void ThreeStateButton::SetLight(bool isLight) {
    Image* badge = redPoint.get();
    if (badge != nullptr && badge->gameObject()->activeSelf() != isLight) badge->gameObject()->SetActive(isLight);
}

void ThreeStateButton::Reset() {
    _button = GetComponent<Button>();
    if (Transform* dot = transform()->Find("RedPoint")) redPoint = dot->gameObject()->GetComponent<Image>();
    if (Transform* selected = transform()->Find("SelectedImage")) selectedObj = selected->gameObject();
}

}  // namespace Pallix::Widget
