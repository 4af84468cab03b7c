/*
 * Purely abstract, so that panels of different classes can be driven through one pointer type from
 * Init to DestroyWidget; the virtual destructor lets a panel be deleted through that pointer too.
 */
#pragma once
// What the stack asks of every panel.

#include "ui/widget/WidgetName.h"

namespace Pallix::Widget {

class IWidget {
public:
    virtual ~IWidget() = default;
    virtual WidgetName Id() const = 0;
    virtual void Id(WidgetName value) = 0;
    virtual bool IsActive() const = 0;
    virtual void IsActive(bool value) = 0;
    virtual bool IsPoolOnLoad() const = 0;
    virtual void IsPoolOnLoad(bool value) = 0;
    virtual void Init() = 0;
    virtual void Show(bool IsPlayTween) = 0;
    virtual void Hide(bool IsPlayTween) = 0;
    virtual void UpdateWidget() = 0;
    virtual void DestroyWidget() = 0;
};

}  // namespace Pallix::Widget
