// HeroSlot: the plain hero portrait of the arena hero lists, greyed while the hero's arena is locked.
#pragma once

#include "MonoBehaviour.h"
#include "cardmodel/Hero.h"
#include "rendering/Material.h"
#include "ui/Image.h"
#include "ui/Text.h"

// A passive view: it shows what Init was given and asks for no lock state itself, so a changed
// lock needs another call to Init or SetGrayscale.
class HeroSlot : public rt::MonoBehaviour {
    RT_OBJECT(HeroSlot, rt::MonoBehaviour, "HeroSlot")
public:
    rt::Ref<rt::Image> _heroVisual, _heroBackground;
    rt::Ref<rt::Material> _grayscaleMaterial;
    // Hidden by each Init, so a slot filled again starts without an error.
    rt::Ref<rt::GameObject> _errorObject;
    rt::Ref<rt::Text> _errorTitle, _errorDescription;

    void Init(const ProjectVantor::CardModel::Hero* hero, bool locked);
    void SetGrayscale(bool locked);
    const ProjectVantor::CardModel::Hero* ShownHero() const { return _hero; }

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        // The keys repeat the field names, and the base class reflects its own fields first.
        v("_heroVisual", _heroVisual);
        v("_heroBackground", _heroBackground);
        v("_grayscaleMaterial", _grayscaleMaterial);
        v("_errorObject", _errorObject);
        v("_errorTitle", _errorTitle);
        v("_errorDescription", _errorDescription);
    }

private:
    // Not owned; null until Init, and again after an Init without a hero.
    const ProjectVantor::CardModel::Hero* _hero = nullptr;
};
