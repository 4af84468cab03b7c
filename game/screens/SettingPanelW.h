#pragma once
// Two panels of the widget stack that add little to the base: they keep no show/hide tween of
// their own object (their creation step is empty) and hand their object to the base's
// DestroyWidget when it goes. The settings panel can turn its colour image blue after 2 s.

#include "platform/runtime/Ref.h"
#include "ui/widget/Widget.h"

namespace platform {
class Image;
}

class SettingPanelW : public Pallix::Widget::Widget {
    PLATFORM_OBJECT(SettingPanelW, Pallix::Widget::Widget)
public:
    platform::Ref<platform::Image> colorImage;

    void SetColor();
    void DoChange();

    void Awake() override {}
    void OnDestroy() override { DestroyWidget(); }
};

class ShopW : public Pallix::Widget::Widget {
    PLATFORM_OBJECT(ShopW, Pallix::Widget::Widget)
public:
    void Awake() override {}
    void OnDestroy() override { DestroyWidget(); }
};
