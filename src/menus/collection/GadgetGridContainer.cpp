/*
 * Builds a card grid from the player's cards. RefreshContainerVisual gathers the cards, passes
 * them through SortGridGadgets, sizes its own rect to the count and lets ReuseChildren bind tiles
 * to cards. The locked grid follows the same path and differs through NotOwned, Gather, FillTile
 * and AfterRefresh. Tiles are exchanged with GridTilePool: a refresh may take them and
 * ReleaseTiles hands them over, under the same prefab and kind.
 */
#include "menus/collection/GadgetGridContainer.h"

#include <algorithm>
#include <unordered_set>

#include "Log.h"
#include "RectTransform.h"
#include "playerrecord/Player.h"
#include "menus/collection/CardGridLayout.h"
#include "menus/collection/ChildReuse.h"
#include "menus/collection/CollectionServices.h"
#include "menus/collection/GridTilePool.h"
#include "menus/collection/SingleCardVisual.h"

using Collection::CardList;
using ProjectVantor::CardModel::Card;

// The functions capture nothing and look the services up on each call, so the result does not
// depend on any one grid's lifetime.
Collection::SortingSources GadgetGridContainer::Sources() {
    Collection::SortingSources s;
    s.level = [](const Card& c) {
        return Collection::PlayerResources()->GetGadgetLevel(c.GetUniqueIdHashCode());
    };
    s.localizedName = [](const Card& c) { return Collection::Localize(c.NameKey()); };
    s.canUpgradeNow = [](const Card& c) {
        return Collection::PlayerResources()->CanUpgradeGadget(c.GetUniqueIdHashCode()) ==
               StoppedUpgradeReason::None;
    };
    return s;
}

// A card of arena 4 shows the arena text with "4" to a player in arena 3, and the not-yet-found
// text from arena 4 on. A card without info counts as arena 0.
std::string GadgetGridContainer::GetLockedReason(const Card& card, int32_t currentArena) {
    const int32_t arena = card.CardInfo() ? card.CardInfo()->Arena() : 0;
    if (currentArena >= arena) return Collection::Localize(NOT_YET_FOUND_KEY);
    std::string text = Collection::Localize(ARENA_TEXT_KEY);
    // Replaces the first "{0}", three characters long; a translation without it is shown
    // unchanged.
    const auto at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, std::to_string(arena));
    return text;
}

// Keeps the order of the owned list, which the date sort relies on. Without a current deck, all
// owned cards that resolve to an asset are listed.
CardList GadgetGridContainer::Gather() {
    auto* resources = Collection::PlayerResources();
    CardList out;
    const auto* owned = resources->GetUnlockedGadgets();
    if (!owned) return out;
    std::unordered_set<int32_t> inDeck;
    if (auto* deck = resources->GetCurrentDeck())
        inDeck.insert(deck->m_cardIdHashCodes.begin(), deck->m_cardIdHashCodes.end());
    for (const auto& card : *owned)
        if (!inDeck.count(card.m_idHashCode))
            if (Card* c = Collection::Assets()->GetCardByUniqueIDHash(card.m_idHashCode)) out.push_back(c);
    return out;
}

// With no owned list, each available card counts as locked.
CardList LockedGadgetsCardContainer::Gather() {
    auto* resources = Collection::PlayerResources();
    std::unordered_set<int32_t> owned;
    if (const auto* list = resources->GetUnlockedGadgets())
        for (const auto& card : *list) owned.insert(card.m_idHashCode);
    CardList out;
    const auto all = resources->GetGadgets(CardSetType::AvailableGadgets);
    if (!all) return out;
    for (Card* c : *all) {
        // Has to come before the ownership test, which dereferences the card.
        if (!c) {
            rt::Log::Error(
                "Missing card in available cards, check the fake data and/or the db data for entries that "
                "are no longer referencing a card");
            continue;
        }
        if (!owned.count(c->GetUniqueIdHashCode())) out.push_back(c);
    }
    return out;
}

void GadgetGridContainer::FillTile(SingleCardVisual* tile, Card* card) {
    tile->InitCardProperties(CardSetType::UnlockedGadgetsNotInCurrentDeck, true, true, true, false, card, "");
}

// Dereferences the card, which holds because SortGridGadgets has already removed null entries.
void LockedGadgetsCardContainer::FillTile(SingleCardVisual* tile, Card* card) {
    tile->InitCardProperties(CardSetType::LockedGadgets, false, false, false, false, card,
                             GetLockedReason(*card, Collection::PlayerResources()->GetCurrentArena()));
}

// Reads the active count, so it has to run after the refresh has updated it.
void LockedGadgetsCardContainer::AfterRefresh() {
    if (auto* label = _gadgetsToBeFoundLabel.Get()) label->SetActive(_activeChildrenCount > 0);
}

void GadgetGridContainer::RefreshContainerVisual(
    const std::optional<Collection::GadgetFilterChoice>& choice) {
    const CardList list = Collection::SortGridGadgets(Gather(), choice, NotOwned(), Sources());
    const int count = static_cast<int>(list.size());
    // Only the height follows the card count; the width is kept.
    auto* rect = dynamic_cast<rt::RectTransform*>(GetTransform());
    if (rect)
        rect->SetSizeDelta({rect->GetSizeDelta().x, Collection::CardGridLayout::Height(count, unitHeight)});
    rt::Transform* parent = GetTransform();
    const rt::GameObject* prefab = m_cardPrefab.Get();
    // Keeps owned (0) and locked (1) tiles apart in the pool; ReleaseTiles has to use the same
    // numbers.
    const int kind = NotOwned() ? 1 : 0;
    // Missing tiles come from the last closed grid of this kind when it left some, else from the template.
    const std::function<SingleCardVisual*()> make = [parent, prefab, kind]() -> SingleCardVisual* {
        if (rt::GameObject* kept = Collection::GridTilePool::Take(prefab, kind, parent)) {
            auto* tile = kept->GetComponent<SingleCardVisual>();
            // A pooled tile last served another grid, so it looks up its menu manager again.
            if (tile) tile->FindMenuManager();
            return tile;
        }
        // Gives nullptr when there is no prefab or the new object lacks the tile component.
        rt::GameObject* child = prefab ? rt::Instantiate(prefab, parent) : nullptr;
        return child ? child->GetComponent<SingleCardVisual>() : nullptr;
    };
    // Captures locals by reference, so it must not be kept beyond this call.
    const std::function<void(SingleCardVisual*, int)> fill = [&](SingleCardVisual* tile, int i) {
            if (auto* tileRect = dynamic_cast<rt::RectTransform*>(tile->GetTransform())) {
                const auto a = Collection::CardGridLayout::Anchors(i, count);
                tileRect->SetAnchorMin({a.minX, a.minY});
                tileRect->SetAnchorMax({a.maxX, a.maxY});
                // Zero offset and zero size delta make the tile fill its anchor cell exactly,
                // whatever a reused tile had before.
                tileRect->SetAnchoredPosition({0, 0});
                tileRect->SetSizeDelta({0, 0});
            }
            FillTile(tile, list[static_cast<size_t>(i)]);
    };
    Collection::ReuseChildren<SingleCardVisual>(parent, count, make, fill);
    // Counted after the reuse step, and before AfterRefresh, which depends on it.
    _activeChildrenCount = Collection::ActiveChildren(GetTransform());
    AfterRefresh();
}

void GadgetGridContainer::ReleaseTiles() {
    rt::Transform* t = GetTransform();
    const int kind = NotOwned() ? 1 : 0;
    // Runs backwards because a tile leaving this parent shifts the children after it down by one;
    // a forward loop would skip some.
    for (int c = t->GetChildCount() - 1; c >= 0; --c) {
        rt::GameObject* child = t->GetChild(c)->GetGameObject();
        // Children that are not card tiles stay where they are.
        if (child->GetComponent<SingleCardVisual>())
            Collection::GridTilePool::Keep(m_cardPrefab.Get(), kind, child);
    }
}
