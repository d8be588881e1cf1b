// CardDetailsPanel: the full-screen panel of one card: name, description, level, a large tile, the costs of
// the next upgrade and the upgrade and use buttons. An upgrade press either sends the request and plays the
// success animation once the record shows the card's level raised (an unrelated record change is not taken
// for the answer), or plays the failure blink of what is missing. The phases are SuccessTimeline and
// FailureTimeline; this component only applies their steps.
#pragma once

#include <string>
#include <vector>

#include "engine/core/MonoSingleton.h"
#include "menus/collection/CardUpgradeRules.h"
#include "ui/CanvasGroup.h"
#include "ui/Graphic.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "ui/framework/FreshSubscription.h"
#include "ui/framework/contexts/ChangeContext.h"

namespace ProjectVantor::CardModel {
class Card;
}
class SingleCardVisual;

class CardDetailsPanel : public CobbalEngine::Core::MonoSingleton<CardDetailsPanel> {
    RT_OBJECT(CardDetailsPanel, CobbalEngine::Core::NamedMonoBehaviour, "CardDetailsPanel")
public:
    static constexpr const char* LEVEL_TEXT_KEY = "menu_level";
    static constexpr const char* COUNT_X = "x";
    using Card = ProjectVantor::CardModel::Card;

    rt::Ref<rt::Text> _card_Name, _card_Description, _card_Level;
    rt::Ref<rt::Text> _card_CollectedCount, _card_NeededCount, _xpValue;
    rt::Ref<rt::Transform> _singleCardVisualParent;
    rt::Ref<rt::GameObject> _singleCardVisualPrefab;
    rt::Ref<rt::GameObject> _useButton, _upgradeButton, _upgradeButtonDisabledOverlay, _xpBadge,
        _resourceSection;
    rt::Ref<ChangeContext> _context;
    rt::Ref<rt::Text> _duplicateUpgradeCost, _scUpgradeCost, _ressource1UpgradeCost, _ressource2UpgradeCost,
        _ressource3UpgradeCost;
    rt::Ref<rt::GameObject> _duplicateIcon, _scIcon, _ressource1Icon, _ressource2Icon, _ressource3Icon;
    std::string _playerLevelUpContext;
    rt::Color _brownColor = rt::Color(0.55f, 0.35f, 0.2f, 1), _greenColor = rt::Color(0.2f, 0.8f, 0.2f, 1);
    rt::Ref<rt::Image> _upgradeBtnEffectImage, _upgradeBtnDisabledEffectImage;
    std::vector<rt::Ref<rt::Graphic>> _failureAllGraphics, _failureShowWhenMissingDuplicates,
        _failureShowWhenMissingSC, _failureShowWhenMissingResTier1, _failureShowWhenMissingResTier2,
        _failureShowWhenMissingResTier3;
    rt::Color _successBtnFlashingColor = rt::Color(1, 1, 1, 1);
    rt::Color _failureFlashingColor = rt::Color(1, 0, 0, 1);
    Collection::UpgradeTuning _tuning;

    void OpenPanel(Card* card);
    void ClosePanel() { ResetAnimation(); }
    void UpgradeBtn();
    void UseBtn();
    void DoFailureAnimation(StoppedUpgradeReason reason);
    void SimulateSuccess();
    void RefreshUI();
    void ResetAnimation();

    Card* CurrentCard() const { return _currentCard; }
    SingleCardVisual* Tile() const { return _singleCardVisual.Get(); }
    bool IsAnimating() const { return _success.Running() || _failure.Running(); }
    bool IsWaitingForAnswer() const { return _waitingForAnswer.Active(); }
    const Collection::CostAreaView& CostView() const { return _costView; }

    template <class V>
    void Reflect(V& v) {
        NamedMonoBehaviour::Reflect(v);
        v("_card_Name", _card_Name);
        v("_card_Description", _card_Description);
        v("_card_Level", _card_Level);
        v("_card_CollectedCount", _card_CollectedCount);
        v("_card_NeededCount", _card_NeededCount);
        v("_xpValue", _xpValue);
        v("_singleCardVisualParent", _singleCardVisualParent);
        v("_singleCardVisualPrefab", _singleCardVisualPrefab);
        v("_useButton", _useButton);
        v("_upgradeButton", _upgradeButton);
        v("_upgradeButtonDisabledOverlay", _upgradeButtonDisabledOverlay);
        v("_xpBadge", _xpBadge);
        v("_resourceSection", _resourceSection);
        v("_context", _context);
        v("_duplicateUpgradeCost", _duplicateUpgradeCost);
        v("_scUpgradeCost", _scUpgradeCost);
        v("_ressource1UpgradeCost", _ressource1UpgradeCost);
        v("_ressource2UpgradeCost", _ressource2UpgradeCost);
        v("_ressource3UpgradeCost", _ressource3UpgradeCost);
        v("_duplicateIcon", _duplicateIcon);
        v("_scIcon", _scIcon);
        v("_ressource1Icon", _ressource1Icon);
        v("_ressource2Icon", _ressource2Icon);
        v("_ressource3Icon", _ressource3Icon);
        v("_playerLevelUpContext", _playerLevelUpContext);
        v("_upgradeBtnEffectImage", _upgradeBtnEffectImage);
        v("_upgradeBtnDisabledEffectImage", _upgradeBtnDisabledEffectImage);
        v("_failureAllGraphics", _failureAllGraphics);
        v("_failureShowWhenMissingDuplicates", _failureShowWhenMissingDuplicates);
        v("_failureShowWhenMissingSC", _failureShowWhenMissingSC);
        v("_failureShowWhenMissingResTier1", _failureShowWhenMissingResTier1);
        v("_failureShowWhenMissingResTier2", _failureShowWhenMissingResTier2);
        v("_failureShowWhenMissingResTier3", _failureShowWhenMissingResTier3);
    }

protected:
    void OnDisable() override;
    void Update() override;

private:
    void RefreshUpgradeUI(bool displayUpgrade, bool canUpgrade);
    void DisplayCostIcons(bool hide, StoppedUpgradeReason reason);
    void OnRecordChanged();
    void ApplySuccessStep(Collection::SuccessStep step);
    void StartFailure(StoppedUpgradeReason reason);
    void ApplyFailureFrame(const Collection::FailureFrame& frame);
    int32_t CardId() const;

    Card* _currentCard = nullptr;
    int32_t _currentCardLevel = -1;
    int32_t _requestedFromLevel = 0;
    int32_t _currentPlayerLevel = 0;
    bool _currentCardCanUpgrade = false;
    rt::Ref<SingleCardVisual> _singleCardVisual;
    Collection::CostAreaView _costView;
    Collection::SuccessTimeline _success;
    Collection::FailureTimeline _failure;
    std::vector<rt::Ref<rt::Graphic>> _failureGraphicsToHide;
    FreshSubscription _waitingForAnswer;
};
