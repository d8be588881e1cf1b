// The two card grids of the deck menu: owned cards not in the current deck, and cards not owned yet (each
// with the reason). Both clean, filter and sort with the filter popup's choice and lay tiles out in four
// columns.
#pragma once

#include <optional>
#include <string>

#include "MonoBehaviour.h"
#include "menus/collection/GadgetSortingHelper.h"
#include "ui/Text.h"

class SingleCardVisual;

class GadgetGridContainer : public rt::MonoBehaviour {
    RT_OBJECT(GadgetGridContainer, rt::MonoBehaviour, "GadgetGridContainer")
public:
    static constexpr const char* NOT_YET_FOUND_KEY = "menu_deck_notyetfound";
    static constexpr const char* ARENA_TEXT_KEY = "menu_deck_arena";

    rt::Ref<rt::GameObject> m_cardPrefab;
    float unitHeight = 440;

    // Rebuilds the grid; with no choice the list is only cleaned and sorted by arena ascending.
    void RefreshContainerVisual(const std::optional<Collection::GadgetFilterChoice>& choice);
    int ActiveChildrenCount() const { return _activeChildrenCount; }
    // Gives the tiles to the next grid of this kind (the screen closed and is about to go): it refills them
    // instead of making new ones. This grid is left without tiles; a refresh makes or takes them again.
    void ReleaseTiles();
    static std::string GetLockedReason(const ProjectVantor::CardModel::Card& card, int32_t currentArena);
    static Collection::SortingSources Sources();

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("m_cardPrefab", m_cardPrefab);
        v("unitHeight", unitHeight);
    }

protected:
    // Only the unlocked and locked grids are placed in screens.
    GadgetGridContainer() = default;
    GadgetGridContainer(const GadgetGridContainer&) = default;
    virtual bool NotOwned() const { return false; }
    virtual Collection::CardList Gather();
    virtual void FillTile(SingleCardVisual* tile, ProjectVantor::CardModel::Card* card);
    virtual void AfterRefresh() {}
    int _activeChildrenCount = 0;
};

class UnlockedGadgetsCardContainer : public GadgetGridContainer {
    RT_OBJECT(UnlockedGadgetsCardContainer, GadgetGridContainer, "UnlockedGadgetsCardContainer")
public:
    template <class V>
    void Reflect(V& v) {
        GadgetGridContainer::Reflect(v);
    }

protected:
    void Start() override { RefreshContainerVisual(std::nullopt); }
};

class LockedGadgetsCardContainer : public GadgetGridContainer {
    RT_OBJECT(LockedGadgetsCardContainer, GadgetGridContainer, "LockedGadgetsCardContainer")
public:
    LockedGadgetsCardContainer() { unitHeight = 370; }
    rt::Ref<rt::GameObject> _gadgetsToBeFoundLabel;

    template <class V>
    void Reflect(V& v) {
        GadgetGridContainer::Reflect(v);
        v("_gadgetsToBeFoundLabel", _gadgetsToBeFoundLabel);
    }

protected:
    void Awake() override { RefreshContainerVisual(std::nullopt); }
    bool NotOwned() const override { return true; }
    Collection::CardList Gather() override;
    void FillTile(SingleCardVisual* tile, ProjectVantor::CardModel::Card* card) override;
    void AfterRefresh() override;
};
