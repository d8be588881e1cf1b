// CardDetailsPanel: the full-screen panel of one card: name, description, level, a large tile, one gauge per
// upgradable whole-number value of the card, the costs of the next upgrade and the upgrade and use buttons.
// The upgrade request, its answer and both animations are UpgradeDetailsPanel's; this panel supplies the
// card's reads, its tile (which shakes, grows and flashes white) and its gauges.
#pragma once

#include <string>
#include <vector>

#include "cardmodel/TaggedValues.h"
#include "gamedata/UIEditableDataManager.h"
#include "input/Input.h"
#include "menus/collection/UpgradeDetailsPanel.h"
#include "ui/CanvasGroup.h"

namespace ProjectVantor::CardModel {
class Card;
}
class SingleCardVisual;

class CardDetailsPanel : public UpgradeDetailsPanel<CardDetailsPanel> {
    RT_OBJECT(CardDetailsPanel, CobbalEngine::Core::NamedMonoBehaviour, "CardDetailsPanel")
public:
    static constexpr const char* COUNT_X = "x";
    static constexpr rt::KeyCode kSimulateSuccessKey = rt::KeyCode::S;  // developer builds
    using Card = ProjectVantor::CardModel::Card;

    rt::Ref<rt::Text> _card_Name, _card_Description, _card_Level;
    rt::Ref<rt::Text> _card_CollectedCount, _card_NeededCount;
    rt::Ref<rt::Transform> _singleCardVisualParent;
    rt::Ref<rt::GameObject> _singleCardVisualPrefab;
    rt::Ref<rt::CanvasGroup> _singleCardVisualContainerCG;
    rt::Ref<rt::GameObject> _useButton;
    rt::Ref<rt::Image> _duplicateBGIconImage, _duplicateIconImage, _duplicateCardIconImage;
    rt::Ref<rt::Transform> _flashingEffectContainer;
    rt::Ref<rt::CanvasGroup> _flashingEffectContainerCG;
    rt::Ref<rt::Image> _imageBackgroundFlashingEffect, _imageBorderFlashingEffect;

    void OpenPanel(Card* card);
    void UseBtn();
    void RefreshUI();

    Card* CurrentCard() const { return _currentCard; }
    SingleCardVisual* Tile() const { return _singleCardVisual.Get(); }
    size_t GaugesInUse() const override { return _uiStatsGaugeIndex; }

    template <class V>
    void Reflect(V& v) {
        UpgradeDetailsPanel::Reflect(v);
        v("_cardGrowingFactor", _growingFactor);
        v("_cardFlashingDuration", _tuning.cardFlashingDuration);
        v("_cardFlashingSparkleDuration", _flashingSparkleDuration);
        v("_card_Name", _card_Name);
        v("_card_Description", _card_Description);
        v("_card_Level", _card_Level);
        v("_card_CollectedCount", _card_CollectedCount);
        v("_card_NeededCount", _card_NeededCount);
        v("_singleCardVisualParent", _singleCardVisualParent);
        v("_singleCardVisualPrefab", _singleCardVisualPrefab);
        v("_singleCardVisualContainerCG", _singleCardVisualContainerCG);
        v("_useButton", _useButton);
        v("_duplicateBGIconImage", _duplicateBGIconImage);
        v("_duplicateIconImage", _duplicateIconImage);
        v("_duplicateCardIconImage", _duplicateCardIconImage);
        v("_flashingEffectContainer", _flashingEffectContainer);
        v("_flashingEffectContainerCG", _flashingEffectContainerCG);
        v("_imageBackgroundFlashingEffect", _imageBackgroundFlashingEffect);
        v("_imageBorderFlashingEffect", _imageBorderFlashingEffect);
    }

protected:
    // The tiles' level font size is measured again when the panel starts and after a language change.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    bool HasItem() const override { return _currentCard != nullptr; }
    int32_t ItemLevel() const override;
    StoppedUpgradeReason CanUpgradeItem() const override;
    void ItemDuplicates(int32_t& owned, int32_t& required) const override;
    std::shared_ptr<CommonCost> ItemCost() const override;
    int32_t ItemXpGain() const override;
    void SendUpgrade() override;
    bool HeroResources() const override { return false; }
    rt::Text* CollectedCountText() const override { return _card_CollectedCount.Get(); }
    rt::Text* NeededCountText() const override { return _card_NeededCount.Get(); }
    void DrawDuplicateIcon() override;
    void RedrawAfterUpgrade() override;
    void UpgradeBarStats(size_t i, int32_t level, int32_t next, int32_t max,
                         const UIStatsGaugeAnimInfos& timings) override;
    rt::Transform* GrowingVisual() const override;
    rt::RectTransform* MaterialDestination() const override;
    void PlayFlash() override;
    void ResetVisuals() override;

private:
    int32_t CardId() const;
    void ResetBarsStats(int32_t level, int32_t next, int32_t max);
    void HideUnusedBarsStats();

    Card* _currentCard = nullptr;
    rt::Ref<SingleCardVisual> _singleCardVisual;
    size_t _uiStatsGaugeIndex = 0;
    FreshSubscription _languageChanged;
    // Per gauge in use: the card value it shows and its record.
    std::vector<const ProjectVantor::CardModel::TaggedValues*> _uiStatsGaugeTaggedValues;
    std::vector<const CardStatsGaugeInfo*> _uiStatsGaugeInfos;
};
