/*
 * Fills the popup's elements from the player's decks and marks one of them as selected. A redraw
 * sets each element's locked state first, then the bubble and selection, then the deck contents of
 * the usable loadouts. State and selection both paint the same background, so their order decides
 * the colour that stays. A pick moves the mark before the lobby has answered; a record change or a
 * refusal then redraws from the record, which settles where the mark belongs.
 */
#include "menus/collection/DeckSelectorPopupPanel.h"

#include "engine/core/PlayerRequestRefusals.h"
#include "menus/collection/DeckLoadouts.h"

#include "GameObject.h"
#include "Transform.h"
#include "cardmodel/Card.h"
#include "cardmodel/CardInfoNode.h"
#include "cardmodel/Hero.h"
#include "gamedata/CardVisualElement.h"
#include "playerrecord/Player.h"
#include "menus/collection/CollectionServices.h"
#include "menus/collection/DeckSelectorRules.h"

using namespace Collection;

namespace {

void Show(const rt::Ref<rt::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace

// Each image is set on every call, to null if need be, because a slot is filled again on later
// redraws and would otherwise keep parts of its former card.
void DeckSelectorCardSlot::Set(const ProjectVantor::CardModel::Card* card, const CardVisualElement* look) {
    if (_duplicateMask) _duplicateMask->SetSprite(look ? look->m_silhouette.Get() : nullptr);
    rt::Sprite* border = nullptr;
    if (look && card) {
        const auto rarity = static_cast<size_t>(card->Rarity());
        // The rarity indexes the backgrounds, so it is checked first: with four backgrounds,
        // rarity 4 gives no border. A negative value becomes huge in the cast to size_t and fails
        // the same test.
        if (rarity < look->m_cardBackground.size()) border = look->m_cardBackground[rarity].Get();
    }
    if (_duplicateBorder) _duplicateBorder->SetSprite(border);
    const auto* info = card ? card->CardInfo() : nullptr;
    if (_duplicateCardImage)
        _duplicateCardImage->SetSprite(info ? Assets()->GetIcon(info->m_cardVisual) : nullptr);
}

void DeckSelectorFullElement::SetDeck(const ProjectVantor::Persistence::Deck* deck) {
    // Without a deck the element keeps what it showed before, unlike a missing hero or card, which
    // clears its image.
    if (!deck) return;
    auto* hero = Assets()->GetHeroByUniqueIDHash(deck->m_heroIdHashCode);
    if (_heroPortrait) _heroPortrait->SetSprite(hero ? Assets()->GetIcon(hero->Visual()) : nullptr);
    for (size_t i = 0; i < _cardSlots.size(); ++i) {
        DeckSelectorCardSlot* slot = _cardSlots[i].Get();
        if (!slot) continue;
        // Slots beyond the deck's ids are cleared rather than skipped: with six ids and eight
        // slots, slots 6 and 7 get a null card.
        const auto* card = i < deck->m_cardIdHashCodes.size()
                               ? Assets()->GetCardByUniqueIDHash(deck->m_cardIdHashCodes[i])
                               : nullptr;
        const auto* info = card ? card->CardInfo() : nullptr;
        slot->Set(card, info ? Assets()->GetCardVisualElement(info->m_cardType) : nullptr);
    }
}

// Repaints the background even on a selected element, so SetSelected(true) has to come after it
// for the selection colour to show. The stored flag lets DisplayLevelBubble restore this colour
// later.
void DeckSelectorFullElement::SetState(bool unlocked) {
    _isUnlocked = unlocked;
    Show(_unlockedState, unlocked);
    Show(_lockedState, !unlocked);
    if (_background) _background->SetColor(unlocked ? _normalColor : _lockedColor);
}

void DeckSelectorFullElement::SetSelected(bool selected) {
    _isSelected = selected;
    const float scale = selected ? _selectedFactor : 1.f;
    // The scale is set outright, not multiplied, so selecting an element twice doesn't enlarge it
    // further.
    if (_deckIcon) _deckIcon->GetTransform()->SetLocalScale({scale, scale, scale});
    if (_deckNumberText) _deckNumberText->GetTransform()->SetLocalScale({scale, scale, scale});
    Show(_useBtn, !selected);
    Show(_selectedCheckIcon, selected);
    // Deselecting leaves the background alone, since the right colour depends on the locked state;
    // the caller restores it through SetState.
    if (selected && _background) _background->SetColor(_selectedColor);
}

void DeckSelectorFullElement::DisplayBubble(bool show) {
    Show(_bubble, show);
}

void DeckSelectorFullElement::SetUnlockLevel(int32_t level) {
    if (_levelText) _levelText->SetText(UnlockLevelText(level));
}

void DeckSelectorPopupPanel::Start() {
    ShowUnlockLevels(_deckSelectorElements);
}

void DeckSelectorPopupPanel::OnEnable() {
    _recordChanged.Reset();
    rt::Ref<DeckSelectorPopupPanel> self(this);
    _recordChanged = PlayerResources()->onPlayerObjectChanged().Subscribe([self] {
        if (auto* s = self.Get()) s->RefreshHeroesVignette();
    });
    _pickRefused.Reset();
    _pickRefused = CobbalEngine::Core::PlayerRequestRefusals::onRequestRefused().Subscribe(
        [self](auto request, int32_t) {
            if (request != CobbalEngine::Core::RefusedRequest::SetCurrentDeck) return;
            // A pick has already moved the mark by now, and a refusal brings no record change to
            // undo it, so the redraw is asked for here.
            if (auto* s = self.Get()) s->RefreshHeroesVignette();
        });
    RefreshHeroesVignette();
}

void DeckSelectorPopupPanel::OpenPanel() {
    if (_context) _context->RequestContextChange();
    // Redraws directly, so the contents are brought up to date even when no context is set or the
    // panel is already enabled and OnEnable doesn't run.
    RefreshHeroesVignette();
}

void DeckSelectorPopupPanel::RefreshHeroesVignette() {
    auto* resources = PlayerResources();
    const int32_t loadouts = UsableLoadouts();
    const int32_t current = resources->GetCurrentDeckIndex();
    const int32_t count = static_cast<int32_t>(_deckSelectorElements.size());
    for (int32_t i = 0; i < count; ++i)
        if (auto* e = _deckSelectorElements[static_cast<size_t>(i)].Get())
            e->SetState(LoadoutUsable(i, loadouts));
    // Has to follow the loop above, which paints over the selection colour and stores the flags
    // that deselected elements read back.
    DisplayLevelBubble(current + 1);
    for (int32_t i = 0; i < count && i < loadouts; ++i)
        if (auto* e = _deckSelectorElements[static_cast<size_t>(i)].Get()) e->SetDeck(resources->GetDeck(i));
}

void DeckSelectorPopupPanel::ActivateElement(int32_t deckNumber) {
    // The mark moves to the number PickLoadout hands back, without waiting for the record.
    DisplayLevelBubble(PickLoadout(deckNumber));
}

void DeckSelectorPopupPanel::DisplayLevelBubble(int32_t deckNumber) {
    for (size_t i = 0; i < _deckSelectorElements.size(); ++i)
        if (auto* e = _deckSelectorElements[i].Get()) {
            // Element 0 stands for deck 1, so number 3 selects element 2 and deselects the rest; a
            // number with no element deselects them all.
            const bool shown = deckNumber == static_cast<int32_t>(i) + 1;
            e->DisplayBubble(shown);
            e->SetSelected(shown);
            // A deselected element takes back the colour of its state.
            if (!shown) e->SetState(e->IsUnlocked());
        }
}
