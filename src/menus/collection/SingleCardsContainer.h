// SingleCardsContainer: a list of tiles for one card set (the current deck's cards, every card, the cards of
// one arena) or of heroes (owned or not owned). Tiles are reused in order; the layout is the scene's.
#pragma once

#include <functional>
#include <string>

#include "MonoBehaviour.h"
#include "lobby/resources/service/PlayerResourcesTypes.h"
#include "menus/collection/GadgetSortingHelper.h"
#include "ui/SerializedEvent.h"

class DeckFiltersPopup;
class HeroSlot;
class SingleCardVisual;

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
    static constexpr const char* NOT_YET_FOUND_KEY = "menu_deck_notyetfound";
    static constexpr const char* ARENA_TEXT_KEY = "menu_deck_arena";

    void RefreshContainerVisual();
    // The same refresh; the filter popup and the card being placed are accepted and not used.
    void RefreshContainerVisual(const DeckFiltersPopup* popup, const ProjectVantor::CardModel::Card* card) {
        (void)popup;
        (void)card;
        RefreshContainerVisual();
    }
    int ActiveChildrenCount() const { return _activeChildrenCount; }  // after the last refresh
    int GetActiveChildrenCount() const;                               // now
    // The child reuse with the tile template (or the hero slot template): `count` children shown, each
    // given to `action` with its item index; missing ones are created, extra ones hidden.
    void DoActionOnActiveSingleCardVisuals(int count,
                                           const std::function<void(SingleCardVisual*, int)>& action);
    void DoActionOnActiveHeroSlots(int count, const std::function<void(HeroSlot*, int)>& action);
    // Every child holding a card tile, with the child's position among all children.
    void BrowseAllCardsInContainer(const std::function<void(SingleCardVisual*, int)>& action);
    static std::string GetLockedReason(const ProjectVantor::CardModel::Card& card, int32_t currentArena);
    // Drops the placeholder, sorts by the popup's choice (arena ascending with no popup or a level order),
    // then keeps what the upgrade-ready filter (not for a locked list) and the category filter keep.
    static Collection::CardList SortGadgets(const DeckFiltersPopup* popup, bool locked,
                                            Collection::CardList list);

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
