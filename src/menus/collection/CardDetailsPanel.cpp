#include "menus/collection/CardDetailsPanel.h"

#include <algorithm>

#include "Log.h"
#include "RectTransform.h"
#include "Time.h"
#include "content/data/CommonCost.h"
#include "menus/collection/CollectionServices.h"
#include "menus/collection/DeckMenuManager.h"
#include "menus/collection/DeckRules.h"
#include "menus/collection/SingleCardVisual.h"
#include "menus/collection/TileUpgradeState.h"

using namespace Collection;
using ProjectVantor::CardModel::Card;

static void Activate(const rt::Ref<rt::GameObject>& go, bool on) {
    if (auto* g = go.Get()) g->SetActive(on);
}
static void Write(const rt::Ref<rt::Text>& text, const std::string& value) {
    if (auto* t = text.Get()) t->SetText(value);
}
static void Tint(const rt::Ref<rt::Text>& text, bool red) {
    if (auto* t = text.Get()) t->SetColor(red ? rt::Color(1, 0, 0, 1) : rt::Color(1, 1, 1, 1));
}
static std::string ReasonText(StoppedUpgradeReason reason) {
    static constexpr const char* kNames[] = {"Locked",
                                             "ValuesMaxLevelNull",
                                             "MaxLevelReached",
                                             "MissingDictionnaryKey",
                                             "NotEnoughDuplicates",
                                             "NotEnoughSoftCurrency",
                                             "NotEnoughResTier1",
                                             "NotEnoughResTier2",
                                             "NotEnoughResTier3"};
    std::string out;
    for (int bit = 0; bit < 9; ++bit)
        if (static_cast<int32_t>(reason) & (1 << bit))
            out += (out.empty() ? "" : ", ") + std::string(kNames[bit]);
    return out.empty() ? "None" : out;
}

int32_t CardDetailsPanel::CardId() const {
    return _currentCard ? _currentCard->GetUniqueIdHashCode() : 0;
}

void CardDetailsPanel::OpenPanel(Card* card) {
    ResetAnimation();
    _currentCard = card;
    _currentCardLevel = -1;
    RefreshUI();
    if (auto* context = _context.Get()) context->RequestContextChange();
}

void CardDetailsPanel::RefreshUI() {
    if (!_currentCard) return;
    auto* resources = PlayerResources();
    const int32_t id = CardId();
    Write(_card_Name, Localize(_currentCard->NameKey()));
    Write(_card_Description, Localize(_currentCard->DescriptionKey()));
    const int32_t level = resources->GetGadgetLevel(id);
    const int32_t max = resources->GetGadgetsAndHeroesMaxLevel();
    Write(_card_Level, LevelLine(Localize(LEVEL_TEXT_KEY), level));
    _currentCardLevel = level;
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
    if (auto* tile = _singleCardVisual.Get()) {
        tile->InitCardProperties(CardSetType::AvailableGadgets, false, true, false, true, _currentCard, "");
        tile->HideCardCountProgression();
    }
    bool usable = false;
    if (const auto list = resources->GetGadgets(CardSetType::UnlockedGadgetsNotInCurrentDeck))
        usable = std::find(list->begin(), list->end(), _currentCard) != list->end();
    Activate(_useButton, usable);
    if (level >= max) {
        RefreshUpgradeUI(false, false);
        DisplayCostIcons(true, StoppedUpgradeReason::None);
    } else {
        const StoppedUpgradeReason reason = resources->CanUpgradeGadget(id);
        RefreshUpgradeUI(true, reason == StoppedUpgradeReason::None);
        DisplayCostIcons(false, reason);
    }
}

void CardDetailsPanel::RefreshUpgradeUI(bool displayUpgrade, bool canUpgrade) {
    Activate(_upgradeButton, displayUpgrade);
    Activate(_upgradeButtonDisabledOverlay, displayUpgrade && !canUpgrade);
    Activate(_xpBadge, displayUpgrade && canUpgrade);
    if (canUpgrade)
        Write(_xpValue, "+" + std::to_string(PlayerResources()->GetUpgradeGadgetXPGain(CardId())));
}

void CardDetailsPanel::DisplayCostIcons(bool hide, StoppedUpgradeReason reason) {
    auto* resources = PlayerResources();
    int32_t owned = 0, required = 0;
    resources->GetGadgetsForUpgrade(CardId(), owned, required);
    UpgradeCost cost;
    if (auto record = resources->GetUpgradeGadgetCost(CardId()))
        cost = {record->SC, record->ResourceTier1, record->ResourceTier2, record->ResourceTier3};
    _costView = CostArea(hide, reason, owned, required, cost);
    const CostAreaView& v = _costView;
    Activate(_duplicateIcon, v.showDuplicates);
    Activate(_scIcon, v.showSc);
    Activate(_ressource1Icon, v.showTier1);
    Activate(_ressource2Icon, v.showTier2);
    Activate(_ressource3Icon, v.showTier3);
    if (!hide) {
        Write(_card_CollectedCount, v.collected);
        Write(_card_NeededCount, v.needed);
        Write(_duplicateUpgradeCost, std::to_string(required));
        Write(_scUpgradeCost, std::to_string(cost.sc));
        Write(_ressource1UpgradeCost, std::to_string(cost.tier1));
        Write(_ressource2UpgradeCost, std::to_string(cost.tier2));
        Write(_ressource3UpgradeCost, std::to_string(cost.tier3));
        Tint(_duplicateUpgradeCost, v.redDuplicates);
        Tint(_scUpgradeCost, v.redSc);
        Tint(_ressource1UpgradeCost, v.redTier1);
        Tint(_ressource2UpgradeCost, v.redTier2);
        Tint(_ressource3UpgradeCost, v.redTier3);
    }
    if (auto* t = _card_CollectedCount.Get())
        t->SetColor(v.collectedBelowRequirement ? _brownColor : _greenColor);
}

void CardDetailsPanel::UpgradeBtn() {
    if (IsAnimating() || !_currentCard) return;
    auto* resources = PlayerResources();
    const StoppedUpgradeReason reason = resources->CanUpgradeGadget(CardId());
    if (reason != StoppedUpgradeReason::None) {
        rt::Log::Info("Cannot upgrade for now. Reason: " + ReasonText(reason));
        StartFailure(reason);
        return;
    }
    _currentPlayerLevel = resources->GetCurrentPlayerLevel();
    _requestedFromLevel = resources->GetGadgetLevel(CardId());
    _waitingForAnswer.Reset();
    rt::Ref<CardDetailsPanel> self(this);
    _waitingForAnswer = resources->onPlayerObjectChanged().Subscribe([self] {
        if (auto* s = self.Get()) s->OnRecordChanged();
    });
    resources->UpgradeGadget(CardId());
}

// The upgrade's own answer is the card's level rising; any other record change keeps the panel waiting.
void CardDetailsPanel::OnRecordChanged() {
    if (!_currentCard || PlayerResources()->GetGadgetLevel(CardId()) <= _requestedFromLevel) return;
    _waitingForAnswer.Reset();
    if (!IsAnimating()) _success.Start(0);
}

void CardDetailsPanel::SimulateSuccess() {
    _currentPlayerLevel = PlayerResources()->GetCurrentPlayerLevel();
    _success.Start(0);
}

void CardDetailsPanel::DoFailureAnimation(StoppedUpgradeReason reason) {
    if (!IsAnimating()) StartFailure(reason);
}

void CardDetailsPanel::UseBtn() {
    Contexts()->RequestContextBack();
    if (auto* menu = DeckMenuManager::Instance())
        menu->UseCard(_singleCardVisual.Get());
    else
        rt::Log::Error("DeckMenuManager not found. Can't display the card updater to use the card");
}

void CardDetailsPanel::StartFailure(StoppedUpgradeReason reason) {
    if (IsAnimating()) return;
    _failure = FailureTimeline(_tuning.failureFlashingDuration);
    _failure.Start(reason);
    _failureGraphicsToHide = _failureAllGraphics;
    const std::pair<StoppedUpgradeReason, const std::vector<rt::Ref<rt::Graphic>>*> lists[] = {
        {StoppedUpgradeReason::NotEnoughDuplicates, &_failureShowWhenMissingDuplicates},
        {StoppedUpgradeReason::NotEnoughSoftCurrency, &_failureShowWhenMissingSC},
        {StoppedUpgradeReason::NotEnoughResTier1, &_failureShowWhenMissingResTier1},
        {StoppedUpgradeReason::NotEnoughResTier2, &_failureShowWhenMissingResTier2},
        {StoppedUpgradeReason::NotEnoughResTier3, &_failureShowWhenMissingResTier3},
    };
    for (const auto& [flag, list] : lists) {
        if (Has(reason, flag)) continue;
        std::erase_if(_failureGraphicsToHide, [&](const rt::Ref<rt::Graphic>& g) {
            return std::any_of(list->begin(), list->end(), [&](const auto& o) { return o.Get() == g.Get(); });
        });
    }
    if (auto* image = _upgradeBtnDisabledEffectImage.Get()) {
        image->SetEnabled(_failure.Blinking());
        rt::Color c = _failureFlashingColor;
        c.a = 0;
        image->SetColor(c);
    }
}

void CardDetailsPanel::ApplyFailureFrame(const FailureFrame& frame) {
    auto* image = _upgradeBtnDisabledEffectImage.Get();
    auto setAlpha = [&](float alpha) {
        for (auto& g : _failureGraphicsToHide)
            if (auto* graphic = g.Get()) {
                rt::Color c = graphic->GetColor();
                c.a = alpha;
                graphic->SetColor(c);
            }
    };
    if (frame.finished) {
        if (image) {
            image->SetEnabled(false);
            image->SetColor(rt::Color(1, 1, 1, 1));
        }
        setAlpha(1.f);
        return;
    }
    if (image) {
        rt::Color c = _failureFlashingColor;
        c.a = _failureFlashingColor.a * frame.buttonWeight;
        image->SetColor(c);
    }
    setAlpha(frame.alpha);
}

void CardDetailsPanel::ApplySuccessStep(SuccessStep step) {
    auto* resources = PlayerResources();
    switch (step) {
        case SuccessStep::Start: {
            const int32_t level = resources->GetGadgetLevel(CardId());
            _currentCardLevel = level;
            _currentCardCanUpgrade = resources->CanUpgradeGadget(CardId()) == StoppedUpgradeReason::None;
            break;
        }
        case SuccessStep::FlyMaterials:
            if (auto* image = _upgradeBtnEffectImage.Get()) {
                image->SetEnabled(true);
                image->SetColor(_successBtnFlashingColor);
            }
            Activate(_resourceSection, false);
            break;
        case SuccessStep::ButtonFlashEnd:
            if (auto* image = _upgradeBtnEffectImage.Get()) image->SetEnabled(false);
            break;
        case SuccessStep::CardFlash:
            break;
        case SuccessStep::RefreshCosts: {
            Activate(_resourceSection, true);
            const int32_t max = resources->GetGadgetsAndHeroesMaxLevel();
            const StoppedUpgradeReason reason = resources->CanUpgradeGadget(CardId());
            RefreshUpgradeUI(_currentCardLevel != max, reason == StoppedUpgradeReason::None);
            DisplayCostIcons(_currentCardLevel == max, reason);
            if (auto* tile = _singleCardVisual.Get()) {
                tile->UpdateCardVisual(_currentCard);
                tile->HideCardCountProgression();
            }
            Write(_card_Level, LevelLine(Localize(LEVEL_TEXT_KEY), resources->GetGadgetLevel(CardId())));
            break;
        }
        case SuccessStep::UpgradeGauges:
        case SuccessStep::FlyExperience:
        case SuccessStep::FinalStats:
            break;
        case SuccessStep::ExperienceDone:
            Activate(_xpBadge, _currentCardCanUpgrade);
            if (_currentCardCanUpgrade)
                Write(_xpValue, "+" + std::to_string(resources->GetUpgradeGadgetXPGain(CardId())));
            break;
        case SuccessStep::Finished:
            if (resources->GetCurrentPlayerLevel() > _currentPlayerLevel) {
                Contexts()->RequestContextBack();
                Contexts()->RequestContextChange(_playerLevelUpContext);
            }
            break;
    }
}

void CardDetailsPanel::Update() {
    const float dt = rt::Time::GetDeltaTime();
    if (_success.Running()) {
        for (SuccessStep step : _success.Advance(dt)) ApplySuccessStep(step);
    } else if (_failure.Running()) {
        ApplyFailureFrame(_failure.Advance(dt));
    }
}

void CardDetailsPanel::ResetAnimation() {
    _success.Reset();
    _failure = FailureTimeline(_tuning.failureFlashingDuration);
    for (auto* image : {_upgradeBtnEffectImage.Get(), _upgradeBtnDisabledEffectImage.Get()})
        if (image) image->SetEnabled(false);
}

void CardDetailsPanel::OnDisable() {
    ResetAnimation();
    _waitingForAnswer.Reset();
}
