/*
 * Keeps an entry's on state and its mark in step. isOn and Toggle change the state and fire the
 * event through ToggleEvent, while SetToggleWithoutEvent only redraws the mark, so a list can set
 * its entries without starting another selection.
 */
#include "ui/dropdown/DropDownItemElement.h"

#include "platform/runtime/GameObject.h"

using namespace platform;

std::string DropDownItemElement::text() const {
    Text* t = elementText.get();
    return t != nullptr ? t->text() : std::string();
}

void DropDownItemElement::text(const std::string& value) {
    if (Text* t = elementText.get()) t->text(value);
    gameObject()->name(value);
}

RectTransform* DropDownItemElement::elementRect() {
    if (!_elementRect) _elementRect = RectTransform::Of(transform());
    return _elementRect.get();
}

Vector2 DropDownItemElement::size() {
    RectTransform* rect = elementRect();
    return rect != nullptr ? rect->rect().size() : Vector2::zero();
}

void DropDownItemElement::isOn(bool value) {
    if (_isOn == value) return;
    _isOn = value;
    ToggleEvent();
}

void DropDownItemElement::Toggle() {
    _isOn = !_isOn;
    ToggleEvent();
}

// A listener may destroy the entry, hence the check; the mark is drawn afterwards from whatever
// state the listeners left.
void DropDownItemElement::ToggleEvent() {
    const Ref<DropDownItemElement> self(this);
    toggleEvent.Invoke();
    if (self) UpdateState();
}

void DropDownItemElement::SetToggleWithoutEvent(bool targetFlag) {
    _isOn = targetFlag;
    UpdateState();
}

void DropDownItemElement::UpdateState() {
    if (Image* mark = checkImage.get()) mark->enabled(_isOn);
}
