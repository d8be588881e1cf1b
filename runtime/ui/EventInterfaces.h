// The event handlers a component implements to receive what the event system sends. A handler on a
// disabled behaviour or an inactive object receives nothing.
#pragma once

#include "EventData.h"

namespace rt {

// Each handler becomes a class with one pure virtual method and no tie to Component, so
// ExecuteEvents finds it by dynamic_cast from the component. The protected, non-virtual destructor
// stops code from deleting a component through a handler pointer; its lifetime stays with the
// object side.
#define RT_EVENT_HANDLER_(Interface, Method, Data) \
    class Interface {                              \
    public:                                        \
        virtual void Method(Data& eventData) = 0;  \
                                                   \
    protected:                                     \
        ~Interface() = default;                    \
    };

// The data type must be the exact one the sender passes: ExecuteEvents::Execute deduces it from
// both the record and the method. Sending a PointerEventData to OnSubmit, declared with
// BaseEventData, does not compile unless the record is first referred to as its base.
RT_EVENT_HANDLER_(IPointerEnterHandler, OnPointerEnter, PointerEventData)
RT_EVENT_HANDLER_(IPointerExitHandler, OnPointerExit, PointerEventData)
RT_EVENT_HANDLER_(IPointerDownHandler, OnPointerDown, PointerEventData)
RT_EVENT_HANDLER_(IPointerUpHandler, OnPointerUp, PointerEventData)
RT_EVENT_HANDLER_(IPointerClickHandler, OnPointerClick, PointerEventData)
RT_EVENT_HANDLER_(IInitializePotentialDragHandler, OnInitializePotentialDrag, PointerEventData)
RT_EVENT_HANDLER_(IBeginDragHandler, OnBeginDrag, PointerEventData)
RT_EVENT_HANDLER_(IDragHandler, OnDrag, PointerEventData)
RT_EVENT_HANDLER_(IEndDragHandler, OnEndDrag, PointerEventData)
RT_EVENT_HANDLER_(IDropHandler, OnDrop, PointerEventData)
RT_EVENT_HANDLER_(IScrollHandler, OnScroll, PointerEventData)
RT_EVENT_HANDLER_(ISelectHandler, OnSelect, BaseEventData)
RT_EVENT_HANDLER_(IDeselectHandler, OnDeselect, BaseEventData)
RT_EVENT_HANDLER_(IUpdateSelectedHandler, OnUpdateSelected, BaseEventData)
RT_EVENT_HANDLER_(IMoveHandler, OnMove, AxisEventData)
RT_EVENT_HANDLER_(ISubmitHandler, OnSubmit, BaseEventData)
RT_EVENT_HANDLER_(ICancelHandler, OnCancel, BaseEventData)

#undef RT_EVENT_HANDLER_

}  // namespace rt
