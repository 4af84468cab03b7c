/*
 * Declares one small interface per event, stamped out by a macro, so a component inherits just
 * those it wants to hear.
 */
#pragma once
// Handlers a component implements to hear about pointers and selection. The event system
// sends each event to every enabled handler of the kind on the target object.

#include "platform/ui/EventData.h"

namespace platform {

// The common base lets a sender treat handlers of different kinds alike.
class IEventSystemHandler {
public:
    virtual ~IEventSystemHandler() = default;
};

// Inheritance is virtual so that a component with several handlers has one shared base. Dispatch
// gives the kinds the same signature and casts the data to the type the method expects. The cast
// is unchecked: whoever sends a pointer event must pass PointerEventData.
#define PLATFORM_UI_HANDLER(Name, Method, DataType)                                         \
    class Name : public virtual IEventSystemHandler {                                       \
    public:                                                                                 \
        virtual void Method(DataType& eventData) = 0;                                       \
        static void Dispatch(Name& h, BaseEventData& d) { h.Method(static_cast<DataType&>(d)); } \
    };

// Pointer events come first; the last five concern the selected object and carry only the base
// data.
PLATFORM_UI_HANDLER(IPointerEnterHandler, OnPointerEnter, PointerEventData)
PLATFORM_UI_HANDLER(IPointerExitHandler, OnPointerExit, PointerEventData)
PLATFORM_UI_HANDLER(IPointerDownHandler, OnPointerDown, PointerEventData)
PLATFORM_UI_HANDLER(IPointerUpHandler, OnPointerUp, PointerEventData)
PLATFORM_UI_HANDLER(IPointerClickHandler, OnPointerClick, PointerEventData)
PLATFORM_UI_HANDLER(IInitializePotentialDragHandler, OnInitializePotentialDrag, PointerEventData)
PLATFORM_UI_HANDLER(IBeginDragHandler, OnBeginDrag, PointerEventData)
PLATFORM_UI_HANDLER(IDragHandler, OnDrag, PointerEventData)
PLATFORM_UI_HANDLER(IEndDragHandler, OnEndDrag, PointerEventData)
PLATFORM_UI_HANDLER(IDropHandler, OnDrop, PointerEventData)
PLATFORM_UI_HANDLER(IScrollHandler, OnScroll, PointerEventData)
PLATFORM_UI_HANDLER(IUpdateSelectedHandler, OnUpdateSelected, BaseEventData)
PLATFORM_UI_HANDLER(ISelectHandler, OnSelect, BaseEventData)
PLATFORM_UI_HANDLER(IDeselectHandler, OnDeselect, BaseEventData)
PLATFORM_UI_HANDLER(ISubmitHandler, OnSubmit, BaseEventData)
PLATFORM_UI_HANDLER(ICancelHandler, OnCancel, BaseEventData)

#undef PLATFORM_UI_HANDLER

}  // namespace platform
