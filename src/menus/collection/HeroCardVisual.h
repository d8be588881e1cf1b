// HeroCardVisual: a tile that shows a hero: portrait, name, description and level, greyed when not owned,
// and a use button that makes the hero the current deck's hero (hidden on the deck's own hero, which is
// also moved first among its siblings).
#pragma once

#include "cardmodel/Hero.h"
#include "menus/collection/HeroSlot.h"
#include "menus/collection/SingleCardVisual.h"
#include "rendering/Material.h"

class HeroCardVisual : public SingleCardVisual {
    RT_OBJECT(HeroCardVisual, SingleCardVisual, "HeroCardVisual")
public:
    using Hero = ProjectVantor::CardModel::Hero;
    // The tutorial's swap step sets it; false hides every hero tile's use button.
    static inline bool CanEnableSwapButton = true;

    rt::Ref<rt::Image> _heroImage, _levelImage;
    rt::Ref<rt::Text> _heroNameLabel, _heroDescriptionLabel, _heroLevelLabel;
    rt::Ref<rt::Material> _grayscaleMaterial;

    bool IsLocked() const override { return Type == CardSetType::LockedHeroes; }
    Hero* AssociatedHero() const { return _associatedHero; }
    void SetAssociatedHero(Hero* hero) {
        _associatedHero = hero;
        RefreshHeroVisual();
    }
    std::string HeroName() const { return _associatedHero ? _associatedHero->_name : std::string(); }
    rt::GameObject* SwapButton() const { return _useBtn ? _useBtn->GetGameObject() : nullptr; }

    void InitHeroProperties(CardSetType cardType, bool displayUseButton, bool displayUpgradeButton,
                            bool enableInfoButton, Hero* hero, std::string bottomInfo);
    void RefreshHeroVisual();
    void RefreshUpgradeVisual() override;
    void RefreshHeroTextFields();
    void SetGrayscale(bool locked);
    void SetAsNotNew() override;
    // A hero slot made from `slotPrefab` under `parent`, anchored at zero with scale one; null when the
    // template holds none.
    static HeroSlot* InstanciateHeroSlot(const rt::GameObject* slotPrefab, rt::Transform* parent);

    template <class V>
    void Reflect(V& v) {
        SingleCardVisual::Reflect(v);
        v("_heroImage", _heroImage);
        v("_levelImage", _levelImage);
        v("_heroNameLabel", _heroNameLabel);
        v("_heroDescriptionLabel", _heroDescriptionLabel);
        v("_heroLevelLabel", _heroLevelLabel);
        v("_grayscaleMaterial", _grayscaleMaterial);
    }

protected:
    void Start() override;

private:
    Hero* _associatedHero = nullptr;
};
