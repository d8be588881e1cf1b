// DeckDisplayManager: the current-deck strip (eight card tiles in slot order, the hero and the average
// cost). It redraws when the player record changes: a deck that differs from the one drawn raises the
// deck-redrawn events; the same deck is drawn again silently, since its cards' levels, costs and upgrade
// states may have changed (an upgrade). A deck id with no card hides that slot's tile and is left out of
// the average.
#pragma once

#include <optional>

#include "engine/core/MonoSingleton.h"
#include "playerrecord/Player.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "ui/framework/FreshSubscription.h"

class DeckDisplayManager : public CobbalEngine::Core::MonoSingleton<DeckDisplayManager> {
    RT_OBJECT(DeckDisplayManager, CobbalEngine::Core::NamedMonoBehaviour, "DeckDisplayManager")
public:
    static constexpr const char* MAX_LEVEL_KEY = "menu_deck_level_max";
    static constexpr const char* LEVEL_KEY = "menu_level";

    rt::Ref<rt::Text> _heroName, _heroLevel, _averageManaLabel, _heroCountTxt;
    rt::Ref<rt::Image> _heroCountImageFill;
    rt::Ref<rt::GameObject> _heroCountVisual, _upgradeVisual;
    rt::Ref<rt::GameObject> m_cardPrefab;

    void RefreshDeckVisual();
    // Opens the hero details panel on the current deck's hero; logs when there is no panel or no hero.
    void OpenCurrentHeroPanel();
    // Raised after every redraw of a changed deck, with the DeckMenuCurrentDeckRefreshed gameplay event.
    static rt::Event<>& DeckRedrawn() { return _deckRedrawn; }
    const std::optional<ProjectVantor::Persistence::Deck>& DisplayedDeck() const { return _displayedDeck; }

    template <class V>
    void Reflect(V& v) {
        NamedMonoBehaviour::Reflect(v);
        v("_heroName", _heroName);
        v("_heroLevel", _heroLevel);
        v("_averageManaLabel", _averageManaLabel);
        v("_heroCountTxt", _heroCountTxt);
        v("_heroCountImageFill", _heroCountImageFill);
        v("_heroCountVisual", _heroCountVisual);
        v("_upgradeVisual", _upgradeVisual);
        v("m_cardPrefab", m_cardPrefab);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshDeckCardsVisual();
    // The tiles and the average of the drawn deck, no event; a slot whose id has no card is logged when asked.
    void RedrawDeckTiles(bool logMissingCards);
    void RefreshDeckHeroInfo();
    static inline rt::Event<> _deckRedrawn;
    std::optional<ProjectVantor::Persistence::Deck> _displayedDeck;
    FreshSubscription _recordChanged;
};
