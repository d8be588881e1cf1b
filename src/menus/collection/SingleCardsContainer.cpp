/*
 * Fills a container with one tile per card or hero of its set. RefreshContainerVisual picks the
 * list by m_cardsType and passes its size with a callback to ReuseChildren; the callback sets up
 * each tile from the item at the same index. It then counts the active children and fires one of
 * two events, for a filled or an empty container. Lists appear in the order the service returns
 * them: SortGadgets is a separate helper that the refresh does not call.
 */
#include "menus/collection/SingleCardsContainer.h"

#include "Log.h"
#include "menus/collection/ChildReuse.h"
#include "menus/collection/CollectionServices.h"
#include "menus/collection/DeckFiltersPopup.h"
#include "menus/collection/GadgetGridContainer.h"
#include "menus/collection/HeroCardVisual.h"
#include "menus/collection/HeroSlot.h"

using namespace Collection;
using ProjectVantor::CardModel::Card;
using ProjectVantor::CardModel::Hero;

int SingleCardsContainer::GetActiveChildrenCount() const {
    return ActiveChildren(GetTransform());
}

void SingleCardsContainer::DoActionOnActiveSingleCardVisuals(
    int count, const std::function<void(SingleCardVisual*, int)>& action) {
    ReuseChildren<SingleCardVisual>(GetTransform(), m_cardPrefab.Get(), count, action);
}

void SingleCardsContainer::DoActionOnActiveHeroSlots(int count,
                                                     const std::function<void(HeroSlot*, int)>& action) {
    rt::Transform* parent = GetTransform();
    const rt::GameObject* prefab = m_heroSlotPrefab.Get();
    // This form takes a factory, because slots are made by HeroCardVisual::InstanciateHeroSlot and
    // not straight from a template.
    ReuseChildren<HeroSlot>(
        parent, count, [&] { return HeroCardVisual::InstanciateHeroSlot(prefab, parent); }, action);
}

void SingleCardsContainer::BrowseAllCardsInContainer(
    const std::function<void(SingleCardVisual*, int)>& action) {
    rt::Transform* parent = GetTransform();
    // The index also counts children without a tile: with a plain child at 0 and tiles at 1 and 2,
    // the action gets 1 and 2. Hidden tiles are visited too, so the index must not be used to look
    // up an item in the card list.
    for (int c = 0; c < parent->GetChildCount(); ++c)
        if (auto* tile = parent->GetChild(c)->GetGameObject()->GetComponent<SingleCardVisual>())
            action(tile, c);
}

std::string SingleCardsContainer::GetLockedReason(const Card& card, int32_t currentArena) {
    return GadgetGridContainer::GetLockedReason(card, currentArena);
}

CardList SingleCardsContainer::SortGadgets(const DeckFiltersPopup* popup, bool locked, CardList list) {
    // Without a popup the choice stays empty, which the sort receives as no choice made.
    std::optional<GadgetFilterChoice> choice;
    if (popup) choice = popup->Choice().ForGrids();
    return SortContainerGadgets(std::move(list), choice, locked, GadgetGridContainer::Sources());
}

void SingleCardsContainer::RefreshContainerVisual() {
    auto* resources = PlayerResources();
    switch (m_cardsType) {
        case CardSetType::CurrentDeckGadgets:
        case CardSetType::AvailableGadgets: {
            // A missing list is treated as an empty one, so the reuse runs with a count of 0 and
            // hides tiles left from an earlier refresh.
            const auto cards = resources->GetGadgets(m_cardsType).value_or(std::vector<Card*>{});
            DoActionOnActiveSingleCardVisuals(
                static_cast<int>(cards.size()), [&](SingleCardVisual* tile, int i) {
                    // After the type, the flags mean: no use button, upgrade display on, info
                    // button enabled, counter not forced.
                    tile->InitCardProperties(m_cardsType, false, true, true, false,
                                             cards[static_cast<size_t>(i)], "");
                });
            break;
        }
        case CardSetType::ArenaGadgets: {
            const auto cards = resources->GetGadgetsOfArena(m_arena).value_or(std::vector<Card*>{});
            // One comparison locks or unlocks the whole list: with the player in arena 3, a list
            // for arena 4 is locked and one for arena 3 is not.
            const bool locked = resources->GetCurrentArena() < m_arena;
            DoActionOnActiveSingleCardVisuals(static_cast<int>(cards.size()), [&](SingleCardVisual* tile,
                                                                                  int i) {
                // The tile gets a type derived from the lock state, not ArenaGadgets, because
                // SingleCardVisual's own IsLocked tests for LockedGadgets to gray the card.
                tile->InitCardProperties(locked ? CardSetType::LockedGadgets : CardSetType::AvailableGadgets,
                                         false, false, false, false, cards[static_cast<size_t>(i)], "");
            });
            break;
        }
        case CardSetType::ArenaHeroes: {
            const auto heroes = resources->GetHeroesOfArena(m_arena).value_or(std::vector<Hero*>{});
            const bool locked = resources->GetCurrentArena() < m_arena;
            DoActionOnActiveHeroSlots(static_cast<int>(heroes.size()), [&](HeroSlot* slot, int i) {
                slot->Init(heroes[static_cast<size_t>(i)], locked);
            });
            break;
        }
        // Any type without a case above is shown as heroes, so a new card set type needs its own
        // case. Only LockedHeroes asks for the locked list.
        default: {
            const bool locked = m_cardsType == CardSetType::LockedHeroes;
            const auto heroes = resources->GetHeroes(locked).value_or(std::vector<Hero*>{});
            const int32_t arena = resources->GetCurrentArena();
            ReuseChildren<HeroCardVisual>(GetTransform(), m_cardPrefab.Get(), static_cast<int>(heroes.size()),
                                          [&](HeroCardVisual* tile, int i) {
                                              Hero* hero = heroes[static_cast<size_t>(i)];
                                              std::string bottom;
                                              // A reason is looked up only for a locked hero with
                                              // a power card, as it is worked out from that card;
                                              // otherwise the text stays empty.
                                              if (locked && hero && hero->_powerCard)
                                                  bottom = GetLockedReason(*hero->_powerCard, arena);
                                              tile->InitHeroProperties(m_cardsType, !locked, !locked, !locked,
                                                                       hero, bottom);
                                          });
            break;
        }
    }
    // Counted from the children after the reuse, not from the list size, and stored before the
    // events so that listeners read the new value from ActiveChildrenCount.
    _activeChildrenCount = GetActiveChildrenCount();
    if (_activeChildrenCount > 0)
        m_onContainerRefreshContainsItems.Invoke();
    else
        m_onContainerRefreshContainsNoItems.Invoke();
}
