// MapMenuManager: the chapter map's menu: pages between the map's fog sections and, back from a match that
// completed a chapter's last level, asks for a rating when it is due.
#pragma once

#include <string>

#include "Vector2.h"
#include "ui/EventData.h"
#include "ui/EventInterfaces.h"
#include "ui/framework/FreshSubscription.h"
#include "ui/framework/menus/DOTweenMenu.h"
#include "ui/framework/widgets/ScrollRectSmoothSnapping.h"

// Drags anywhere on the map reach it through the event system and page the map by one section. The event
// system hands a drag only to an object that takes its moves too, so the menu takes them (and ignores them).
class MapMenuManager : public DOTweenMenu,
                       public rt::IBeginDragHandler,
                       public rt::IDragHandler,
                       public rt::IEndDragHandler {
    RT_OBJECT(MapMenuManager, DOTweenMenu, "MapMenuManager")
public:
    rt::Ref<ScrollViewSnapping> m_mapSnapper;
    std::string m_rateAppContextTag = "Contexts/RateApp";

    void RefreshMapScrolling();
    void OnBeginDrag(rt::PointerEventData* data);
    void OnEndDrag(rt::PointerEventData* data);
    void OnBeginDrag(rt::PointerEventData& data) override { OnBeginDrag(&data); }
    void OnDrag(rt::PointerEventData&) override {}
    void OnEndDrag(rt::PointerEventData& data) override { OnEndDrag(&data); }
    // The section a drag ends on: back one for a drag to the right, forward one otherwise.
    static int DragTarget(int currentIndex, float horizontalMovement) {
        return horizontalMovement > 0 ? currentIndex - 1 : currentIndex + 1;
    }

    template <class V>
    void Reflect(V& v) {
        DOTweenMenu::Reflect(v);
        v("m_mapSnapper", m_mapSnapper);
        v("m_rateAppContextTag", m_rateAppContextTag);
    }

protected:
    void OnOpen(Callback onComplete) override;
    void OnClose(Callback onComplete) override;

private:
    FreshSubscription _changed;
    rt::Vector2 _dragStart;
};
