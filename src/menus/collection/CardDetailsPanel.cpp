/*
 * Fills a full-screen view of one card and supplies the card-specific parts of the upgrade
 * sequence run by the base class. OpenPanel sets the current card and calls RefreshUI, which reads
 * the levels, writes the texts, makes the tile once and reuses it, and binds stat gauges to the
 * card's values. Those bindings and the count of gauges in use are shared state: ResetBarsStats
 * writes them, HideUnusedBarsStats switches off the gauges past the count, and UpgradeBarStats
 * later animates from them. The levels, costs and upgrade request go to the player resources by
 * the card's id, so nothing about ownership is stored here except the last level read.
 */
#include "menus/collection/CardDetailsPanel.h"

#include <algorithm>

#include "Log.h"
#include "RectTransform.h"
#include "TransformTweens.h"
#include "cardmodel/Card.h"
#include "cardmodel/TaggedValuesNode.h"
#include "menus/collection/CollectionServices.h"
#include "menus/collection/DeckMenuManager.h"
#include "menus/collection/DeckRules.h"
#include "menus/collection/SingleCardVisual.h"
#include "menus/collection/WidgetSetters.h"
#include "tween/Tweens.h"
#include "ui/UiTweens.h"

using namespace Collection;
using ProjectVantor::CardModel::Card;
using ProjectVantor::CardModel::TaggedValues;

// Gives 0 when no card is set. The level, cost, duplicate, experience and upgrade calls below all
// pass this id on, so with no card they ask about id 0.
int32_t CardDetailsPanel::CardId() const {
    return _currentCard ? _currentCard->GetUniqueIdHashCode() : 0;
}
int32_t CardDetailsPanel::ItemLevel() const {
    return PlayerResources()->GetGadgetLevel(CardId());
}
StoppedUpgradeReason CardDetailsPanel::CanUpgradeItem() const {
    return PlayerResources()->CanUpgradeGadget(CardId());
}
void CardDetailsPanel::ItemDuplicates(int32_t& owned, int32_t& required) const {
    PlayerResources()->GetGadgetsForUpgrade(CardId(), owned, required);
}
std::shared_ptr<CommonCost> CardDetailsPanel::ItemCost() const {
    return PlayerResources()->GetUpgradeGadgetCost(CardId());
}
int32_t CardDetailsPanel::ItemXpGain() const {
    return PlayerResources()->GetUpgradeGadgetXPGain(CardId());
}
void CardDetailsPanel::SendUpgrade() {
    PlayerResources()->UpgradeGadget(CardId());
}

void CardDetailsPanel::Start() {
    SingleCardVisual::ResetMaxCardLevelFontSize();
}

void CardDetailsPanel::OnEnable() {
    // Dropped before subscribing, so that no earlier subscription outlives a new enable, and none
    // remains when there is no localization manager. The callback captures nothing and so does not
    // depend on this panel's lifetime.
    _languageChanged.Reset();
    if (auto* l = CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::ILocalizationManager>())
        _languageChanged = l->onLanguageChangedEvent().Subscribe(
            [](rt::SystemLanguage language) { SingleCardVisual::ResetMaxCardLevelFontSize(language); });
}

void CardDetailsPanel::OnDisable() {
    // Released before the base class does its own disabling. A language change while the panel is
    // disabled is therefore not heard.
    _languageChanged.Reset();
    UpgradeDetailsPanel::OnDisable();
}

void CardDetailsPanel::OpenPanel(Card* card) {
    // The running animation is reset before the card changes, because the animation's overrides
    // read _currentCard and the gauge bindings, which must still belong to the old card at that
    // point. The level is set to -1 until RefreshUI has read the new card's. The context change is
    // requested last, when the panel is already filled.
    ResetAnimation();
    _currentCard = card;
    _currentLevel = -1;
    RefreshUI();
    if (auto* context = _context.Get()) context->RequestContextChange();
}

void CardDetailsPanel::RefreshUI() {
    // Without a card the panel keeps what it last showed; the rest of the method and its helpers
    // use the card unchecked.
    if (!_currentCard) return;
    auto* resources = PlayerResources();
    Write(_card_Name, Localize(_currentCard->NameKey()));
    Write(_card_Description, Localize(_currentCard->DescriptionKey()));
    int32_t level = 0, next = 0, max = 0;
    ReadLevels(level, next, max);
    Write(_card_Level, LevelLine(Localize(LEVEL_TEXT_KEY), level));
    _currentLevel = level;
    // The tile is made on the first refresh that has both a prefab and a parent, and kept for
    // later cards. It is centred on its anchor at normal scale, whatever the prefab's own
    // placement was.
    if (!_singleCardVisual && _singleCardVisualPrefab && _singleCardVisualParent) {
        if (auto* go = rt::Instantiate(_singleCardVisualPrefab.Get(), _singleCardVisualParent.Get())) {
            go->SetActive(true);
            if (auto* rect = dynamic_cast<rt::RectTransform*>(go->GetTransform())) {
                rect->SetAnchoredPosition({0, 0});
                rect->SetPivot({0.5f, 0.5f});
            }
            go->GetTransform()->SetLocalScale({1, 1, 1});
            _singleCardVisual = go->GetComponent<SingleCardVisual>();
        }
    }
    // Runs on each refresh, not just after creation, since a reused tile still shows the previous
    // card.
    if (auto* tile = _singleCardVisual.Get()) {
        tile->InitCardProperties(CardSetType::AvailableGadgets, false, true, false, true, _currentCard, "");
        tile->HideCardCountProgression();
    }
    // The use button appears only for a card found, by pointer, in the list of unlocked cards
    // outside the current deck. A null list leaves the button hidden.
    bool usable = false;
    if (const auto list = resources->GetGadgets(CardSetType::UnlockedGadgetsNotInCurrentDeck))
        usable = std::find(list->begin(), list->end(), _currentCard) != list->end();
    Activate(_useButton, usable);
    RefreshUpgradeArea(level, max);
    // The count must return to 0 before ResetBarsStats, which continues from it, and
    // HideUnusedBarsStats must come last, since it hides from wherever the count ended.
    _uiStatsGaugeIndex = 0;
    ResetBarsStats(level, next, max);
    HideUnusedBarsStats();
}

void CardDetailsPanel::DrawDuplicateIcon() {
    auto* tile = _singleCardVisual.Get();
    // The duplicate icon borrows its background, border and art from the tile, so it stays as it
    // was until a tile exists.
    if (!tile) return;
    if (auto* image = _duplicateBGIconImage.Get())
        image->SetSprite(tile->GetAssociatedCardBackgroundSprite());
    if (auto* image = _duplicateIconImage.Get()) image->SetSprite(tile->GetAssociatedCardBorderSprite());
    if (auto* image = _duplicateCardIconImage.Get()) image->SetSprite(tile->GetAssociatedCardArtSprite());
}

void CardDetailsPanel::RedrawAfterUpgrade() {
    if (auto* tile = _singleCardVisual.Get()) {
        tile->UpdateCardVisual(_currentCard);
        tile->HideCardCountProgression();
    }
    // The level is read afresh, because _currentLevel still holds the one from the last RefreshUI.
    // The gauges are not touched here; UpgradeBarStats moves them.
    Write(_card_Level, LevelLine(Localize(LEVEL_TEXT_KEY), ItemLevel()));
}

// One gauge per authored record, in list order, for the card's first upgradable value with the record's tag.
// A card not owned (level 0) shows its first level's values.
void CardDetailsPanel::ResetBarsStats(int32_t level, int32_t next, int32_t max) {
    // Both lists get one entry per authored gauge, cleared so that no pointer into the previous
    // card's values survives. A card without a values node then leaves the count at 0, and all
    // gauges get hidden.
    _uiStatsGaugeTaggedValues.assign(_uiStatsGauge.size(), nullptr);
    _uiStatsGaugeInfos.assign(_uiStatsGauge.size(), nullptr);
    const auto* node = _currentCard->TaggedValues();
    if (!node) return;
    for (const CardStatsGaugeInfo* info : Assets()->GetAllCardStatsGaugeInfo()) {
        if (!info) continue;
        const TaggedValues* values = nullptr;
        // Tags are compared without regard to case, and the search stops at the first match. The
        // pointer kept refers to the entry inside the card's own list, so that list must not
        // change while the panel shows the card.
        for (const auto& entry : node->m_allTaggedValues)
            if (entry.IsUpgradable() && EqualsIgnoringCase(entry.m_tag, info->m_taggedValueKey)) {
                values = &entry;
                break;
            }
        if (!values) continue;
        // Tested only once a record has matched a value, so four matches on four gauges log
        // nothing and a fifth ends the loop with an error.
        if (_uiStatsGaugeIndex >= _uiStatsGauge.size()) {
            rt::Log::Error("Not enough stats gauges to display all stats for card " +
                           _currentCard->GetName());
            return;
        }
        // A skipped record does not advance the count, so gauges stay packed: if the first and
        // third matches are whole numbers and the second is not, they take gauges 0 and 1.
        if (ProjectVantor::CardModel::TaggedValuesNode::GetTaggedValuesType(*values) !=
            ProjectVantor::CardModel::TaggedValueType::Int) {
            rt::Log::Error("Cannot display stats of type " + values->m_valuesType +
                           ". The feature is not yet implemented.");
            continue;
        }
        const auto triple =
            CardGaugeValues(values->m_values, level, next, max, info->m_alwaysTreatValueAsPositive);
        if (!triple) {
            rt::Log::Error("An error occured while setting the gauge values for card " +
                           _currentCard->GetName() + " with key " + values->m_tag);
            continue;
        }
        UIStatsGauge* gauge = _uiStatsGauge[_uiStatsGaugeIndex].Get();
        if (!gauge) return;
        // Value and record are stored under the gauge's own index, since UpgradeBarStats looks
        // them up by that index. The count rises only after the gauge is filled, so each index
        // below it has a binding.
        _uiStatsGaugeTaggedValues[_uiStatsGaugeIndex] = values;
        _uiStatsGaugeInfos[_uiStatsGaugeIndex] = info;
        gauge->GetGameObject()->SetActive(true);
        gauge->SetGaugeInfoAndValues(static_cast<int>(_uiStatsGaugeIndex), triple->current, triple->next,
                                     triple->max, info);
        ++_uiStatsGaugeIndex;
    }
}

void CardDetailsPanel::HideUnusedBarsStats() {
    for (size_t i = _uiStatsGaugeIndex; i < _uiStatsGauge.size(); ++i)
        if (auto* gauge = _uiStatsGauge[i].Get()) gauge->GetGameObject()->SetActive(false);
}

void CardDetailsPanel::UpgradeBarStats(size_t i, int32_t level, int32_t next, int32_t max,
                                       const UIStatsGaugeAnimInfos& timings) {
    // Accepts only gauges that ResetBarsStats bound for this card; any other index is ignored.
    if (i >= _uiStatsGaugeIndex || i >= _uiStatsGauge.size() || !_uiStatsGaugeTaggedValues[i]) return;
    const TaggedValues* values = _uiStatsGaugeTaggedValues[i];
    const CardStatsGaugeInfo* info = _uiStatsGaugeInfos[i];
    // The numbers are worked out again from the same stored text with the levels passed in, so the
    // animation ends on what a fresh refresh would show for those levels.
    const auto triple =
        CardGaugeValues(values->m_values, level, next, max, info && info->m_alwaysTreatValueAsPositive);
    if (!triple) {
        rt::Log::Error("An error occured while setting the gauge values for card " + _currentCard->GetName() +
                       " with key " + values->m_tag);
        return;
    }
    if (auto* gauge = _uiStatsGauge[i].Get())
        gauge->SetGaugeInfoAndValuesAnimated(triple->current, triple->next, triple->max, info, timings);
}

rt::Transform* CardDetailsPanel::GrowingVisual() const {
    return _singleCardVisual ? _singleCardVisual->GetTransform() : nullptr;
}

rt::RectTransform* CardDetailsPanel::MaterialDestination() const {
    return _singleCardVisual ? _singleCardVisual->GetCardBorderRectTransform() : nullptr;
}

// The tile turns white and squashes back to shape while the sparkle bursts over it.
void CardDetailsPanel::PlayFlash() {
    const float d = _tuning.cardFlashingDuration;
    const float g = _growingFactor;
    SingleCardVisual* tile = _singleCardVisual.Get();
    // Undoes any scale left on the tile, so that the flash starts from its normal shape.
    if (tile) tile->GetTransform()->SetLocalScale({1, 1, 1});
    if (auto* image = _imageBackgroundFlashingEffect.Get())
        image->SetSprite(tile ? tile->GetAssociatedCardMaskSprite() : nullptr);
    if (auto* image = _imageBorderFlashingEffect.Get())
        image->SetSprite(tile ? tile->GetAssociatedCardBorderSprite() : nullptr);
    // The two fades cross over the same time d: the tile comes in from invisible while the white
    // overlay goes out. Each is linked to its group, so it ends with it.
    if (auto* group = _singleCardVisualContainerCG.Get()) {
        group->SetAlpha(0);
        rt::DOFade(group, 1, d).SetLink(group);
    }
    if (auto* group = _flashingEffectContainerCG.Get()) {
        group->SetAlpha(1);
        rt::DOFade(group, 0, d).SetLink(group);
    }
    if (auto* container = _flashingEffectContainer.Get()) {
        container->GetGameObject()->SetActive(true);
        rt::Ref<rt::Transform> from(container);
        rt::Ref<SingleCardVisual> to(tile);
        // The tile follows the overlay's scale on each update, so the two outlines stay aligned.
        // Both are held as references and checked, because either may be destroyed while the tween
        // runs.
        auto copyScale = [from, to] {
            if (from && to) to->GetTransform()->SetLocalScale(from->GetLocalScale());
        };
        // Width and height deviate from 1 by opposite amounts: with g = 1.2 the first tween aims
        // at 1.2 by 0.8 and the second at 0.8 by 1.2. The second is delayed by d / 4 to begin when
        // the first ends; with d = 0.8 they run from 0 to 0.2 and from 0.2 to 0.4.
        rt::DOScale(container, rt::Vector3(g, 2 - g, 1), d / 4)
            .SetEase(rt::Ease::Flash, 2)
            .OnUpdate(copyScale);
        rt::DOScale(container, rt::Vector3(2 - g, g, 1), d / 4)
            .SetDelay(d / 4)
            .SetEase(rt::Ease::Flash, 2)
            .OnUpdate(copyScale);
    }
    PlaySparkle(_flashingSparkleDuration / 2);
}

void CardDetailsPanel::ResetVisuals() {
    // Restores the end state of the flash at once: tile fully visible, overlay off. This matters
    // when a flash is cut short with the tile still partly faded.
    if (auto* group = _singleCardVisualContainerCG.Get()) group->SetAlpha(1);
    if (auto* container = _flashingEffectContainer.Get()) container->GetGameObject()->SetActive(false);
}

void CardDetailsPanel::UseBtn() {
    // Leaving the panel is requested before the card is handed over, and happens even when no deck
    // menu exists to take it.
    Contexts()->RequestContextBack();
    if (auto* menu = DeckMenuManager::Instance())
        menu->UseCard(_singleCardVisual.Get());
    else
        rt::Log::Error("DeckMenuManager not found. Can't display the card updater to use the card");
}
