/*
 * Fills a hero tile from the player's record and the current deck. InitHeroProperties stores the
 * settings and runs RefreshHeroVisual, which draws the rest through SetGrayscale,
 * RefreshHeroTextFields and RefreshUpgradeVisual. Whether the hero is locked follows from the
 * tile's set type, not from the record, so Type has to be set before a refresh. The refreshes of
 * the texts and of the whole tile do nothing without a hero.
 */
#include "menus/collection/HeroCardVisual.h"

#include "Log.h"
#include "RectTransform.h"
#include "engine/core/DelayedActionPool.h"
#include "playerrecord/Player.h"
#include "menus/collection/CollectionServices.h"
#include "menus/collection/TileUpgradeState.h"

using namespace Collection;

HeroSlot* HeroCardVisual::InstanciateHeroSlot(const rt::GameObject* slotPrefab, rt::Transform* parent) {
    if (!slotPrefab || !parent) return nullptr;
    rt::GameObject* object = rt::Instantiate(slotPrefab, parent);
    if (!object) return nullptr;
    // The cast yields null for a plain transform, which then keeps the position it was made with.
    if (auto* rect = dynamic_cast<rt::RectTransform*>(object->GetTransform()))
        rect->SetAnchoredPosition({0, 0});
    object->GetTransform()->SetLocalScale({1, 1, 1});
    return object->GetComponent<HeroSlot>();
}

void HeroCardVisual::Start() {
    if (auto* button = _useBtn.Get()) {
        rt::Ref<HeroCardVisual> self(this);
        // Use runs one frame after the click rather than inside the button's callback. The lambdas
        // hold a reference instead of a bare pointer, and it is read again when the frame comes,
        // so a tile gone by then is skipped.
        button->onClick.AddListener(this, [self] {
            CobbalEngine::Core::DelayedActionPool::AddFrames(
                [self] {
                    if (auto* tile = self.Get()) tile->Use();
                },
                1, self.Get());
        });
    }
}

void HeroCardVisual::InitHeroProperties(CardSetType cardType, bool displayUseButton,
                                        bool displayUpgradeButton, bool enableInfoButton, Hero* hero,
                                        std::string bottomInfo) {
    Type = cardType;
    DisplayUseButton = displayUseButton;
    _displayUpgradeButton = displayUpgradeButton;
    EnableInfoButton = enableInfoButton;
    _associatedHero = hero;
    _bottomInfo = std::move(bottomInfo);
    RefreshHeroVisual();
}

void HeroCardVisual::SetGrayscale(bool locked) {
    // A null material takes the grey one off again, so a tile that becomes unlocked gets its
    // colours back.
    for (auto* image : {_heroImage.Get(), _levelImage.Get()})
        if (image) image->SetMaterial(locked ? _grayscaleMaterial.Get() : nullptr);
}

void HeroCardVisual::RefreshHeroTextFields() {
    if (!_associatedHero) return;
    SetText(_heroDescriptionLabel, Localize(_associatedHero->DescriptionLocalizationKey()));
    SetText(_heroNameLabel, Localize(_associatedHero->_name));
    // A locked hero's level text is left alone; RefreshHeroVisual hides the level badge for it.
    if (!IsLocked())
        SetText(_heroLevelLabel,
                std::to_string(PlayerResources()->GetHeroLevel(_associatedHero->GetUniqueIdHashCode())));
}

void HeroCardVisual::RefreshHeroVisual() {
    if (!_associatedHero) return;
    auto* resources = PlayerResources();
    const int32_t id = _associatedHero->GetUniqueIdHashCode();
    SetGrayscale(IsLocked());
    RefreshHeroTextFields();
    if (auto* badge = _levelImage.Get()) badge->GetGameObject()->SetActive(!IsLocked());
    if (auto* portrait = _heroImage.Get()) portrait->SetSprite(Assets()->GetIcon(_associatedHero->Visual()));
    const bool isNew = resources->IsHeroNew(id);
    SetActive(_newImage, isNew);
    if (_displayUpgradeButton && !isNew) RefreshUpgradeVisual();
    const auto* deck = resources->GetCurrentDeck();
    // The deck's own hero moves to the front of the grid and loses its use button, since choosing
    // it again would change nothing. Without a current deck no tile is treated that way.
    const bool deckHero = deck && deck->m_heroIdHashCode == id;
    if (deckHero) GetTransform()->SetAsFirstSibling();
    SetButton(_infoBtn, EnableInfoButton);
    ShowBottomInfo(_bottomInfo != "", _bottomInfo);
    ShowButton(_useBtn, CanEnableSwapButton && DisplayUseButton && !deckHero);
}

void HeroCardVisual::RefreshUpgradeVisual() {
    HeroTileInput in;
    in.hasHero = _associatedHero != nullptr;
    in.displayUpgrade = _displayUpgradeButton;
    in.locked = IsLocked();
    auto* resources = PlayerResources();
    // The record is asked only when the answer can be shown. Otherwise the reason and the counts
    // keep their defaults, and HeroTileUpgrade decides from the three flags.
    if (in.hasHero && in.displayUpgrade && !in.locked) {
        const int32_t id = _associatedHero->GetUniqueIdHashCode();
        in.reason = resources->CanUpgradeHero(id);
        resources->GetHeroesForUpgrade(id, in.owned, in.required);
    }
    const auto view = HeroTileUpgrade(in);
    SetActive(_upgradeImage, view.showMarker);
    SetActive(_cardCount, view.showCounter);
    if (view.showCounter) {
        SetText(_cardCountTxt, view.counterText);
        if (auto* fill = _cardCountImageFill.Get()) fill->SetFillAmount(view.fill);
    }
    if (view.missingRequirement)
        rt::Log::Error("No duplicates count found for hero: " + _associatedHero->GetName());
}

void HeroCardVisual::SetAsNotNew() {
    auto* marker = _newImage.Get();
    // The marker's own active state is the guard: once it is hidden, further calls return here and
    // the record is not told again.
    if (!marker || !marker->IsActiveSelf() || !_associatedHero) return;
    marker->SetActive(false);
    PlayerResources()->SetHeroAsNotNew(_associatedHero->GetUniqueIdHashCode());
}
