#include "menus/collection/SingleCardsContainer.h"

#include "Log.h"
#include "menus/collection/ChildReuse.h"
#include "menus/collection/CollectionServices.h"
#include "menus/collection/GadgetGridContainer.h"
#include "menus/collection/HeroCardVisual.h"
#include "menus/collection/HeroSlot.h"

using namespace Collection;
using ProjectVantor::CardModel::Card;
using ProjectVantor::CardModel::Hero;

void SingleCardsContainer::RefreshContainerVisual() {
    auto* resources = PlayerResources();
    auto* parent = GetTransform();
    const rt::GameObject* prefab = m_cardPrefab.Get();
    switch (m_cardsType) {
        case CardSetType::CurrentDeckGadgets:
        case CardSetType::AvailableGadgets: {
            const auto cards = resources->GetGadgets(m_cardsType).value_or(std::vector<Card*>{});
            ReuseChildren<SingleCardVisual>(
                parent, prefab, static_cast<int>(cards.size()), [&](SingleCardVisual* tile, int i) {
                    tile->InitCardProperties(m_cardsType, false, true, true, false,
                                             cards[static_cast<size_t>(i)], "");
                });
            break;
        }
        case CardSetType::ArenaGadgets: {
            const auto cards = resources->GetGadgetsOfArena(m_arena).value_or(std::vector<Card*>{});
            const bool locked = resources->GetCurrentArena() < m_arena;
            ReuseChildren<SingleCardVisual>(
                parent, prefab, static_cast<int>(cards.size()), [&](SingleCardVisual* tile, int i) {
                    tile->InitCardProperties(
                        locked ? CardSetType::LockedGadgets : CardSetType::AvailableGadgets, false, false,
                        false, false, cards[static_cast<size_t>(i)], "");
                });
            break;
        }
        case CardSetType::ArenaHeroes: {
            const auto heroes = resources->GetHeroesOfArena(m_arena).value_or(std::vector<Hero*>{});
            const bool locked = resources->GetCurrentArena() < m_arena;
            ReuseChildren<HeroSlot>(
                parent, m_heroSlotPrefab.Get(), static_cast<int>(heroes.size()),
                [&](HeroSlot* slot, int i) { slot->Init(heroes[static_cast<size_t>(i)], locked); });
            break;
        }
        default: {
            const bool locked = m_cardsType == CardSetType::LockedHeroes;
            const auto heroes = resources->GetHeroes(locked).value_or(std::vector<Hero*>{});
            const int32_t arena = resources->GetCurrentArena();
            ReuseChildren<HeroCardVisual>(
                parent, prefab, static_cast<int>(heroes.size()), [&](HeroCardVisual* tile, int i) {
                    Hero* hero = heroes[static_cast<size_t>(i)];
                    std::string bottom;
                    if (locked && hero && hero->_powerCard)
                        bottom = GadgetGridContainer::GetLockedReason(*hero->_powerCard, arena);
                    tile->InitHeroProperties(m_cardsType, !locked, !locked, !locked, hero, bottom);
                });
            break;
        }
    }
    _activeChildrenCount = ActiveChildren(parent);
    if (_activeChildrenCount > 0)
        m_onContainerRefreshContainsItems.Invoke();
    else
        m_onContainerRefreshContainsNoItems.Invoke();
}
