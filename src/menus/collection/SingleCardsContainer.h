// SingleCardsContainer: a list of tiles for one card set (the current deck's cards, every card, the cards of
// one arena) or of heroes (owned or not owned). Tiles are reused in order; the layout is the scene's.
#pragma once

#include "MonoBehaviour.h"
#include "lobby/resources/service/PlayerResourcesTypes.h"
#include "ui/SerializedEvent.h"

class SingleCardsContainer : public rt::MonoBehaviour {
    RT_OBJECT(SingleCardsContainer, rt::MonoBehaviour, "SingleCardsContainer")
public:
    CardSetType m_cardsType = CardSetType::AvailableGadgets;
    rt::Ref<rt::GameObject> m_cardPrefab;
    rt::Ref<rt::GameObject> m_heroSlotPrefab;  // the template of an arena hero list's slots
    int32_t m_arena = 0;
    bool _refreshManually = false;
    rt::SerializedEvent<> m_onContainerRefreshContainsItems, m_onContainerRefreshContainsNoItems;

    bool GadgetsContainer() const {
        return m_cardsType == CardSetType::CurrentDeckGadgets ||
               m_cardsType == CardSetType::AvailableGadgets || m_cardsType == CardSetType::ArenaGadgets;
    }
    void RefreshContainerVisual();
    int ActiveChildrenCount() const { return _activeChildrenCount; }

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("m_cardsType", m_cardsType);
        v("m_cardPrefab", m_cardPrefab);
        v("m_heroSlotPrefab", m_heroSlotPrefab);
        v("m_arena", m_arena);
        v("_refreshManually", _refreshManually);
        v("m_onContainerRefreshContainsItems", m_onContainerRefreshContainsItems);
        v("m_onContainerRefreshContainsNoItems", m_onContainerRefreshContainsNoItems);
    }

protected:
    void Awake() override {
        if (!_refreshManually) RefreshContainerVisual();
    }

private:
    int _activeChildrenCount = 0;
};
