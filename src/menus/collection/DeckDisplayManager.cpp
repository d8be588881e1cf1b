/*
 * Keeps the strip of the current deck in step with the player record. OnEnable subscribes and
 * draws; from then on a record change goes through RefreshDeckVisual, which compares the record's
 * deck with _displayedDeck, the copy last drawn. The drawing methods read that copy, so it must be
 * set before they run. A changed deck also raises events, and DeckMenuManager waits for the
 * DeckRedrawn one to switch menu input on again.
 */
#include "menus/collection/DeckDisplayManager.h"

#include "Log.h"
#include "RectTransform.h"
#include "StringHash.h"
#include "cardmodel/Hero.h"
#include "gamedata/GameConstants.h"
#include "engine/events/GameplayEvent.h"
#include "engine/events/GameplayEventData.h"
#include "menus/collection/ChildReuse.h"
#include "menus/collection/CollectionServices.h"
#include "menus/collection/DeckExtension.h"
#include "menus/collection/DeckRules.h"
#include "menus/collection/HeroDetailsPanel.h"
#include "menus/collection/SingleCardVisual.h"
#include "menus/collection/TileUpgradeState.h"

using namespace Collection;
using CobbalEngine::Core::GameplayEvent;

static void Fire(GameplayEvent e) {
    CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::IGameplayEventManager>()->FireEvent(e, {});
}

void DeckDisplayManager::OnEnable() {
    _recordChanged.Reset();
    rt::Ref<DeckDisplayManager> self(this);
    _recordChanged = PlayerResources()->onPlayerObjectChanged().Subscribe([self] {
        if (auto* s = self.Get()) s->RefreshDeckVisual();
    });
    // Nothing is heard while disabled, so the strip catches up with the record here.
    RefreshDeckVisual();
    if (auto* parent = dynamic_cast<rt::RectTransform*>(GetTransform()->GetParent())) {
        // Anchors and pivot at (0.5, 1) measure the position from the top centre: the parent's top
        // edge sits 400 units below that point, and the strip's own top edge 40 below its
        // parent's.
        parent->SetAnchorMin({0.5f, 1});
        parent->SetAnchorMax({0.5f, 1});
        parent->SetPivot({0.5f, 1});
        parent->SetAnchoredPosition({0, -400});
        parent->SetSizeDelta({1080, 800});
    }
    if (auto* rect = dynamic_cast<rt::RectTransform*>(GetTransform())) {
        rect->SetAnchorMin({0.5f, 1});
        rect->SetAnchorMax({0.5f, 1});
        rect->SetPivot({0.5f, 1});
        rect->SetAnchoredPosition({0, -40});
    }
}

void DeckDisplayManager::OpenCurrentHeroPanel() {
    const auto* deck = PlayerResources()->GetCurrentDeck();
    auto* hero = deck ? DeckExtension::Hero(*deck) : nullptr;
    auto* panel = HeroDetailsPanel::Instance();
    if (!panel || !hero) {
        rt::Log::Error("DeckDisplayManager: no hero details panel or no deck hero to show");
        return;
    }
    panel->OpenPanel(hero);
}

void DeckDisplayManager::OnDisable() {
    _recordChanged.Reset();
}

void DeckDisplayManager::RefreshDeckVisual() {
    const auto* deck = PlayerResources()->GetCurrentDeck();
    // With no current deck the strip keeps what it last drew.
    if (!deck) return;
    if (_displayedDeck && _displayedDeck->Equals(*deck)) {
        RedrawDeckTiles(false);
        RefreshDeckHeroInfo();
        return;
    }
    // A copy, so the next refresh can still tell old from new if the record's deck is changed in
    // place.
    _displayedDeck = deck->GetCopy();
    RefreshDeckCardsVisual();
    RefreshDeckHeroInfo();
    Fire(GameplayEvent::DeckMenuCurrentDeckRefreshed);
    // Raised last, so listeners find the tiles and hero already drawn.
    _deckRedrawn.Invoke();
}

void DeckDisplayManager::RefreshDeckCardsVisual() {
    RedrawDeckTiles(true);
    const auto& ids = _displayedDeck->m_cardIdHashCodes;
    const int32_t placeholder = rt::StringHash(GameConstants::PLACEHOLDER_CARD_ID);
    // Full means that no slot holds the placeholder id. Seven real ids and one placeholder raise
    // nothing; an id with no card still counts as filled.
    if (std::find(ids.begin(), ids.end(), placeholder) == ids.end()) Fire(GameplayEvent::DeckIsFull);
}

// Walks the children and counts only those with a SingleCardVisual, so other children don't shift
// the slots. Example: three ids whose second has no card show tiles 0 and 2, hide tile 1 with a
// warning, and hide tile 3 onward without one, since those slots are past the ids.
void DeckDisplayManager::RedrawDeckTiles(bool logMissingCards) {
    const auto& ids = _displayedDeck->m_cardIdHashCodes;
    const std::vector<ProjectVantor::CardModel::Card*> cards = DeckExtension::Gadgets(*_displayedDeck);
    int slot = 0;
    for (int c = 0; c < GetTransform()->GetChildCount(); ++c) {
        auto* tile = GetTransform()->GetChild(c)->GetGameObject()->GetComponent<SingleCardVisual>();
        if (!tile) continue;
        auto* card = slot < static_cast<int>(cards.size()) ? cards[static_cast<size_t>(slot)] : nullptr;
        if (!card && logMissingCards && slot < static_cast<int>(ids.size()))
            rt::Log::Warning("Deck slot " + std::to_string(slot) + " holds a card id with no card");
        tile->GetGameObject()->SetActive(card != nullptr);
        if (card)
            tile->InitCardProperties(CardSetType::CurrentDeckGadgets, false, true, true, false, card, "");
        ++slot;
    }
    if (auto* label = _averageManaLabel.Get()) label->SetText(AverageLabel(cards, Localize("menu_deck_average")));
}

// Needs _displayedDeck to be set, which RefreshDeckVisual sees to. The upgrade visual and the
// duplicates counter exclude each other: one is on exactly when the other is off.
void DeckDisplayManager::RefreshDeckHeroInfo() {
    auto* resources = PlayerResources();
    auto* hero = DeckExtension::Hero(*_displayedDeck);
    if (!hero) return;
    const int32_t id = hero->GetUniqueIdHashCode();
    if (auto* t = _heroName.Get()) t->SetText(Localize(hero->_name));
    if (auto* t = _heroLevel.Get()) t->SetText(LevelLine(Localize(LEVEL_KEY), resources->GetHeroLevel(id)));
    const StoppedUpgradeReason reason = resources->CanUpgradeHero(id);
    const bool canUpgrade = reason == StoppedUpgradeReason::None;
    if (auto* g = _upgradeVisual.Get()) g->SetActive(canUpgrade);
    if (auto* g = _heroCountVisual.Get()) g->SetActive(!canUpgrade);
    if (canUpgrade) return;
    // At the top level there is nothing left to collect, so the bar is drawn full without asking
    // for counts.
    if (reason == StoppedUpgradeReason::MaxLevelReached) {
        if (auto* t = _heroCountTxt.Get()) t->SetText(Localize(MAX_LEVEL_KEY));
        if (auto* f = _heroCountImageFill.Get()) f->SetFillAmount(1.f);
        return;
    }
    int32_t owned = 0, required = 0;
    resources->GetHeroesForUpgrade(id, owned, required);
    // A required count of zero or less gives no ratio to draw, so it is logged and the text and
    // bar are left alone.
    if (required <= 0) {
        rt::Log::Error("No duplicates count found for hero: " + hero->GetName());
        return;
    }
    if (auto* t = _heroCountTxt.Get()) t->SetText(DuplicatesText(owned, required));
    if (auto* f = _heroCountImageFill.Get()) f->SetFillAmount(DuplicatesFill(owned, required));
}
