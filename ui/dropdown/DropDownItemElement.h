#pragma once
// One entry of a drop-down list (and the box that shows the selection): a text, a mark shown
// while it is on, and a toggle event.

#include <string>

#include "platform/base/Vector2.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/EventList.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

class DropDownItemElement : public platform::Behaviour {
    PLATFORM_OBJECT(DropDownItemElement, platform::Behaviour)
public:
    platform::Ref<platform::Image> checkImage;
    platform::Ref<platform::Text> elementText;
    platform::Ref<platform::RectTransform> _elementRect;
    platform::EventList toggleEvent;
    bool _isOn = true;

    // Writing also names the element's object after the text.
    std::string text() const;
    void text(const std::string& value);
    platform::RectTransform* elementRect();
    platform::Vector2 size();

    bool isOn() const { return _isOn; }
    // Changes and fires only when the state differs.
    void isOn(bool value);
    void Toggle();
    void Toggle(bool flag) { isOn(flag); }
    void ToggleEvent();
    void SetToggleWithoutEvent(bool targetFlag);
    void UpdateState();

    bool Equals(const std::string& value) const { return text() == value; }
    bool Equals(const DropDownItemElement& element) const { return text() == element.text(); }
};
