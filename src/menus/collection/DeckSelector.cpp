/*
 * Draws the row of loadouts and passes a pick on as a request. Enabling the row and every record
 * change while it is enabled lead to RefreshHeroesVignette, which reads everything again from the
 * player resources, so no handler has to know what changed. The bubble takes a separate path:
 * ActivateElement moves it at once, and the refusal handler sets it back. Between redraws
 * _selectedIndex remembers which element the last one hid.
 */
#include "menus/collection/DeckSelector.h"

#include "RectTransform.h"
#include "cardmodel/Hero.h"
#include "engine/core/PlayerRequestRefusals.h"
#include "playerrecord/Player.h"
#include "menus/collection/CollectionServices.h"
#include "menus/collection/DeckLoadouts.h"
#include "menus/collection/DeckSelectorRules.h"

using namespace Collection;

void DeckSelectorElement::SetHeroPortrait(rt::Sprite* sprite) {
    if (auto* image = _heroPortrait.Get()) image->SetSprite(sprite);
}
void DeckSelectorElement::SetState(bool unlocked) {
    if (auto* g = _unlockedState.Get()) g->SetActive(unlocked);
    if (auto* g = _lockedState.Get()) g->SetActive(!unlocked);
}
void DeckSelectorElement::DisplayBubble(bool show) {
    if (auto* g = _bubble.Get()) g->SetActive(show);
}
void DeckSelectorElement::SetUnlockLevel(int32_t level) {
    if (auto* t = _levelText.Get()) t->SetText(UnlockLevelText(level));
}

void DeckSelector::Start() {
    ShowUnlockLevels(_deckSelectorElements);
}

void DeckSelector::OnEnable() {
    _recordChanged.Reset();
    rt::Ref<DeckSelector> self(this);
    _recordChanged = PlayerResources()->onPlayerObjectChanged().Subscribe([self] {
        if (auto* s = self.Get()) s->RefreshHeroesVignette();
    });
    _pickRefused.Reset();
    _pickRefused = CobbalEngine::Core::PlayerRequestRefusals::onRequestRefused().Subscribe(
        [self](auto request, int32_t) {
            if (request != CobbalEngine::Core::RefusedRequest::SetCurrentDeck) return;
            // A refusal leaves the record as it was, so no redraw follows and the bubble is set
            // here. The index is 0-based, the bubble's number 1-based: index 2 gives 3.
            if (auto* s = self.Get()) s->DisplayLevelBubble(PlayerResources()->GetCurrentDeckIndex() + 1);
        });
    _languageChanged.Reset();
    if (auto* localization =
            CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::ILocalizationManager>())
        _languageChanged = localization->onLanguageChangedEvent().Subscribe([self](rt::SystemLanguage) {
            if (auto* s = self.Get()) ShowUnlockLevels(s->_deckSelectorElements);
        });
    // OnDisable drops the subscriptions, so this redraw catches up on changes made while the row
    // was disabled.
    RefreshHeroesVignette();
}

void DeckSelector::RefreshHeroesVignette() {
    auto* resources = PlayerResources();
    const int32_t loadouts = UsableLoadouts();
    const int32_t current = resources->GetCurrentDeckIndex();
    const int32_t count = static_cast<int32_t>(_deckSelectorElements.size());
    for (int32_t i = 0; i < count; ++i)
        if (auto* e = _deckSelectorElements[static_cast<size_t>(i)].Get())
            e->SetState(LoadoutUsable(i, loadouts));
    // The element hidden last time is shown before the current one is hidden. When both are the
    // same, as on a redraw without a new pick, the reverse order would leave it visible along with
    // the selected element.
    if (_selectedIndex >= 0 && _selectedIndex < count)
        if (auto* e = _deckSelectorElements[static_cast<size_t>(_selectedIndex)].Get())
            e->GetGameObject()->SetActive(true);
    if (current >= 0 && current < count)
        if (auto* e = _deckSelectorElements[static_cast<size_t>(current)].Get())
            e->GetGameObject()->SetActive(false);
    _selectedIndex = current;
    if (auto* t = _deckIndexText.Get()) t->SetText(std::to_string(current + 1));
    const auto* deck = resources->GetCurrentDeck();
    // When the deck or its hero can't be found, the image keeps its earlier portrait.
    if (auto* image = _currentHeroImage.Get())
        if (auto* hero = deck ? Assets()->GetHeroByUniqueIDHash(deck->m_heroIdHashCode) : nullptr)
            image->SetSprite(Assets()->GetIcon(hero->Visual()));
    // With five elements, current 2 and a share of 0.22, the others get 0.78 * 0.25 = 0.195 each,
    // so slot 2 runs from 0.39 to 0.61 and the last one ends at 1.
    const auto slots = DeckRowLayout(count, current, _selectedElementSizePercent);
    for (int32_t i = 0; i < count; ++i) {
        rt::GameObject* go = i == current
                                 ? _selectedElement.Get()
                                 : (_deckSelectorElements[static_cast<size_t>(i)]
                                        ? _deckSelectorElements[static_cast<size_t>(i)]->GetGameObject()
                                        : nullptr);
        auto* rect = go ? dynamic_cast<rt::RectTransform*>(go->GetTransform()) : nullptr;
        if (!rect) continue;
        rect->SetAnchorMin({slots[static_cast<size_t>(i)].minX, 0});
        rect->SetAnchorMax({slots[static_cast<size_t>(i)].maxX, 1});
        rect->SetAnchoredPosition({0, 0});
        if (i == current) rect->SetSiblingIndex(i);
    }
    // Stops at the shorter of the two counts: elements past the usable loadouts keep the portrait
    // they have, and loadouts without an element are not drawn.
    for (int32_t i = 0; i < count && i < loadouts; ++i) {
        const auto* deck_i = resources->GetDeck(i);
        auto* hero = deck_i ? Assets()->GetHeroByUniqueIDHash(deck_i->m_heroIdHashCode) : nullptr;
        if (auto* e = _deckSelectorElements[static_cast<size_t>(i)].Get(); e && hero)
            e->SetHeroPortrait(Assets()->GetIcon(hero->Visual()));
    }
}

void DeckSelector::ActivateElement(int32_t deckNumber) {
    // The bubble follows the number PickLoadout returns, not the one asked for, which is how a
    // locked pick ends up on the current loadout.
    DisplayLevelBubble(PickLoadout(deckNumber));
}

// Visits every element, so the former bubble goes out as the new one appears; a number outside the
// row, such as 0, hides them all.
void DeckSelector::DisplayLevelBubble(int32_t deckNumber) {
    for (size_t i = 0; i < _deckSelectorElements.size(); ++i)
        if (auto* e = _deckSelectorElements[i].Get())
            e->DisplayBubble(deckNumber == static_cast<int32_t>(i) + 1);
}
